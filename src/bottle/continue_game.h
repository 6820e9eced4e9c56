#pragma once
// "Continue the game?": on a menu start with a bottle game still under way in the store (the
// app was closed, reloaded or dropped in the middle of it). Yes goes back to it as it was;
// No lets it go, and the next game starts fresh.
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class ContinuarPartida : public Behaviour<ContinuarPartida> {
 public:
  std::string_view typeName() const override { return "ContinuarPartida"; }
  void fields(FieldVisitor& v) override {
    v.add("panel", panel);
    v.add("ronda", ronda);
  }
  std::span<const Handler> handlers() const override;
  void start() override;

  void Si();
  void No();

  ScreenObject* panel = nullptr;
  Label* ronda = nullptr;  // where the game stood: "Round 3/10"
};

}  // namespace pelunix

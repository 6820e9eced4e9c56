#pragma once
// The share hint: once the group has played a game to its end, it asks, a few seconds into
// the next menu start, to share the game; never over another first-run panel. It shares its
// counter with the rating prompt, which it moves out of reach.
#include "core/panel_turns.h"
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class shareTutodIni : public Behaviour<shareTutodIni> {
 public:
  static constexpr double kDelay = 8.0;
  static constexpr int32_t kCounterAfterHint = 5;
  static constexpr int32_t kOwed = 1;   // "tutoCompartir": the hint waits for a finished game
  static constexpr int32_t kShown = 2;  // it has come

  std::string_view typeName() const override { return "shareTutodIni"; }
  void fields(FieldVisitor& v) override {
    v.add("backgrounTutoShared", backgrounTutoShared);
    v.add("turno", turno);
  }
  std::span<const Handler> handlers() const override;
  void start() override;
  void update() override;  // a hint that came while another panel showed, once it is gone
  void ShowTuto();

  ScreenObject* backgrounTutoShared = nullptr;
  TurnoPaneles* turno = nullptr;

 private:
  bool pendiente_ = false;
};

}  // namespace pelunix

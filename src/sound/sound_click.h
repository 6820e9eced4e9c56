#pragma once
// The click every panel plays on a press.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

// The click of the buttons; it plays whatever the sound switch says.
class SoundClick : public Behaviour<SoundClick> {
 public:
  std::string_view typeName() const override { return "SoundClick"; }
  void fields(FieldVisitor& v) override { v.add("Fuente", Fuente); }
  std::span<const Handler> handlers() const override;
  void start() override;

  void Reproducir();

  ScreenObject* Fuente = nullptr;  // carries the audio source
  std::string AudioClip = "click";
};

}  // namespace pelunix

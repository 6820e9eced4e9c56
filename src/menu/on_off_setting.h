#pragma once
// A setting of the settings panel that is on or off, stored under its own key as 1 or 0 and
// off by default: no repeats (each list dealt like a deck), fair turns (each player drawn
// once before anyone twice), reading every prompt aloud. Two buttons, the one of the
// current state not pressable.
#include <string>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class AjusteSiNo : public Behaviour<AjusteSiNo> {
 public:
  std::string_view typeName() const override { return "AjusteSiNo"; }
  void fields(FieldVisitor& v) override {
    v.add("btOn", btOn);
    v.add("btOff", btOff);
  }
  std::span<const Handler> handlers() const override;
  void start() override;

  void Activar();
  void Desactivar();

  std::string clave;  // the store key, set by the layout
  ScreenObject* btOn = nullptr;
  ScreenObject* btOff = nullptr;

 private:
  void store(bool on);
};

}  // namespace pelunix

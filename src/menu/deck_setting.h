#pragma once
// The setting "no repeats": when on, a game deals each list's prompts like a deck, none
// twice until the list is used up. Off by default. Two buttons, the one of the current state
// not pressable.
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class MazoSinRepetir : public Behaviour<MazoSinRepetir> {
 public:
  std::string_view typeName() const override { return "MazoSinRepetir"; }
  void references(FieldRefs& refs) const override {
    refs.add("btOn", btOn);
    refs.add("btOff", btOff);
  }
  std::span<const Handler> handlers() const override;
  void remap(const ObjectMap& map) override;
  void start() override;

  void Activar();
  void Desactivar();

  ScreenObject* btOn = nullptr;
  ScreenObject* btOff = nullptr;

 private:
  void store(bool on);
};

}  // namespace pelunix

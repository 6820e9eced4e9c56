#pragma once
// One seat around the bottle: the player's name and points for the whole game.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class DataPlayer : public Behaviour<DataPlayer> {
 public:
  std::string_view typeName() const override { return "DataPlayer"; }
  void fields(FieldVisitor& v) override {
    v.add("uitext", uitext);
    v.add("uiPuntos", uiPuntos);
  }
  void awake() override { Aplipuntos(); }  // a new seat shows 0

  void AplicarValores();  // name label = playerName
  void Aplipuntos();      // points label = puntos in decimal

  Label* uitext = nullptr;
  Label* uiPuntos = nullptr;
  std::string playerName;
  int32_t puntos = 0;
};

}  // namespace pelunix

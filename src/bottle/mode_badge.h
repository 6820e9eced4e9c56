#pragma once
// The bottle game's mode badge (`GameStado`), showing the mode of the running game, and the
// Mix icon (`MixData`), which in Mix games shows the built-in mode of the last draw.
#include <array>
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class GetData;

class GameStado : public Behaviour<GameStado> {
 public:
  std::string_view typeName() const override { return "GameStado"; }
  void fields(FieldVisitor& v) override {
    v.add("divertido", divertido);
    v.add("Atrevido", Atrevido);
    v.add("calientes", calientes);
    v.add("sexuales", sexuales);
    v.add("Suaves", Suaves);
    v.add("Locos", Locos);
    v.add("Picantes", Picantes);
    v.add("Añadir", Añadir);
    v.add("Mix", Mix);
  }
  void start() override;

  ScreenObject* divertido = nullptr;
  ScreenObject* Atrevido = nullptr;
  ScreenObject* calientes = nullptr;
  ScreenObject* sexuales = nullptr;
  ScreenObject* Suaves = nullptr;
  ScreenObject* Locos = nullptr;
  ScreenObject* Picantes = nullptr;
  ScreenObject* Añadir = nullptr;
  ScreenObject* Mix = nullptr;
  int32_t ComproStado = 0;
};

class MixData : public Behaviour<MixData> {
 public:
  std::string_view typeName() const override { return "MixData"; }
  void fields(FieldVisitor& v) override;
  std::span<const Handler> handlers() const override;
  void start() override;

  // Half a second later: the picture of the last Mix draw's mode, or, outside Mix games,
  // the icon hides itself.
  void ChangeIcoMix();

  std::array<std::string, 7> imagenes;  // picture assets by Mix index
  int32_t stado = 0;
  Picture* getImage = nullptr;
  int32_t itenGet = 0;
  // The prompt generator on "InputData", whose last Mix draw the icon shows; wired by the
  // layout.
  GetData* getData = nullptr;
};

}  // namespace pelunix

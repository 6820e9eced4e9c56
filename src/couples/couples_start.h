#pragma once
// The ways into the couples game: ComproPlay stores the couples variant and loads the
// couples screen, and StadPareja shows the control for the variant not being played.
#include <cstdint>
#include <string_view>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

// The animation state played on inputFiel when the start check fails.
inline constexpr std::string_view kStartRefusedState = "Fallo";

class ComproPlay : public Behaviour<ComproPlay> {
 public:
  std::string_view typeName() const override { return "ComproPlay"; }
  void fields(FieldVisitor& v) override { v.add("inputFiel", inputFiel); }
  std::span<const Handler> handlers() const override;

  // Needs two names in the compact couples editor, then starts the variant Extremo picks.
  void ComproGame();
  void Normales();   // variant 0, then the couples screen
  void Atrevidos();  // variant 1, then the couples screen

  int32_t Mujeres = 0;
  int32_t Hombres = 0;
  Animator* inputFiel = nullptr;
  bool Extremo = false;
};

// Shows NormalPareja while the daring variant is stored, AtrevidoPareja otherwise.
class StadPareja : public Behaviour<StadPareja> {
 public:
  std::string_view typeName() const override { return "StadPareja"; }
  void fields(FieldVisitor& v) override {
    v.add("NormalPareja", NormalPareja);
    v.add("AtrevidoPareja", AtrevidoPareja);
  }
  void start() override;

  ScreenObject* NormalPareja = nullptr;
  ScreenObject* AtrevidoPareja = nullptr;
  int32_t ComproStado = 0;
};

}  // namespace pelunix

#pragma once
// `radiusname`: a label around the table for play without names. When the bottle comes to
// rest with its pointer (`botella`, the object "Botella" at the bottle's neck) within the
// label's reach, the label writes its text into the bottle controller's player label, once
// per rest. The layout wires both the pointer and the controller.
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/screen_object.h"
#include "platform/vec.h"

namespace pelunix {

class ObjGiro;

// The name and tag of the bottle's pointer object, a child of the bottle.
inline constexpr std::string_view kBottlePointer = "Botella";

class radiusname : public Behaviour<radiusname> {
 public:
  std::string_view typeName() const override { return "radiusname"; }
  void fields(FieldVisitor& v) override;
  void fixedUpdate() override;

  void EnviarNombre();

  float visionRadius = 0;
  ScreenObject* botella = nullptr;
  std::string namePlayer;
  bool cuadrado = false;  // only the outline shown to the screen's author
  Vec3 sizeCubo;          // only the outline shown to the screen's author
  bool girand = false;
  bool suichTemp = false;
  ObjGiro* objGiro = nullptr;  // the controller of the bottle that `botella` sits on
};

}  // namespace pelunix

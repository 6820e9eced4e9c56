#pragma once
// `radiusname`: a label around the table for play without names. When the bottle comes to
// rest with its pointer (the object tagged "Botella", at the bottle's neck) within the
// label's reach, the label writes its text into the bottle controller's player label, once
// per rest.
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/screen_object.h"
#include "platform/vec.h"

namespace pelunix {

class ObjGiro;

// The pointer's tag, and the name under which the seat labels look the controller up: the
// pointer object carries both, and the controller sits on its nearest ancestor that has one.
inline constexpr std::string_view kBottlePointer = "Botella";

class radiusname : public Behaviour<radiusname> {
 public:
  std::string_view typeName() const override { return "radiusname"; }
  void remap(const ObjectMap& map) override { remapRef(map, botella); }
  void start() override;
  void fixedUpdate() override;

  void EnviarNombre();

  float visionRadius = 0;
  ScreenObject* botella = nullptr;
  std::string namePlayer;
  bool cuadrado = false;  // only the outline shown to the screen's author
  Vec3 sizeCubo;          // only the outline shown to the screen's author
  bool girand = false;
  bool suichTemp = false;

 private:
  ObjGiro* giro_ = nullptr;  // looked up once, at start, under the name "Botella"
};

// The bottle controller that answers to the name "Botella".
ObjGiro* bottleByPointerName(const Scene& scene);

}  // namespace pelunix

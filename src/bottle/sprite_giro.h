#pragma once
// `SpriteGiro`: a decoration of the table that turns counter-clockwise without end,
// `Multipiler` degrees every physics step.
#include <string>

#include "platform/component.h"
#include "platform/vec.h"

namespace pelunix {

class SpriteGiro : public Behaviour<SpriteGiro> {
 public:
  std::string_view typeName() const override { return "SpriteGiro"; }
  void fixedUpdate() override;

  Vec2 Isqui;
  Vec2 Dere;
  float Deger = 0;
  std::string Sprite;
  float Multipiler = 3;
};

}  // namespace pelunix

#pragma once
// `SegirBotte`: keeps an object (the bottle's shadow) at a fixed offset from the bottle. It
// follows the bottle's moves, not its turning.
#include "platform/component.h"
#include "platform/screen_object.h"
#include "platform/vec.h"

namespace pelunix {

class SegirBotte : public Behaviour<SegirBotte> {
 public:
  std::string_view typeName() const override { return "SegirBotte"; }
  void fields(FieldVisitor& v) override { v.add("Botella", Botella); }
  void start() override;
  void lateUpdate() override;

  ScreenObject* Botella = nullptr;
  Vec3 offset;
};

}  // namespace pelunix

#pragma once
// The rules panels of the bottle game: the one for the current naming mode shows on the
// first two starts in that mode; after that the rules step aside for good.
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class tutoDat : public Behaviour<tutoDat> {
 public:
  std::string_view typeName() const override { return "tutoDat"; }
  void fields(FieldVisitor& v) override {
    v.add("reglaC", reglaC);
    v.add("reglaS", reglaS);
  }
  void start() override;

  ScreenObject* reglaC = nullptr;  // play with names
  ScreenObject* reglaS = nullptr;  // play without names
};

}  // namespace pelunix

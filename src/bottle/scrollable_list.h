#pragma once
// The plain grid filler: copies of a row template when its screen starts.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

// A plain grid filler: fills its own object with itemCount copies of the template when
// its screen starts. The last three fields are declared and never used.
class ScrollableList : public Behaviour<ScrollableList> {
 public:
  std::string_view typeName() const override { return "ScrollableList"; }
  void fields(FieldVisitor& v) override {
    v.add("rowTemplate", rowTemplate);
    v.add("inputPlayers", inputPlayers);
  }
  void start() override;

  ScreenObject* rowTemplate = nullptr;
  int32_t itemCount = 1;
  int32_t columnCount = 1;
  int32_t incremtplayer = 0;
  std::string namesPl;
  ScreenObject* inputPlayers = nullptr;
};

}  // namespace pelunix

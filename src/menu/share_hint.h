#pragma once
// The share hint: on the first menu start it asks the group, a few seconds in, to share
// the game. It shares its counter with the rating prompt, which it moves out of reach.
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class shareTutodIni : public Behaviour<shareTutodIni> {
 public:
  static constexpr double kDelay = 8.0;
  static constexpr int32_t kCounterAfterHint = 5;

  std::string_view typeName() const override { return "shareTutodIni"; }
  void references(FieldRefs& refs) const override {
    refs.add("backgrounTutoShared", backgrounTutoShared);
  }
  std::span<const Handler> handlers() const override;
  void remap(const ObjectMap& map) override { remapRef(map, backgrounTutoShared); }
  void start() override;
  void ShowTuto();

  ScreenObject* backgrounTutoShared = nullptr;
};

}  // namespace pelunix

#pragma once
// The bottle skin the player picks in the settings.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

// The bottle skin, on the element that draws the bottle: 0 classic, 1 wine, 2 cola.
class BottleCgange : public Behaviour<BottleCgange> {
 public:
  std::string_view typeName() const override { return "BottleCgange"; }
  std::span<const Handler> handlers() const override;
  void start() override;

  void ChangeBottle();

  std::string clasica = "bottle-classic";
  std::string vino = "bottle-wine";
  std::string cola = "bottle-cola";
  int32_t count = 0;

 private:
  void show(const std::string& asset);
};

}  // namespace pelunix

#pragma once
// Two small helpers of the layouts: an element that shows up a moment after its screen
// starts, and a button that removes the element carrying it.
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

// Shows delayObj 3 s after its screen starts.
class delayActive : public Behaviour<delayActive> {
 public:
  static constexpr double kDelay = 3.0;

  std::string_view typeName() const override { return "delayActive"; }
  void fields(FieldVisitor& v) override { v.add("delayObj", delayObj); }
  std::span<const Handler> handlers() const override;
  void start() override;
  void OnObj();

  ScreenObject* delayObj = nullptr;
};

// Removes its own element, with everything in it.
class AutoDestro : public Behaviour<AutoDestro> {
 public:
  std::string_view typeName() const override { return "AutoDestro"; }
  std::span<const Handler> handlers() const override;
  void Destruir();
};

}  // namespace pelunix

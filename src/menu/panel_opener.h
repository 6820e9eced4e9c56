#pragma once
// Opens one of the menu's panels; the panel closes through its own animatorPanel.
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class PanelOpener : public Behaviour<PanelOpener> {
 public:
  std::string_view typeName() const override { return "PanelOpener"; }
  void fields(FieldVisitor& v) override { v.add("target", target); }
  std::span<const Handler> handlers() const override;

  void Open();

  ScreenObject* target = nullptr;
};

}  // namespace pelunix

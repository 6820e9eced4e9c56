#pragma once
// An exit control back to the main menu.
#include "platform/component.h"

namespace pelunix {

class BackToMenu : public Behaviour<BackToMenu> {
 public:
  std::string_view typeName() const override { return "BackToMenu"; }
  std::span<const Handler> handlers() const override;
  void SalirButton();
};

}  // namespace pelunix

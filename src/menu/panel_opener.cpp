/*
 * Opens a panel by activating the target before starting its "Abrir" animation; without a target
 * nothing happens.
 */
#include "menu/panel_opener.h"

namespace pelunix {

std::span<const Handler> PanelOpener::handlers() const {
  static const Handler table[] = {{"Open", handler<&PanelOpener::Open>}};
  return table;
}

void PanelOpener::Open() {
  if (!target) return;
  target->setActive(true);
  if (target->animator) target->animator->play("Abrir");
}

}  // namespace pelunix

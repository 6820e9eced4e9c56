/*
 * Binds the handler name SalirButton to a method that has the engine load the main menu screen.
 */
#include "menu/back_to_menu.h"

#include "core/modes.h"
#include "platform/engine.h"

namespace pelunix {

std::span<const Handler> BackToMenu::handlers() const {
  static const Handler table[] = {{"SalirButton", handler<&BackToMenu::SalirButton>}};
  return table;
}

void BackToMenu::SalirButton() { engine().loadScreen(screenIndex(ScreenId::MainMenu)); }

}  // namespace pelunix

// The couples game screen, until the couples game fills it: a way back to the menu.
#include "menu/back_to_menu.h"
#include "screens/layout.h"
#include "screens/screens.h"

namespace pelunix {

void buildCouplesGame(Scene& s) {
  using namespace layout;
  auto& root = group(s, "CouplesGame", nullptr, {}, "screen couples");
  auto& exit = s.add<BackToMenu>(root);
  localized(s, "CouplesGame.soon", &root, "couples.soon", {0, 200, 900, 200}, "title");
  auto& b = localizedButton(s, "BackToMenu.SalirButton", &root, "common.menu", {0, -700, 600, 140});
  bind(b, exit, "SalirButton");
}

}  // namespace pelunix

#include "screens/screens.h"

#include "core/modes.h"
#include "platform/engine.h"

namespace pelunix {

void registerScreens(Engine& engine) {
  engine.addScreen(screenIndex(ScreenId::Splash), buildSplash);
  engine.addScreen(screenIndex(ScreenId::MainMenu), buildMainMenu);
  engine.addScreen(screenIndex(ScreenId::BottleGame), buildBottleGame);
  engine.addScreen(screenIndex(ScreenId::CouplesGame), buildCouplesGame);
}

}  // namespace pelunix

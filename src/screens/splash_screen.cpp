// The splash: the title and tagline, and LogIni, which fades them and loads the menu once the
// splash has been on screen long enough. Nothing else talks here.
#include "menu/splash.h"
#include "screens/layout.h"
#include "screens/screens.h"

namespace pelunix {

void buildSplash(Scene& s) {
  using namespace layout;
  auto& root = group(s, "Splash", nullptr, {}, "screen splash");
  root.animator = Animator{};
  text(s, "Splash.title", &root, "Pelunix", {0, 120, 900, 260}, "title");
  localized(s, "Splash.tagline", &root, "splash.tagline", {0, -80, 900, 100}, "subtitle");
  auto& fade = group(s, "LogIni.fade", &root, {}, "fade", false);
  auto& intro = s.add<LogIni>(root);
  intro.fade = &fade;
}

}  // namespace pelunix

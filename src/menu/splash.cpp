/*
 * Plays a closing animation and, once offObjeTime has passed, moves on: LogIni to the main menu,
 * animatorPanel to hiding its object. Both look up their own animator in start, and play nothing
 * if there is none.
 */
#include "menu/splash.h"

#include "core/modes.h"
#include "platform/engine.h"

namespace pelunix {

void LogIni::start() {
  objeto = object().animator ? &*object().animator : nullptr;
  invokeAfter(8.0, [this] { BackAnimation(); });
}

void LogIni::BackAnimation() {
  if (objeto) objeto->play(nameAnimation);
  if (fade) fade->setActive(true);
  // By default the menu loads 9.9 s after start: 8 + 1.9.
  invokeAfter(offObjeTime, [this] { engine().loadScreen(screenIndex(ScreenId::MainMenu)); });
}

std::span<const Handler> animatorPanel::handlers() const {
  static const Handler table[] = {{"BackAnimation", handler<&animatorPanel::BackAnimation>}};
  return table;
}

void animatorPanel::start() { objeto = object().animator ? &*object().animator : nullptr; }

void animatorPanel::BackAnimation() {
  if (objeto) objeto->play(nameAnimation);
  invokeAfter(offObjeTime, [this] {
    if (offObject) offObject->setActive(false);
  });
}

}  // namespace pelunix

/*
 * Connects the screens to the engine: each build function is registered under its screen's index,
 * and typed text passes through here on its way to an input.
 */
#include "screens/screens.h"

#include <string>

#include "content/ui_texts.h"
#include "core/language.h"
#include "core/modes.h"
#include "core/text_template.h"
#include "platform/engine.h"

namespace pelunix {

void registerScreens(Engine& engine) {
  engine.addScreen(screenIndex(ScreenId::Splash), buildSplash);
  engine.addScreen(screenIndex(ScreenId::MainMenu), buildMainMenu);
  engine.addScreen(screenIndex(ScreenId::BottleGame), buildBottleGame);
  engine.addScreen(screenIndex(ScreenId::CouplesGame), buildCouplesGame);
}

void typeInto(Engine& engine, ScreenObject& input, std::string_view text) {
  // A false result ends the call without a message. Otherwise the toast puts the input's own limit
  // in place of "{n}", so a maxLength of 40 reads as "40".
  if (!engine.type(input, text)) return;
  const Language l = currentLanguage(engine.device()).value_or(Language::English);
  engine.device().toast(fillTemplate(content::uiText("input.limit", l),
                                     {{"{n}", std::to_string(input.input->maxLength)}}),
                        2, "top");
}

}  // namespace pelunix

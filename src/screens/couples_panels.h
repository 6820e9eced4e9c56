#pragma once
// The main menu's couples roster panel: the women's and the men's inputs, their rows in
// "Content Ui Parejas", the two counts and the normal and daring start buttons.
#include <initializer_list>

#include "screens/layout.h"

namespace pelunix {

class SoundClick;

// "Couples Panel", hidden until one of `openers` (buttons already on the menu) is pressed.
ScreenObject& buildCouplesPanel(Scene& s, ScreenObject& root, SoundClick& click,
                                std::initializer_list<ScreenObject*> openers);

}  // namespace pelunix

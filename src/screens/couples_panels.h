#pragma once
// The main menu's couples roster panel: the women's and the men's inputs, their rows in
// "Content Ui Parejas", the two counts and the normal and daring start buttons.
#include <initializer_list>

#include "screens/layout.h"

namespace pelunix {

class AddMyH;
class SoundClick;

// "Couples Panel", hidden until one of `openers` (buttons already on the menu) is pressed.
struct CouplesPanel {
  ScreenObject& panel;
  AddMyH& roster;
};
CouplesPanel buildCouplesPanel(Scene& s, ScreenObject& root, SoundClick& click,
                               std::initializer_list<ScreenObject*> openers);

}  // namespace pelunix

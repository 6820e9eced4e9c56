#pragma once
// The main menu's panels: the bottle roster, the custom truths and dares editor, the
// settings with the sound, and the buttons that open them.
#include <string>
#include <string_view>

#include "screens/layout.h"

namespace pelunix {

class FuncioButt;
class SoundClick;

// A hidden panel that closes through an animatorPanel on itself, with a close button.
ScreenObject& closablePanel(Scene& s, std::string name, ScreenObject* parent, layout::Box box,
                            std::string style);

// The menu's sound: the music element and the click that the panels' buttons play.
struct MenuSound {
  ScreenObject& music;
  SoundClick& click;
};

// The music element, the click source and the components that apply the stored sound
// state when the menu starts.
MenuSound buildMenuSound(Scene& s, ScreenObject& root);

// "Players Panel": name input, Add, the rows of "Content PlayersBotella", the count and
// Play, which leads to the mode selection.
ScreenObject& buildRosterPanel(Scene& s, ScreenObject& root, FuncioButt& menu, SoundClick& click);

// The editor inside the custom list panel; `playButton` is the panel's Play.
void buildCustomListEditor(Scene& s, ScreenObject& panel, ScreenObject& playButton,
                           SoundClick& click);

// "Settings Panel": rounds, vibration, the names switch, the music and the bottle skin.
ScreenObject& buildSettingsPanel(Scene& s, ScreenObject& root, FuncioButt& menu,
                                 const MenuSound& sound);

// A button with a localized caption that opens `panel`.
ScreenObject& panelOpener(Scene& s, std::string name, ScreenObject& parent, std::string_view key,
                          layout::Box box, ScreenObject& panel, SoundClick& click);

}  // namespace pelunix

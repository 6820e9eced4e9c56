#pragma once
// The main menu's panels: the bottle roster, the custom truths and dares editor, the
// settings with the sound, and the buttons that open them.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "screens/layout.h"

namespace pelunix {

class FuncioButt;
class NombresSwitch;
class SoundClick;

class AddVoR;

// A hidden panel that closes through an animatorPanel on itself, with a close button.
ScreenObject& closablePanel(Scene& s, layout::Str name, ScreenObject* parent, layout::Box box,
                            layout::Str style);
// The close button of a closable panel.
ScreenObject& closeButtonOf(ScreenObject& panel);

// Pressing `opener` (a button) opens `panel`.
void opens(Scene& s, ScreenObject& opener, ScreenObject& panel);

// The menu's sound: the music element and the click that the panels' buttons play.
struct MenuSound {
  ScreenObject& music;
  SoundClick& click;
};

// The music element, the click source and the components that apply the stored sound
// state when the menu starts.
MenuSound buildMenuSound(Scene& s, ScreenObject& root);

// A with-names / without-names pair of buttons and the switches that show its state.
struct NamesToggle {
  ScreenObject& with;
  ScreenObject& without;
  std::vector<NombresSwitch*> states;
};
// Every press on any of the pairs refreshes the state shown by all of them.
void followEachOther(std::initializer_list<NamesToggle*> toggles);

// "Players Panel": name input, Add, the rows of "Content PlayersBotella", the count and
// Play, which leads to the mode selection; the names switch with its line while names are off.
struct RosterPanel {
  ScreenObject& panel;
  NamesToggle names;
};
RosterPanel buildRosterPanel(Scene& s, ScreenObject& root, FuncioButt& menu, SoundClick& click);

// The editor inside the custom list panel; `playButton` is the panel's Play.
AddVoR& buildCustomListEditor(Scene& s, ScreenObject& panel, ScreenObject& playButton,
                              SoundClick& click);

// "Settings Panel": rounds, vibration, the names switch, the music and the bottle skin.
struct SettingsPanel {
  ScreenObject& panel;
  NamesToggle names;
};
SettingsPanel buildSettingsPanel(Scene& s, ScreenObject& root, FuncioButt& menu,
                                 const MenuSound& sound);

// A button with a localized caption that opens `panel`.
ScreenObject& panelOpener(Scene& s, layout::Str name, ScreenObject& parent, layout::Str key,
                          layout::Box box, ScreenObject& panel, SoundClick& click);

}  // namespace pelunix

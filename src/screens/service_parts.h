#pragma once
// The device and social services as the screens show them: the reminder on every screen
// that can go to the background, the menu's rating panel, feedback form and share button,
// the share buttons of the bottle game's end panels, and reading a prompt aloud.
#include "screens/layout.h"

namespace pelunix {

class finRinstante;

class SoundClick;

// NofiManager on the screen's root: a reminder while the app is away.
void addReminders(Scene& s, ScreenObject& root);

// The rating panel offered by Inicount, the "Feedback" button with its form, and the share
// button, on the menu's start group.
void buildMenuServices(Scene& s, ScreenObject& root, ScreenObject& start, SoundClick& click);

// The read-aloud button of a prompt card, in `button`, for the card's `prompt`, and the line
// at `status` that says whether it reads.
void addReadAloud(Scene& s, ScreenObject& card, Label& prompt, layout::Box button,
                  layout::Box status);

// A picture of the standings and the standings as text on the end panel with names; a
// picture of the screen on the end panel without names.
void buildEndShareButtons(Scene& s, ScreenObject& withNames, ScreenObject& withoutNames,
                          finRinstante& standings);

}  // namespace pelunix

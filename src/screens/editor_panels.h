#pragma once
// The editors opened from the menu's list panels: from the truths-and-dares panel the quick
// add (one input, a truths/dares switch) and the set list of fixed slots; from the couples
// roster panel its quick add and the name slots. Each is a full panel with its way back.
#include "screens/layout.h"

namespace pelunix {

class AddMyH;
class AddVoR;
class SoundClick;

// `customPanel` is the truths-and-dares panel and `list` its list editor.
void buildListEditors(Scene& s, ScreenObject& root, ScreenObject& customPanel, AddVoR& list,
                      SoundClick& click);

// `couplesPanel` is the couples roster panel and `roster` its roster.
void buildCouplesEditors(Scene& s, ScreenObject& root, ScreenObject& couplesPanel, AddMyH& roster,
                         SoundClick& click);

}  // namespace pelunix

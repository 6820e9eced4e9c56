#pragma once
// The menu's parts for passing a list by link: the Share control of the custom list panel
// with the panel showing the link's code and the import panel.
#include "platform/scene.h"

namespace pelunix {

class AddVoR;
class SoundClick;

// The Share control beside the custom list panel's Close, its panel, and the import panel;
// both panels open over the whole menu.
void buildListSharing(Scene& s, ScreenObject& customPanel, AddVoR& editor, SoundClick& click);

}  // namespace pelunix

#pragma once
// The menu's smaller pieces: the mode tabs with the mode selection's background, the share
// hint, and the panel for our other game.
namespace pelunix {

class Scene;
class ScreenObject;

// "PanelesModo", the mode selection's background with each tab's sparkles, and the tab
// row ("changeFon") along the top edge. Built first in the mode selection, so the
// background sits behind the entries.
void buildModeTabs(Scene& s, ScreenObject& modeSelection);

// "shareTutodIni": the share hint of the first menu start; its button removes it.
void buildShareHint(Scene& s, ScreenObject& root);

// "AppAds": the Zorbatine panel with its backdrop, sparkles and chime; while it shows,
// `covered` (the way into the modes) steps aside.
void buildPromotionPanel(Scene& s, ScreenObject& root, ScreenObject& covered);

}  // namespace pelunix

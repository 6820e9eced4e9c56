#pragma once
// The rules panels of the bottle game, one for play with names and one without.
namespace pelunix {

class Scene;
class ScreenObject;

// "tutoDat" with its two panels over the table; each panel's close button shows up a
// moment after the game starts, so the rules get a look before they go.
void buildRulesPanels(Scene& s, ScreenObject& root);

}  // namespace pelunix

#pragma once
// The reward displays as the screens place them: the winner's prize on the end panel with
// names, the lifetime round count on the menu's start group, and the hints that take
// turns on the mode selection.
namespace pelunix {

class Scene;
class ScreenObject;

// "RewardWnier" under the winner's title: one hidden text per reward of each pool, in the
// device's language (English for any other), one of which shows when the panel does.
void buildWinnerReward(Scene& s, ScreenObject& endPanel);

// "RoundRewards": the caption, "N / 300" and the gift icon, which moves while the mark is
// ahead.
void buildRoundRewards(Scene& s, ScreenObject& startGroup);

// "AniTxt": three short hints about the modes, one at a time.
void buildModeHints(Scene& s, ScreenObject& modeList);

}  // namespace pelunix

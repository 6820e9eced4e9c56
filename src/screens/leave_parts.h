#pragma once
// The questions around leaving a game: "Leave the game?" on the game screens, with the back
// key that asks it, and "Continue the game?" on the menu.
namespace pelunix {

class PartidaGuardada;
class SalirPartida;
class Scene;
class ScreenObject;
class SoundClick;

// The leave question over the game screen `root`, and the screen's back key: it closes the
// panel on top, and with none open asks the question. `partida` is the bottle game's saved
// game (null on the couples game).
SalirPartida& buildLeaveQuestion(Scene& s, ScreenObject& root, PartidaGuardada* partida);

// The continue question over the menu, shown when its start finds a game under way.
void buildContinueQuestion(Scene& s, ScreenObject& root, SoundClick& click);

}  // namespace pelunix

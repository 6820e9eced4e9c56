#pragma once
// Pieces of the bottle game screen that the screen layout (bottle_screen.cpp) puts together.
namespace pelunix {

class Scene;
class ScreenObject;
class MixData;
class ObjGiro;
class finRondas;

// "Control de rondas" with the round controller, the standings builder, the two end panels
// and the standings layouts for 2 to 15 players, all reading the seats of `giro`. The caller
// wires the point indicators (masVerdad, menosVerdad, masReto, menosReto) that sit on its
// truth and dare panels, and the controller's own reference to the round controller.
finRondas& buildEndOfGame(Scene& s, ScreenObject& root, ObjGiro& giro);

// The mode badge (GameStado) and the Mix icon (MixData); the caller wires the icon's
// prompt generator.
MixData& buildModeBadge(Scene& s, ScreenObject& root);

}  // namespace pelunix

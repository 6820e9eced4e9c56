#pragma once
// Pieces of the bottle game screen that the screen layout (bottle_screen.cpp) puts together.
namespace pelunix {

class Scene;
class ScreenObject;
class finRondas;

// "Control de rondas" with the round controller, the standings builder, the two end panels
// and the standings layouts for 2 to 15 players. The caller wires the point indicators
// (masVerdad, menosVerdad, masReto, menosReto) that sit on its truth and dare panels.
finRondas& buildEndOfGame(Scene& s, ScreenObject& root);

// The mode badge (GameStado) and the Mix icon (MixData).
void buildModeBadge(Scene& s, ScreenObject& root);

}  // namespace pelunix

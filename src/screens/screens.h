#pragma once
// The four screens of the game, registered with the engine by index.
namespace pelunix {
class Engine;
class Scene;

void registerScreens(Engine& engine);

void buildSplash(Scene& s);
void buildMainMenu(Scene& s);
void buildBottleGame(Scene& s);
void buildCouplesGame(Scene& s);
}  // namespace pelunix

#pragma once
// The four screens of the game, registered with the engine by index.
#include <string_view>

namespace pelunix {
class Engine;
class Scene;
class ScreenObject;

void registerScreens(Engine& engine);

// What the player typed into an input, as every front end hands it over: cut at the input's
// length, and when that fills it, a short message says how much fits.
void typeInto(Engine& engine, ScreenObject& input, std::string_view text);

void buildSplash(Scene& s);
void buildMainMenu(Scene& s);
void buildBottleGame(Scene& s);
void buildCouplesGame(Scene& s);
}  // namespace pelunix

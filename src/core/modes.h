#pragma once
// The game modes, the couples variants and the screens.
#include <array>
#include <cstdint>
#include <optional>

namespace pelunix {

enum class GameMode : int32_t {
  Atrevido = 0,
  Divertido = 1,
  Caliente = 2,
  Sexuales = 3,
  Anadir = 4,
  Suaves = 5,
  Picantes = 6,
  Locos = 7,
  Mix = 8,
};

enum class CouplesMode : int32_t { Normales = 0, Atrevidos = 1 };

enum class ScreenId : int { Splash = 0, MainMenu = 1, BottleGame = 2, CouplesGame = 3 };
// Every screen, in index order: what walks all the screens walks this.
inline constexpr std::array<ScreenId, 4> kScreens = {ScreenId::Splash, ScreenId::MainMenu,
                                                     ScreenId::BottleGame, ScreenId::CouplesGame};

inline constexpr int screenIndex(ScreenId s) {
  return static_cast<int>(s);
}
inline constexpr int32_t modeValue(GameMode m) {
  return static_cast<int32_t>(m);
}

// A stored value as a mode, or none outside 0..8.
inline std::optional<GameMode> gameModeFrom(int32_t v) {
  if (v < 0 || v > 8) return std::nullopt;
  return static_cast<GameMode>(v);
}

}  // namespace pelunix

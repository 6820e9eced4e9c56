/*
 * Opens the panel when the store holds a game that loads, and carries out the answer given there.
 */
#include "bottle/continue_game.h"

#include "bottle/rounds.h"
#include "bottle/saved_game.h"
#include "core/keys.h"
#include "core/language.h"
#include "core/modes.h"
#include "platform/engine.h"

namespace pelunix {

std::span<const Handler> ContinuarPartida::handlers() const {
  static const Handler table[] = {
      {"Si", handler<&ContinuarPartida::Si>},
      {"No", handler<&ContinuarPartida::No>},
  };
  return table;
}

void ContinuarPartida::start() {
  const auto game = loadSavedGame(prefs());
  if (!game || !panel) return;
  if (ronda) {
    if (auto text = roundCounterText(currentLanguage(device()), game->rounds, game->limit))
      ronda->text = *text;
  }
  panel->setActive(true);
}

void ContinuarPartida::Si() {
  // Read afresh, since the stored game may have gone since start; then the press only closes the
  // panel.
  auto game = loadSavedGame(prefs());
  if (!game) {
    if (panel) panel->setActive(false);
    return;
  }
  // The mark and the mode are stored before loadScreen, so the bottle screen can find both.
  game->toContinue = true;
  prefs().setString(keys::kPartida, encodeSavedGame(*game));
  prefs().setInt(keys::kModo, game->mode);
  engine().loadScreen(screenIndex(ScreenId::BottleGame));
}

void ContinuarPartida::No() {
  dropSavedGame(prefs());
  if (panel) panel->setActive(false);
}

}  // namespace pelunix

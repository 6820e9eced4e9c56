#include "menu/share_hint.h"

#include "core/keys.h"
#include "platform/engine.h"

namespace pelunix {

std::span<const Handler> shareTutodIni::handlers() const {
  static const Handler table[] = {{"ShowTuto", handler<&shareTutodIni::ShowTuto>}};
  return table;
}

void shareTutodIni::start() {
  // The first start owes the hint (and moves the rating prompt's counter out of reach, as it
  // always did); the hint waits for a start after the group's first finished game.
  if (prefs().getInt(keys::kIniCounter) <= 0) {
    prefs().setInt(keys::kIniCounter, kCounterAfterHint);
    prefs().setInt(keys::kTutoCompartir, kOwed);
  }
  if (prefs().getInt(keys::kTutoCompartir) != kOwed || finishedGames(prefs()) < 1) return;
  prefs().setInt(keys::kTutoCompartir, kShown);
  invokeAfter(kDelay, [this] { ShowTuto(); });
}

void shareTutodIni::update() {
  if (pendiente_) ShowTuto();
}

void shareTutodIni::ShowTuto() {
  pendiente_ = turno && !turno->libre();
  if (pendiente_) return;
  if (backgrounTutoShared) backgrounTutoShared->setActive(true);
}

}  // namespace pelunix

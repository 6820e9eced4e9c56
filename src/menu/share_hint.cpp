/*
 * Schedules a one-time hint while the shared counter is not above 0.
 */
#include "menu/share_hint.h"

#include "core/keys.h"
#include "platform/engine.h"

namespace pelunix {

std::span<const Handler> shareTutodIni::handlers() const {
  static const Handler table[] = {{"ShowTuto", handler<&shareTutodIni::ShowTuto>}};
  return table;
}

void shareTutodIni::start() {
  if (prefs().getInt(keys::kIniCounter) > 0) return;
  invokeAfter(kDelay, [this] { ShowTuto(); });
  // Moved when the hint is scheduled, so leaving before the 8 s are up still uses it up.
  prefs().setInt(keys::kIniCounter, kCounterAfterHint);
}

void shareTutodIni::ShowTuto() {
  if (backgrounTutoShared) backgrounTutoShared->setActive(true);
}

}  // namespace pelunix

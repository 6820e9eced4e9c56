/*
 * Checks the live panel states on every call, so a panel gets its turn once the others have
 * closed.
 */
#include "core/panel_turns.h"

#include "core/keys.h"
#include "platform/preferences.h"

namespace pelunix {

bool TurnoPaneles::libre(bool forTheLink) const {
  if (enlaceEsperando && !forTheLink) return false;
  // Null entries count as not showing.
  for (const ScreenObject* p : paneles)
    if (p && p->activeInHierarchy()) return false;
  return true;
}

int32_t finishedGames(const PreferenceStore& prefs) {
  return prefs.getInt(keys::kJuegosFin);
}

}  // namespace pelunix

#include "menu/rules_panels.h"

#include "core/keys.h"
#include "platform/engine.h"

namespace pelunix {

void tutoDat::start() {
  const int32_t sin = prefs().getInt(keys::kReglaSin);
  const int32_t con = prefs().getInt(keys::kReglaCon);
  const int32_t conName = prefs().getInt(keys::kConName);
  // Each panel counts its own showings: twice, then never again in that naming mode.
  if (sin <= 1 && conName == 0) {
    prefs().setInt(keys::kReglaSin, sin + 1);
    if (reglaS) reglaS->setActive(true);
  } else if (con <= 1 && conName == 1) {
    prefs().setInt(keys::kReglaCon, con + 1);
    if (reglaC) reglaC->setActive(true);
  } else {
    object().setActive(false);
  }
}

}  // namespace pelunix

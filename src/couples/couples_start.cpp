/*
 * Stores the couples variant and loads the game screen, either directly through Normales and
 * Atrevidos or after ComproGame's count check, and lets StadPareja read the stored variant back to
 * choose which control is active.
 */
#include "couples/couples_start.h"

#include "core/keys.h"
#include "core/modes.h"
#include "platform/engine.h"

namespace pelunix {

namespace {
void startCouples(Component& c, CouplesMode variant) {
  // Stored before the load, so code starting on the new screen reads the new choice.
  c.prefs().setInt(keys::kModParejas, static_cast<int32_t>(variant));
  c.engine().loadScreen(screenIndex(ScreenId::CouplesGame));
}
}  // namespace

std::span<const Handler> ComproPlay::handlers() const {
  static const Handler table[] = {
      {"ComproGame", handler<&ComproPlay::ComproGame>},
      {"Normales", handler<&ComproPlay::Normales>},
      {"Atrevidos", handler<&ComproPlay::Atrevidos>},
  };
  return table;
}

void ComproPlay::ComproGame() {
  Mujeres = prefs().getInt(keys::kXprefM);
  Hombres = prefs().getInt(keys::kXprefH);
  // One woman and one man, two women or two men all pass.
  if (static_cast<int64_t>(Mujeres) + Hombres < 2) {
    if (inputFiel) inputFiel->play(std::string(kStartRefusedState));
    return;
  }
  if (Extremo) {
    Atrevidos();
  } else {
    Normales();
  }
}

void ComproPlay::Normales() {
  startCouples(*this, CouplesMode::Normales);
}

void ComproPlay::Atrevidos() {
  startCouples(*this, CouplesMode::Atrevidos);
}

void StadPareja::start() {
  ComproStado = prefs().getInt(keys::kModParejas);
  // Any value but 0 counts as daring.
  const bool daring = ComproStado != 0;
  if (AtrevidoPareja) AtrevidoPareja->setActive(!daring);
  if (NormalPareja) NormalPareja->setActive(daring);
}

}  // namespace pelunix

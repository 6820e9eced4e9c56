#include "menu/app_ads.h"

#include <string>

#include "core/keys.h"
#include "platform/engine.h"

namespace pelunix {

std::span<const Handler> AppAds::handlers() const {
  static const Handler table[] = {
      {"Descargar", handler<&AppAds::Descargar>},
      {"DesactivarPanelDescarga", handler<&AppAds::DesactivarPanelDescarga>},
      {"SonidoDelay", handler<&AppAds::SonidoDelay>},
  };
  return table;
}

void AppAds::start() {
  RondasConta = prefs().getInt(keys::kRounds);
  Descargado = prefs().getInt(keys::kDescarga);
  pendiente_ = false;
  if (Descargado != 0 || RondasConta < kRoundsBeforePanel || enlace.empty() ||
      finishedGames(prefs()) < 1) {
    setShown(PanelGameDowload, false);
    return;
  }
  // Shown by the first update, once every panel of the menu has started: a list link the game
  // was opened with goes first.
  pendiente_ = true;
}

void AppAds::update() {
  if (!pendiente_ || (turno && !turno->libre())) return;
  pendiente_ = false;
  show();
}

void AppAds::show() {
  setShown(PanelGameDowload, true);
  setShown(Fondodescar, true);
  setShown(Particulas, true);
  setShown(selectorModo, false);
  invokeAfter(kShownFor, [this] { DesactivarPanelDescarga(); });
  invokeAfter(kSoundAfter, [this] { SonidoDelay(); });
}

void AppAds::SonidoDelay() {
  if (!Sonido) return;
  // The chime plays as its element shows.
  Sonido->setActive(true);
  Sonido->playSound();
}

// Bound as a handler as well as timed, so it can run early and then once more.
void AppAds::DesactivarPanelDescarga() {
  setShown(PanelGameDowload, false);
  setShown(Particulas, false);
  setShown(Fondodescar, false);
  setShown(selectorModo, true);
}

void AppAds::Descargar() {
  prefs().setInt(keys::kDescarga, 1);
  if (!enlace.empty()) device().openUrl(enlace);
}

}  // namespace pelunix

/*
 * Leaves a game for the main menu, through a confirmation panel or directly, and discards the
 * saved game before the menu is loaded.
 */
#include "bottle/leave_game.h"

#include "bottle/saved_game.h"
#include "core/modes.h"
#include "platform/engine.h"

namespace pelunix {

void SalirPartida::fields(FieldVisitor& v) {
  v.add("panel", panel);
  v.add("partida", partida);
}

std::span<const Handler> SalirPartida::handlers() const {
  static const Handler table[] = {
      {"Preguntar", handler<&SalirPartida::Preguntar>},
      {"Salir", handler<&SalirPartida::Salir>},
  };
  return table;
}

void SalirPartida::Preguntar() {
  // With no panel wired there is nothing to ask with, so the button leaves even during a game.
  if (partida && partida->enCurso() && panel) {
    panel->setActive(true);
  } else {
    Salir();
  }
}

void SalirPartida::Salir() {
  if (partida) partida->Descartar();
  engine().loadScreen(screenIndex(ScreenId::MainMenu));
}

}  // namespace pelunix

/*
 * Builds two popup questions, both hidden at first, and gives each one's component pointers to the
 * objects it works with. The component of the leave question sits on its panel, that of the
 * continue question on the screen root. Buttons reach them through bind, which halts the building
 * of the screen on an unknown handler name.
 */
#include "screens/leave_parts.h"

#include "bottle/continue_game.h"
#include "bottle/leave_game.h"
#include "menu/back_key.h"
#include "screens/layout.h"
#include "screens/menu_panels.h"
#include "screens/panel_parts.h"

namespace pelunix {

using namespace layout;

SalirPartida& buildLeaveQuestion(Scene& s, ScreenObject& root, PartidaGuardada* partida) {
  // The way to stay comes with closablePanel: a close button centred at y -240 (-700 / 2 + 110),
  // below the confirm button added here.
  auto& panel = closablePanel(s, "SalirPartida.panel", &root, {0, 0, 900, 700}, "panel popup");
  localized(s, "SalirPartida.title", &panel, "leave.question", {0, 180, 800, 160}, "heading");
  auto& leave = s.add<SalirPartida>(panel);
  leave.panel = &panel;
  leave.partida = partida;
  auto& confirm = localizedButton(s, "SalirPartida.Salir", &panel, "leave.confirm",
                                  {0, 0, 600, 130}, "button danger");
  bind(confirm, leave, "Salir");
  s.add<BackKey>(root).alDejar = &panel;
  return leave;
}

void buildContinueQuestion(Scene& s, ScreenObject& root, SoundClick& click) {
  // A plain group has no close button, so Si and No are its two buttons.
  auto& panel = group(s, "ContinuarPartida.panel", &root, {0, 0, 900, 760}, "panel popup", false);
  auto& offer = s.add<ContinuarPartida>(root);
  offer.panel = &panel;
  localized(s, "ContinuarPartida.title", &panel, "continue.question", {0, 230, 800, 160},
            "heading");
  offer.ronda = &*text(s, "ContinuarPartida.ronda", &panel, "", {0, 90, 800, 100}, "counter").label;
  auto& yes = localizedButton(s, "ContinuarPartida.Si", &panel, "continue.yes",
                              {-210, -150, 380, 130}, "button primary");
  bind(yes, offer, "Si");
  auto& no = localizedButton(s, "ContinuarPartida.No", &panel, "continue.no", {210, -150, 380, 130},
                             "button secondary");
  bind(no, offer, "No");
  for (ScreenObject* b : {&yes, &no}) withClick(*b, click);
  // A question to answer: the back key waits for it.
  closesOnBack(s, panel, {});
}

}  // namespace pelunix

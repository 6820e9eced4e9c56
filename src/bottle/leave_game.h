#pragma once
// "Leave the game?": asked before a game is left for the menu by the back key, and by the
// game's Menu button while a game with names is under way.
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class PartidaGuardada;

class SalirPartida : public Behaviour<SalirPartida> {
 public:
  std::string_view typeName() const override { return "SalirPartida"; }
  void fields(FieldVisitor& v) override;
  std::span<const Handler> handlers() const override;

  // The game's Menu button: asks while the game is under way, else leaves at once.
  void Preguntar();
  // The question's confirm: the game is given up (nothing of it is kept) for the menu.
  void Salir();

  ScreenObject* panel = nullptr;
  // The bottle game's saved game (none on the couples game, which keeps no scores).
  PartidaGuardada* partida = nullptr;
};

}  // namespace pelunix

#pragma once
// The final standings of a game played with names: `finRinstante` maps the sorted points back
// to the seats and fills one row (`winerdata`) per player, the first one as the winner.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bottle/bottle_controller.h"
#include "core/language.h"
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class DataPlayer;

// Seat `seat` of layout `layout` (2..15) of the bottle controller, or null when there is none.
DataPlayer* seatData(const ObjGiro* bottle, int layout, int seat);

// One standings row: a player's name and final points, with the winner or loser mark.
class winerdata : public Behaviour<winerdata> {
 public:
  std::string_view typeName() const override { return "winerdata"; }
  void fields(FieldVisitor& v) override {
    v.add("uitext", uitext);
    v.add("uiPuntos", uiPuntos);
    v.add("emojiLose", emojiLose);
    v.add("emojiWin", emojiWin);
  }
  std::span<const Handler> handlers() const override;
  void awake() override { Aplipuntos(); }  // a row shows its points when first shown

  void Winer();
  void Loser();
  void AplicarValores();  // name label = playerName
  void Aplipuntos();      // points label = puntos in decimal

  Label* uitext = nullptr;
  Label* uiPuntos = nullptr;
  std::string playerName;
  int32_t puntos = 0;
  ScreenObject* emojiLose = nullptr;
  ScreenObject* emojiWin = nullptr;
};

class finRinstante : public Behaviour<finRinstante> {
 public:
  std::string_view typeName() const override { return "finRinstante"; }
  void fields(FieldVisitor& v) override {
    v.add("winerTitulo", winerTitulo);
    v.add("encabezado", encabezado);
    v.add("encabezadoEmpate", encabezadoEmpate);
    v.add("objP", objP);
    v.add("players", players);
    v.add("objGiro", objGiro);
  }
  std::span<const Handler> handlers() const override;

  // Places the sorted points, one distinct value a pass, until all are placed.
  void EncontrarParecido();
  // Writes row `toapli` from seat `apliVar`.
  void CrearPlayersName();

  std::string getname;
  std::vector<int32_t> puntosOrd;
  Label* winerTitulo = nullptr;
  int32_t tempA = 0;
  int32_t tempB = 0;
  int32_t apliVar = 0;
  int32_t incre = 0;
  int32_t winerCount = 0;
  int32_t toapli = 0;
  bool primerApli = false;
  // Indexed by the player count N (2..15): the standings container and its N rows.
  std::array<ScreenObject*, kMaxSeats + 1> objP{};
  std::array<std::vector<winerdata*>, kMaxSeats + 1> players;
  // The bottle controller whose seats hold the names and points, wired by the layout.
  ObjGiro* objGiro = nullptr;
  // The heading over the winner's name, and the one shown instead ("Winners") when several
  // share the top.
  ScreenObject* encabezado = nullptr;
  ScreenObject* encabezadoEmpate = nullptr;

 private:
  int32_t topPoints_ = 0;
  int32_t topSeat_ = -1;  // drifted points may place the first winner's seat again
};

// The standings as a text to share: the heading shown over the winner's name with that name
// (or names), then a line a player in place order, "1. Ana — 5"; level players share a
// place. Empty before the standings are written. The names keep their direction in a
// right-to-left `lang`.
std::string standingsText(const finRinstante& standings, int playerCount,
                          std::optional<Language> lang = std::nullopt);

// The end panel's text share: the standings (above), then the game's link.
class CompartirTabla : public Behaviour<CompartirTabla> {
 public:
  std::string_view typeName() const override { return "CompartirTabla"; }
  void fields(FieldVisitor& v) override { v.add("tabla", tabla); }
  std::span<const Handler> handlers() const override;
  void start() override;

  void OnMouseDowd();

  std::string title;
  finRinstante* tabla = nullptr;
  std::string linkGame;
};

}  // namespace pelunix

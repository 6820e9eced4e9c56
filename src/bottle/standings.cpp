#include "bottle/standings.h"

#include <algorithm>

#include "bottle/data_player.h"
#include "core/keys.h"
#include "core/slots.h"
#include "core/text_template.h"
#include "platform/engine.h"
#include "services/text_share.h"

namespace pelunix {

namespace {
bool isLayout(int n) {
  return n >= kMinSeats && n <= kMaxSeats;
}
}  // namespace

DataPlayer* seatData(const ObjGiro* bottle, int layout, int seat) {
  if (!bottle || !isLayout(layout) || seat < 0) return nullptr;
  const auto& seats = bottle->target[static_cast<size_t>(layout)];
  if (static_cast<size_t>(seat) >= seats.size() || !seats[static_cast<size_t>(seat)])
    return nullptr;
  return seats[static_cast<size_t>(seat)]->get<DataPlayer>();
}

// ---- winerdata ----

std::span<const Handler> winerdata::handlers() const {
  static const Handler table[] = {
      {"Winer", handler<&winerdata::Winer>},
      {"Loser", handler<&winerdata::Loser>},
      {"AplicarValores", handler<&winerdata::AplicarValores>},
      {"Aplipuntos", handler<&winerdata::Aplipuntos>},
  };
  return table;
}

void winerdata::Winer() {
  if (emojiWin) emojiWin->setActive(true);
  if (emojiLose) emojiLose->setActive(false);
}

void winerdata::Loser() {
  if (emojiWin) emojiWin->setActive(false);
  if (emojiLose) emojiLose->setActive(true);
}

void winerdata::AplicarValores() {
  if (uitext) uitext->text = playerName;
}

void winerdata::Aplipuntos() {
  if (uiPuntos) uiPuntos->text = std::to_string(puntos);
}

// ---- finRinstante ----

std::span<const Handler> finRinstante::handlers() const {
  static const Handler table[] = {
      {"EncontrarParecido", handler<&finRinstante::EncontrarParecido>},
      {"CrearPlayersName", handler<&finRinstante::CrearPlayersName>},
  };
  return table;
}

void finRinstante::EncontrarParecido() {
  // Each pass places one points value on every seat that holds it. The seats' points may no
  // longer match the sorted values (points changed after the sort, a seat missing from its
  // layout): a pass that finds no seat for its value skips that value, so the placing always
  // ends, after at most one pass per value.
  while (incre >= 0 && static_cast<size_t>(incre) < puntosOrd.size()) {
    tempB = puntosOrd[static_cast<size_t>(incre)];
    const int layout = prefs().getInt(keys::kPlayercount);
    bool placed = false;
    for (size_t i = 0; i < puntosOrd.size(); ++i) {
      // Outside the layouts there are no seats and tempA keeps its last value.
      if (isLayout(layout)) {
        const DataPlayer* seat = seatData(objGiro, layout, static_cast<int>(i));
        if (!seat) continue;
        tempA = seat->puntos;
      }
      if (tempA != tempB) continue;
      apliVar = static_cast<int32_t>(i);
      ++incre;
      if (primerApli) {
        ++toapli;
      } else {
        primerApli = true;
        toapli = 0;
      }
      CrearPlayersName();
      placed = true;
    }
    if (!placed) ++incre;
  }
}

void finRinstante::CrearPlayersName() {
  const int n = prefs().getInt(keys::kPlayercount);
  if (!isLayout(n)) return;
  if (ScreenObject* container = objP[static_cast<size_t>(n)]) container->setActive(true);
  const DataPlayer* seat = seatData(objGiro, n, apliVar);
  getname = seat ? seat->playerName : std::string();
  const auto& rows = players[static_cast<size_t>(n)];
  // More placements than rows only happen when the points drifted; the extra ones are dropped.
  if (toapli < 0 || static_cast<size_t>(toapli) >= rows.size()) return;
  winerdata* row = rows[static_cast<size_t>(toapli)];
  if (!row) return;
  row->puntos = seat ? seat->puntos : 0;
  row->playerName = getname;
  // Everyone level at the top (a tie the extension did not settle) wins together: marked,
  // named in the title, and so in the shared text and picture too.
  if (winerCount == 0) {
    row->Winer();
    if (winerTitulo) winerTitulo->text = typedPiece(getname, currentLanguage(device()));
    topPoints_ = row->puntos;
    topSeat_ = apliVar;
    winerCount = 1;
  } else if (row->puntos == topPoints_ && apliVar != topSeat_) {
    row->Winer();
    if (winerTitulo) winerTitulo->text += ", " + typedPiece(getname, currentLanguage(device()));
    setShown(encabezado, false);
    setShown(encabezadoEmpate, true);
    winerCount = plusOne(winerCount);
  } else {
    row->Loser();
  }
  row->Aplipuntos();
  row->AplicarValores();
}

std::string standingsText(const finRinstante& standings, int playerCount,
                          std::optional<Language> lang) {
  if (!isLayout(playerCount) || !standings.primerApli) return {};
  const auto& rows = standings.players[static_cast<size_t>(playerCount)];
  const size_t written = std::min(rows.size(), static_cast<size_t>(standings.toapli) + 1);
  std::string out;
  const ScreenObject* heading =
      standings.encabezadoEmpate && standings.encabezadoEmpate->activeSelf()
          ? standings.encabezadoEmpate
          : standings.encabezado;
  if (heading && heading->label) out += heading->label->text + ": ";
  if (standings.winerTitulo) out += standings.winerTitulo->text;
  size_t place = 0;
  for (size_t r = 0; r < written; ++r) {
    const winerdata* row = rows[r];
    if (!row) continue;
    if (r == 0 || rows[r - 1] == nullptr || rows[r - 1]->puntos != row->puntos) place = r + 1;
    out += "\n" + std::to_string(place) + ". " + typedPiece(row->playerName, lang) + " — " +
           std::to_string(row->puntos);
  }
  return out;
}

std::span<const Handler> CompartirTabla::handlers() const {
  static const Handler kHandlers[] = {{"OnMouseDowd", handler<&CompartirTabla::OnMouseDowd>}};
  return kHandlers;
}

void CompartirTabla::start() {
  reportPlugin(device());
}

void CompartirTabla::OnMouseDowd() {
  const std::string standings =
      tabla ? standingsText(*tabla, prefs().getInt(keys::kPlayercount), currentLanguage(device()))
            : std::string();
  Share::CallShare(device(), title, "", standings.empty() ? linkGame : standings + "\n" + linkGame);
}

}  // namespace pelunix

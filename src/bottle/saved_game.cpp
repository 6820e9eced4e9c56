#include "bottle/saved_game.h"

#include <charconv>
#include <limits>

#include "bottle/bottle_controller.h"
#include "bottle/data_player.h"
#include "bottle/rounds.h"
#include "bottle/seats.h"
#include "bottle/standings.h"
#include "core/keys.h"
#include "core/modes.h"
#include "core/slots.h"
#include "platform/engine.h"
#include "platform/utf8.h"

namespace pelunix {

namespace {

// "P1 g 3 4 10 0 2 2 1 3 4 -1 0 3:Ana 3:Ben 4:Cleo": the version, g (under way) or c (to
// continue), the mode, rounds, limit, extension, seat, last seat, truths in a row, the
// count of seats, their points, their names with their byte lengths; then, when fair turns
// dealt the game, "t" and the roster slots drawn in the pass ("... 5:Cleo t 2 3").
constexpr std::string_view kVersion = "P1";
// Far beyond any game the settings make (50 rounds, five more on a tie).
constexpr int32_t kMostRounds = 1000;
constexpr size_t kLongestName = 400;

class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  // The word `w` and a blank or the end; nothing is taken when the text holds another word.
  bool word(std::string_view w) {
    if (rest_.substr(0, w.size()) != w) return false;
    if (rest_.size() > w.size() && rest_[w.size()] != ' ') return false;
    rest_.remove_prefix(w.size());
    return space();
  }

  // A decimal integer in [lo, hi], then a blank or the end.
  std::optional<int32_t> number(int32_t lo, int32_t hi) {
    const size_t len = rest_.find(' ');
    const std::string_view digits = rest_.substr(0, len);
    if (digits.empty() || digits.size() > 11) return std::nullopt;
    int32_t v = 0;
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (err != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (v < lo || v > hi) return std::nullopt;
    rest_.remove_prefix(digits.size());
    if (!space()) return std::nullopt;
    return v;
  }

  // "len:bytes", then a blank or the end.
  std::optional<std::string> text() {
    const size_t colon = rest_.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 3) return std::nullopt;
    size_t len = 0;
    const auto [end, err] = std::from_chars(rest_.data(), rest_.data() + colon, len);
    if (err != std::errc() || end != rest_.data() + colon) return std::nullopt;
    if (len == 0 || len > kLongestName || rest_.size() < colon + 1 + len) return std::nullopt;
    std::string t(rest_.substr(colon + 1, len));
    rest_.remove_prefix(colon + 1 + len);
    if (!space() || validUtf8(t) != t) return std::nullopt;
    return t;
  }

  bool atEnd() const { return rest_.empty() && !trailingBlank_; }

 private:
  // One blank between fields, none after the last.
  bool space() {
    if (rest_.empty()) return true;
    if (rest_.front() != ' ') return false;
    rest_.remove_prefix(1);
    trailingBlank_ = rest_.empty();
    return true;
  }

  std::string_view rest_;
  bool trailingBlank_ = false;
};

}  // namespace

std::string encodeSavedGame(const SavedGame& g) {
  std::string out(kVersion);
  out += g.toContinue ? " c" : " g";
  for (int32_t v : {g.mode, g.rounds, g.limit, g.extended, g.seat, g.lastSeat, g.truthsInRow,
                    static_cast<int32_t>(g.names.size())})
    out += ' ' + std::to_string(v);
  for (int32_t p : g.points) out += ' ' + std::to_string(p);
  for (const auto& name : g.names) out += ' ' + std::to_string(name.size()) + ':' + name;
  if (!g.turns.empty()) out += " t";
  for (int32_t slot : g.turns) out += ' ' + std::to_string(slot);
  return out;
}

std::optional<SavedGame> decodeSavedGame(std::string_view text) {
  Reader r(text);
  SavedGame g;
  if (!r.word(kVersion)) return std::nullopt;
  if (r.word("c")) {
    g.toContinue = true;
  } else if (!r.word("g")) {
    return std::nullopt;
  }
  const auto mode = r.number(0, 8);
  const auto rounds = r.number(1, kMostRounds);
  const auto lim = r.number(1, kMostRounds);
  const auto extended = r.number(0, 1);
  const auto seat = r.number(0, kMaxSeats - 1);
  const auto last = r.number(0, kMaxSeats - 1);
  const auto truths = r.number(0, 2);
  const auto count = r.number(kMinSeats, kMaxSeats);
  if (!mode || !rounds || !lim || !extended || !seat || !last || !truths || !count)
    return std::nullopt;
  // A game still under way has rounds left, and its seats are those of its layout.
  if (*rounds >= *lim || *seat >= *count || *last >= *count || !gameModeFrom(*mode))
    return std::nullopt;
  g.mode = *mode;
  g.rounds = *rounds;
  g.limit = *lim;
  g.extended = *extended;
  g.seat = *seat;
  g.lastSeat = *last;
  g.truthsInRow = *truths;
  // No player moves more than a dare's worth in a turn.
  const int32_t most = *rounds * kDarePoints;
  for (int32_t i = 0; i < *count; ++i) {
    const auto p = r.number(-most, most);
    if (!p) return std::nullopt;
    g.points.push_back(*p);
  }
  for (int32_t i = 0; i < *count; ++i) {
    auto name = r.text();
    if (!name) return std::nullopt;
    g.names.push_back(std::move(*name));
  }
  // The pass holds each player once at most.
  if (r.word("t")) {
    while (!r.atEnd()) {
      const auto slot = r.number(1, std::numeric_limits<int32_t>::max());
      if (!slot || g.turns.size() == static_cast<size_t>(kMaxSeats)) return std::nullopt;
      g.turns.push_back(*slot);
    }
    if (g.turns.empty()) return std::nullopt;
  }
  if (!r.atEnd()) return std::nullopt;
  return g;
}

std::optional<SavedGame> loadSavedGame(PreferenceStore& prefs) {
  const std::string text = prefs.getString(keys::kPartida);
  if (text.empty()) return std::nullopt;
  auto game = decodeSavedGame(text);
  if (!game || prefs.getInt(keys::kConName) != 1 || game->names != seatNames(prefs)) {
    dropSavedGame(prefs);
    return std::nullopt;
  }
  return game;
}

void dropSavedGame(PreferenceStore& prefs) {
  if (!prefs.getString(keys::kPartida).empty()) prefs.remove(keys::kPartida);
}

// ---- On the bottle game screen ----

void PartidaGuardada::fields(FieldVisitor& v) {
  v.add("objGiro", objGiro);
  v.add("rondas", rondas);
}

std::span<const Handler> PartidaGuardada::handlers() const {
  static const Handler table[] = {
      {"Guardar", handler<&PartidaGuardada::Guardar>},
      {"Descartar", handler<&PartidaGuardada::Descartar>},
  };
  return table;
}

void PartidaGuardada::start() {
  // Only the game the player chose to continue comes back; any other start of this screen
  // is a new game, and what was kept is gone.
  auto game = loadSavedGame(prefs());
  if (game && game->toContinue && game->mode == prefs().getInt(keys::kModo)) {
    restore(*game);
    game->toContinue = false;
    prefs().setString(keys::kPartida, encodeSavedGame(*game));
  } else {
    dropSavedGame(prefs());
  }
}

void PartidaGuardada::restore(const SavedGame& g) {
  if (!objGiro || !rondas) return;
  const int n = static_cast<int>(g.names.size());
  for (int i = 0; i < n; ++i) {
    if (DataPlayer* seat = seatData(objGiro, n, i)) {
      seat->puntos = g.points[static_cast<size_t>(i)];
      seat->Aplipuntos();
    }
  }
  objGiro->RondasCount = g.rounds;
  objGiro->positionPlayer = g.seat;
  objGiro->oldpost = g.lastSeat;
  objGiro->countchoseverda = g.truthsInRow;
  objGiro->showTruthChoice(g.truthsInRow != 2);
  rondas->finrondas = g.limit;
  rondas->replay = g.extended;
  objGiro->ShowRondas();
  if (!g.turns.empty()) writeRecordedSlots(prefs(), keys::kTurnosDados, g.turns);
  enCurso_ = true;
}

bool PartidaGuardada::ended() const {
  if (!rondas) return true;
  for (const ScreenObject* end : {rondas->panelFinrondasCon, rondas->panelFinrondasSin})
    if (end && end->activeSelf()) return true;
  return false;
}

void PartidaGuardada::Guardar() {
  if (!objGiro || !rondas || prefs().getInt(keys::kConName) != 1) return;
  if (ended()) {
    enCurso_ = false;
    dropSavedGame(prefs());
    return;
  }
  SavedGame g;
  g.mode = prefs().getInt(keys::kModo);
  g.rounds = objGiro->RondasCount;
  g.limit = rondas->finrondas;
  g.extended = rondas->replay;
  g.seat = objGiro->positionPlayer;
  g.lastSeat = objGiro->oldpost;
  g.truthsInRow = objGiro->countchoseverda;
  g.names = seatNames(prefs());
  if (objGiro->turnosJustos) {
    g.turns = recordedSlots(prefs(), keys::kTurnosDados);
    if (g.turns.size() > static_cast<size_t>(kMaxSeats)) g.turns.clear();  // an altered store's
  }
  const int n = static_cast<int>(g.names.size());
  for (int i = 0; i < n; ++i) {
    const DataPlayer* seat = seatData(objGiro, n, i);
    g.points.push_back(seat ? seat->puntos : 0);
  }
  // Only what a later launch could take back is kept (an altered store may have sized the
  // game beyond what a saved game holds).
  const std::string text = encodeSavedGame(g);
  if (decodeSavedGame(text)) {
    prefs().setString(keys::kPartida, text);
    enCurso_ = true;
  }
}

void PartidaGuardada::Descartar() {
  enCurso_ = false;
  dropSavedGame(prefs());
}

}  // namespace pelunix

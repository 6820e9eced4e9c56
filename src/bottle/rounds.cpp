/*
 * Decides when a bottle game is over and how it ends. awake() loads the player count and the round
 * limit, which the check relies on. Once the limit is reached, ComprobarFinRondas collects the
 * seats' points and DecisionFinal picks one of three ways: the panel for games without names,
 * extra rounds for a tie, or OrdenarPuntos, which hands the sorted points to creador and shows the
 * final panel. finrondas and replay carry the raised limit and the used tie-break from one check
 * to the next.
 */
#include "bottle/rounds.h"

#include <algorithm>
#include <functional>

#include "bottle/bottle_controller.h"
#include "bottle/data_player.h"
#include "bottle/standings.h"
#include "content/ui_texts.h"
#include "core/keys.h"
#include "core/modes.h"
#include "core/slots.h"
#include "platform/engine.h"
#include "services/vibrations.h"

namespace pelunix {

void finRondas::fields(FieldVisitor& v) {
  v.add("creador", creador);
  v.add("panelFinrondasCon", panelFinrondasCon);
  v.add("panelFinrondasSin", panelFinrondasSin);
  v.add("winerParticule", winerParticule);
  v.add("masVerdad", masVerdad);
  v.add("menosVerdad", menosVerdad);
  v.add("masReto", masReto);
  v.add("menosReto", menosReto);
  v.add("objGiro", objGiro);
}

namespace {

// A tie buys this many more rounds, once.
constexpr int32_t kExtraRounds = 5;

bool isLayout(int n) {
  return n >= kMinSeats && n <= kMaxSeats;
}

}  // namespace

std::string roundWord(std::optional<Language> lang) {
  if (!lang) return {};
  return std::string(content::uiText("bottle.round", *lang)) + " ";
}

// Round 7 of 20 is passed to the label as "7/20". Without a language the result is nullopt, not an
// empty text.
std::optional<std::string> roundCounterText(std::optional<Language> lang, int rounds, int limit) {
  if (!lang) return std::nullopt;
  return content::roundLabel(*lang, std::to_string(rounds) + "/" + std::to_string(limit));
}

std::span<const Handler> finRondas::handlers() const {
  static const Handler table[] = {
      {"ComprobarFinRondas", handler<&finRondas::ComprobarFinRondas>},
      {"DesactivarIndicadores", handler<&finRondas::DesactivarIndicadores>},
      {"JugarDeNuevo", handler<&finRondas::JugarDeNuevo>},
  };
  return table;
}

void finRondas::awake() {
  numeroPlayer = prefs().getInt(keys::kPlayercount);
  finrondas = prefs().getInt(keys::kRondasf);
  const auto lang = currentLanguage(device());
  ronda = roundWord(lang);
  // The fallback text spells out the 5 itself, so it has to change together with kExtraRounds.
  avisoEmpate = lang ? content::extraRoundsText(*lang, kExtraRounds) : "+5 ";
}

void finRondas::ComprobarFinRondas() {
  // Beyond the largest table every point reads 0, whatever the count: one entry past it
  // keeps that, and an altered count never sizes the points for billions of seats.
  const size_t n = static_cast<size_t>(std::clamp(numeroPlayer, 0, kMaxSeats + 1));
  // The points are zeroed at every check, even one that returns early below, so none are left over
  // from an earlier check.
  tempVector.assign(n, 0);
  puntosOrd.assign(n, 0);
  if (creador) creador->puntosOrd.assign(n, 0);

  const int32_t rounds = objGiro ? objGiro->RondasCount : 0;
  // The limit itself already ends the game: with a limit of 20, the check goes on at a count of
  // 20. Without a bottle the count is 0, so a positive limit is never reached.
  if (rounds < finrondas) return;

  if (isLayout(numeroPlayer)) {
    for (size_t i = 0; i < n; ++i)
      if (const DataPlayer* seat = seatData(objGiro, numeroPlayer, static_cast<int>(i)))
        tempVector[i] = seat->puntos;
  }
  DecisionFinal();
}

// Called from both endings but not when a tie extends the game, so the extension itself is not
// counted as a finished game.
void finRondas::countFinishedGame() {
  prefs().setInt(keys::kJuegosFin, plusOne(prefs().getInt(keys::kJuegosFin)));
}

void finRondas::DecisionFinal() {
  // Games without names skip the tie-break and end at once.
  if (prefs().getInt(keys::kConName) != 1) {
    if (panelFinrondasSin) panelFinrondasSin->setActive(true);
    countFinishedGame();
    return;
  }

  // Any two players on the same points count, not only those in first place.
  int levelPairs = 0;
  // Points of 3, 1 and 1 make one pair, which is enough for extra rounds although the leader
  // stands alone; 2, 2 and 2 make three.
  for (size_t i = 0; i < tempVector.size(); ++i)
    for (size_t j = i + 1; j < tempVector.size(); ++j)
      if (tempVector[i] == tempVector[j]) ++levelPairs;

  if (levelPairs > 0 && replay == 0) {
    // Raised only in this object, for example from 20 to 25, so the following checks return early
    // until round 25. The stored limit is untouched.
    finrondas = plus(finrondas, kExtraRounds);
    device().toast(avisoEmpate, 3, "top");
    Vibrations::Vibrate(device(), 55);  // whatever the vibration setting
    // A second tie finds replay above 0 and goes on to the standings.
    ++replay;
    if (objGiro) objGiro->ShowRondas();
    return;
  }
  OrdenarPuntos();
}

void finRondas::OrdenarPuntos() {
  const int layout = prefs().getInt(keys::kPlayercount);
  for (size_t i = 0; i < puntosOrd.size(); ++i)
    if (const DataPlayer* seat = seatData(objGiro, layout, static_cast<int>(i)))
      puntosOrd[i] = seat->puntos;
  // Highest first: 1, 4, 2 becomes 4, 2, 1. The values no longer tell which seat they came from.
  std::sort(puntosOrd.begin(), puntosOrd.end(), std::greater<>());
  if (creador) creador->puntosOrd = puntosOrd;

  if (panelFinrondasCon) panelFinrondasCon->setActive(true);
  countFinishedGame();
  if (winerParticule) {
    winerParticule->setActive(true);
    // An effect already on the object is kept; a default one is made only when there is none,
    // since playing needs one to be set on.
    if (!winerParticule->particles) winerParticule->particles = ParticleEffect{};
    winerParticule->particles->playing = true;
  }
  // Runs after creador has received the sorted points and the panel is on.
  if (creador) creador->EncontrarParecido();
}

void finRondas::DesactivarIndicadores() {
  if (prefs().getInt(keys::kConName) != 0) return;
  for (ScreenObject* o : {masReto, menosReto, masVerdad, menosVerdad})
    if (o) o->setActive(false);
}

// The reload reads the round limit from the store again, so extra rounds from a tie do not carry
// over.
void finRondas::JugarDeNuevo() {
  engine().loadScreen(screenIndex(ScreenId::BottleGame));
}

}  // namespace pelunix

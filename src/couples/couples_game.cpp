#include "couples/couples_game.h"

#include <limits>

#include "content/ui_texts.h"
#include "core/keys.h"
#include "core/modes.h"
#include "core/slots.h"
#include "platform/engine.h"

namespace pelunix {

namespace {
constexpr float kShortestRoll = 15.0f;
constexpr float kLongestRoll = 20.0f;
constexpr double kRevealDelay = 0.5;
// Frame times add up with rounding: a step due on a frame's time is taken on it.
constexpr double kClockSlack = 1e-6;

void play(Animator* a, std::string_view state) {
  if (a) a->play(std::string(state));
}
void stop(Animator* a) {
  if (a) a->stop();
}
void playSound(ScreenObject* source) {
  if (source) source->playSound();
}

}  // namespace

std::optional<std::string> couplesRoundLabel(std::optional<Language> lang, int32_t round) {
  if (!lang) return std::nullopt;
  // Said as the bottle game's counter says it.
  return content::roundLabel(*lang, std::to_string(round));
}

std::span<const Handler> Game2::handlers() const {
  static const Handler table[] = {
      {"IniciarH", handler<&Game2::IniciarH>},
      {"GENERARverdad", handler<&Game2::GENERARverdad>},
      {"GENERARretos", handler<&Game2::GENERARretos>},
      {"SalirButton", handler<&Game2::SalirButton>},
  };
  return table;
}

void Game2::start() {
  device().keepAwake();
  if (outsound && outsound->sound) outsound->sound->clip = sonidoChangeName;
  if (outsound2 && outsound2->sound) outsound2->sound->clip = sonidoFinal;
  xpresfM = prefs().getInt(keys::kCountMreal);
  xpresfH = prefs().getInt(keys::kCountHreal);
  // The roster's names as far as its high-water mark reaches, whatever the stored count says.
  lastH = filledTexts(prefs(), keys::kManSlot, xpresfH);
  lastM = filledTexts(prefs(), keys::kWomanSlot, xpresfM);
  // As the two walks leave it: the number of women found.
  incre = static_cast<int32_t>(lastM.size());
  stop(NullMenAni);
  stop(NullWomanAni);
  GetModPareja = prefs().getInt(keys::kModParejas);
  setShown(AniMujerNull, true);
  setShown(AniHombreNull, true);
  setInteractable(Inibutton, true);
  setShown(VoRPanel, false);
  setShown(cajaVerdad, false);
  setShown(cajaReto, false);
}

void Game2::update() {
  // One roll step every shotBetw real seconds; past the last name one silent step, then the
  // first name again.
  if (starH && runTime() + kClockSlack >= timeToShot) {
    roll(lastH, Hombre);
    // The next step is timed from now, not from the missed due time, so a 5 s stall costs one step
    // and is not followed by a burst of five.
    timeToShot = runTime() + shotBetw;
  }
  if (starM && runTime() + kClockSlack >= timeToShot) {
    roll(lastM, Mujer);
    timeToShot = runTime() + shotBetw;
  }
}

void Game2::roll(const std::vector<std::string>& names, Label* into) {
  // In the first round incre still holds the number of women from start: with 3 women and 5 men
  // the roll opens on the fourth man, with 2 men it opens on a silent step. An empty list never
  // gets past the reset, so the label keeps its "?".
  if (incre >= 0 && static_cast<size_t>(incre) < names.size()) {
    if (into) into->text = names[static_cast<size_t>(incre)];
    playSound(outsound);
    ++incre;
  } else {
    incre = 0;
  }
}

void Game2::IniciarH() {
  const float t1 = random().range(kShortestRoll, kLongestRoll);
  if (Hombre) Hombre->text = "?";
  if (Mujer) Mujer->text = "?";
  play(NullMenAni, kCouplesRollState);
  setShown(AniMujerNull, true);
  setShown(AniHombreNull, true);
  if (RondaCount < std::numeric_limits<int32_t>::max()) ++RondaCount;
  prefs().setInt(keys::kRounds, plusOne(prefs().getInt(keys::kRounds)));
  if (auto label = couplesRoundLabel(currentLanguage(device()), RondaCount); label && Ronda)
    Ronda->text = *label;
  setInteractable(Inibutton, false);
  setShown(VoRPanel, false);
  // The last pair's prompts go with it.
  for (Label* prompt : {Verdad, Reto})
    if (prompt) prompt->text.clear();
  setShown(cajaVerdad, false);
  setShown(cajaReto, false);
  invokeAfter(t1, [this] { IniciarHombre(); });
  starH = true;
  starM = false;
}

void Game2::IniciarHombre() {
  const float t2 = random().range(kShortestRoll, kLongestRoll);
  stop(NullMenAni);
  play(NullWomanAni, kCouplesRollState);
  // The reveal's 0.5 s is far below the 15 s minimum of t2, so the index is reset long before the
  // woman's roll stops.
  invokeAfter(kRevealDelay, [this] { GenerarHOMBRES(); });
  invokeAfter(t2, [this] { IniciarMujer(); });
  starH = false;
  starM = true;
}

void Game2::GenerarHOMBRES() {
  playSound(outsound2);
  play(MenNameAni, kCouplesRevealState);
  incre = 0;  // the woman's roll starts again from the first woman
}

void Game2::IniciarMujer() {
  starH = false;
  starM = false;
  stop(NullWomanAni);
  stop(NullMenAni);
  invokeAfter(kRevealDelay, [this] { GeneradorMUJERES(); });
  // The choice appears before the woman's reveal, but with both flags off her label no longer
  // changes, so an early press already reads the final name.
  setShown(VoRPanel, true);
}

void Game2::GeneradorMUJERES() {
  playSound(outsound2);
  play(womanNameAni, kCouplesRevealState);
  // From the second round on, the man's roll therefore starts at the first man.
  incre = 0;
}

void Game2::SalirButton() {
  engine().loadScreen(screenIndex(ScreenId::MainMenu));
}

}  // namespace pelunix

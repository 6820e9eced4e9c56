/*
 * Runs the bottle game turn by turn. Reinten, called directly or by a shake, starts the spin;
 * update counts its ticks until stopSpin draws a seat, and DelayPruebas then counts the round and
 * starts the countdown. That ends with ElegirVerdad or ElegirReto, or with RandonPrueva at zero,
 * and the verdict handlers score the seat before ActivarAgitar opens the next turn. The phases
 * share two flags: Ongiro for the spin and SiwchRegre for the countdown. positionPlayer, an index
 * into the current layout's seats, ties the draw, the aim, the name animation and the points
 * together.
 */
#include "bottle/bottle_controller.h"

#include <cmath>

#include "bottle/data_player.h"
#include "bottle/fair_turns.h"
#include "bottle/in_game_modes.h"
#include "bottle/mode_badge.h"
#include "bottle/prompt_generator.h"
#include "bottle/rounds.h"
#include "bottle/seats.h"
#include "bottle/turning.h"
#include "core/keys.h"
#include "core/language.h"
#include "core/slots.h"
#include "core/text_template.h"
#include "platform/engine.h"
#include "services/vibrations.h"

namespace pelunix {

// Lists the pointers that the layout wires. Counters and flags such as Ongiro or Acumula are left
// out: awake, start and the turn itself set them.
void ObjGiro::fields(FieldVisitor& v) {
  v.add("playerName", playerName);
  v.add("playerNameReto", playerNameReto);
  v.add("playerNameVerda", playerNameVerda);
  v.add("target", target);
  v.add("uiMenos", uiMenos);
  v.add("uiMas", uiMas);
  v.add("aniUiMenos", aniUiMenos);
  v.add("aniUiMas", aniUiMas);
  v.add("textGiro", textGiro);
  v.add("emojiParticule", emojiParticule);
  v.add("TextRoun", TextRoun);
  v.add("BackMovefondo", BackMovefondo);
  v.add("Fuente", Fuente);
  v.add("Contador", Contador);
  v.add("MessgEmerg", MessgEmerg);
  v.add("RegreCount", RegreCount);
  v.add("RegreAni", RegreAni);
  v.add("ObjRegreTex", ObjRegreTex);
  v.add("PanelPerdiste", PanelPerdiste);
  v.add("OutSound", OutSound);
  v.add("funcioButt", funcioButt);
  v.add("panelVerd", panelVerd);
  v.add("panelRet", panelRet);
  v.add("GetData", GetData);
  v.add("buttonverda", buttonverda);
  v.add("grupNameAni", grupNameAni);
  v.add("girarButton", girarButton);
  v.add("backTxtName", backTxtName);
  v.add("losePanel", losePanel);
  v.add("maspoi", maspoi);
  v.add("menospoint", menospoint);
  v.add("controlRondas", controlRondas);
  v.add("contenedor", contenedor);
  v.add("mixData", mixData);
  v.add("dosVerdades", dosVerdades);
}

namespace {

constexpr int32_t kPulseMs = 55;
constexpr float kStopTick = 110;          // the spin stops on this stop-phase tick
constexpr float kSpinThreshold = 0.1f;    // a frame ticks when its scaled length reaches it
constexpr float kHeldThreshold = 100.1f;  // from a countdown start: no tick until a new spin
// Counted in steps of MaxNum seconds, not in seconds: 15 steps of 6 s make a countdown of 90 s.
constexpr int32_t kCountdownFrom = 15;
constexpr double kResultWait = 15;  // with names: stop to countdown start
constexpr double kPopupDelay = 10;  // verdict to score popup
constexpr double kFirstPulse = 10, kPulsePeriod = 1;
constexpr float kRadToDeg = 57.29578f;
constexpr Color kCountdownGreen{0.18f, 0.8f, 0.34f, 1};
// Frame lengths summed in floats fall short of a whole step by a rounding error: six
// seconds of frames make a step, not six seconds and one frame more.
constexpr float kClockSlack = 1e-4f;

void play(Animator* a, const char* state) {
  if (a) a->play(state);
}

void stop(Animator* a) {
  if (a) a->stop();
}

// The object that holds a sound source, so that the source can be played.
ScreenObject* ownerOf(const Scene& scene, const SoundSource* source) {
  // Matches by address, so the source must live inside an object of this scene. The result is null
  // when there is no source or no owner, and callers test it before playing.
  if (!source) return nullptr;
  return scene.findIf([source](const ScreenObject& o) { return o.sound && &*o.sound == source; });
}

}  // namespace

std::span<const Handler> ObjGiro::handlers() const {
  // Static, because the returned span still points into the table after the call ends.
  static const Handler table[] = {
      {"RandonPrueva", handler<&ObjGiro::RandonPrueva>},
      {"PressButtonVoR", handler<&ObjGiro::PressButtonVoR>},
      {"VerdaCumplido", handler<&ObjGiro::VerdaCumplido>},
      {"VerdNoCumplido", handler<&ObjGiro::VerdNoCumplido>},
      {"RetoCumplido", handler<&ObjGiro::RetoCumplido>},
      {"RetoNoCumplido", handler<&ObjGiro::RetoNoCumplido>},
      {"ActivarAgitar", handler<&ObjGiro::ActivarAgitar>},
      {"ShowRondas", handler<&ObjGiro::ShowRondas>},
      {"Reinten", handler<&ObjGiro::Reinten>},
      {"ElegirVerdad", handler<&ObjGiro::ElegirVerdad>},
      {"ElegirReto", handler<&ObjGiro::ElegirReto>},
  };
  return table;
}

// A count of 1 or 16 can be flagged by start and still gives 0 here, as the scan covers 2 to 15
// only. Callers must treat 0 as "no seats".
int ObjGiro::currentLayout() const {
  for (int n = kMinSeats; n <= kMaxSeats; ++n)
    if (generaltarget[static_cast<size_t>(n)]) return n;
  return 0;
}

// ---- Screen load and start ----

void ObjGiro::awake() {
  // start, update and the verdicts branch on suichtplayers, so it has to be settled here, before
  // start reads it.
  stadoplayers = prefs().getInt(keys::kConName);
  setShown(backTxtName, stadoplayers == 1);
  suichtplayers = stadoplayers == 1;
  vivraget = prefs().getInt(keys::kVivrate);
  vivrateSet = vivraget == 1;
}

void ObjGiro::start() {
  device().keepAwake();

  if (OutSound) OutSound->clip = Reloj;
  outSoundOwner_ = ownerOf(scene(), OutSound);
  agitar = true;
  setShown(PanelPerdiste, false);
  setShown(ObjRegreTex, false);
  stop(BackMovefondo);
  if (Fuente) Fuente->clip = AudioClip;
  fuenteOwner_ = ownerOf(scene(), Fuente);
  Ongiro = false;
  FinAcuGiro = 160;
  setShown(MessgEmerg, false);
  RondasCount = 0;

  writeRoundLabel();

  // Squared once, because detectShake compares squared lengths: 2.0 becomes 4.0. Running start
  // twice on the same object would square it again.
  shakeDetectionThreshold *= shakeDetectionThreshold;
  lowPassFilterFactor = accelerometerUpdateInterval / lowPasssKernelWidThSeccon;
  // The filter begins at the present reading, so gravity on a device at rest does not count as a
  // shake in the first frames.
  lowPassValue = engine().input().acceleration;

  generaltarget.fill(false);
  targetgetdata = prefs().getInt(keys::kPlayercount);
  // A damaged store may hold any count; only the entries that exist can be flagged.
  if (targetgetdata >= 0 && targetgetdata < static_cast<int32_t>(generaltarget.size()))
    generaltarget[static_cast<size_t>(targetgetdata)] = true;

  // asientos is filled only when fair turns are on; fairDraw relies on that and compares its size
  // with the layout.
  turnosJustos = suichtplayers && prefs().getInt(keys::kTurnosJustos) == 1;
  if (turnosJustos) asientos = seatSlots(prefs());
}

// ---- Every frame and every physics step ----

void ObjGiro::update() {
  // The spin tick: a frame ticks at most once, when its scaled length reaches NumMax.
  segundero = deltaTime() * TiempScale;
  // First phase of the spin. Zeroing segundero also keeps ConteoRegreMessg from counting the same
  // frame, so the stop phase begins only once Acumulador has passed FinAcu.
  if (segundero >= NumMax && Acumulador <= FinAcu) {
    segundero = 0;
    Acumulador += 1;
  }
  // aim sets the rotation outright, so it must not run during a spin, where fixedUpdate turns the
  // bottle. Without names the bottle stays where the spin left it.
  if (Ongiro) {
    ConteoRegreMessg();
  } else if (suichtplayers) {
    aim();
  }
  if (SiwchRegre) countdownStep();
  detectShake();
}

// Turns by -45 * 5.5 = -247.5 degrees per second in fixed steps, so the speed does not depend on
// the frame rate.
void ObjGiro::fixedUpdate() {
  if (!Ongiro) return;
  object().rotation =
      turnedBy(object().rotation, -45.0f * static_cast<float>(Engine::kFixedStep) * AceleraBott);
}

// ---- The spin ----

void ObjGiro::Reinten() {
  Ongiro = true;
  play(BackMovefondo, "Girando");
  Vibrations::Vibrate(device(), kPulseMs);  // the spin's own pulse ignores the setting
  NumMax = kSpinThreshold;
  // Sets the length of the first phase: 20.1 gives 21 ticks (Acumulador 0 to 20 pass the test),
  // 60.1 gives 61. The stop phase adds 110 more.
  FinAcu = random().range(20.1f, 60.1f);
  Acumulador = 0;
  Acumula = kCountdownFrom;
  segundero = 0;
  Acugiro = 0;
  // The flag keeps a second Reinten during the same spin from adding another series of pulses;
  // stopSpin clears it along with the timers.
  if (VibrationStad == 0) {
    invokeRepeating(kFirstPulse, kPulsePeriod, [this] { Vibracion(); });
    VibrationStad = 1;
  }
}

void ObjGiro::Vibracion() {
  if (vivrateSet) Vibrations::Vibrate(device(), kPulseMs);
}

// Second phase of the spin. FinAcuGiro (160) lies above kStopTick, so the stop on tick 110 comes
// before that guard can end the count.
void ObjGiro::ConteoRegreMessg() {
  if (segundero < NumMax || Acugiro >= FinAcuGiro) return;
  segundero = 0;
  Acugiro += 1;
  if (Acugiro == kStopTick) stopSpin();
}

void ObjGiro::stopSpin() {
  // Must come before invokeAfter below, or it would cancel the countdown start as well.
  cancelAll();  // the spin's pulses and any popup still waiting
  VibrationStad = 0;
  // The seat is drawn before playNameAnimation, which animates the name at positionPlayer.
  RandonPlayer();
  Ongiro = false;
  stop(BackMovefondo);
  if (suichtplayers) {
    invokeAfter(kResultWait, [this] { DelayPruebas(); });
  } else {
    DelayPruebas();
  }
  if (fuenteOwner_) fuenteOwner_->playSound();
  setShown(girarButton, false);
  playNameAnimation(true);
}

// Subtracts a slow average from the reading and tests what remains. With a filter factor of 1/60,
// a sudden change of 2.1 leaves about 2.07, whose square 4.26 passes the threshold of 4.
void ObjGiro::detectShake() {
  const Vec3 a = engine().input().acceleration;
  lowPassValue = lowPassValue + (a - lowPassValue) * lowPassFilterFactor;
  const Vec3 d = a - lowPassValue;
  if (d.sqrLength() >= shakeDetectionThreshold && agitar) {
    Reinten();
    setShown(textGiro, false);
  }
}

// ---- Whose turn ----

void ObjGiro::RandonPlayer() {
  if (fairDraw()) return;
  // With two seats the same player may be drawn twice running; barring the last one would make the
  // turns simply alternate.
  if (targetgetdata < 3) {
    positionPlayer = random().range(0, static_cast<int32_t>(target[2].size()));
    return;
  }
  // Only a layout that exists, with a seat other than the last one, can be drawn from; a
  // damaged count (16 or more) leaves the seat as it was.
  int n = 0;
  for (int k = 3; k <= kMaxSeats && n == 0; ++k)
    if (generaltarget[static_cast<size_t>(k)]) n = k;
  if (n == 0) return;
  const auto count = static_cast<int32_t>(target[static_cast<size_t>(n)].size());
  // With a single seat the loop below could repeat forever, since no other index exists to draw.
  if (count < 2) return;
  do {
    positionPlayer = random().range(0, count);
  } while (positionPlayer == oldpost);
  oldpost = positionPlayer;
}

bool ObjGiro::fairDraw() {
  if (!turnosJustos) return false;
  // Only a whole table: a layout whose every seat has its player in the roster.
  const int n = currentLayout();
  if (n == 0 || target[static_cast<size_t>(n)].size() != static_cast<size_t>(n) ||
      asientos.size() != static_cast<size_t>(n))
    return false;
  // Seats are indices and the pass holds roster slots. With asientos {1, 3, 4} and a recorded pass
  // {3, 4}, only seat 0 is open; drawing it stores {3, 4, 1}. The next draw starts a new pass from
  // seats 1 and 2, because slot 1 went last.
  FairChoice c = fairChoice(asientos, recordedSlots(prefs(), keys::kTurnosDados));
  const int32_t k = random().range(0, static_cast<int32_t>(c.seats.size()));
  positionPlayer = c.seats[static_cast<size_t>(k)];
  oldpost = positionPlayer;
  c.pass.push_back(asientos[static_cast<size_t>(positionPlayer)]);
  writeRecordedSlots(prefs(), keys::kTurnosDados, c.pass);
  return true;
}

// Runs on each frame at rest when names are on, so points changed by a verdict reach the name
// label without a call. If the seat has no DataPlayer, the last direction and name stay.
void ObjGiro::aim() {
  const int n = currentLayout();
  const auto& seats = target[static_cast<size_t>(n)];
  const ScreenObject* seat =
      n != 0 && positionPlayer >= 0 && static_cast<size_t>(positionPlayer) < seats.size()
          ? seats[static_cast<size_t>(positionPlayer)]
          : nullptr;
  const DataPlayer* data = seat ? seat->get<DataPlayer>() : nullptr;
  if (data) {
    dir = seat->position - object().position;
    showplayerName = data->playerName;
  }
  // Zero degrees points along +x and angles grow towards +y: a seat at (0, 2) from the bottle
  // gives 90.
  object().rotation = std::atan2(dir.y, dir.x) * kRadToDeg;
  if (data && playerName)
    playerName->text =
        typedPiece(showplayerName, currentLanguage(device())) + " " + std::to_string(data->puntos);
  if (playerNameReto) playerNameReto->text = showplayerName;
  if (playerNameVerda) playerNameVerda->text = showplayerName;
}

void ObjGiro::playNameAnimation(bool on) {
  const int n = currentLayout();
  if (n == 0) return;
  const auto& anims = grupNameAni[static_cast<size_t>(n)];
  // The animators are a separate list from the seats, so the index is checked against this list's
  // own size.
  if (positionPlayer < 0 || static_cast<size_t>(positionPlayer) >= anims.size()) return;
  Animator* a = anims[static_cast<size_t>(positionPlayer)];
  if (on) {
    play(a, "Nombre");
  } else {
    stop(a);
  }
}

// ---- The countdown ----

void ObjGiro::DelayPruebas() {
  setShown(MessgEmerg, true);
  setShown(ObjRegreTex, true);
  Acumula = kCountdownFrom;
  if (RegreCount) {
    RegreCount->color = kCountdownGreen;
    RegreCount->text = std::to_string(kCountdownFrom);
  }
  SiwchRegre = true;
  play(TextRoun, "Ronda");
  // The round counts from its countdown, not from its verdict, and before ShowRondas so that the
  // label shows the new number. RondasCount restarts with the screen, while the stored total
  // carries on.
  RondasCount = plusOne(RondasCount);
  prefs().setInt(keys::kRounds, plusOne(prefs().getInt(keys::kRounds)));
  // Stops the spin ticks until Reinten puts the normal threshold back.
  NumMax = kHeldThreshold;
  ShowRondas();
  playNameAnimation(false);
  if (contenedor) contenedor->DesactivarPlayersUi();
}

// Takes one step each MaxNum seconds. From 15, the display reaches 5 after 60 s, when the warning
// animation starts, and 0 after 90 s, when the game chooses for the player.
void ObjGiro::countdownStep() {
  segund += deltaTime();
  if (segund + kClockSlack >= MaxNum && Acumula >= 1) {
    segund = 0;
    --Acumula;
    if (outSoundOwner_) outSoundOwner_->playSound();
    if (RegreCount) RegreCount->text = std::to_string(Acumula);
    // From the first step on, a shake no longer starts a spin; ActivarAgitar allows it again.
    agitar = false;
  }
  if (RegreAni) {
    if (Acumula > 5) {
      RegreAni->stop();
    } else if (Acumula >= 1 && !RegreAni->playing) {
      RegreAni->play("Alerta");
    }
  }
  // SiwchRegre is cleared here so that the next frame does not enter the countdown again and draw
  // a second prompt.
  if (Acumula == 0) {
    SiwchRegre = false;
    setShown(ObjRegreTex, false);
    setShown(MessgEmerg, false);
    RandonPrueva();
    play(RegreAni, "Alerta");
  }
}

void ObjGiro::writeRoundLabel() {
  if (!Contador || !controlRondas) return;
  if (auto text =
          roundCounterText(currentLanguage(device()), RondasCount, controlRondas->finrondas))
    Contador->text = *text;
}

void ObjGiro::ShowRondas() {
  writeRoundLabel();
}

// ---- Truth or dare ----

void ObjGiro::showPrompt(bool dare) {
  setShown(dare ? panelRet : panelVerd, true);
  if (!GetData) return;
  if (dare) {
    GetData->GenerarRetos();
  } else {
    GetData->GeneradorVerdad();
  }
}

// The choice made when time runs out. At countchoseverda 2 it is a dare without a draw; otherwise
// 0 to 4 out of 0 to 9 means a dare, an even chance.
void ObjGiro::RandonPrueva() {
  bool dare = true;
  if (countchoseverda == 2) {
    showTruthChoice(false);
  } else {
    dare = random().range(0, 10) < 5;
    showTruthChoice(true);
  }
  if (funcioButt) funcioButt->PanelMesse();
  showPrompt(dare);
  // The truth and dare buttons refresh the Mix icon through their bindings; a choice the
  // game makes refreshes it here, so the icon always shows the mode of the prompt on show.
  if (mixData) mixData->ChangeIcoMix();
  RandonParticula();
  PressButtonVoR();
}

// The truth and dare buttons count only while the countdown runs, so a second press under
// an open prompt draws nothing.
void ObjGiro::ElegirVerdad() {
  if (!SiwchRegre) return;
  showPrompt(false);
  PressButtonVoR();
}

void ObjGiro::ElegirReto() {
  if (!SiwchRegre) return;
  showPrompt(true);
  PressButtonVoR();
}

// Clearing SiwchRegre both stops the countdown and makes ElegirVerdad and ElegirReto ignore
// further presses until DelayPruebas sets it again.
void ObjGiro::PressButtonVoR() {
  SiwchRegre = false;
  setShown(ObjRegreTex, false);
  RandonParticula();
  showTruthChoice(countchoseverda != 2);
  if (controlRondas) controlRondas->DesactivarIndicadores();
}

void ObjGiro::showTruthChoice(bool on) {
  setShown(buttonverda, on);
  setShown(dosVerdades, !on);
}

// All are hidden first, so one emoji at most is on show. The empty list returns before the draw,
// which would have no index to give.
void ObjGiro::RandonParticula() {
  for (ScreenObject* e : emojiParticule) setShown(e, false);
  if (emojiParticule.empty()) return;
  const int32_t k = random().range(0, static_cast<int32_t>(emojiParticule.size()));
  setShown(emojiParticule[static_cast<size_t>(k)], true);
}

// ---- Verdicts ----

void ObjGiro::verdict(int32_t points, bool fulfilled, void (ObjGiro::*popup)()) {
  // With names, the sign of points picks the label and the text: RetoNoCumplido passes -2, so a
  // seat with 3 points drops to 1 and uiMenos ends in " -2". Without names nothing is scored, and
  // only an unfulfilled verdict shows a panel.
  if (suichtplayers) {
    if (const int n = currentLayout(); n != 0) {
      const auto& seats = target[static_cast<size_t>(n)];
      if (positionPlayer >= 0 && static_cast<size_t>(positionPlayer) < seats.size() &&
          seats[static_cast<size_t>(positionPlayer)]) {
        if (auto* seat = seats[static_cast<size_t>(positionPlayer)]->get<DataPlayer>()) {
          seat->puntos += points;
          seat->Aplipuntos();
        }
      }
    }
    Label* text = points > 0 ? uiMas : uiMenos;
    if (text)
      text->text = typedPiece(showplayerName, currentLanguage(device())) +
                   (points > 0 ? " +" : " -") + std::to_string(std::abs(points));
    // A spin that stops before the delay is over cancels this popup through cancelAll; the points
    // have already changed by then.
    invokeAfter(kPopupDelay, [this, popup] { (this->*popup)(); });
  } else if (!fulfilled) {
    setShown(losePanel, true);
  }
  // Runs after the scoring, so the end-of-rounds check comes when this verdict's points are
  // already in the seat.
  if (controlRondas) controlRondas->ComprobarFinRondas();
}

void ObjGiro::VerdaCumplido() {
  verdict(kTruthPoints, true, &ObjGiro::WinVerdad);
}
void ObjGiro::VerdNoCumplido() {
  verdict(-kTruthPoints, false, &ObjGiro::LoseVerdad);
}
void ObjGiro::RetoCumplido() {
  verdict(kDarePoints, true, &ObjGiro::WinReto);
}
void ObjGiro::RetoNoCumplido() {
  verdict(-kDarePoints, false, &ObjGiro::LoseReto);
}

void ObjGiro::WinVerdad() {
  play(aniUiMas, "Popup");
  if (maspoi) maspoi->playSound();
}

void ObjGiro::LoseVerdad() {
  play(aniUiMenos, "Popup");
  if (menospoint) menospoint->playSound();
}

void ObjGiro::WinReto() {
  WinVerdad();
}
void ObjGiro::LoseReto() {
  LoseVerdad();
}

// ---- The next turn ----

void ObjGiro::ActivarAgitar() {
  // Reopens what the turn closed: shaking (countdownStep), the spin button (stopSpin) and the
  // players' display (DelayPruebas).
  agitar = true;
  setShown(girarButton, true);
  if (contenedor) contenedor->ActivarPlayersUi();
}

}  // namespace pelunix

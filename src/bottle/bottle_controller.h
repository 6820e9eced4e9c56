#pragma once
// The bottle controller `ObjGiro`, on the object "Botella Principal 2": the spin and shake
// input, the seat choice and the aim, the turn with its countdown and scoring.
// Fields keep the game's names and order; seat arrays are indexed by the player count N
// (target[N] holds the N seats of layout N, for N from 2 to 15; other entries stay empty).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/screen_object.h"
#include "platform/vec.h"

namespace pelunix {

class FbuttonGame;
class GetData;
class GetbotteP;
class MixData;
class finRondas;

// The bottle's object name, which scripts and tests address.
inline constexpr std::string_view kBottleObject = "Botella Principal 2";

inline constexpr int kMinSeats = 2;
inline constexpr int kMaxSeats = 15;

// What a verdict is worth: a fulfilled truth wins kTruthPoints, an unfulfilled one loses as
// many; the same with kDarePoints for a dare. The panels' point indicators show these.
inline constexpr int32_t kTruthPoints = 1;
inline constexpr int32_t kDarePoints = 2;

class ObjGiro : public Behaviour<ObjGiro> {
 public:
  std::string_view typeName() const override { return "ObjGiro"; }
  void fields(FieldVisitor& v) override;
  std::span<const Handler> handlers() const override;
  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;

  // Handlers of the screen's controls.
  void RandonPrueva();
  void PressButtonVoR();
  void VerdaCumplido();
  void VerdNoCumplido();
  void RetoCumplido();
  void RetoNoCumplido();
  void ActivarAgitar();
  void ShowRondas();
  void Reinten();
  // The truth and dare buttons: show the panel, draw, then PressButtonVoR.
  void ElegirVerdad();
  void ElegirReto();

  // Internal steps.
  void Vibracion();
  void ConteoRegreMessg();
  void RandonPlayer();
  void DelayPruebas();
  void RandonParticula();
  void WinVerdad();
  void LoseVerdad();
  void WinReto();
  void LoseReto();

  // The first layout N (2..15) whose seat-count flag is set, or 0.
  int currentLayout() const;
  // The truth button, or in its place after two truths in a row the line that says why.
  void showTruthChoice(bool on);

  // 1-3
  Label* playerName = nullptr;
  Label* playerNameReto = nullptr;
  Label* playerNameVerda = nullptr;
  // 4
  std::array<std::vector<ScreenObject*>, kMaxSeats + 1> target;
  // 5-7
  int32_t positionPlayer = 0;
  int32_t oldpost = 0;
  std::string showplayerName;
  // 8-11
  Label* uiMenos = nullptr;
  Label* uiMas = nullptr;
  Animator* aniUiMenos = nullptr;
  Animator* aniUiMas = nullptr;
  // 12-16
  int32_t stadoplayers = 0;
  bool suichtplayers = false;
  std::array<bool, 17> generaltarget{};
  int32_t targetgetdata = 0;
  Vec3 dir;
  // 17-24
  ScreenObject* textGiro = nullptr;
  bool agitar = true;
  std::vector<ScreenObject*> emojiParticule;
  Animator* TextRoun = nullptr;
  Animator* BackMovefondo = nullptr;
  SoundSource* Fuente = nullptr;
  std::string AudioClip = "stop";
  Label* Contador = nullptr;
  // 25-26: spin ticks
  float segundero = 0;
  float TiempScale = 2;
  float AceleraBott = 5.5f;
  float Acumulador = 60.2f;
  float NumMax = 0.1f;
  float FinAcu = 0;
  float FinAcuGiro = 160;
  float Acugiro = 0;
  bool Ongiro = false;
  // 27-39
  ScreenObject* MessgEmerg = nullptr;
  int32_t RondasCount = 0;
  int32_t VibrationStad = 0;
  float segund = 0;
  int32_t Acumula = 10;
  float MaxNum = 6;
  Label* RegreCount = nullptr;
  bool SiwchRegre = false;
  Animator* RegreAni = nullptr;
  ScreenObject* ObjRegreTex = nullptr;
  ScreenObject* PanelPerdiste = nullptr;
  std::string Reloj = "tick";
  SoundSource* OutSound = nullptr;
  // 40-43
  FbuttonGame* funcioButt = nullptr;
  ScreenObject* panelVerd = nullptr;
  ScreenObject* panelRet = nullptr;
  pelunix::GetData* GetData = nullptr;
  // 44: shake filter
  float accelerometerUpdateInterval = 1.0f / 60.0f;
  float lowPasssKernelWidThSeccon = 1.0f;
  float shakeDetectionThreshold = 2.0f;
  float lowPassFilterFactor = 0;
  Vec3 lowPassValue;
  // 45-54
  int32_t countchoseverda = 0;
  ScreenObject* buttonverda = nullptr;
  int32_t vivraget = 0;
  bool vivrateSet = false;
  std::array<std::vector<Animator*>, kMaxSeats + 1> grupNameAni;
  ScreenObject* girarButton = nullptr;
  ScreenObject* backTxtName = nullptr;
  ScreenObject* losePanel = nullptr;
  ScreenObject* maspoi = nullptr;
  ScreenObject* menospoint = nullptr;
  // The screen's other controllers, wired by the layout: the round controller on
  // "Control de rondas", the seats on "Obj sprite contenedor" and the Mix icon.
  finRondas* controlRondas = nullptr;
  GetbotteP* contenedor = nullptr;
  MixData* mixData = nullptr;
  // "Two truths in a row: a dare this time", where the truth button was.
  ScreenObject* dosVerdades = nullptr;
  // Fair turns (bottle/fair_turns.h), read at start: on only with names, and then the
  // roster slot of each seat.
  bool turnosJustos = false;
  std::vector<int32_t> asientos;

 private:
  void stopSpin();
  // The draw of fair turns; false when it does not apply and the plain draw is made.
  bool fairDraw();
  void aim();
  void countdownStep();
  void detectShake();
  // One verdict: the points change, the popup text and its handler 10 s later.
  void verdict(int32_t points, bool fulfilled, void (ObjGiro::*popup)());
  void showPrompt(bool dare);
  void playNameAnimation(bool on);
  void writeRoundLabel();

  // The objects whose sound sources play the stop sound and the countdown tick.
  ScreenObject* fuenteOwner_ = nullptr;
  ScreenObject* outSoundOwner_ = nullptr;
};

}  // namespace pelunix

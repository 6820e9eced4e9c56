#include "menu/settings.h"

#include "core/keys.h"
#include "core/slots.h"
#include "platform/engine.h"

namespace pelunix {

namespace {
constexpr int32_t kSwitchOnPulseMs = 55;

void setInteractable(ScreenObject* b, bool on) {
  if (b && b->button) b->button->interactable = on;
}

void show(ScreenObject* o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace

// ---- setting ----

std::span<const Handler> setting::handlers() const {
  static const Handler table[] = {
      {"AumentarRondas", handler<&setting::AumentarRondas>},
      {"RestarRondas", handler<&setting::RestarRondas>},
      {"EnableDisableVibration", handler<&setting::EnableDisableVibration>},
  };
  return table;
}

void setting::remap(const ObjectMap& map) {
  for (ScreenObject** ref : {&masbt, &menosbt, &btvibrateM, &btvibrateN}) remapRef(map, *ref);
}

void setting::start() {
  rondas = prefs().getInt(keys::kRondasf);
  if (txtNum) txtNum->text = std::to_string(rondas);
  showVibration(prefs().getInt(keys::kVivrate) != 0);
}

void setting::showVibration(bool on) {
  if (txtVibrate) txtVibrate->text = on ? "On" : "Off";
  setInteractable(btvibrateM, !on);
  setInteractable(btvibrateN, on);
}

// A limit disables its button only when a press finds it already reached.
void setting::AumentarRondas() {
  rondas = prefs().getInt(keys::kRondasf);
  if (rondas >= kMostRounds) {
    setInteractable(masbt, false);
  } else {
    ++rondas;
    prefs().setInt(keys::kRondasf, rondas);
  }
  if (txtNum) txtNum->text = std::to_string(rondas);
  if (rondas > kFewestRounds) setInteractable(menosbt, true);
}

void setting::RestarRondas() {
  rondas = prefs().getInt(keys::kRondasf);
  if (rondas < kFewestRounds + 1) {
    setInteractable(menosbt, false);
  } else {
    --rondas;
    prefs().setInt(keys::kRondasf, rondas);
  }
  if (txtNum) txtNum->text = std::to_string(rondas);
  if (rondas < kMostRounds) setInteractable(masbt, true);
}

void setting::EnableDisableVibration() {
  if (prefs().getInt(keys::kVivrate) != 0) {
    prefs().setInt(keys::kVivrate, 0);
    showVibration(false);
  } else {
    device().vibrate(kSwitchOnPulseMs);  // a taste of it, whatever the old setting said
    prefs().setInt(keys::kVivrate, 1);
    showVibration(true);
  }
}

// ---- NombresSwitch ----

std::span<const Handler> NombresSwitch::handlers() const {
  static const Handler table[] = {{"Mostrar", handler<&NombresSwitch::Mostrar>}};
  return table;
}

void NombresSwitch::Mostrar() {
  const bool withNames = prefs().getInt(keys::kConName) == 1;
  show(conNombre, withNames);
  show(sinNombre, !withNames);
}

// ---- Soundcontrol ----

std::span<const Handler> Soundcontrol::handlers() const {
  static const Handler table[] = {
      {"SiwchSound", handler<&Soundcontrol::SiwchSound>},
      {"EstadoSound", handler<&Soundcontrol::EstadoSound>},
  };
  return table;
}

void Soundcontrol::remap(const ObjectMap& map) {
  for (ScreenObject** ref : {&SoundOn, &SoundOff, &BackgroundSound}) remapRef(map, *ref);
}

void Soundcontrol::EstadoSound() {
  Estado = prefs().getInt(keys::kSoundStado);
  const bool on = Estado == 1;
  show(SoundOn, on);
  show(BackgroundSound, on);
  show(SoundOff, !on);
}

void Soundcontrol::SiwchSound() {
  const bool turnOn = Estado != 1;
  show(SoundOn, turnOn);
  show(BackgroundSound, turnOn);
  show(SoundOff, !turnOn);
  Estado = turnOn ? 1 : 0;
  prefs().setInt(keys::kSoundStado, Estado);
}

// ---- Soundstado, BackgrounMusic ----

void Soundstado::awake() {
  Inicound = prefs().getInt(keys::kInicio);
  SounStado = prefs().getInt(keys::kSoundStado);
  if (Inicound == 0) {
    prefs().setInt(keys::kSoundStado, 1);
    SounStado = 1;
  }
  show(BackgroundSound, SounStado == 1);
}

void BackgrounMusic::start() {
  StadoMusic = prefs().getInt(keys::kSoundStado);
  show(BacgroundMusic, StadoMusic == 1);
}

// ---- SoundClick ----

std::span<const Handler> SoundClick::handlers() const {
  static const Handler table[] = {{"Reproducir", handler<&SoundClick::Reproducir>}};
  return table;
}

void SoundClick::start() {
  if (Fuente && Fuente->sound) Fuente->sound->clip = AudioClip;
}

void SoundClick::Reproducir() {
  if (Fuente) Fuente->playSound();
}

// ---- BottleCgange ----

std::span<const Handler> BottleCgange::handlers() const {
  static const Handler table[] = {{"ChangeBottle", handler<&BottleCgange::ChangeBottle>}};
  return table;
}

void BottleCgange::show(const std::string& asset) {
  if (!object().picture) object().picture = Picture{};
  object().picture->asset = asset;
}

void BottleCgange::start() {
  switch (prefs().getInt(keys::kBottle)) {
    case 0:
      show(clasica);
      break;
    case 1:
      show(vino);
      break;
    case 2:
      show(cola);
      break;
    default:
      break;  // an altered value keeps the layout's picture
  }
}

void BottleCgange::ChangeBottle() {
  const int32_t v = prefs().getInt(keys::kBottle);
  count = plusOne(v);
  if (v <= -2) return;
  if (v == -1) {
    show(clasica);
    prefs().setInt(keys::kBottle, count);
  } else if (v == 0) {
    show(vino);
    prefs().setInt(keys::kBottle, 1);
  } else if (v == 1) {
    show(cola);
    prefs().setInt(keys::kBottle, 2);
  } else {
    prefs().setInt(keys::kBottle, 0);
    show(clasica);
  }
}

}  // namespace pelunix

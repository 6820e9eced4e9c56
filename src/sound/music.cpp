/*
 * Keeps the music elements in step with one stored number, where 1 means on and any other value
 * off. Soundcontrol flips and saves it; Soundstado and BackgrounMusic apply it as a screen opens.
 */
#include "sound/music.h"

#include "core/keys.h"
#include "platform/engine.h"

namespace pelunix {

// ---- Soundcontrol ----

std::span<const Handler> Soundcontrol::handlers() const {
  static const Handler table[] = {
      {"SiwchSound", handler<&Soundcontrol::SiwchSound>},
      {"EstadoSound", handler<&Soundcontrol::EstadoSound>},
  };
  return table;
}

void Soundcontrol::EstadoSound() {
  Estado = prefs().getInt(keys::kSoundStado);
  const bool on = Estado == 1;
  setShown(SoundOn, on);
  setShown(BackgroundSound, on);
  setShown(SoundOff, !on);
}

void Soundcontrol::SiwchSound() {
  // Flips the value held in Estado, not the stored one, so EstadoSound must have loaded it first.
  const bool turnOn = Estado != 1;
  setShown(SoundOn, turnOn);
  setShown(BackgroundSound, turnOn);
  setShown(SoundOff, !turnOn);
  Estado = turnOn ? 1 : 0;
  prefs().setInt(keys::kSoundStado, Estado);
}

// ---- Soundstado, BackgrounMusic ----

void Soundstado::awake() {
  Inicound = prefs().getInt(keys::kInicio);
  SounStado = prefs().getInt(keys::kSoundStado);
  if (Inicound == 0) {
    // Stored as well, so components reading the key later see 1; this overrides a saved "off"
    // while Inicio is 0.
    prefs().setInt(keys::kSoundStado, 1);
    SounStado = 1;
  }
  setShown(BackgroundSound, SounStado == 1);
}

void BackgrounMusic::start() {
  StadoMusic = prefs().getInt(keys::kSoundStado);
  setShown(BacgroundMusic, StadoMusic == 1);
}

}  // namespace pelunix

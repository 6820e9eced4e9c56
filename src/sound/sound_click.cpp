/*
 * Gives the source element its clip once at start, then plays it on each press; without Fuente
 * both do nothing.
 */
#include "sound/sound_click.h"

namespace pelunix {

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

}  // namespace pelunix

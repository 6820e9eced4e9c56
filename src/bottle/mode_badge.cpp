#include "bottle/mode_badge.h"

#include "bottle/prompt_generator.h"
#include "core/keys.h"
#include "core/modes.h"
#include "platform/engine.h"

namespace pelunix {

void MixData::fields(FieldVisitor& v) {
  v.add("getImage", getImage);
  v.add("getData", getData);
}

void GameStado::start() {
  ComproStado = prefs().getInt(keys::kModo);
  const auto mode = gameModeFrom(ComproStado);
  // A stored number that is no mode leaves the badges as the screen has them.
  if (!mode) return;
  if (*mode == GameMode::Mix) {
    // The other eight start hidden in the screen and stay so.
    if (Mix) Mix->setActive(true);
    return;
  }
  // One element per built-in mode and Anadir, in game mode order; Mix is left alone.
  ScreenObject* const byMode[] = {Atrevido, divertido, calientes, sexuales,
                                  Añadir,   Suaves,    Picantes,  Locos};
  // The mode number is the index, so the order of byMode must match the mode values. The checks
  // above have already ruled out unknown modes and Mix.
  ScreenObject* const shown = byMode[ComproStado];
  for (ScreenObject* o : byMode)
    if (o) o->setActive(o == shown);
}

std::span<const Handler> MixData::handlers() const {
  static const Handler table[] = {{"ChangeIcoMix", handler<&MixData::ChangeIcoMix>}};
  return table;
}

void MixData::start() {
  stado = prefs().getInt(keys::kModo);
  getImage = object().picture ? &*object().picture : nullptr;
}

void MixData::ChangeIcoMix() {
  invokeAfter(0.5, [this] {
    // Read when the delay ends and not when it is requested, so a draw made in between is the one
    // shown.
    if (getData) itenGet = getData->randoMix;
    if (stado == modeValue(GameMode::Mix)) {
      // An index outside the seven pictures keeps the present one.
      if (getImage && itenGet >= 0 && itenGet < static_cast<int32_t>(imagenes.size()))
        getImage->asset = imagenes[static_cast<size_t>(itenGet)];
    } else {
      object().setActive(false);
    }
  });
}

}  // namespace pelunix

#include "menu/deck_setting.h"

#include "core/keys.h"
#include "platform/engine.h"

namespace pelunix {

std::span<const Handler> MazoSinRepetir::handlers() const {
  static const Handler table[] = {
      {"Activar", handler<&MazoSinRepetir::Activar>},
      {"Desactivar", handler<&MazoSinRepetir::Desactivar>},
  };
  return table;
}

void MazoSinRepetir::remap(const ObjectMap& map) {
  remapRef(map, btOn);
  remapRef(map, btOff);
}

void MazoSinRepetir::start() {
  store(prefs().getInt(keys::kSinRepetir) == 1);
}

void MazoSinRepetir::Activar() {
  store(true);
}

void MazoSinRepetir::Desactivar() {
  store(false);
}

void MazoSinRepetir::store(bool on) {
  // Anything but 1 reads as off; writing only on a change keeps a first run's store empty.
  if ((prefs().getInt(keys::kSinRepetir) == 1) != on) prefs().setInt(keys::kSinRepetir, on ? 1 : 0);
  if (btOn && btOn->button) btOn->button->interactable = !on;
  if (btOff && btOff->button) btOff->button->interactable = on;
}

}  // namespace pelunix

#include "menu/on_off_setting.h"

#include "platform/engine.h"

namespace pelunix {

std::span<const Handler> AjusteSiNo::handlers() const {
  static const Handler table[] = {
      {"Activar", handler<&AjusteSiNo::Activar>},
      {"Desactivar", handler<&AjusteSiNo::Desactivar>},
  };
  return table;
}

void AjusteSiNo::start() {
  store(!clave.empty() && prefs().getInt(clave) == 1);
}

void AjusteSiNo::Activar() {
  store(true);
}

void AjusteSiNo::Desactivar() {
  store(false);
}

void AjusteSiNo::store(bool on) {
  // Anything but 1 reads as off; writing only on a change keeps a first run's store empty.
  if (!clave.empty() && (prefs().getInt(clave) == 1) != on) prefs().setInt(clave, on ? 1 : 0);
  if (btOn && btOn->button) btOn->button->interactable = !on;
  if (btOff && btOff->button) btOff->button->interactable = on;
}

}  // namespace pelunix

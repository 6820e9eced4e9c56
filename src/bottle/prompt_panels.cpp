/*
 * Moves a turn from judging to closing by switching groups of screen objects on and off, skipping
 * null entries.
 */
#include "bottle/prompt_panels.h"

namespace pelunix {

namespace {
void showAll(const std::vector<ScreenObject*>& list, bool on) {
  for (ScreenObject* o : list)
    if (o) o->setActive(on);
}
}  // namespace

std::span<const Handler> PanelesPrueba::handlers() const {
  static const Handler table[] = {
      {"Juzgado", handler<&PanelesPrueba::Juzgado>},
      {"Cerrar", handler<&PanelesPrueba::Cerrar>},
  };
  return table;
}

void PanelesPrueba::Juzgado() {
  showAll(veredictos, false);
  showAll(siguiente, true);
}

// The verdict buttons come back here, ready for the next prompt.
void PanelesPrueba::Cerrar() {
  showAll(paneles, false);
  showAll(veredictos, true);
  showAll(siguiente, false);
}

}  // namespace pelunix

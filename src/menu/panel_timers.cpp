/*
 * Shows one object by timer and removes another on request. The timer begins with the component's
 * start, and OnObj can also be called by name, as Destruir is.
 */
#include "menu/panel_timers.h"

#include "platform/scene.h"

namespace pelunix {

std::span<const Handler> delayActive::handlers() const {
  static const Handler table[] = {{"OnObj", handler<&delayActive::OnObj>}};
  return table;
}

void delayActive::start() {
  invokeAfter(kDelay, [this] { OnObj(); });
}

void delayActive::OnObj() {
  if (delayObj) delayObj->setActive(true);
}

std::span<const Handler> AutoDestro::handlers() const {
  static const Handler table[] = {{"Destruir", handler<&AutoDestro::Destruir>}};
  return table;
}

void AutoDestro::Destruir() {
  scene().destroy(object());
}

}  // namespace pelunix

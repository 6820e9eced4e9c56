/*
 * Turns a back press into a press of the open panel's own close button, so back and touch run the
 * same handlers. Cerrando stamps the time, and BackKey skips a panel while that stamp is fresh.
 */
#include "menu/back_key.h"

#include "platform/engine.h"
#include "platform/scene.h"

namespace pelunix {

std::span<const Handler> ClosesOnBack::handlers() const {
  static const Handler table[] = {{"Cerrando", handler<&ClosesOnBack::Cerrando>}};
  return table;
}

void ClosesOnBack::Cerrando() {
  closedAt_ = engine().time();
}

bool ClosesOnBack::closing() const {
  // Stamped at 5.0 s, a panel reads as closing until 5.6 s.
  return closedAt_ >= 0 && engine().time() - closedAt_ < kClosing;
}

ScreenObject* ClosesOnBack::shownCloser() const {
  for (ScreenObject* b : cerrar)
    if (b && b->activeInHierarchy() && b->button && b->button->interactable) return b;
  return nullptr;
}

void BackKey::update() {
  if (!engine().input().backPressed) return;
  const ClosesOnBack* top = nullptr;
  // Each match overwrites the one before, so the last open panel visited stays in `top`.
  scene().forEach([&top](ScreenObject& o) {
    if (o.inTemplate()) return;
    const auto* panel = o.get<ClosesOnBack>();
    if (panel && !panel->closing() && o.activeInHierarchy()) top = panel;
  });
  if (top) {
    if (ScreenObject* close = top->shownCloser()) engine().press(*close);
    return;
  }
  if (alDejar) alDejar->setActive(true);
}

}  // namespace pelunix

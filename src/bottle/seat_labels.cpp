#include "bottle/seat_labels.h"

#include <cmath>

#include "bottle/bottle_controller.h"
#include "bottle/turning.h"
#include "platform/scene.h"

namespace pelunix {

ObjGiro* bottleByPointerName(const Scene& scene) {
  for (const ScreenObject* o = scene.find(kBottlePointer); o; o = o->parent())
    if (auto* giro = o->get<ObjGiro>()) return giro;
  return nullptr;
}

void radiusname::start() {
  botella = scene().findWithTag(kBottlePointer);
  giro_ = bottleByPointerName(scene());
}

void radiusname::fixedUpdate() {
  if (!giro_ || !botella) return;
  girand = giro_->Ongiro;
  const Vec3 here = screenPosition(object()), pointer = screenPosition(*botella);
  const float d = std::hypot(here.x - pointer.x, here.y - pointer.y);
  if (d < visionRadius) {
    if (girand) {
      suichTemp = false;
      return;
    }
    if (!suichTemp) {
      EnviarNombre();
      suichTemp = true;
    }
  }
  if (girand) suichTemp = false;
}

void radiusname::EnviarNombre() {
  if (giro_ && giro_->playerName) giro_->playerName->text = namePlayer;
}

}  // namespace pelunix

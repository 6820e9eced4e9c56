/*
 * Each physics step compares the label's screen position with the pointer's, ignoring depth, and
 * writes the name once per rest.
 */
#include "bottle/seat_labels.h"

#include <cmath>

#include "bottle/bottle_controller.h"
#include "bottle/turning.h"
#include "platform/scene.h"

namespace pelunix {

void radiusname::fields(FieldVisitor& v) {
  v.add("botella", botella);
  v.add("objGiro", objGiro);
}

void radiusname::fixedUpdate() {
  if (!objGiro || !botella) return;
  girand = objGiro->Ongiro;
  const Vec3 here = screenPosition(object()), pointer = screenPosition(*botella);
  const float d = std::hypot(here.x - pointer.x, here.y - pointer.y);
  if (d < visionRadius) {
    if (girand) {
      suichTemp = false;
      return;
    }
    // suichTemp latches the write, so the text isn't set again every step; a new spin releases it,
    // within reach or not.
    if (!suichTemp) {
      EnviarNombre();
      suichTemp = true;
    }
  }
  if (girand) suichTemp = false;
}

void radiusname::EnviarNombre() {
  if (objGiro && objGiro->playerName) objGiro->playerName->text = namePlayer;
}

}  // namespace pelunix

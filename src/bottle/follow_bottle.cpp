/*
 * Records the distance to the bottle once at start and restores it in every lateUpdate.
 */
#include "bottle/follow_bottle.h"

namespace pelunix {

void SegirBotte::start() {
  if (Botella) offset = object().position - Botella->position;
}

void SegirBotte::lateUpdate() {
  if (Botella) object().position = Botella->position + offset;
}

}  // namespace pelunix

/*
 * Turns its object by a fixed angle each physics step.
 */
#include "bottle/sprite_giro.h"

#include "bottle/turning.h"
#include "platform/screen_object.h"

namespace pelunix {

void SpriteGiro::fixedUpdate() {
  object().rotation = turnedBy(object().rotation, Multipiler);
}

}  // namespace pelunix

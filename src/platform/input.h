#pragma once
// What the front end reports about the player's hands and the device's motion.
#include "platform/vec.h"

namespace pelunix {

struct Input {
  Vec3 acceleration{0, 0, -1};  // in g; resting face up by default
  bool pointerDown = false;
  bool backPressed = false;  // the back key, for one frame
};

}  // namespace pelunix

#pragma once
// Angles of the table: turning an object and where a child sits on the screen once its
// parents' turns and moves are applied.
#include "platform/vec.h"

namespace pelunix {

class ScreenObject;

// `degrees` turned by `by`, kept within (-180, 180] so that an endless turn keeps its
// precision.
float turnedBy(float degrees, float by);

// The object's position on the screen: its own position turned and moved by every parent
// (the table's objects are drawn at their natural size, so scale plays no part).
Vec3 screenPosition(const ScreenObject& o);

}  // namespace pelunix

/*
 * Wraps angles and converts local positions by climbing the parent chain.
 */
#include "bottle/turning.h"

#include <cmath>
#include <numbers>

#include "platform/scene.h"

namespace pelunix {

float turnedBy(float degrees, float by) {
  // fmod keeps the sum's sign, so both ends are checked: 170 + 30 gives 200, then -160.
  float a = std::fmod(degrees + by, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}

Vec3 screenPosition(const ScreenObject& o) {
  Vec3 p = o.position;
  for (const ScreenObject* parent = o.parent(); parent; parent = parent->parent()) {
    const float r = parent->rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    p = Vec3{p.x * c - p.y * s, p.x * s + p.y * c, p.z} + parent->position;
  }
  return p;
}

}  // namespace pelunix

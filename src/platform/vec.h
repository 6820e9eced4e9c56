/*
 * Small float aggregates for positions, sizes and colours, with the few component-wise operations
 * they need. Equality compares every component exactly, without tolerance, and a default Color has
 * all four channels at 1.
 */
#pragma once
#include <cmath>

namespace pelunix {

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  float sqrLength() const { return x * x + y * y + z * z; }
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace pelunix

/*
 * Keeps one shared GyroManager and, once it is switched on, turns the device's attitude angles
 * into a quaternion on every update. The shared pointer is set by awake or Get and cleared by the
 * destructor.
 */
#include "services/gyro_manager.h"

#include <cmath>
#include <numbers>

#include "platform/device.h"
#include "platform/scene.h"

namespace pelunix {

GyroManager* GyroManager::instance_ = nullptr;

Quaternion attitudeToQuaternion(float xDegrees, float yDegrees, float zDegrees) {
  // Quaternions use half angles, so this is pi/360 and not pi/180. For 90 degrees about z alone,
  // sz and cz are both about 0.7071, which gives (0, 0, 0.7071, 0.7071).
  constexpr double kHalfRadian = std::numbers::pi / 360.0;
  const double cx = std::cos(xDegrees * kHalfRadian), sx = std::sin(xDegrees * kHalfRadian);
  const double cy = std::cos(yDegrees * kHalfRadian), sy = std::sin(yDegrees * kHalfRadian);
  const double cz = std::cos(zDegrees * kHalfRadian), sz = std::sin(zDegrees * kHalfRadian);
  // q = qz * qx * qy
  return {static_cast<float>(cz * sx * cy - sz * cx * sy),
          static_cast<float>(cz * cx * sy + sz * sx * cy),
          static_cast<float>(sz * cx * cy + cz * sx * sy),
          static_cast<float>(cz * cx * cy - sz * sx * sy)};
}

std::span<const Handler> GyroManager::handlers() const {
  static const Handler kHandlers[] = {{"EnableGyro", handler<&GyroManager::EnableGyro>}};
  return kHandlers;
}

// Only the instance itself clears the pointer; destroying another GyroManager leaves it in place.
GyroManager::~GyroManager() {
  if (instance_ == this) instance_ = nullptr;
}

void GyroManager::awake() {
  // The first one of the screen becomes the instance; later ones stay unshared.
  if (!instance_) instance_ = scene().findComponent<GyroManager>();
}

GyroManager* GyroManager::Instance() {
  return instance_;
}

GyroManager& GyroManager::Get(Scene& scene) {
  if (!instance_) instance_ = scene.findComponent<GyroManager>();
  if (!instance_) {
    auto& holder = scene.create("Spw GyroManager");
    instance_ = &scene.add<GyroManager>(holder);
  }
  return *instance_;
}

void GyroManager::EnableGyro() {
  if (GyroActive || !device().hasGyroscope()) return;
  device().enableGyroscope(true);
  // Read back from the device, so a gyroscope that did not come on leaves the flag false and a
  // later call tries again.
  GyroActive = device().gyroscopeOn();
}

void GyroManager::update() {
  if (!GyroActive) return;
  const Vec3 a = device().gyroAttitude();
  Rotation = attitudeToQuaternion(a.x, a.y, a.z);
  log("Gyro: (" + std::to_string(Rotation.x) + ", " + std::to_string(Rotation.y) + ", " +
      std::to_string(Rotation.z) + ", " + std::to_string(Rotation.w) + ")");
}

}  // namespace pelunix

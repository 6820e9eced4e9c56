#pragma once
// One shared reading of the phone's orientation: the first GyroManager of a screen is the
// instance; once switched on it samples the gyroscope's attitude every frame. Nothing in the
// game reads it yet; a layout may switch it on through EnableGyro.
#include "platform/component.h"

namespace pelunix {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 0;
  friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

// The device reports its attitude as angles in degrees about x, y and z (the browser's
// beta, gamma and alpha), turned about z, then x, then y.
Quaternion attitudeToQuaternion(float xDegrees, float yDegrees, float zDegrees);

class GyroManager : public Behaviour<GyroManager> {
 public:
  std::string_view typeName() const override { return "GyroManager"; }
  std::span<const Handler> handlers() const override;
  ~GyroManager() override;
  void awake() override;
  void update() override;

  void EnableGyro();
  Quaternion GetGyroRotation() const { return Rotation; }

  // The instance in use on the current screen, or none.
  static GyroManager* Instance();
  // The screen's instance, found or created ("Spw GyroManager") on demand.
  static GyroManager& Get(Scene& scene);

  bool GyroActive = false;
  Quaternion Rotation;

 private:
  static GyroManager* instance_;
};

}  // namespace pelunix

// The shared gyroscope reading: one instance per screen, switched on once, zero on a phone
// without a gyroscope.
#include "services/gyro_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "service_rig.h"

namespace pelunix::testing {
namespace {

// Builds a bare screen with the given number of managers, which the tests drive through a
// simulated phone whose gyroscope can be absent, present or unwilling to start. A manager samples
// the phone's attitude once a frame after EnableGyro has succeeded, and GetGyroRotation returns
// the last sample. The instance is shared state tied to the life of the screen, so the last
// manager test tears the engine down to see it cleared.
ServiceRig gyroScreen(int managers) {
  return ServiceRig([managers](Scene& s) {
    for (int i = 0; i < managers; ++i) s.add<GyroManager>(s.create("Gyro " + std::to_string(i)));
  });
}

TEST(GyroManager, WithoutAGyroscopeItStaysOffAndReadsZero) {
  ServiceRig rig = gyroScreen(1);
  rig.launch();
  auto& gyro = rig.component<GyroManager>();
  gyro.EnableGyro();
  rig.frames(2);
  EXPECT_FALSE(gyro.GyroActive);
  EXPECT_EQ(rig.phone.gyroEnables, 0);
  // All four parts are zero, unlike a phone at rest, which reads as w = 1.
  EXPECT_EQ(gyro.GetGyroRotation(), (Quaternion{0, 0, 0, 0}));
}

TEST(GyroManager, SwitchedOnOnceThenSampledEveryFrame) {
  ServiceRig rig = gyroScreen(1);
  rig.phone.gyroscope = true;
  rig.launch();
  auto& gyro = rig.component<GyroManager>();
  EXPECT_EQ(gyro.GetGyroRotation(), (Quaternion{0, 0, 0, 0})) << "zero before the first sample";
  gyro.EnableGyro();
  gyro.EnableGyro();
  EXPECT_EQ(rig.phone.gyroEnables, 1);
  EXPECT_TRUE(gyro.GyroActive);
  rig.phone.attitude = {0, 0, 90};
  // The reading changes only when a frame takes a sample, not when the phone turns.
  rig.frames(1);
  const Quaternion q = gyro.GetGyroRotation();
  // A quaternion holds half the angle: 90 degrees about z gives sin 45 and cos 45, both about
  // 0.707.
  EXPECT_NEAR(q.z, std::sqrt(0.5f), 1e-6);
  EXPECT_NEAR(q.w, std::sqrt(0.5f), 1e-6);
  EXPECT_NEAR(q.x, 0, 1e-6);
}

TEST(GyroManager, AGyroscopeThatDoesNotComeOnLeavesItOff) {
  ServiceRig rig = gyroScreen(1);
  rig.phone.gyroscope = true;
  rig.phone.gyroscopeTurnsOn = false;
  rig.launch();
  rig.component<GyroManager>().EnableGyro();
  // The flag follows whether the gyroscope really came on, not whether the phone has one.
  EXPECT_FALSE(rig.component<GyroManager>().GyroActive);
}

TEST(GyroManager, TheFirstOfTheScreenIsTheInstanceUntilTheScreenGoes) {
  ServiceRig rig = gyroScreen(2);
  rig.launch();
  GyroManager* first = rig.obj("Gyro 0").get<GyroManager>();
  EXPECT_EQ(GyroManager::Instance(), first);
  EXPECT_EQ(&GyroManager::Get(*rig.engine->scene()), first);
  rig.engine.reset();
  // The pointer must be cleared with its screen, or the next one would be handed a destroyed
  // manager.
  EXPECT_EQ(GyroManager::Instance(), nullptr);

  ServiceRig none = gyroScreen(0);
  none.launch();
  GyroManager& made = GyroManager::Get(*none.engine->scene());
  EXPECT_EQ(made.object().name, "Spw GyroManager");
  // Get creates a manager when the screen has none, and a second call must find that one instead
  // of adding another.
  EXPECT_EQ(&GyroManager::Get(*none.engine->scene()), &made);
}

TEST(GyroAttitude, QuaternionOfTurnsAboutEachAxis) {
  const float h = std::sqrt(0.5f);
  const struct {
    Vec3 degrees;
    Quaternion q;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0, 1}},
      {{90, 0, 0}, {h, 0, 0, h}},
      {{0, 90, 0}, {0, h, 0, h}},
      {{0, 0, 180}, {0, 0, 1, 0}},
  };
  for (const auto& c : cases) {
    const Quaternion q = attitudeToQuaternion(c.degrees.x, c.degrees.y, c.degrees.z);
    EXPECT_NEAR(q.x, c.q.x, 1e-6);
    EXPECT_NEAR(q.y, c.q.y, 1e-6);
    EXPECT_NEAR(q.z, c.q.z, 1e-6);
    EXPECT_NEAR(q.w, c.q.w, 1e-6);
  }
}

}  // namespace
}  // namespace pelunix::testing

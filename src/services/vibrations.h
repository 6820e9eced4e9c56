#pragma once
// The one way to the phone's vibrator, for every screen. It keeps no setting: whether a
// pulse honours the player's vibration switch ("vivrate") is the caller's business.
// The device is the bridge to the vibrator service; on a device without one every
// operation does nothing.
#include <cstdint>
#include <vector>

namespace pelunix {

class Device;

class Vibrations {
 public:
  Vibrations() = delete;

  static void Vibrate(Device& device, int64_t milliseconds);
  // Alternating off and on times in milliseconds; repeat is the index to loop from, or -1.
  static void Vibrate(Device& device, const std::vector<int64_t>& pattern, int32_t repeat);
  static void Cancel(Device& device);
  static bool HasVibrator() { return true; }
};

}  // namespace pelunix

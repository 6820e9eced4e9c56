#include "services/vibrations.h"

#include <algorithm>
#include <limits>

#include "platform/device.h"

namespace pelunix {

void Vibrations::Vibrate(Device& device, int64_t milliseconds) {
  // The device takes 32-bit durations; nothing the game asks for comes near the limit.
  const int64_t ms = std::clamp<int64_t>(milliseconds, 0, std::numeric_limits<int32_t>::max());
  device.vibrate(static_cast<int32_t>(ms));
}

void Vibrations::Vibrate(Device& device, const std::vector<int64_t>& pattern, int32_t repeat) {
  device.vibratePattern(pattern, repeat);
}

void Vibrations::Cancel(Device& device) {
  device.cancelVibration();
}

}  // namespace pelunix

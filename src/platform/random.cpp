/*
 * Steps a 64-bit state by multiply and add, and scrambles the state before each step into 32 bits,
 * from which both range mappings draw.
 */
#include "platform/random.h"

namespace pelunix {

// The increment must be odd for the state to reach its full period: stream 5 becomes 11.
Random::Random(uint64_t seed, uint64_t stream) : inc_((stream << 1u) | 1u) {
  reseed(seed);
}

void Random::reseed(uint64_t seed) {
  state_ = 0;
  next();
  state_ += seed;
  next();
}

uint32_t Random::next() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  // The mask turns a shift by 32, undefined when rot is 0, into 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int32_t Random::range(int32_t a, int32_t b) {
  if (b <= a) return a;
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
  // Rejection keeps every value equally likely.
  const uint32_t threshold = (0u - span) % span;
  // For a span of 10 the threshold is 6; the 4294967290 draws left divide evenly by 10.
  uint32_t r;
  do {
    r = next();
  } while (r < threshold);
  return static_cast<int32_t>(static_cast<int64_t>(a) + r % span);
}

float Random::range(float a, float b) {
  const double u = static_cast<double>(next()) / 4294967295.0;  // [0, 1] inclusive
  return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

}  // namespace pelunix

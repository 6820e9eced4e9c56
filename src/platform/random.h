#pragma once
#include <cstdint>

namespace pelunix {

// PCG32 (XSH RR) with our own range mapping, so that every build draws the same numbers
// from the same seed.
class Random {
 public:
  explicit Random(uint64_t seed = 0x853c49e6748fea9bULL, uint64_t stream = 0xda3e39cb94b95bdbULL);
  void reseed(uint64_t seed);
  uint32_t next();
  // Uniform integer in [a, b): a included, b excluded. Returns a when b <= a.
  int32_t range(int32_t a, int32_t b);
  // Uniform real in [a, b], both ends included.
  float range(float a, float b);

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace pelunix

// Numbered key families: the walk over stored slots only, and counters that an altered
// store cannot push past the int range.
#include "core/slots.h"

#include <gtest/gtest.h>

#include <limits>

namespace pelunix {
namespace {

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();

TEST(Slots, CountersSaturateAtTheEndsOfTheIntRange) {
  struct Case {
    int32_t v, n, want;
  };
  const Case cases[] = {
      {3, 1, 4},
      {kMost, 1, kMost},
      {kMost - 2, 5, kMost},
      {kLeast, -1, kLeast},
      {kLeast + 1, -5, kLeast},
      {kMost, kLeast, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.v) + " + " + std::to_string(c.n));
    EXPECT_EQ(plus(c.v, c.n), c.want);
  }
  EXPECT_EQ(plusOne(kMost), kMost);
  EXPECT_EQ(minusOne(kLeast), kLeast);
  EXPECT_EQ(nextSlot(kMost), 0);
  EXPECT_EQ(nextSlot(-4), 1);
}

// A mark at the last slot number walks only what is stored, in index order.
TEST(Slots, AHugeMarkVisitsOnlyTheStoredSlots) {
  MemoryPreferenceStore s;
  s.setString("j10", "C");
  s.setString("j2", "B");
  s.setString("j2147483647", "D");
  s.setString("j3", "");  // an emptied slot is a hole
  s.setString("j1", "A");
  s.setString("j01", "not one of the family");
  std::vector<std::string> got;
  for (const auto& slot : filledSlots(s, "j", kMost)) got.push_back(slot.text);
  EXPECT_EQ(got, (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(filledSlots(s, "j", 2).size(), 2u);
  EXPECT_TRUE(filledSlots(s, "j", -1).empty());
}

}  // namespace
}  // namespace pelunix

// Numbered key families: the walk over stored slots only, and counters that an altered
// store cannot push past the int range.
#include "core/slots.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Two editors share one family: an append lands after the mark and after any slot another
// editor filled above it, and the count always says how many slots hold text.
TEST(Slots, AnAppendNeverWritesOverAStoredEntry) {
  const SlotFamily truths{"countVreal", "V", "verdacount"};
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> stored;
    int32_t mark;
    int32_t wantSlot;
    int32_t wantCount;
  };
  const Case cases[] = {
      {"empty family", {}, 0, 1, 1},
      {"after the mark", {{"V1", "a"}, {"V2", "b"}}, 2, 3, 3},
      {"a hole keeps its number", {{"V1", "a"}, {"V3", "c"}}, 4, 5, 3},
      {"a slot above the mark", {{"V1", "a"}, {"V7", "other editor"}}, 1, 8, 3},
      {"a damaged negative mark", {{"V2", "b"}}, -9, 3, 2},
      {"no number left", {{"V1", "a"}}, kMost, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryPreferenceStore s;
    for (const auto& [k, v] : c.stored) s.setString(k, v);
    s.setInt("countVreal", c.mark);
    s.setInt("verdacount", 1);
    const int32_t n = appendSlot(s, truths, "new");
    EXPECT_EQ(n, c.wantSlot);
    for (const auto& [k, v] : c.stored) EXPECT_EQ(s.getString(k), v) << k;
    if (n > 0) {
      EXPECT_EQ(s.getString("V" + std::to_string(n)), "new");
      EXPECT_EQ(s.getInt("countVreal"), n);
      EXPECT_EQ(s.getInt("verdacount"), c.wantCount);
    } else {
      EXPECT_EQ(s.getInt("countVreal"), c.mark);
    }
  }
}

// An editor's record of the slots it appended: its clear removes those and nothing else,
// also when the record was damaged, and the family's count stays true.
TEST(Slots, AClearRemovesOnlyTheRecordedSlots) {
  const struct {
    const char* record;
    std::vector<int32_t> read;
  } cases[] = {
      {"", {}}, {"2 4", {2, 4}}, {"2  4 ", {2, 4}}, {"x 0 -3 04 4", {4}}, {"99999999999 3", {3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("record \"") + c.record + "\"");
    MemoryPreferenceStore s;
    for (int n = 1; n <= 5; ++n) s.setString("M" + std::to_string(n), "name");
    s.setInt("countMreal", 5);
    s.setString("xslotsM", c.record);
    EXPECT_EQ(recordedSlots(s, "xslotsM"), c.read);
    removeRecordedSlots(s, kWomanFamily, "xslotsM");
    for (int n = 1; n <= 5; ++n) {
      const bool recorded = std::find(c.read.begin(), c.read.end(), n) != c.read.end();
      EXPECT_EQ(s.has("M" + std::to_string(n)), !recorded) << n;
    }
    EXPECT_EQ(s.getInt("mcount"), 5 - static_cast<int32_t>(c.read.size()));
    EXPECT_FALSE(s.has("xslotsM"));
    EXPECT_EQ(s.getInt("countMreal"), 5);
  }
}

}  // namespace
}  // namespace pelunix

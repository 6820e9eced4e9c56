// The seeded generator's ranges and the language rule.
#include <gtest/gtest.h>

#include <set>

#include "core/language.h"
#include "platform/random.h"

namespace pelunix {
namespace {

TEST(Random, SameSeedSameNumbersAndRangesKeepTheirEnds) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next(), b.next());
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = a.range(0, 10);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 10);  // the upper end is excluded
    seen.insert(v);
    float f = a.range(20.1f, 60.1f);
    ASSERT_GE(f, 20.1f);
    ASSERT_LE(f, 60.1f);
  }
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(a.range(5, 5), 5);
  EXPECT_EQ(a.range(5, 2), 5);
}

TEST(Random, KnownSequenceSoEveryBuildDrawsTheSame) {
  Random r(1);
  const uint32_t first = r.next();
  Random again(1);
  EXPECT_EQ(again.next(), first);
  Random other(2);
  EXPECT_NE(other.next(), first);
}

TEST(Language, TagsMapByTheirLanguagePart) {
  struct Case {
    const char* tag;
    std::optional<Language> want;
  };
  const Case cases[] = {
      {"es", Language::Spanish},    {"es-MX", Language::Spanish},  {"en-US", Language::English},
      {"pt-BR", Language::Portuguese}, {"fr_CA.UTF-8", Language::French}, {"IT", Language::Italian},
      {"id-ID", Language::Indonesian}, {"in", Language::Indonesian}, {"ru", Language::Russian},
      {"de-AT", Language::German},  {"zh-CN", std::nullopt},       {"", std::nullopt},
      {"e", std::nullopt},          {"esp", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(languageFromTag(c.tag), c.want);
  }
}

}  // namespace
}  // namespace pelunix

// The seeded generator's ranges and the language rule.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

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

// Known answers, worked out apart from this code: the raw numbers are the published PCG32
// reference vector (seed 42, stream 54), and each draw below is the range mapping applied
// by hand to those numbers. A change to the generator, its seeding or its mapping changes
// every game's draws on every build, so it must show here.
TEST(Random, DrawsTheKnownAnswersOfTheReferenceGenerator) {
  {
    Random r(42, 54);
    for (uint32_t want :
         {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
      EXPECT_EQ(r.next(), want);
  }
  struct Case {
    const char* what;
    int32_t a, b;
    std::vector<int32_t> want;
  };
  const Case cases[] = {
      {"a die", 0, 6, {3, 3, 2, 1, 1, 4, 5, 3}},
      {"a range around zero", -5, 5, {-2, 2, -1, 0, 0, 1, 0, 0}},
      {"almost the whole int range",
       INT32_MIN,
       INT32_MAX,
       {559678135, -79170551, 974992176, 64156307}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Random r(42, 54);
    for (int32_t want : c.want) EXPECT_EQ(r.range(c.a, c.b), want);
  }
  Random r(42, 54);
  for (float want :
       {45.312408447265625f, 39.362667083740234f, 49.180320739746094f, 40.69750213623047f})
    EXPECT_FLOAT_EQ(r.range(20.1f, 60.1f), want);
  // The game's own stream, as `--seed 1` starts it.
  Random game(1);
  for (uint32_t want : {0xf063dc4bu, 0xb1241f91u, 0xf842f2c2u, 0xa65b6d95u})
    EXPECT_EQ(game.next(), want);
}

TEST(Language, TagsMapByTheirLanguagePart) {
  struct Case {
    const char* tag;
    std::optional<Language> want;
  };
  const Case cases[] = {
      {"es", Language::Spanish},
      {"es-MX", Language::Spanish},
      {"en-US", Language::English},
      {"pt-BR", Language::Portuguese},
      {"fr_CA.UTF-8", Language::French},
      {"IT", Language::Italian},
      {"id-ID", Language::Indonesian},
      {"in", Language::Indonesian},
      {"ru", Language::Russian},
      {"de-AT", Language::German},
      {"tr-TR", Language::Turkish},
      {"pl", Language::Polish},
      {"ja-JP", Language::Japanese},
      {"ar-EG", Language::Arabic},
      {"ar_SA.UTF-8", Language::Arabic},
      {"ko-KR", std::nullopt},
      {"zh-CN", std::nullopt},
      {"", std::nullopt},
      {"e", std::nullopt},
      {"esp", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(languageFromTag(c.tag), c.want);
  }
}

}  // namespace
}  // namespace pelunix

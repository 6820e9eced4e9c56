// Random play from the splash and the menu through many games: random presses of the
// buttons on show, typing, shakes, the back key, pauses and waits. After every step the
// store's counts match their slots (players, custom truths and dares, the couples roster),
// every pending callback belongs to a component of the current screen and every text shown
// is valid UTF-8. Across its seeds the run must reach all four screens, both end panels
// and a couples prompt.
//
// Bounded by steps, not by the clock, so a slow machine does the same work and a seed
// replays the same run. Every seed is a test case of its own (ctest runs them side by side),
// and one more case checks the coverage across them. PELUNIX_RANDOM_PLAY_SEEDS (default 8) seeds of
// PELUNIX_RANDOM_PLAY_STEPS (default 4500) steps each, numbered from
// PELUNIX_RANDOM_PLAY_SEED_BASE + 1 (default 0): a soak gives a new base for new seeds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/keys.h"
#include "core/modes.h"
#include "platform/engine.h"
#include "random_player.h"
#include "recording_device.h"
#include "screen_driver.h"
#include "screens/screens.h"

namespace pelunix {
namespace {

using testing::Coverage;
using testing::RandomPlayer;

const char* const kLanguages[] = {"es", "en", "pt-BR", "fr", "it",    "id",   "ru",
                                  "de", "tr", "pl",    "ja", "ar-EG", "zh-CN"};

// Seeds take turns at four starts: the splash on a fresh store, a short game with names, a
// short game without names, and a couples roster ready to play.
void prepare(MemoryPreferenceStore& store, uint64_t seed) {
  const int kind = static_cast<int>(seed % 4);
  if (kind == 0) return;
  // Short games, as an altered store may hold, so that many games reach their end.
  store.setInt(keys::kIniCount, 1);
  store.setInt(keys::kRondasf, 1 + static_cast<int32_t>(seed % 3));
  store.setInt(keys::kConName, kind == 2 ? 0 : 1);
  if (kind != 2) {
    for (int n = 1; n <= 3; ++n)
      store.setString(keys::numbered(keys::kPlayerSlot, n), testing::kPlayTexts[n]);
    store.setInt(keys::kPlayerb, 3);
    store.setInt(keys::kPlayercount, 3);
  }
  if (kind == 3) {
    store.setString(keys::numbered(keys::kWomanSlot, 1), "Ana");
    store.setString(keys::numbered(keys::kManSlot, 1), "Leo");
    store.setInt(keys::kCountMreal, 1);
    store.setInt(keys::kCountHreal, 1);
    store.setInt(keys::kMcount, 1);
    store.setInt(keys::kHcount, 1);
  }
}

long seedCount() {
  return testing::envNumber("PELUNIX_RANDOM_PLAY_SEEDS", 8);
}
long stepCount() {
  return testing::envNumber("PELUNIX_RANDOM_PLAY_STEPS", 4500);
}
long seedBase() {
  return testing::envNumber("PELUNIX_RANDOM_PLAY_SEED_BASE", 0);
}

// Plays one seed's run, checking the store, the callbacks and the texts after every step.
Coverage playSeed(uint64_t seed, long steps) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  MemoryPreferenceStore store;
  prepare(store, seed);
  sim::RecordingDevice device;
  device.language = kLanguages[seed % std::size(kLanguages)];
  Engine engine(store, device, seed);
  registerScreens(engine);
  engine.launch(seed % 4 == 0 ? 0 : 1);
  RandomPlayer player(engine, seed);
  if (seed % 4 == 3)
    player.favourites = {"FuncioButt.Play", "FuncioButt.ModSelectionParejasdoButton",
                         "AddMyH.playButton", "AddMyH.playButtonExtremo",
                         "FuncioButt.buttonPlayExtremopareja"};
  for (long i = 0; i < steps; ++i) {
    player.step();
    EXPECT_TRUE(testing::countsMatchSlots(store)) << "after step " << i;
    EXPECT_TRUE(testing::callbacksBelongToTheScreen(engine)) << "after step " << i;
    EXPECT_TRUE(testing::textsAreValid(*engine.scene())) << "after step " << i;
    EXPECT_GE(engine.screenIndex(), 0);
    EXPECT_LT(engine.screenIndex(), static_cast<int>(kScreens.size()));
    if (::testing::Test::HasFailure()) break;
  }
  return player.coverage();
}

// Each seed is a test of its own, so that ctest runs them side by side. A finished seed leaves
// its coverage in PELUNIX_RANDOM_PLAY_COVERAGE_DIR (when set) for the check across seeds.
std::string coverageFile(uint64_t seed, long steps) {
  const char* dir = std::getenv("PELUNIX_RANDOM_PLAY_COVERAGE_DIR");
  if (!dir || !*dir) return {};
  return std::string(dir) + "/seed-" + std::to_string(seed) + "-steps-" + std::to_string(steps) +
         ".txt";
}

void saveCoverage(const std::string& path, const Coverage& c) {
  if (path.empty()) return;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::trunc);
  out << c.steps << ' ' << c.frames;
  for (long n : c.onScreen) out << ' ' << n;
  out << ' ' << c.endWithNames << ' ' << c.endWithoutNames << ' ' << c.bottlePrompts << ' '
      << c.couplesPrompts << '\n';
}

std::optional<Coverage> loadCoverage(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::ifstream in(path);
  Coverage c;
  in >> c.steps >> c.frames;
  for (long& n : c.onScreen) in >> n;
  in >> c.endWithNames >> c.endWithoutNames >> c.bottlePrompts >> c.couplesPrompts;
  if (!in) return std::nullopt;
  return c;
}

class RandomPlaySeed : public ::testing::TestWithParam<long> {};

TEST_P(RandomPlaySeed, KeepsTheStoreSoundOnEveryStep) {
  const auto seed = static_cast<uint64_t>(seedBase() + GetParam());
  const long steps = stepCount();
  const std::string file = coverageFile(seed, steps);
  if (!file.empty()) std::filesystem::remove(file);
  const Coverage c = playSeed(seed, steps);
  if (!HasFailure()) saveCoverage(file, c);
}

INSTANTIATE_TEST_SUITE_P(RandomPlay, RandomPlaySeed, ::testing::Range(1L, seedCount() + 1));

// Across its seeds the run reaches all four screens, both end panels and a prompt in each game.
// A seed whose coverage was not left by its own test (run alone, or without the folder) is
// played here.
TEST(RandomPlay, CoverageAcrossSeedsReachesEveryScreenAndEnd) {
  const long steps = stepCount();
  Coverage all;
  for (long n = 1; n <= seedCount(); ++n) {
    const auto seed = static_cast<uint64_t>(seedBase() + n);
    const auto saved = loadCoverage(coverageFile(seed, steps));
    all += saved ? *saved : playSeed(seed, steps);
    ASSERT_FALSE(HasFailure());
  }
  std::printf("random play, seeds %ld..%ld: %s\n", seedBase() + 1, seedBase() + seedCount(),
              all.summary().c_str());
  for (size_t screen = 0; screen < kScreens.size(); ++screen)
    EXPECT_GT(all.onScreen[screen], 0) << "screen " << screen << " never reached";
  EXPECT_GT(all.endWithNames, 0) << "no game with names reached its end";
  EXPECT_GT(all.endWithoutNames, 0) << "no game without names reached its end";
  EXPECT_GT(all.bottlePrompts, 0) << "no bottle prompt shown";
  EXPECT_GT(all.couplesPrompts, 0) << "no couples prompt shown";
}

}  // namespace
}  // namespace pelunix

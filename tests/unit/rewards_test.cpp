// The reward displays: the winner's prize from the pool of the game's mode (Anadir never
// draws from the adult pools, Mix reaches all seven), the round count against the 300 mark,
// the text cycle and the picture cycle on their timings, and the prize line as the end
// panel builds it in the device's language.
#include "rewards/rewards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "core/keys.h"
#include "core/modes.h"
#include "platform/engine.h"
#include "recording_device.h"
#include "screen_driver.h"
#include "screens/layout.h"
#include "screens/reward_parts.h"

namespace pelunix {
namespace {

// One screen built by the test, on a fresh store and a seed of its own.
struct Stage : testing::ScreenDriver<Stage> {
  MemoryPreferenceStore store;
  sim::RecordingDevice phone;
  std::unique_ptr<Engine> engine;

  explicit Stage(uint64_t seed = 1) { engine = std::make_unique<Engine>(store, phone, seed); }
  void launch(std::function<void(Scene&)> build) {
    engine->addScreen(0, std::move(build));
    engine->launch(0);
    frames(1);  // the start steps
  }
  // Advances the game clock to `t` seconds since the launch.
  void until(double t) { advance(t - engine->time()); }
};

// --- RewardWnier ---

constexpr const char* kPools[] = {"Divertido", "Atrevido", "Locos",   "Suaves",
                                  "Picantes",  "Caliente", "Sexuales"};

// Seven pools of `perPool` hidden texts named "<pool>[i]"; the pool of the one shown, or
// none.
struct PrizeDraw {
  std::optional<std::string> pool;
  int index = -1;
  int shown = 0;
};

PrizeDraw drawPrize(std::optional<int32_t> modo, uint64_t seed, int perPool = 2) {
  Stage st(seed);
  if (modo) st.store.setInt(keys::kModo, *modo);
  std::vector<ScreenObject*> all;
  st.launch([&](Scene& s) {
    auto& line = s.create("RewardWnier");
    auto& reward = s.add<RewardWnier>(line);
    auto pools = reward.pools();
    for (size_t p = 0; p < pools.size(); ++p)
      for (int i = 0; i < perPool; ++i) {
        auto& t = s.create(std::string(kPools[p]) + "[" + std::to_string(i) + "]", &line);
        t.setActive(false);
        pools[p]->push_back(&t);
        all.push_back(&t);
      }
  });
  PrizeDraw d;
  for (ScreenObject* t : all) {
    if (!t->activeSelf()) continue;
    ++d.shown;
    const auto bracket = t->name.find('[');
    d.pool = t->name.substr(0, bracket);
    d.index = std::stoi(t->name.substr(bracket + 1));
  }
  return d;
}

TEST(RewardWnier, EachBuiltInModeDrawsFromItsOwnPoolAndShowsExactlyOne) {
  const struct {
    GameMode mode;
    const char* pool;
  } cases[] = {
      {GameMode::Atrevido, "Atrevido"}, {GameMode::Divertido, "Divertido"},
      {GameMode::Caliente, "Caliente"}, {GameMode::Sexuales, "Sexuales"},
      {GameMode::Suaves, "Suaves"},     {GameMode::Picantes, "Picantes"},
      {GameMode::Locos, "Locos"},
  };
  for (const auto& c : cases) {
    const PrizeDraw d = drawPrize(modeValue(c.mode), 3);
    EXPECT_EQ(d.shown, 1) << c.pool;
    EXPECT_EQ(d.pool, c.pool);
  }
  // A missing "Modo" reads 0: a daring game.
  EXPECT_EQ(drawPrize(std::nullopt, 3).pool, "Atrevido");
}

TEST(RewardWnier, AModeOutsideTheNineShowsNothing) {
  for (int32_t modo : {9, -1, 1000}) EXPECT_EQ(drawPrize(modo, 3).shown, 0) << modo;
}

TEST(RewardWnier, EveryTextOfThePoolCanBeDrawnTheLastOneToo) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 120; ++seed)
    seen.insert(drawPrize(modeValue(GameMode::Divertido), seed, 3).index);
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

std::map<std::string, int> poolsOverManyStarts(GameMode mode) {
  std::map<std::string, int> counts;
  for (uint64_t seed = 1; seed <= 600; ++seed) {
    const PrizeDraw d = drawPrize(modeValue(mode), seed);
    EXPECT_EQ(d.shown, 1);
    if (d.pool) ++counts[*d.pool];
  }
  return counts;
}

TEST(RewardWnier, OwnListGamesNeverDrawFromTheHotOrSexualPools) {
  const auto counts = poolsOverManyStarts(GameMode::Anadir);
  std::set<std::string> pools;
  for (const auto& [pool, n] : counts) pools.insert(pool);
  EXPECT_EQ(pools, (std::set<std::string>{"Atrevido", "Divertido", "Locos", "Picantes", "Suaves"}));
}

TEST(RewardWnier, MixGamesReachAllSevenPools) {
  const auto counts = poolsOverManyStarts(GameMode::Mix);
  EXPECT_EQ(counts.size(), 7u);
  // Outcome 4 hands over to the own-list choice, so the five milder pools come up more
  // often than Caliente and Sexuales, which only have their own eighth.
  EXPECT_GT(counts.at("Locos"), counts.at("Caliente"));
}

// The prize line as the end panel builds it: one hidden text per reward row of the
// device's language, and one of them shows when the panel first does.
struct PrizeLine : Stage {
  RewardWnier* reward = nullptr;
  ScreenObject* panel = nullptr;
  explicit PrizeLine(const std::string& language, GameMode mode) {
    phone.language = language;
    store.setInt(keys::kModo, modeValue(mode));
    launch([this](Scene& s) {
      panel = &layout::group(s, "finRondas.panelFinrondasCon", nullptr, {}, "panel end", false);
      buildWinnerReward(s, *panel);
      reward = s.findComponent<RewardWnier>();
    });
  }
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    for (auto* pool : reward->pools())
      for (ScreenObject* t : *pool)
        if (t->activeSelf()) out.push_back(t->label->text);
    return out;
  }
};

TEST(RewardWnierLayout, PoolsHoldTheRewardRowsOfTheDeviceLanguageEnglishForOthers) {
  for (const auto& [device, file] : std::vector<std::pair<std::string, std::string>>{
           {"es-MX", "es"}, {"ru", "ru"}, {"de-AT", "de"}, {"zh-CN", "en"}, {"", "en"}}) {
    PrizeLine line(device, GameMode::Divertido);
    auto pools = line.reward->pools();
    for (size_t p = 0; p < pools.size(); ++p) {
      const content::Rows* rows =
          content::embeddedRows("rewards/" + std::string(kPools[p]) + "." + file + ".txt");
      ASSERT_NE(rows, nullptr) << kPools[p] << " " << file;
      ASSERT_EQ(pools[p]->size(), rows->size()) << kPools[p] << " " << device;
      for (size_t i = 0; i < rows->size(); ++i)
        EXPECT_EQ((*pools[p])[i]->label->text, (*rows)[i]) << kPools[p] << " " << device;
    }
  }
}

TEST(RewardWnierLayout, ThePrizeIsDrawnTheFirstTimeTheEndPanelShows) {
  PrizeLine line("fr", GameMode::Caliente);
  line.frames(5);
  EXPECT_TRUE(line.shown().empty()) << "hidden panel, no draw yet";
  line.panel->setActive(true);
  line.frames(1);
  const auto shown = line.shown();
  ASSERT_EQ(shown.size(), 1u);
  const content::Rows* hot = content::embeddedRows("rewards/Caliente.fr.txt");
  EXPECT_NE(std::find(hot->begin(), hot->end(), shown[0]), hot->end()) << shown[0];
}

// --- RoundRewards ---

TEST(RoundRewards, CountsAgainstTheMarkWithTheIconUntilItIsPassed) {
  const struct {
    std::optional<int32_t> rounds;
    const char* text;
    bool icon;
  } cases[] = {
      {std::nullopt, "0 / 300", true}, {0, "0 / 300", true}, {7, "7 / 300", true},
      {300, "300 / 300", true},        {301, "301", false},  {5000, "5000", false},
      {-3, "-3 / 300", true},
  };
  for (const auto& c : cases) {
    Stage st;
    if (c.rounds) st.store.setInt(keys::kRounds, *c.rounds);
    const bool icon = c.icon;
    st.launch([icon](Scene& s) {
      auto& badge = s.create("RoundRewards");
      auto& rounds = s.add<RoundRewards>(badge);
      rounds.RondaText = &*layout::text(s, "RoundRewards.RondaText", &badge, "", {}).label;
      rounds.wifiIco = &s.create("RoundRewards.wifiIco", &badge);
      rounds.wifiIco->setActive(!icon);  // the opposite, so the start must set it
    });
    EXPECT_EQ(st.text("RoundRewards.RondaText"), c.text);
    EXPECT_EQ(st.obj("RoundRewards.wifiIco").activeSelf(), c.icon) << c.text;
  }
}

// --- AniTxt ---

struct TextCycle : Stage {
  AniTxt* cycle = nullptr;
  explicit TextCycle(int texts, bool withHole = false) {
    launch([=, this](Scene& s) {
      auto& holder = s.create("AniTxt");
      cycle = &s.add<AniTxt>(holder);
      for (int i = 0; i < texts; ++i) {
        auto& t = s.create("AniTxt.Texts[" + std::to_string(i) + "]", &holder);
        t.setActive(i == 0);
        cycle->Texts.push_back(withHole && i == 1 ? nullptr : &t);
      }
    });
  }
  // The indexes of the texts shown, in order.
  std::vector<int> shown() {
    std::vector<int> out;
    for (int i = 0;
         ScreenObject* t = engine->scene()->find("AniTxt.Texts[" + std::to_string(i) + "]"); ++i)
      if (t->activeSelf()) out.push_back(i);
    return out;
  }
};

TEST(AniTxt, ThreeTextsChangeAt25ThenEvery20Seconds) {
  TextCycle c(3);
  const struct {
    double at;
    int shown;
  } checkpoints[] = {{0.5, 0},  {24.9, 0}, {25.1, 1}, {44.9, 1}, {45.1, 2},
                     {64.9, 2}, {65.1, 0}, {84.9, 0}, {85.1, 1}, {105.1, 2}};
  for (const auto& p : checkpoints) {
    c.until(p.at);
    EXPECT_EQ(c.shown(), std::vector<int>{p.shown}) << "at " << p.at << " s";
  }
}

TEST(AniTxt, AMissingTextIsLoggedAndTheCycleGoesOn) {
  TextCycle c(3, /*withHole=*/true);
  c.until(25.1);
  EXPECT_TRUE(c.shown().empty()) << "every text hidden, text 1 missing";
  EXPECT_EQ(c.phone.logs(), std::vector<std::string>{"Error1"});
  c.until(45.1);
  EXPECT_EQ(c.shown(), std::vector<int>{2});
  c.until(65.1);
  EXPECT_EQ(c.shown(), std::vector<int>{0});
}

TEST(AniTxt, WithNoTextsEveryTickLogsInsteadOfFailing) {
  TextCycle c(0);
  c.until(45.1);
  EXPECT_EQ(c.phone.logs(), (std::vector<std::string>{"Error0", "Error0"}));
}

// --- Gift ---

TEST(Gift, ThreePicturesFrom3SecondsEvery2TheLastHeldATickLonger) {
  Stage st;
  st.launch([](Scene& s) {
    auto& icon = layout::picture(s, "Gift", nullptr, "gift-start", {});
    s.add<Gift>(icon).changeImage = {"gift-0", "gift-1", "gift-2"};
  });
  const struct {
    double at;
    const char* picture;
  } checkpoints[] = {{2.9, "gift-start"}, {3.1, "gift-0"},  {4.9, "gift-0"},
                     {5.1, "gift-1"},     {7.1, "gift-2"},  {9.1, "gift-2"},
                     {10.9, "gift-2"},    {11.1, "gift-0"}, {13.1, "gift-1"}};
  for (const auto& p : checkpoints) {
    st.until(p.at);
    EXPECT_EQ(st.obj("Gift").picture->asset, p.picture) << "at " << p.at << " s";
  }
}

}  // namespace
}  // namespace pelunix

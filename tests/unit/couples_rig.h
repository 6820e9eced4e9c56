#pragma once
// The couples game on an in-memory store: the real couples screen (3), and a small menu
// (screen 1) holding only the couples roster panel and the button that opens it, driven the
// way a player drives them. Relaunching keeps the store, as a relaunch of the app does.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/keys.h"
#include "core/modes.h"
#include "couples/couples_game.h"
#include "platform/engine.h"
#include "recording_device.h"
#include "screen_driver.h"
#include "screens/couples_panels.h"
#include "screens/layout.h"
#include "screens/screens.h"
#include "sound/sound_click.h"

namespace pelunix::testing {

inline constexpr const char* kCouplesList = "Content Ui Parejas";

struct CouplesRig : ScreenDriver<CouplesRig> {
  MemoryPreferenceStore store;
  sim::RecordingDevice phone;
  std::unique_ptr<Engine> engine;
  uint64_t seed = 1;

  // Screen 1 here is the roster panel alone, already open.
  static void buildRosterMenu(Scene& s) {
    using namespace layout;
    auto& root = group(s, "MainMenu", nullptr);
    auto& source = group(s, "SoundClick.Fuente", &root, {0, 0, 0, 0}, "sound");
    source.sound = SoundSource{"click"};
    auto& click = s.add<SoundClick>(root);
    click.Fuente = &source;
    auto& open = button(s, "Open couples", &root, "Couples", {0, 0, 200, 100});
    buildCouplesPanel(s, root, click, {&open});
  }

  void launch(int screen) {
    engine.reset();
    engine = std::make_unique<Engine>(store, phone, seed);
    registerScreens(*engine);
    engine->addScreen(screenIndex(ScreenId::MainMenu), buildRosterMenu);
    engine->launch(screen);
    frames(1);
  }
  void openRoster() {
    launch(screenIndex(ScreenId::MainMenu));
    press("Open couples");
    frames(1);  // the panel's first frame: the roster starts
  }
  void launchGame() { launch(screenIndex(ScreenId::CouplesGame)); }

  double now() const { return engine->time(); }

  Game2& game() { return *engine->scene()->findComponent<Game2>(); }

  // Stores a list the way the roster panel leaves it: slot n holds entry n-1, "" is a
  // deleted slot; the high-water mark is the last slot and the count the filled ones.
  void storeList(std::string_view prefix, const std::vector<std::string>& slots) {
    const bool women = prefix == keys::kWomanSlot;
    int32_t filled = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].empty()) continue;
      store.setString(keys::numbered(prefix, static_cast<int>(i) + 1), slots[i]);
      ++filled;
    }
    store.setInt(women ? keys::kCountMreal : keys::kCountHreal, static_cast<int32_t>(slots.size()));
    store.setInt(women ? keys::kMcount : keys::kHcount, filled);
  }
  void storeWomen(const std::vector<std::string>& slots) { storeList(keys::kWomanSlot, slots); }
  void storeMen(const std::vector<std::string>& slots) { storeList(keys::kManSlot, slots); }
};

// "mcount" and "hcount" equal the non-empty slots up to their high-water marks.
inline void expectCouplesCountsMatchSlots(const PreferenceStore& p) {
  struct Family {
    std::string_view highest, prefix, count;
  };
  for (const Family f : {Family{keys::kCountMreal, keys::kWomanSlot, keys::kMcount},
                         Family{keys::kCountHreal, keys::kManSlot, keys::kHcount}}) {
    int32_t filled = 0;
    for (int32_t n = 1; n <= p.getInt(f.highest); ++n)
      if (!p.getString(keys::numbered(f.prefix, n)).empty()) ++filled;
    EXPECT_EQ(p.getInt(f.count), filled) << f.count;
  }
}

}  // namespace pelunix::testing

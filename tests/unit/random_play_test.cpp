// Random play from the menu through many games: random presses of the buttons on show,
// typing, shakes, the back key, pauses and time steps. After every step the store's
// counts match their slots (players, custom truths and dares, the couples roster) and
// every pending callback belongs to a component of the current screen.
// Bounded by a step count and a time budget (PELUNIX_RANDOM_PLAY_SECONDS, default 20).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "core/keys.h"
#include "platform/engine.h"
#include "recording_device.h"
#include "screen_driver.h"
#include "screens/screens.h"

namespace pelunix {
namespace {

const char* const kTexts[] = {
    "Ana",
    "Luis",
    " ",
    "🎉🍾",
    "Анна",
    "שלום",
    "<b>x</b>",
    "<img src=x onerror=alert(1)>",
    "A very long name that goes on and on and on and on and on and on and on and on and on",
    "¿Verdad?",
    "Baila 10 s",
    ""};

::testing::AssertionResult callbacksBelongToTheScreen(Engine& e) {
  Scene* scene = e.scene();
  bool ok = true;
  e.scheduler().forEachOwner([&](const Component& c) {
    if (!scene || c.object().scene() != scene) ok = false;
  });
  if (!ok) return ::testing::AssertionFailure() << "a callback outlived its screen";
  return ::testing::AssertionSuccess();
}

std::vector<ScreenObject*> collect(Scene& s, bool (*want)(const ScreenObject&)) {
  std::vector<ScreenObject*> out;
  s.forEach([&](ScreenObject& o) {
    if (!o.destroyed() && o.activeInHierarchy() && want(o)) out.push_back(&o);
  });
  return out;
}

bool playsTheTurn(const ScreenObject& b) {
  for (const auto& h : b.button->handlers)
    if (h.component && h.component->typeName() == "ObjGiro") return true;
  return false;
}

bool leavesForTheMenu(const ScreenObject& b) {
  for (const auto& h : b.button->handlers)
    if (h.handler == "SalirButton" || h.handler.rfind("Modo", 0) == 0) return true;
  return false;
}

TEST(RandomPlay, ManyGamesKeepTheStoreSoundAndNoCallbackOutlivesItsScreen) {
  const char* budgetEnv = std::getenv("PELUNIX_RANDOM_PLAY_SECONDS");
  const double budget = budgetEnv ? std::atof(budgetEnv) : 20.0;
  constexpr int kSeeds = 6;
  // Each seed gets its share of the budget, so every kind of start gets played.
  const auto share = std::chrono::milliseconds(static_cast<int>(budget * 1000 / kSeeds));
  int screensSeen[4] = {};
  long steps = 0;
  long endings = 0;  // steps spent looking at an end panel
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const auto deadline = std::chrono::steady_clock::now() + share;
    MemoryPreferenceStore store;
    sim::RecordingDevice device;
    device.language = seed % 2 ? "es" : "ru";
    if (seed % 2 == 1) {
      // Short games, as an altered store may hold, so that many games reach their end.
      store.setInt(keys::kIniCount, 1);
      store.setInt(keys::kRondasf, 1 + static_cast<int32_t>(seed % 3));
    }
    if (seed % 3 != 2) {
      store.setInt(keys::kConName, 1);
      for (int n = 1; n <= 3; ++n) store.setString(keys::numbered(keys::kPlayerSlot, n), kTexts[n]);
      store.setInt(keys::kPlayerb, 3);
      store.setInt(keys::kPlayercount, 3);
    }
    if (seed % 3 == 0) {
      // A couples roster ready to play.
      store.setString(keys::numbered(keys::kWomanSlot, 1), "Ana");
      store.setString(keys::numbered(keys::kManSlot, 1), "Leo");
      store.setInt(keys::kCountMreal, 1);
      store.setInt(keys::kCountHreal, 1);
      store.setInt(keys::kMcount, 1);
      store.setInt(keys::kHcount, 1);
    }
    Engine engine(store, device, seed);
    registerScreens(engine);
    Random dice(seed * 7919);
    engine.launch(1);
    for (int i = 0; i < 6000 && std::chrono::steady_clock::now() < deadline; ++i, ++steps) {
      Scene& scene = *engine.scene();
      const int roll = dice.range(0, 100);
      if (roll < 55) {
        auto buttons = collect(scene, [](const ScreenObject& o) {
          return o.button.has_value() && o.button->interactable;
        });
        // In a game, most presses are the turn's own buttons, as a group plays.
        if (engine.screenIndex() == 2 && dice.range(0, 10) < 7) {
          std::vector<ScreenObject*> turn;
          for (ScreenObject* b : buttons)
            if (playsTheTurn(*b)) turn.push_back(b);
          if (!turn.empty()) buttons = turn;
        }
        // Quitting ends nothing in a test; keep playing. A game is left for the menu only
        // now and then, so that whole games get played.
        if (!buttons.empty()) {
          ScreenObject* b =
              buttons[static_cast<size_t>(dice.range(0, static_cast<int32_t>(buttons.size())))];
          if (!(engine.screenIndex() >= 2 && leavesForTheMenu(*b) && dice.range(0, 10) != 0))
            engine.press(*b);
        }
      } else if (roll < 70) {
        auto inputs = collect(scene, [](const ScreenObject& o) { return o.input.has_value(); });
        if (!inputs.empty())
          inputs[static_cast<size_t>(dice.range(0, static_cast<int32_t>(inputs.size())))]
              ->input->text = kTexts[dice.range(0, std::size(kTexts))];
      } else if (roll < 75) {
        engine.input().acceleration = {3, 0, -1};
        engine.frame(1.0 / 30);
        engine.input().acceleration = {0, 0, -1};
      } else if (roll < 77) {
        engine.input().backPressed = true;
      } else if (roll < 78) {
        engine.pause(true);
        engine.pause(false);
      } else {
        // Up to ~20 s of game clock; long waits let countdowns and popups run out.
        const int frames = roll < 95 ? dice.range(1, 30) : dice.range(30, 300);
        for (int f = 0; f < frames; ++f) engine.frame(1.0 / 30);
      }
      engine.frame(1.0 / 30);
      ASSERT_TRUE(testing::countsMatchSlots(store)) << "after step " << i;
      ASSERT_TRUE(callbacksBelongToTheScreen(engine)) << "after step " << i;
      const int screen = engine.screenIndex();
      ASSERT_GE(screen, 0);
      ASSERT_LT(screen, 4);
      ++screensSeen[screen];
      if (screen == 2)
        for (const char* end : {"finRondas.panelFinrondasCon", "finRondas.panelFinrondasSin"})
          if (ScreenObject* p = engine.scene()->find(end); p && p->activeInHierarchy()) ++endings;
    }
  }
  std::printf(
      "random play: %ld steps; on the menu %d, bottle %d (%ld at an end panel), couples %d\n",
      steps, screensSeen[1], screensSeen[2], endings, screensSeen[3]);
  EXPECT_GT(screensSeen[1], 0);
}

}  // namespace
}  // namespace pelunix

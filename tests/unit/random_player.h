#pragma once
// A random player for whatever screen an engine shows: presses of the buttons on show,
// typing, shakes, the back key, pauses and waits, all drawn from one seed so that a run is
// the same on every machine and can be replayed. It also keeps count of what the run
// reached (screens, end panels, prompts), for the coverage checks of the random runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/modes.h"
#include "platform/engine.h"
#include "platform/utf8.h"
#include "screens/screens.h"

namespace pelunix::testing {

// A whole number from the environment, or `fallback` when unset or not a number.
inline long envNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  char* end = nullptr;
  const long n = std::strtol(v, &end, 10);
  return end && *end == '\0' ? n : fallback;
}

inline const char* const kPlayTexts[] = {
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
    "bad \xff\xfe bytes \xc3",
    "",
};

// What a run (or several) reached.
struct Coverage {
  long steps = 0;
  long frames = 0;
  long onScreen[kScreens.size()] = {};  // steps that ended on each screen
  long endWithNames = 0;                // steps at the end panel of a game with names
  long endWithoutNames = 0;             // steps at the end panel of a game without names
  long bottlePrompts = 0;               // steps with a truth or dare shown in the bottle game
  long couplesPrompts = 0;              // steps with a truth or dare shown in the couples game

  Coverage& operator+=(const Coverage& o) {
    steps += o.steps;
    frames += o.frames;
    for (size_t i = 0; i < kScreens.size(); ++i) onScreen[i] += o.onScreen[i];
    endWithNames += o.endWithNames;
    endWithoutNames += o.endWithoutNames;
    bottlePrompts += o.bottlePrompts;
    couplesPrompts += o.couplesPrompts;
    return *this;
  }
  std::string summary() const {
    return std::to_string(steps) + " steps, " + std::to_string(frames) + " frames; splash " +
           std::to_string(onScreen[0]) + ", menu " + std::to_string(onScreen[1]) + ", bottle " +
           std::to_string(onScreen[2]) + " (end with names " + std::to_string(endWithNames) +
           ", without " + std::to_string(endWithoutNames) + ", prompts " +
           std::to_string(bottlePrompts) + "), couples " + std::to_string(onScreen[3]) +
           " (prompts " + std::to_string(couplesPrompts) + ")";
  }
};

inline ::testing::AssertionResult callbacksBelongToTheScreen(Engine& e) {
  Scene* scene = e.scene();
  bool ok = true;
  e.scheduler().forEachOwner([&](const Component& c) {
    if (!scene || c.object().scene() != scene) ok = false;
  });
  if (!ok) return ::testing::AssertionFailure() << "a callback outlived its screen";
  return ::testing::AssertionSuccess();
}

// Every text the screen shows is valid UTF-8, whatever the store held.
inline ::testing::AssertionResult textsAreValid(Scene& s) {
  std::string bad;
  s.forEach([&](ScreenObject& o) {
    if (!bad.empty() || o.destroyed()) return;
    if (o.label && !isValidUtf8(o.label->text)) bad = o.name + " shows " + o.label->text;
    if (o.input && !isValidUtf8(o.input->text)) bad = o.name + " holds " + o.input->text;
  });
  if (!bad.empty()) return ::testing::AssertionFailure() << bad;
  return ::testing::AssertionSuccess();
}

class RandomPlayer {
 public:
  RandomPlayer(Engine& engine, uint64_t seed) : engine_(engine), dice_(seed * 7919 + 17) {}

  // Runs after every frame (a killed-process test acknowledges frames through it).
  std::function<void()> afterFrame;
  // Buttons of the menu that this player presses half of the time when one is on show: the
  // way to a game that random presses alone seldom find.
  std::vector<std::string> favourites;
  // Prints every press (PELUNIX_RANDOM_PLAY_TRACE=1), to follow a seed that failed.
  bool trace = envNumber("PELUNIX_RANDOM_PLAY_TRACE", 0) != 0;

  // One random action followed by a frame; then the step's coverage is counted.
  void step() {
    Scene& scene = *engine_.scene();
    const int screen = engine_.screenIndex();
    const int roll = dice_.range(0, 100);
    if (roll < 55) {
      pressSomething(scene, screen);
    } else if (roll < 70) {
      auto inputs = collect(scene, [](const ScreenObject& o) { return o.input.has_value(); });
      if (!inputs.empty())
        typeInto(engine_, *pick(inputs), kPlayTexts[dice_.range(0, std::size(kPlayTexts))]);
    } else if (roll < 75) {
      engine_.input().acceleration = {3, 0, -1};
      frame();
      engine_.input().acceleration = {0, 0, -1};
    } else if (roll < 77) {
      // The back key leaves a game, so in a game it is pressed as seldom as the exits.
      if (screen < 2 || dice_.range(0, 10) == 0) engine_.input().backPressed = true;
    } else if (roll < 78) {
      engine_.pause(true);
      engine_.pause(false);
    } else {
      // Up to ~20 s of game clock; long waits let countdowns, rolls and popups run out.
      const int frames = roll < 95 ? dice_.range(1, 30) : dice_.range(30, 300);
      for (int f = 0; f < frames; ++f) frame();
    }
    frame();
    count();
  }

  const Coverage& coverage() const { return coverage_; }

 private:
  void frame() {
    engine_.frame(1.0 / 30);
    ++coverage_.frames;
    if (afterFrame) afterFrame();
  }

  template <class T>
  T& pick(std::vector<T>& from) {
    return from[static_cast<size_t>(dice_.range(0, static_cast<int32_t>(from.size())))];
  }

  static std::vector<ScreenObject*> collect(Scene& s, bool (*want)(const ScreenObject&)) {
    std::vector<ScreenObject*> out;
    s.forEach([&](ScreenObject& o) {
      if (!o.destroyed() && o.activeInHierarchy() && want(o)) out.push_back(&o);
    });
    return out;
  }

  static bool boundTo(const ScreenObject& b, std::string_view component) {
    for (const auto& h : b.button->handlers)
      if (h.component && h.component->typeName() == component) return true;
    return false;
  }

  // Back to the menu, or a new game in another mode or variant.
  static bool endsTheGame(const ScreenObject& b) {
    for (const auto& h : b.button->handlers)
      if (h.handler == "SalirButton" || h.handler == "Salir" || h.handler == "Preguntar" ||
          h.handler.rfind("Modo", 0) == 0 || h.handler == "Normales" || h.handler == "Atrevidos")
        return true;
    return false;
  }

  void pressSomething(Scene& scene, int screen) {
    auto buttons = collect(scene, [](const ScreenObject& o) {
      return o.button.has_value() && o.button->interactable;
    });
    // In a game, most presses are the game's own buttons, as a group plays; while none is
    // on show (the bottle turns, the names roll) the group mostly waits.
    const char* game = screen == 2 ? "ObjGiro" : screen == 3 ? "Game2" : nullptr;
    if (game && dice_.range(0, 10) < 7) {
      std::vector<ScreenObject*> own;
      for (ScreenObject* b : buttons)
        if (boundTo(*b, game) && !endsTheGame(*b)) own.push_back(b);
      if (own.empty()) return;
      buttons = own;
    }
    if (screen == 1 && !favourites.empty() && dice_.range(0, 2) == 0) {
      std::vector<ScreenObject*> liked;
      for (ScreenObject* b : buttons)
        for (const auto& name : favourites)
          if (b->name == name) liked.push_back(b);
      if (!liked.empty()) buttons = liked;
    }
    if (buttons.empty()) return;
    ScreenObject* b = pick(buttons);
    // Quitting ends nothing in a test; keep playing. A game is left or started anew only
    // now and then, so that whole games get played.
    if (screen >= 2 && endsTheGame(*b) && dice_.range(0, 10) != 0) return;
    if (trace)
      std::printf("step %ld screen %d press %s\n", coverage_.steps, screen, b->name.c_str());
    engine_.press(*b);
  }

  static bool shown(Scene& s, const char* name) {
    ScreenObject* o = s.find(name);
    return o && o->activeInHierarchy();
  }
  static bool showsText(Scene& s, const char* name) {
    ScreenObject* o = s.find(name);
    return o && o->activeInHierarchy() && o->label && !o->label->text.empty();
  }

  void count() {
    ++coverage_.steps;
    const int screen = engine_.screenIndex();
    if (screen < 0 || screen >= static_cast<int>(kScreens.size())) return;
    ++coverage_.onScreen[screen];
    Scene& s = *engine_.scene();
    if (screen == 2) {
      coverage_.endWithNames += shown(s, "finRondas.panelFinrondasCon");
      coverage_.endWithoutNames += shown(s, "finRondas.panelFinrondasSin");
      coverage_.bottlePrompts += showsText(s, "GetData.Verdad") || showsText(s, "GetData.Reto");
    } else if (screen == 3) {
      coverage_.couplesPrompts += showsText(s, "Game2.Verdad") || showsText(s, "Game2.Reto");
    }
  }

  Engine& engine_;
  Random dice_;
  Coverage coverage_;
};

}  // namespace pelunix::testing

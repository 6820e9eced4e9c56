#pragma once
// The real main menu on an in-memory store, driven the way a player drives it: open a
// panel, type, press. Restarting keeps the store, as a relaunch of the app does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/modes.h"
#include "platform/engine.h"
#include "recording_device.h"
#include "screen_driver.h"
#include "screens/screens.h"

namespace pelunix::testing {

struct MenuRig : ScreenDriver<MenuRig> {
  std::unique_ptr<PreferenceStore> owned;
  PreferenceStore& store;
  sim::RecordingDevice phone;
  std::unique_ptr<Engine> engine;

  // The phone reports no connection. The store is in memory unless one is given.
  MenuRig() : MenuRig(std::make_unique<MemoryPreferenceStore>()) {}
  explicit MenuRig(std::unique_ptr<PreferenceStore> given)
      : owned(std::move(given)), store(*owned) {
    phone.net = Reachability::None;
    restart();
  }

  void restart(int screen = screenIndex(ScreenId::MainMenu)) {
    engine.reset();
    engine = std::make_unique<Engine>(store, phone, 1);
    registerScreens(*engine);
    engine->launch(screen);
    frames(1);
  }
  PreferenceStore& prefs() { return store; }

  // The rows of a list as the player sees them, top to bottom.
  std::vector<ScreenObject*> rows(const std::string& container) {
    std::vector<ScreenObject*> out;
    for (const auto& c : obj(container).children())
      if (!c->destroyed() && c->activeSelf()) out.push_back(c.get());
    std::stable_sort(out.begin(), out.end(), [](ScreenObject* a, ScreenObject* b) {
      if (a->position.y != b->position.y) return a->position.y > b->position.y;
      return a->position.x < b->position.x;
    });
    return out;
  }
  std::vector<std::string> rowTexts(const std::string& container) {
    std::vector<std::string> out;
    for (ScreenObject* r : rows(container)) out.push_back(r->label->text);
    return out;
  }
  // The delete button of the first row showing `text`.
  void deleteRow(const std::string& container, const std::string& text) {
    for (ScreenObject* r : rows(container))
      if (r->label->text == text) return press(*r->findChild("Row.delete"));
    FAIL() << "no row " << text;
  }
};

}  // namespace pelunix::testing

namespace pelunix::testing {

inline void expectCountsMatchSlots(const PreferenceStore& p) {
  EXPECT_TRUE(countsMatchSlots(p));
}

// Names and prompts as people type them: blanks, emoji, other scripts, markup, long text.
inline std::vector<std::string> exoticTexts() {
  return {" ",
          "   ",
          "😀🎉",
          "Ёжик Иванович",
          "שלום עליכם",
          "مرحبا",
          "<b>x</b>",
          "<script>alert(1)</script>",
          "Ana \"la\" \\ Pérez",
          "名字",
          "line\nbreak",
          std::string(3000, 'w') + "é"};
}

}  // namespace pelunix::testing

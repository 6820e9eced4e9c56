#pragma once
// Drives whatever screen an engine shows, the way a player does: frames, waits, presses of
// shown and usable buttons only, typing; and the store checks every screen must keep.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/keys.h"
#include "core/slots.h"
#include "platform/engine.h"

namespace pelunix::testing {

// Mixed into a rig that owns `std::unique_ptr<Engine> engine`.
template <class Rig>
struct ScreenDriver {
  Engine& app() { return *static_cast<Rig&>(*this).engine; }

  void frames(int n) {
    for (int i = 0; i < n; ++i) app().frame(1.0 / 30);
  }
  // Frames until the game clock has moved on by `seconds`.
  void advance(double seconds) {
    const double until = app().time() + seconds;
    while (app().time() < until - 1e-7) app().frame(1.0 / 30);
  }
  ScreenObject& obj(const std::string& name) {
    ScreenObject* o = app().scene()->find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  bool usable(const std::string& name) {
    ScreenObject& b = obj(name);
    return b.activeInHierarchy() && b.button && b.button->interactable;
  }
  // Presses like a finger: only a shown, usable button.
  void press(const std::string& name) { press(obj(name)); }
  void press(ScreenObject& b) {
    ASSERT_TRUE(b.activeInHierarchy() && b.button && b.button->interactable)
        << b.name << " cannot be pressed";
    app().press(b);
  }
  void type(const std::string& name, const std::string& text) { obj(name).input->text = text; }
  std::string text(const std::string& name) { return obj(name).label->text; }
};

// Every count key equals the number of non-empty slots of its family up to its mark.
inline ::testing::AssertionResult countsMatchSlots(const PreferenceStore& p) {
  struct Family {
    std::string_view highest, prefix, count;
  };
  for (const Family f : {Family{keys::kPlayerb, keys::kPlayerSlot, keys::kPlayercount},
                         Family{keys::kCountVreal, keys::kTruthSlot, keys::kVerdacount},
                         Family{keys::kCountRreal, keys::kDareSlot, keys::kRetocount},
                         Family{keys::kCountMreal, keys::kWomanSlot, keys::kMcount},
                         Family{keys::kCountHreal, keys::kManSlot, keys::kHcount}}) {
    const auto filled = static_cast<int32_t>(filledSlots(p, f.prefix, p.getInt(f.highest)).size());
    if (p.getInt(f.count) != filled)
      return ::testing::AssertionFailure()
             << f.count << " is " << p.getInt(f.count) << " but " << filled << " slots are filled";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace pelunix::testing

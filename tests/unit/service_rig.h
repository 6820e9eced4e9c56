#pragma once
// A small screen built by the test around one service, on a phone that remembers what the
// game asked of it, with a date, a language and a connection the test sets.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "recording_device.h"
#include "screen_driver.h"

namespace pelunix::testing {

struct ServiceRig : ScreenDriver<ServiceRig> {
  static constexpr int kScreen = 1;
  MemoryPreferenceStore store;
  sim::RecordingDevice phone;
  std::unique_ptr<Engine> engine;
  std::function<void(Scene&)> build;

  // The phone's clock stands still at 2026-01-01 12:00, a Thursday, unless the test moves it.
  explicit ServiceRig(std::function<void(Scene&)> builder) : build(std::move(builder)) {
    phone.fixedClock = LocalDateTime{};
  }

  // Launches the screen afresh on the same store, as a new app run does.
  void launch() {
    engine.reset();
    engine = std::make_unique<Engine>(store, phone, 1);
    engine->addScreen(kScreen, build);
    engine->launch(kScreen);
    frames(1);
  }
  template <class T>
  T& component() {
    T* c = engine->scene()->findComponent<T>();
    if (!c) throw std::runtime_error("no component");
    return *c;
  }
};

}  // namespace pelunix::testing

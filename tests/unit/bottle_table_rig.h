#pragma once
// The real bottle game screen on a phone that remembers what it was asked: a roster in the
// store, the screen launched, and a way to run frames and find objects.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bottle/bottle_controller.h"
#include "bottle/data_player.h"
#include "core/keys.h"
#include "platform/engine.h"
#include "recording_device.h"
#include "screens/screens.h"

namespace pelunix::testing {

struct Roster {
  std::vector<std::string> names = {};  // slot 1 first; an empty name is a hole
  bool withNames = true;
  int vibration = 1;
  int limit = 10;
  // "playercount"; by default the number of non-empty names.
  std::optional<int32_t> count = std::nullopt;
  // "Modo"; missing by default.
  std::optional<int32_t> mode = std::nullopt;
};

struct BottleTable {
  MemoryPreferenceStore store;
  sim::RecordingDevice phone;
  Engine engine;

  explicit BottleTable(const Roster& roster, uint64_t seed = 1) : engine(store, phone, seed) {
    int filled = 0;
    for (size_t i = 0; i < roster.names.size(); ++i) {
      if (roster.names[i].empty()) continue;
      store.setString(keys::numbered(keys::kPlayerSlot, static_cast<int>(i) + 1), roster.names[i]);
      ++filled;
    }
    store.setInt(keys::kPlayerb, static_cast<int32_t>(roster.names.size()));
    store.setInt(keys::kPlayercount, roster.count.value_or(filled));
    store.setInt(keys::kConName, roster.withNames ? 1 : 0);
    store.setInt(keys::kVivrate, roster.vibration);
    store.setInt(keys::kRondasf, roster.limit);
    if (roster.mode) store.setInt(keys::kModo, *roster.mode);
    registerScreens(engine);
    engine.launch(2);
    frame();  // the start steps
  }

  void frame(int n = 1, double realSeconds = 1.0 / 30) {
    for (int i = 0; i < n; ++i) engine.frame(realSeconds);
  }
  // Frames until the game clock has moved on by `seconds`.
  void advance(double seconds) {
    const double until = engine.time() + seconds - 1e-9;
    while (engine.time() < until) frame();
  }
  // Spins and runs frames until the bottle stops; returns the frames it took.
  int spinToStop(int limit = 1000) {
    giro().Reinten();
    int frames = 0;
    while (giro().Ongiro && frames < limit) {
      frame();
      ++frames;
    }
    return frames;
  }

  ScreenObject& object(const std::string& name) const {
    ScreenObject* o = engine.scene()->find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  bool shown(const std::string& name) const { return object(name).activeInHierarchy(); }
  std::string textOf(const std::string& name) const { return object(name).label->text; }
  ObjGiro& giro() const { return *object(std::string(kBottleObject)).get<ObjGiro>(); }
  DataPlayer& seat(int i) const {
    const auto& seats = giro().target[static_cast<size_t>(giro().targetgetdata)];
    return *seats.at(static_cast<size_t>(i))->get<DataPlayer>();
  }
};

}  // namespace pelunix::testing

// The bottle game with fifteen players: one frame while the bottle spins, one frame while the
// countdown runs, and whole ten-round games played headless through the handlers.
#include <benchmark/benchmark.h>

#include <string>

#include "bottle/bottle_controller.h"
#include "core/keys.h"
#include "platform/engine.h"
#include "platform/view_feed.h"
#include "screens/screens.h"

namespace pelunix {
namespace {

constexpr double kFrame = 1.0 / 30;

void seatFifteen(PreferenceStore& store, int rounds) {
  for (int n = 1; n <= 15; ++n)
    store.setString(keys::numbered(keys::kPlayerSlot, n), "Player " + std::to_string(n));
  store.setInt(keys::kPlayerb, 15);
  store.setInt(keys::kPlayercount, 15);
  store.setInt(keys::kConName, 1);
  store.setInt(keys::kVivrate, 1);
  store.setInt(keys::kRondasf, rounds);
  store.setInt(keys::kModo, 1);
}

struct Table {
  MemoryPreferenceStore store;
  Device device;
  Engine engine{store, device, 1};
  ObjGiro* giro = nullptr;

  Table() {
    seatFifteen(store, 10);
    registerScreens(engine);
    engine.launch(2);
    engine.frame(kFrame);
    giro = engine.scene()->find(kBottleObject)->get<ObjGiro>();
  }
};

void BM_BottleFrameSpinning15Players(benchmark::State& state) {
  Table t;
  t.giro->Reinten();
  for (auto _ : state) {
    t.giro->Acugiro = 0;  // a spin that never ends
    t.engine.frame(kFrame);
  }
}
BENCHMARK(BM_BottleFrameSpinning15Players)->Repetitions(5)->ReportAggregatesOnly(true);

// A frame of a spin and what the web view is sent for it: the bottle's rotation, found by
// comparing every shown object of the table screen (the feed's cost is the difference from
// BM_BottleFrameSpinning15Players).
void BM_ViewFeedSpinning15Players(benchmark::State& state) {
  Table t;
  ViewFeed feed;
  feed.collect(t.engine.scene());
  t.giro->Reinten();
  size_t bytes = 0;
  for (auto _ : state) {
    t.giro->Acugiro = 0;  // a spin that never ends
    t.engine.frame(kFrame);
    bytes += feed.collect(t.engine.scene()).size();
  }
  state.counters["bytes/frame"] =
      static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ViewFeedSpinning15Players)->Repetitions(5)->ReportAggregatesOnly(true);

// A full snapshot of the table screen, as after a screen load.
void BM_ViewFeedSnapshotBottleScreen(benchmark::State& state) {
  Table t;
  ViewFeed feed;
  size_t bytes = 0;
  for (auto _ : state) {
    feed.restart();
    bytes = feed.collect(t.engine.scene()).size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ViewFeedSnapshotBottleScreen)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BottleFrameCountdown15Players(benchmark::State& state) {
  Table t;
  t.giro->DelayPruebas();
  for (auto _ : state) {
    t.giro->Acumula = 15;  // a countdown that never runs out
    t.engine.frame(kFrame);
  }
}
BENCHMARK(BM_BottleFrameCountdown15Players);

// A game from the screen's load to its standings: each round spins the bottle frame by frame
// to its stop, then the countdown, the choice, the verdict and the next spin are driven
// through their handlers instead of waiting for them. Ten rounds, and five more when two
// players are level after the tenth.
void BM_HeadlessGame15Players10Rounds(benchmark::State& state) {
  MemoryPreferenceStore store;
  Device device;
  seatFifteen(store, 10);
  uint64_t seed = 1;
  int64_t frames = 0, rounds = 0;
  for (auto _ : state) {
    Engine engine(store, device, seed++);
    registerScreens(engine);
    engine.launch(2);
    engine.frame(kFrame);
    ObjGiro& giro = *engine.scene()->find(kBottleObject)->get<ObjGiro>();
    const ScreenObject& standings = *engine.scene()->find("finRondas.panelFinrondasCon");
    for (int round = 0; !standings.activeSelf() && round < 15; ++round, ++rounds) {
      giro.Reinten();
      while (giro.Ongiro) {
        engine.frame(kFrame);
        ++frames;
      }
      giro.DelayPruebas();
      if (round % 2 == 0) {
        giro.ElegirVerdad();
        giro.VerdaCumplido();
      } else {
        giro.ElegirReto();
        giro.RetoNoCumplido();
      }
      giro.ActivarAgitar();
    }
    benchmark::DoNotOptimize(giro.RondasCount);
  }
  const auto games = static_cast<double>(state.iterations());
  state.counters["games/s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
  state.counters["rounds/game"] = static_cast<double>(rounds) / games;
  state.counters["frames/game"] = static_cast<double>(frames) / games;
}
BENCHMARK(BM_HeadlessGame15Players10Rounds)->Unit(benchmark::kMillisecond);

// The menu's roster panel over a store holding 10,000 players (a store altered by hand, or
// years of parties): launch, open the panel, one frame.
void BM_RosterOpens10000Players(benchmark::State& state) {
  MemoryPreferenceStore store;
  for (int n = 1; n <= 10000; ++n)
    store.setString(keys::numbered(keys::kPlayerSlot, n), "Player " + std::to_string(n));
  store.setInt(keys::kPlayerb, 10000);
  store.setInt(keys::kPlayercount, 10000);
  store.setInt(keys::kIniCount, 1);
  Device device;
  Engine engine{store, device, 1};
  registerScreens(engine);
  for (auto _ : state) {
    engine.launch(1);
    engine.frame(kFrame);
    engine.press(*engine.scene()->find("Menu.players"));
    engine.frame(kFrame);
  }
}
BENCHMARK(BM_RosterOpens10000Players)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelunix

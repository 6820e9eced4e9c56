// Lists far longer than a player makes (an altered store): the quick add's Clear over a slot
// record of N numbers, and the couples roster drawing N women and N men. Both must grow
// about linearly with N.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/keys.h"
#include "core/modes.h"
#include "core/slots.h"
#include "couples/couples_roster.h"
#include "platform/engine.h"
#include "screens/screens.h"

namespace pelunix {
namespace {

void BM_QuickAddClear(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  std::string record;
  for (int32_t i = 1; i <= n; ++i) record += (i > 1 ? " " : "") + std::to_string(i);
  for (auto _ : state) {
    state.PauseTiming();
    MemoryPreferenceStore store;
    for (int32_t i = 1; i <= n; ++i) store.setString(keys::numbered(keys::kTruthSlot, i), "t");
    store.setInt(keys::kCountVreal, n);
    store.setString(keys::kXslotsV, record);
    store.commit();
    state.ResumeTiming();
    removeRecordedSlots(store, kTruthFamily, keys::kXslotsV);
    store.commit();
    benchmark::DoNotOptimize(store.all().size());
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_QuickAddClear)
    ->RangeMultiplier(4)
    ->Range(12'500, 200'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The menu, Play, then the couples entry: the roster panel draws every stored name, then
// draws them again.
void BM_CouplesRosterDraw(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  MemoryPreferenceStore store;
  for (int32_t i = 1; i <= n; ++i) {
    store.setString(keys::numbered(keys::kWomanSlot, i), "W" + std::to_string(i));
    store.setString(keys::numbered(keys::kManSlot, i), "M" + std::to_string(i));
  }
  for (auto key : {keys::kCountMreal, keys::kCountHreal, keys::kMcount, keys::kHcount})
    store.setInt(key, n);
  store.commit();
  Device device;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>(store, device, 1);
    registerScreens(*engine);
    engine->launch(screenIndex(ScreenId::MainMenu));
    engine->frame(1.0 / 30);
    auto press = [&](const char* name) {
      if (ScreenObject* o = engine->scene()->find(name)) engine->press(*o);
    };
    press("FuncioButt.Play");
    for (int f = 0; f < 60; ++f) engine->frame(1.0 / 30);
    state.ResumeTiming();
    press("FuncioButt.ModSelectionParejasdoButton");
    for (int f = 0; f < 30; ++f) engine->frame(1.0 / 30);
    // Drawn again, as after the quick panel closes: every row goes and comes back.
    if (auto* roster = engine->scene()->findComponent<AddMyH>()) roster->MostrarPlayersCreados();
    engine->frame(1.0 / 30);
    state.PauseTiming();
    state.counters["objects"] = engine->scene()->objectCount();
    engine.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_CouplesRosterDraw)
    ->RangeMultiplier(4)
    ->Range(1'000, 64'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Complexity();

}  // namespace
}  // namespace pelunix

// One engine frame of a screen with 1,000 objects and 100 pending callbacks, and one
// frame's store commit of 10 writes on SQLite.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/engine.h"
#include "platform/native/sqlite_preferences.h"

namespace pelunix {
namespace {

class Spinner : public Behaviour<Spinner> {
 public:
  std::string_view typeName() const override { return "Spinner"; }
  void update() override { object().rotation += 1; }
  void fixedUpdate() override { object().position.x += 0.1f; }
};

void BM_EngineFrame1000Objects100Callbacks(benchmark::State& state) {
  MemoryPreferenceStore store;
  Device device;
  Engine engine(store, device, 1);
  // Builds one root, 100 groups and 900 leaf objects, 1,001 in all. The first leaf of each group
  // gets a Spinner, so 100 components run per frame.
  engine.addScreen(0, [](Scene& s) {
    auto& root = s.create("root");
    for (int g = 0; g < 100; ++g) {
      auto& group = s.create("group " + std::to_string(g), &root);
      for (int i = 0; i < 9; ++i) {
        auto& o = s.create("object " + std::to_string(i), &group);
        o.label = Label{"text", {}};
        if (i == 0) s.add<Spinner>(o);
      }
    }
  });
  engine.launch(0);
  // Runs one frame outside the timed loop, so whatever the first frame does once is not measured.
  engine.frame(1.0 / 30);
  Spinner* owner = engine.scene()->findComponent<Spinner>();
  // The delays are about a billion seconds, so no callback comes due and all 100 stay pending
  // through every measured frame.
  for (int i = 0; i < 100; ++i) owner->invokeAfter(1e9 + i, [] {});
  for (auto _ : state) engine.frame(1.0 / 30);
  state.counters["objects"] = engine.scene()->objectCount();
  state.counters["callbacks"] = static_cast<double>(engine.scheduler().pending());
}
BENCHMARK(BM_EngineFrame1000Objects100Callbacks)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SqliteCommit10Writes(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("pelunix-bench-" + std::to_string(::getpid()) + ".db");
  {
    SqlitePreferenceStore store(path.string(), nullptr);
    int n = 0;
    for (auto _ : state) {
      // n keeps growing across iterations, so each write puts a new value under one of the same
      // ten keys.
      for (int k = 0; k < 10; ++k) store.setInt("key" + std::to_string(k), n++);
      store.commit();
    }
  }
  // SQLite in write-ahead mode keeps -wal and -shm files beside the database. Removing a file that
  // does not exist returns false and does not throw.
  for (const char* side : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + side);
}
BENCHMARK(BM_SqliteCommit10Writes)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace pelunix

// The simulator compiled for node: tests/web/parity.mjs hands it a script and the options,
// and prints what it wrote. A --store is a store file kept in memory for the run, read and
// written through the browser's tagged string store, so the scenarios also exercise it.
#include <emscripten/emscripten.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/web/web_preferences.h"
#include "runner.h"

namespace {

class MapStore final : public pelunix::StringStore {
 public:
  std::map<std::string, std::string> items;
  std::vector<std::pair<std::string, std::string>> all() override {
    return {items.begin(), items.end()};
  }
  bool set(const std::string& key, const std::string& value) override {
    items[key] = value;
    return true;
  }
  void remove(const std::string& key) override { items.erase(key); }
};

std::string output;
int status = 0;

}  // namespace

extern "C" {

// Runs `script`; `store` 1 keeps a store across the run's launches. Returns the output.
EMSCRIPTEN_KEEPALIVE const char* pelunix_sim_run(double seed, const char* lang, int fps, int store,
                                                 const char* script) {
  pelunix::sim::Options options;
  options.seed = static_cast<uint64_t>(seed);
  options.lang = lang;
  options.fps = fps;
  auto file = std::make_shared<MapStore>();
  if (store)
    options.openStore = [file] {
      return std::make_unique<pelunix::WebPreferenceStore>(*file, nullptr);
    };
  std::istringstream in(script);
  std::ostringstream out;
  status = pelunix::sim::runScript(options, in, out);
  output = out.str();
  return output.c_str();
}

EMSCRIPTEN_KEEPALIVE int pelunix_sim_status() {
  return status;
}

}  // extern "C"

#pragma once
// Runs a simulator script: one command a line, JSON Lines out.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/preferences.h"

namespace pelunix::sim {

struct Options {
  uint64_t seed = 1;
  std::string lang = "en";
  int fps = 30;
  // Opens the store at every launch; null keeps one in-memory store for the whole run.
  std::function<std::unique_ptr<PreferenceStore>()> openStore;
};

// Returns the process exit status: 0, or 1 after a script error.
int runScript(const Options& options, std::istream& script, std::ostream& out);

}  // namespace pelunix::sim

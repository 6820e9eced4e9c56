// pelunix-sim: the game, headless, driven by a script.
#include <fstream>
#include <iostream>
#include <string>

#include "platform/native/sqlite_preferences.h"
#include "runner.h"

// Returns 2 for bad arguments or an unreadable script, 0 after help, and otherwise what runScript
// returns.
int main(int argc, char** argv) {
  pelunix::sim::Options options;
  std::string storePath, scriptPath;
  auto usage = [] {
    std::cerr << "usage: pelunix-sim [--store FILE] [--seed N] [--lang TAG] [--fps N] [SCRIPT]\n";
    return 2;
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves i onto the value, so that the loop does not read it again as an option; null when the
    // option comes last.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--store" || a == "--seed" || a == "--lang" || a == "--fps") {
      const char* v = value();
      if (!v) return usage();
      // stoull and stoi throw when the text does not begin with a number or the number does not
      // fit.
      try {
        if (a == "--store") storePath = v;
        if (a == "--seed") options.seed = std::stoull(v);
        if (a == "--lang") options.lang = v;
        if (a == "--fps") options.fps = std::stoi(v);
      } catch (const std::exception&) {
        return usage();
      }
      if (options.fps <= 0) return usage();
    } else if (a == "-h" || a == "--help") {
      usage();
      return 0;
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      return usage();
    } else {
      scriptPath = a;
    }
  }
  if (!storePath.empty()) {
    // The path is captured by value, and the store is built only when this function is called.
    options.openStore = [storePath] {
      return std::make_unique<pelunix::SqlitePreferenceStore>(
          storePath, [](const std::string& line) { std::cerr << line << '\n'; });
    };
  }
  std::ios::sync_with_stdio(false);
  // With no script name, or with "-", the script is read from standard input.
  if (scriptPath.empty() || scriptPath == "-") return pelunix::sim::runScript(options, std::cin, std::cout);
  std::ifstream in(scriptPath);
  if (!in) {
    std::cerr << "pelunix-sim: cannot read " << scriptPath << '\n';
    return 2;
  }
  return pelunix::sim::runScript(options, in, std::cout);
}

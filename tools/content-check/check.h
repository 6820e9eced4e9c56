#pragma once
// The content check: every list and table the game draws from is present, long enough,
// in its own language and script, free of duplicates, and in the row form its game joins.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelunix::contentcheck {

struct Problem {
  std::string file;  // path below data/
  int row = 0;       // 1-based; 0 for the whole file
  std::string what;
};

struct Stats {
  struct List {
    std::string file;
    std::string lang;
    size_t rows = 0;
    size_t bytes = 0;
  };
  std::vector<List> lists;
};

// Looks up a content file by its path below data/; none when missing.
using Source = std::function<std::optional<std::string_view>(std::string_view path)>;

struct Limits {
  size_t catalogueRows = 40;
  size_t couplesRows = 25;
  size_t presetRows = 15;
  size_t rewardRows = 5;
  size_t promptChars = 140;
};

std::vector<Problem> check(const Source& source, const Limits& limits, Stats* stats = nullptr);

// Exposed for the tests.
std::string fold(std::string_view utf8);  // trim and lower-case (Latin and Cyrillic)
size_t codePoints(std::string_view utf8);

}  // namespace pelunix::contentcheck

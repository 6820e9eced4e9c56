#pragma once
// The content check: every list and table the game draws from is present, long enough,
// in its own language and script, free of duplicates (a bottle prompt appears once among all
// of its language's lists), in the row form its game joins, and every touch dare of the hot,
// spicy and sexual lists asks the other person first (checks/consent.<lang>.txt).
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
  // Per language: the touch dares of the bottle and couples dare lists, and how many of them
  // ask the other person first.
  std::map<std::string, std::pair<size_t, size_t>> touch;
};

// Looks up a content file by its path below data/; none when missing.
using Source = std::function<std::optional<std::string_view>(std::string_view path)>;

struct Limits {
  size_t catalogueRows = 100;
  size_t couplesRows = 50;
  size_t presetRows = 15;
  size_t rewardRows = 5;
  size_t promptChars = 140;
};

std::vector<Problem> check(const Source& source, const Limits& limits, Stats* stats = nullptr);

// Exposed for the tests.
// Lower case without accents (é → e, ё → е), every run of other characters one space:
// the form in which two rows are the same row and in which touch and consent words match.
std::string foldWords(std::string_view utf8);
size_t codePoints(std::string_view utf8);

}  // namespace pelunix::contentcheck

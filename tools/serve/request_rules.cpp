#include "request_rules.h"

#include <algorithm>

namespace pelunix::serve {

bool hasControlCharacter(std::string_view path) {
  return std::any_of(path.begin(), path.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7f;
  });
}

void keepSaneRanges(httplib::Ranges& ranges) {
  if (ranges.size() <= 1) return;
  if (ranges.size() > kMaxRanges) {
    ranges.clear();
    return;
  }
  // Several parts must each name both ends ("10-20"): an open end ("500-") or a suffix
  // ("-500") could reach any other part once the file's size is known.
  httplib::Ranges sorted = ranges;
  for (const auto& [first, last] : sorted) {
    if (first < 0 || last < first) {
      ranges.clear();
      return;
    }
  }
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    if (sorted[i].first <= sorted[i - 1].second) {
      ranges.clear();
      return;
    }
  }
}

}  // namespace pelunix::serve

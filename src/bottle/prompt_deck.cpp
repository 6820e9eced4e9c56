#include "bottle/prompt_deck.h"

#include <algorithm>

namespace pelunix {

int32_t PromptDeck::draw(Random& random, const std::string& list,
                         const std::vector<int32_t>& candidates) {
  if (candidates.empty()) return -1;
  Left& left = lists_[list];
  int32_t held = -1;
  if (left.rows.empty()) {
    left.rows = candidates;
    // The prompt that ended the last round waits for the first draw of the new one, so the
    // group never sees it twice in a row; it is still drawn once in this round.
    if (left.rows.size() > 1 && std::erase(left.rows, left.last) > 0) held = left.last;
  }
  const auto i = static_cast<size_t>(random.range(0, static_cast<int32_t>(left.rows.size())));
  const int32_t row = left.rows[i];
  left.rows[i] = left.rows.back();
  left.rows.pop_back();
  if (held >= 0) left.rows.push_back(held);
  left.last = row;
  return row;
}

}  // namespace pelunix

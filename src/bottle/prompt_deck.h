#pragma once
// The non-repeating deck of a game: within one game a list's prompts come out in a shuffled
// order, none twice until the list is used up; then the list is shuffled again, and its next
// prompt is never the one just shown (a list of two or more).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/random.h"

namespace pelunix {

class PromptDeck {
 public:
  // The next of `candidates` (row numbers of the list `list`) that this game has not shown
  // since the list was last used up; -1 when there are none. The candidates of a list stay
  // the same during a game.
  int32_t draw(Random& random, const std::string& list, const std::vector<int32_t>& candidates);

 private:
  struct Left {
    std::vector<int32_t> rows;  // not yet drawn in this round
    int32_t last = -1;          // the one drawn last
  };
  std::map<std::string, Left, std::less<>> lists_;
};

}  // namespace pelunix

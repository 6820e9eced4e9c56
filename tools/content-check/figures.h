#pragma once
// The variety figures of one language, measured over its rows once every list is read.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "check.h"
#include "core/modes.h"

namespace pelunix::contentcheck {

// A row as the figures see it: where it is, its folded words, and what kind of list holds it.
struct MeasuredRow {
  enum class Group { Catalogue, Couples, Preset, Reward };
  std::string file;
  int row = 0;
  std::string folded;
  Group group = Group::Catalogue;
  bool dare = false;
  std::optional<GameMode> mode;  // the bottle mode of a catalogue list or a bottle preset
};

// A language's phrase lists from checks/: folded, matched at a word's start.
struct Phrases {
  std::vector<std::string> timed;    // anywhere in a prompt: a dare that lasts
  std::vector<std::string> confess;  // a dare's opening: only a confession or description
  std::vector<std::string> whoHere;  // a truth's opening: asks the group who among them
  std::vector<std::vector<std::string>> sexPlace;  // fragments found in this order
};

// How a language's folded rows part into words: at spaces, or not at all (Japanese, written
// without them: a phrase matches anywhere in a row, its "words" are the pairs of characters
// side by side, and a row's opening is its first three characters).
enum class Spacing { Spaced, Unspaced };

// True when PHRASE begins a word of FOLDED (its last word may be cut short); unspaced, when
// FOLDED holds it anywhere.
bool hasAtWordStart(const std::string& folded, const std::string& phrase,
                    Spacing spacing = Spacing::Spaced);
// True when FOLDED begins with PHRASE.
bool opensWith(const std::string& folded, const std::string& phrase);
// The words two rows are compared by: folded words of three letters or more outside STOP, no
// numbers, each cut to its first five letters so that most inflections meet. Unspaced: every
// pair of neighbouring characters within a run outside STOP, no numbers.
std::vector<std::string> contentWords(const std::string& folded, const std::set<std::string>& stop,
                                      Spacing spacing = Spacing::Spaced);

void measure(const std::vector<MeasuredRow>& rows, const Phrases& phrases,
             const std::set<std::string>& stop, const Limits& limits, Figures& out,
             Spacing spacing = Spacing::Spaced);

}  // namespace pelunix::contentcheck

#pragma once
// The content check: every list and table the game draws from is present, long enough,
// in its own language and script, free of duplicates (a bottle prompt appears once among all
// of its language's lists), in the row form its game joins, and every touch dare asks the
// other person first (checks/consent.<lang>.txt). It also measures each language's variety
// (near-duplicate rows, repeated openings, "who here" truths, confession-only dares, Sexy rows
// asking where someone has had sex, timed dares, reward texts repeated across pools) and
// reads the mode list's hints for the names of the adult modes and Mix; the
// limits on those, and consent outside the hot, spicy and sexual bottle lists, fail the check
// only for the languages listed in checks/strict.txt and are warnings for the others.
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
  std::string lang;      // the language a strict-only rule measured; empty for the others
  bool warning = false;  // a strict-only rule, for a language not yet in checks/strict.txt
  bool pending = false;  // a warning shown on every run: a language whose files are still to come
};

// One row a figure counts, to find it again.
struct Finding {
  std::string file;
  int row = 0;
  std::string note;  // what the row is counted for, e.g. the other row of a near pair
};

// One language's variety figures; the finding lists name the rows behind each figure.
struct Figures {
  std::vector<Finding> nearPairs;      // each pair once, at its later row
  std::optional<size_t> nearBaseline;  // checks/near-duplicates.txt
  // The list whose most repeated two-word opening takes the largest share of its rows.
  std::string openingList, opening;
  size_t openingCount = 0, openingRows = 0;
  size_t openingListsOver = 0;    // lists whose most repeated opening is over the limit
  std::vector<Finding> openings;  // the rows of that opening in every list over the limit
  // The Soft, Fun or Daring truth list with the largest share of "who here" truths.
  std::string whoHereList;
  size_t whoHereCount = 0, whoHereRows = 0;
  std::vector<Finding> whoHere;  // every "who here" truth of those lists
  std::vector<Finding> sexPlace;
  size_t dares = 0;  // every dare row of the language, the confessions' denominator
  std::vector<Finding> confessions;
  std::vector<Finding> timed;
  std::vector<Finding> rewardRepeats;
  std::vector<Finding> noConsent;  // touch dares of any list that do not ask first
  bool strict = false;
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
  std::map<std::string, Figures> figures;  // by language code
};

// Looks up a content file by its path below data/; none when missing.
using Source = std::function<std::optional<std::string_view>(std::string_view path)>;

struct Limits {
  size_t catalogueRows = 100;
  size_t couplesRows = 50;
  size_t presetRows = 15;
  size_t rewardRows = 5;
  size_t promptChars = 140;
  // Two rows are near duplicates when the content words they share are at least this share
  // of the content words either has (Jaccard): two thirds, e.g. "give a kiss on the ear" and
  // "give a kiss on the neck".
  double nearOverlap = 2.0 / 3.0;
  double openingShare = 0.25;     // a list's rows opening with the same two words, at most
  double whoHereShare = 0.5;      // a Soft, Fun or Daring truth list's "who here" rows, below
  size_t sexPlaceRows = 3;        // Sexy rows asking where someone has had sex, at most
  double confessionShare = 0.05;  // dares that are only a confession or description, at most
};

std::vector<Problem> check(const Source& source, const Limits& limits, Stats* stats = nullptr);

// Exposed for the tests.
// Lower case without accents (é → e, ё → е, ł → l, ı → i), Arabic without its marks and
// tatweel and with one alef, every run of other characters one space: the form in which two
// rows are the same row and in which touch and consent words match. Japanese keeps its runs of
// kana and kanji whole.
std::string foldWords(std::string_view utf8);
size_t codePoints(std::string_view utf8);

}  // namespace pelunix::contentcheck

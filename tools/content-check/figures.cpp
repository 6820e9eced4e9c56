/*
 * Measures one language's rows and records the result in a Figures, naming the rows behind most
 * counts so they can be found again. measure() is the entry point: it runs the near-pair, opening
 * and "who here" passes over the whole set, then handles repeated rewards, timed rows, confessions
 * and the sex-place question in one loop of its own. Matching is by bytes, so rows and phrases
 * must already be folded alike. Spacing chooses between whole words and runs of characters for
 * scripts without spaces. Results are added to the Figures without clearing it, so each language
 * needs a fresh one.
 */
#include "figures.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace pelunix::contentcheck {

namespace {

std::vector<std::string> words(const std::string& folded) {
  std::vector<std::string> out;
  std::istringstream in(folded);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The first N code points of a UTF-8 word.
std::string cut(const std::string& word, size_t n) {
  // Counts lead bytes and skips UTF-8 continuation bytes, so a character is never split. A shorter
  // word comes back whole, which lets callers test "at most n characters" by comparing sizes.
  size_t i = 0;
  for (size_t seen = 0; i < word.size() && seen < n; ++seen) {
    ++i;
    while (i < word.size() && (static_cast<unsigned char>(word[i]) & 0xC0) == 0x80) ++i;
  }
  return word.substr(0, i);
}

// Rounds down: 35 of 136 is 25.7% and shows as 25%, so a list just over a limit can print the
// limit itself.
std::string percent(size_t part, size_t whole) {
  return whole ? std::to_string(100 * part / whole) + "%" : "0%";
}

// Walks both lists in step, so each must be sorted and free of duplicates. {1,2,3} and {2,3,4}
// share 2 of 3 + 3 - 2 = 4 ids, giving 0.5. Two empty lists would divide zero by zero; nearPairs
// keeps only sets of two or more.
double jaccard(const std::vector<int>& a, const std::vector<int>& b) {
  size_t both = 0;
  for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    if (a[i] == b[j]) {
      ++both, ++i, ++j;
    } else if (a[i] < b[j]) {
      ++i;
    } else {
      ++j;
    }
  }
  return static_cast<double>(both) / static_cast<double>(a.size() + b.size() - both);
}

// Each fragment is searched for after the end of the one before, so they must come in order
// without overlapping. In spaced text a fragment has to start a word but may end inside one.
bool inOrder(const std::string& folded, const std::vector<std::string>& fragments,
             Spacing spacing) {
  const std::string gap = spacing == Spacing::Spaced ? " " : "";
  const std::string hay = gap + folded;
  size_t from = 0;
  for (const auto& f : fragments) {
    const size_t at = hay.find(gap + f, from);
    if (at == std::string::npos) return false;
    from = at + f.size() + gap.size();
  }
  // An empty fragment list would pass the loop untested, so it counts as no match.
  return !fragments.empty();
}

// The first N characters of a folded row, spaces left out.
std::string firstCharacters(const std::string& folded, size_t n) {
  std::string out;
  size_t seen = 0;
  for (size_t i = 0; i < folded.size() && seen < n;) {
    size_t len = 1;
    while (i + len < folded.size() && (static_cast<unsigned char>(folded[i + len]) & 0xC0) == 0x80)
      ++len;
    if (folded[i] != ' ') out += folded.substr(i, len), ++seen;
    i += len;
  }
  return seen == n ? out : std::string();
}

bool isPrompt(const MeasuredRow& r) {
  return r.group != MeasuredRow::Group::Reward;
}

void nearPairs(const std::vector<MeasuredRow>& rows, const std::set<std::string>& stop,
               const Limits& limits, Figures& out, Spacing spacing) {
  std::map<std::string, int> ids;
  std::vector<std::pair<const MeasuredRow*, std::vector<int>>> sets;
  for (const auto& r : rows) {
    if (!isPrompt(r)) continue;
    std::vector<int> set;
    // A new word takes the current map size as its id, and a known word returns the id it already
    // has.
    for (const auto& w : contentWords(r.folded, stop, spacing))
      set.push_back(ids.emplace(w, static_cast<int>(ids.size())).first->second);
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    // With a single content word, any two rows sharing it would score 1.0, so such rows are left
    // out.
    if (set.size() >= 2) sets.emplace_back(&r, std::move(set));
  }
  for (size_t i = 0; i < sets.size(); ++i)
    for (size_t j = 0; j < i; ++j) {
      const auto &a = sets[i].second, &b = sets[j].second;
      // Sizes bound the overlap: skip pairs that cannot reach it.
      const double small = static_cast<double>(std::min(a.size(), b.size()));
      // The small allowance keeps rounding from dropping a pair exactly at the limit, such as two
      // shared words out of three.
      const double least = limits.nearOverlap - 1e-9;  // two thirds is two thirds
      // Sets of 2 and 4 ids share at most 2 of at least 4, so 0.5 is their ceiling and the merge
      // is skipped.
      if (small / static_cast<double>(std::max(a.size(), b.size())) < least) continue;
      const double o = jaccard(a, b);
      if (o < least) continue;
      const MeasuredRow& other = *sets[j].first;
      std::ostringstream note;
      note.precision(2);
      note << "near " << other.file << ':' << other.row << " (" << o << ')';
      out.nearPairs.push_back({sets[i].first->file, sets[i].first->row, note.str()});
    }
}

void openings(const std::vector<MeasuredRow>& rows, const Limits& limits, Figures& out,
              Spacing spacing) {
  std::map<std::string, std::vector<const MeasuredRow*>> byList;
  for (const auto& r : rows)
    if (isPrompt(r)) byList[r.file].push_back(&r);
  double worst = -1;
  for (const auto& [file, list] : byList) {
    std::map<std::string, std::vector<const MeasuredRow*>> byOpening;
    for (const MeasuredRow* r : list) {
      // Without spaces, the first three characters stand in for the two words. Rows too short for
      // an opening join no group but still count in the list's size below.
      if (spacing == Spacing::Unspaced) {
        const std::string first = firstCharacters(r->folded, 3);
        if (!first.empty()) byOpening[first].push_back(r);
        continue;
      }
      auto w = words(r->folded);
      if (w.size() < 2) continue;
      byOpening[w[0] + " " + w[1]].push_back(r);
    }
    const std::vector<const MeasuredRow*>* top = nullptr;
    std::string topOpening;
    // The map is sorted and only a larger group replaces the top, so a tie goes to the opening
    // that sorts first.
    for (const auto& [opening, rs] : byOpening)
      if (!top || rs.size() > top->size()) top = &rs, topOpening = opening;
    // A two-word opening counts once it repeats.
    if (!top || top->size() < 2) continue;
    const double share = static_cast<double>(top->size()) / static_cast<double>(list.size());
    if (share > worst) {
      worst = share;
      out.openingList = file;
      out.opening = topOpening;
      out.openingCount = top->size();
      out.openingRows = list.size();
    }
    // A share equal to the limit passes: at 0.25, 3 rows of 12 are accepted and 4 are reported.
    if (share > limits.openingShare) ++out.openingListsOver;
    if (share > limits.openingShare)
      for (const MeasuredRow* r : *top)
        out.openings.push_back({r->file, r->row,
                                "opens with \"" + topOpening + "\" (" +
                                    percent(top->size(), list.size()) + " of the list)"});
  }
}

void whoHere(const std::vector<MeasuredRow>& rows, const Phrases& phrases, Figures& out) {
  std::map<std::string, std::pair<size_t, size_t>> byList;  // file -> (who here, rows)
  for (const auto& r : rows) {
    if (r.group != MeasuredRow::Group::Catalogue || r.dare || !r.mode) continue;
    if (*r.mode != GameMode::Suaves && *r.mode != GameMode::Divertido &&
        *r.mode != GameMode::Atrevido)
      continue;
    // The entry is created only after the filters, so every list here has at least one row and the
    // share below never divides by zero.
    auto& [who, all] = byList[r.file];
    ++all;
    for (const auto& p : phrases.whoHere)
      if (opensWith(r.folded, p)) {
        ++who;
        out.whoHere.push_back({r.file, r.row, "opens with \"" + p + "\""});
        break;
      }
  }
  // Starting below zero lets a list with no "who here" truth still be named, as 0 of its rows.
  double worst = -1;
  for (const auto& [file, n] : byList) {
    const double share = static_cast<double>(n.first) / static_cast<double>(n.second);
    if (share > worst) {
      worst = share;
      out.whoHereList = file;
      out.whoHereCount = n.first;
      out.whoHereRows = n.second;
    }
  }
}

}  // namespace

// The added space lets the first word match too. Only the start is bound to a word, so "second"
// also finds "seconds".
bool hasAtWordStart(const std::string& folded, const std::string& phrase, Spacing spacing) {
  if (spacing == Spacing::Unspaced) return folded.find(phrase) != std::string::npos;
  return (" " + folded).find(" " + phrase) != std::string::npos;
}

bool opensWith(const std::string& folded, const std::string& phrase) {
  return folded.rfind(phrase, 0) == 0;
}

std::vector<std::string> contentWords(const std::string& folded, const std::set<std::string>& stop,
                                      Spacing spacing) {
  std::vector<std::string> out;
  if (spacing == Spacing::Unspaced) {
    // Takes overlapping pairs of characters: a run ABC gives AB and BC. The step is one character
    // even when a pair is dropped for a digit or as a stop entry.
    for (const auto& run : words(folded))
      for (size_t i = 0;;) {
        const std::string pair = cut(run.substr(i), 2);
        if (cut(pair, 1).size() == pair.size()) break;  // one character left
        const bool number =
            std::any_of(pair.begin(), pair.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!number && !stop.count(pair)) out.push_back(pair);
        i += cut(run.substr(i), 1).size();
      }
    return out;
  }
  for (const auto& w : words(folded)) {
    // Length is counted in characters, not bytes, so a two-letter accented or Cyrillic word is
    // dropped like a Latin one.
    if (stop.count(w) || cut(w, 2).size() == w.size()) continue;  // short or a function word
    if (std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    // Five characters bring inflected forms together: "kissed" and "kisses" both become "kisse".
    // The stop list was checked against the full word.
    out.push_back(cut(w, 5));
  }
  return out;
}

void measure(const std::vector<MeasuredRow>& rows, const Phrases& phrases,
             const std::set<std::string>& stop, const Limits& limits, Figures& out,
             Spacing spacing) {
  nearPairs(rows, stop, limits, out, spacing);
  openings(rows, limits, out, spacing);
  whoHere(rows, phrases, out);
  std::map<std::string, const MeasuredRow*> rewards;
  for (const auto& r : rows) {
    if (r.group == MeasuredRow::Group::Reward) {
      // The first row with a text stays in the map, and later copies in other files point back to
      // it. A copy within that same file is not counted here.
      auto [it, fresh] = rewards.emplace(r.folded, &r);
      if (!fresh && it->second->file != r.file)
        out.rewardRepeats.push_back(
            {r.file, r.row, "repeats " + it->second->file + ":" + std::to_string(it->second->row)});
      continue;
    }
    for (const auto& p : phrases.timed)
      if (hasAtWordStart(r.folded, p, spacing)) {
        out.timed.push_back({r.file, r.row, "timed: \"" + p + "\""});
        break;
      }
    if (r.dare) {
      ++out.dares;
      for (const auto& p : phrases.confess)
        if (opensWith(r.folded, p)) {
          out.confessions.push_back({r.file, r.row, "opens with \"" + p + "\""});
          break;
        }
    }
    // A row without a mode compares unequal, so the optional needs no separate check.
    if (r.mode == GameMode::Sexuales)
      for (const auto& p : phrases.sexPlace)
        if (inOrder(r.folded, p, spacing)) {
          out.sexPlace.push_back({r.file, r.row, "asks where someone has had sex"});
          break;
        }
  }
}

}  // namespace pelunix::contentcheck

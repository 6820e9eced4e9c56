// content-check: checks the content in a data folder (by default the data/ folder of the
// source tree it was built from, else the content embedded in the game, which leaves out
// checks/). Options:
//   --stats        rows and bytes per list and language, the share of touch dares that ask
//                  first, and each language's variety figures against their limits
//   --rows         with --stats: the rows (file:line) behind every figure
//   --lang CODE    only this language in the figures, and each of its warnings row by row
// Rules a language is held to only once it is in checks/strict.txt print as warnings for the
// others and do not fail the check.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "check.h"
#include "content/embedded.h"

using namespace pelunix;

namespace {

// Row 0 stands for the file as a whole, so ("rewards/a.txt", 7) gives "rewards/a.txt:7" and
// ("rewards/a.txt", 0) gives the name alone.
std::string where(const std::string& file, int row) {
  std::string out = file;
  if (row) out.append(":").append(std::to_string(row));
  return out;
}

// Rounds half up in whole numbers by adding half the divisor first: 1 of 8 is (200 + 8) / 16 = 13,
// so 12.5 prints as "13%". A whole of 0 gives "0%" instead of a division by zero.
std::string percent(size_t part, size_t whole) {
  return whole ? std::to_string((200 * part + whole) / (2 * whole)) + "%" : "0%";
}

// An empty list prints nothing, not even its title, so the --rows output shows just the figures
// that have rows behind them.
void listRows(const char* title, const std::vector<contentcheck::Finding>& rows) {
  if (rows.empty()) return;
  std::cout << "    " << title << ":\n";
  for (const auto& f : rows)
    std::cout << "      " << where(f.file, f.row) << ": " << f.note << '\n';
}

// The counts are printed whatever `rows` says; it decides whether the findings behind them follow.
void printFigures(const std::string& code, const contentcheck::Figures& f,
                  const contentcheck::Limits& limits, bool rows) {
  std::cout << code << (f.strict ? " (strict)" : " (not yet strict)") << ":\n";
  std::cout << "  near-duplicate pairs (content-word overlap at least "
            << static_cast<int>(limits.nearOverlap * 100 + 0.5) << "%): " << f.nearPairs.size();
  // A language without a recorded baseline has no limit to show. With one, the limit is half of
  // it: a baseline of 40 gives 20.
  if (f.nearBaseline)
    std::cout << ", baseline " << *f.nearBaseline << ", limit " << *f.nearBaseline / 2;
  std::cout << '\n';
  std::cout << "  largest two-word opening: ";
  if (f.openingRows)
    std::cout << '"' << f.opening << "\" " << f.openingCount << '/' << f.openingRows << " ("
              << percent(f.openingCount, f.openingRows) << ") in " << f.openingList;
  else
    std::cout << "none repeats";
  std::cout << "; lists over the limit of "
            << percent(static_cast<size_t>(limits.openingShare * 100), 100) << ": "
            << f.openingListsOver << '\n';
  // The first number is the total for the language, while the share after it belongs to the single
  // list named at the end.
  std::cout << "  \"who here\" truths (Soft, Fun, Daring): " << f.whoHere.size() << " in all, most "
            << f.whoHereCount << "/" << f.whoHereRows << " ("
            << percent(f.whoHereCount, f.whoHereRows) << ") in " << f.whoHereList
            << ", limit below " << percent(static_cast<size_t>(limits.whoHereShare * 100), 100)
            << '\n';
  std::cout << "  Sexy rows asking where someone has had sex: " << f.sexPlace.size() << ", limit "
            << limits.sexPlaceRows << '\n';
  std::cout << "  confession-only dares: " << f.confessions.size() << "/" << f.dares << " ("
            << percent(f.confessions.size(), f.dares) << "), limit "
            << percent(static_cast<size_t>(limits.confessionShare * 100), 100) << '\n';
  std::cout << "  timed dares: " << f.timed.size() << ", limit 0\n";
  std::cout << "  rewards repeated across pools: " << f.rewardRepeats.size() << ", limit 0\n";
  std::cout << "  touch rows of any dare list or reward not asking first: " << f.noConsent.size()
            << ", limit 0\n";
  if (!rows) return;
  listRows("near-duplicate pairs", f.nearPairs);
  listRows("openings over the limit", f.openings);
  listRows("\"who here\" truths", f.whoHere);
  listRows("Sexy rows asking where someone has had sex", f.sexPlace);
  listRows("confession-only dares", f.confessions);
  listRows("timed dares", f.timed);
  listRows("rewards repeated across pools", f.rewardRepeats);
  listRows("touch rows not asking first", f.noConsent);
}

}  // namespace

// Exits with 0 when no errors were found, 1 when there were some and 2 for a bad command line.
// Warnings are printed but leave the exit code alone.
int main(int argc, char** argv) {
  bool stats = false, rows = false;
  std::string folder, onlyLang;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--stats") {
      stats = true;
    } else if (a == "--rows") {
      // Has no effect without --stats, because printFigures is reached only from the statistics
      // below.
      rows = true;
    } else if (a == "--lang" && i + 1 < argc) {
      // Takes the next argument as the code. A --lang at the very end fails the test for a
      // following argument, falls through to the branch for unknown options and ends in the usage
      // text.
      onlyLang = argv[++i];
    } else if (!a.empty() && a[0] == '-') {
      std::cerr << "usage: content-check [--stats [--rows]] [--lang CODE] [DATA_FOLDER]\n";
      return 2;
    } else {
      // When several folders are given, the last one counts.
      folder = a;
    }
  }
#ifdef PELUNIX_DATA_DIR
  // The source tree's folder is taken only when it still has checks/ in it; otherwise the embedded
  // content is read. The path is joined at compile time, so PELUNIX_DATA_DIR must be a string
  // literal.
  if (folder.empty() && std::filesystem::is_directory(PELUNIX_DATA_DIR "/checks"))
    folder = PELUNIX_DATA_DIR;
#endif
  if (folder.empty())
    std::cout << "reading the embedded content, which has no checks/: give the data folder\n";
  // Keeps the text of every file read, because the source hands out views into it. A std::map
  // never moves its elements, so earlier views stay valid as files are added; a container that
  // relocates its strings could leave them dangling. std::less<> allows a lookup by string_view
  // without building a string.
  std::map<std::string, std::string, std::less<>> disk;
  contentcheck::Source source = [&](std::string_view path) -> std::optional<std::string_view> {
    if (folder.empty()) {
      for (const auto& f : content::embeddedFiles())
        if (f.path == path) return f.bytes;
      return std::nullopt;
    }
    auto it = disk.find(path);
    if (it != disk.end()) return std::string_view(it->second);
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives nullopt
    // and is not remembered, so asking again tries the disk again.
    std::ifstream in(folder + "/" + std::string(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return std::string_view(disk.emplace(std::string(path), ss.str()).first->second);
  };
  contentcheck::Stats st;
  const contentcheck::Limits limits;
  auto problems = contentcheck::check(source, limits, &st);
  size_t errors = 0;
  std::map<std::string, size_t> warnings;  // by language
  // A problem is sorted in this order: a pending one is printed and not counted, a warning is
  // counted under its language, and whatever is left is an error that fails the run.
  for (const auto& p : problems) {
    if (p.pending) {
      std::cout << "warning: " << p.what << '\n';
      continue;
    }
    if (p.warning) {
      // Counted before the language test, so that the summary below includes the rows that are not
      // printed.
      ++warnings[p.lang];
      if (p.lang != onlyLang) continue;
      std::cout << "warning: ";
    } else {
      ++errors;
    }
    std::cout << where(p.file, p.row) << ": " << p.what << '\n';
  }
  // One line for each language whose warnings were held back above; the language given with --lang
  // has had its rows printed already.
  for (const auto& [lang, n] : warnings)
    if (lang != onlyLang)
      std::cout << lang << ": " << n << " warning(s), not failing until " << lang
                << " is in checks/strict.txt (content-check --lang " << lang << " lists them)\n";
  if (stats) {
    auto report = [&](const std::string& prefix) {
      std::vector<size_t> counts;
      // rfind with position 0 can match only at the start, which makes it a prefix test.
      for (const auto& l : st.lists)
        if (l.file.rfind(prefix, 0) == 0) counts.push_back(l.rows);
      if (counts.empty()) return;
      std::sort(counts.begin(), counts.end());
      // With an even number of files the median is the upper of the two middle values: 10, 12, 14,
      // 20 gives 14.
      std::cout << prefix << ": " << counts.size() << " files, rows min " << counts.front()
                << ", median " << counts[counts.size() / 2] << ", max " << counts.back() << '\n';
    };
    report("catalogue/");
    report("couples/");
    report("presets/");
    report("rewards/");
    // Per language: rows and bytes in all, and the shortest and longest list of each folder.
    struct Lang {
      size_t rows = 0, bytes = 0;
      std::map<std::string, std::pair<size_t, size_t>> span;  // folder -> (min, max) rows
    };
    std::map<std::string, Lang> perLang;
    for (const auto& l : st.lists) {
      Lang& lang = perLang[l.lang];
      lang.rows += l.rows;
      lang.bytes += l.bytes;
      const std::string dir = l.file.substr(0, l.file.find('/'));
      // emplace leaves an existing entry alone, so the first list of a folder sets both ends and
      // later ones widen them: 30 rows and then 12 go from (30, 30) to (12, 30).
      auto [it, fresh] = lang.span.emplace(dir, std::make_pair(l.rows, l.rows));
      it->second.first = std::min(it->second.first, l.rows);
      it->second.second = std::max(it->second.second, l.rows);
    }
    for (const auto& [code, lang] : perLang) {
      if (!onlyLang.empty() && code != onlyLang) continue;
      std::cout << code << ": " << lang.rows << " rows, " << lang.bytes << " bytes;";
      for (const auto& [dir, span] : lang.span)
        std::cout << ' ' << dir << ' ' << span.first << ".." << span.second;
      auto t = st.touch.find(code);
      // The test for more than 0 also guards the division. This share is rounded down: 2 of 3
      // prints as 66%.
      if (t != st.touch.end() && t->second.first > 0)
        std::cout << "; touch dares " << t->second.first << ", asking first " << t->second.second
                  << " (" << (100 * t->second.second / t->second.first) << "%)";
      std::cout << '\n';
    }
    // The listing of every file is left out when one language was asked for.
    if (onlyLang.empty())
      for (const auto& l : st.lists) std::cout << "  " << l.file << ' ' << l.rows << '\n';
    for (const auto& [code, fig] : st.figures)
      if (onlyLang.empty() || code == onlyLang) printFigures(code, fig, limits, rows);
  }
  // The figures printed above do not decide the result; it depends on the errors counted from what
  // check returned.
  if (errors > 0) {
    std::cout << errors << " problem(s)\n";
    return 1;
  }
  std::cout << "content ok\n";
  return 0;
}

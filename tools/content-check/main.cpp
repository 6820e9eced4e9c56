// content-check: checks the content that ships with the game (embedded from data/), or the
// files of a data folder given as argument. --stats prints rows and bytes per list and
// language, and the share of touch dares that ask the other person first.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "check.h"
#include "content/embedded.h"

using namespace pelunix;

// Gives the checker a lookup that finds a file's bytes in the embedded table or, when a folder was
// named, on disk, then prints what it reports. Problems come first, one to a line, followed on
// request by statistics gathered in the same pass. The exit status is 1 when at least one problem
// was found and 0 otherwise, so a script can act on it.
int main(int argc, char** argv) {
  bool stats = false;
  std::string folder;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--stats") {
      stats = true;
    } else {
      folder = a;
    }
  }
  // Owns the bytes of files read from disk, since the lookup hands out views. Map nodes never
  // move, so earlier views stay valid as more files are added. It must outlive the call to check.
  std::map<std::string, std::string, std::less<>> disk;
  contentcheck::Source source = [&](std::string_view path) -> std::optional<std::string_view> {
    if (folder.empty()) {
      for (const auto& f : content::embeddedFiles())
        if (f.path == path) return f.bytes;
      return std::nullopt;
    }
    auto it = disk.find(path);
    if (it != disk.end()) return std::string_view(it->second);
    std::ifstream in(folder + "/" + std::string(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return std::string_view(disk.emplace(std::string(path), ss.str()).first->second);
  };
  contentcheck::Stats st;
  auto problems = contentcheck::check(source, {}, &st);
  // Row 0 stands for the whole file, so the row number is left out then.
  for (const auto& p : problems)
    std::cout << p.file << (p.row ? ":" + std::to_string(p.row) : std::string()) << ": " << p.what
              << '\n';
  if (stats) {
    auto report = [&](const std::string& prefix) {
      std::vector<size_t> rows;
      for (const auto& l : st.lists)
        if (l.file.rfind(prefix, 0) == 0) rows.push_back(l.rows);
      if (rows.empty()) return;
      std::sort(rows.begin(), rows.end());
      // With an even count the median is the upper of the two middle values: 10, 20, 30, 40 gives
      // index 2, so 30.
      std::cout << prefix << ": " << rows.size() << " files, rows min " << rows.front()
                << ", median " << rows[rows.size() / 2] << ", max " << rows.back() << '\n';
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
      const std::string folder = l.file.substr(0, l.file.find('/'));
      // The first list of a folder sets both ends of the span. Starting from zero would pin the
      // minimum at 0.
      auto [it, fresh] = lang.span.emplace(folder, std::make_pair(l.rows, l.rows));
      it->second.first = std::min(it->second.first, l.rows);
      it->second.second = std::max(it->second.second, l.rows);
    }
    for (const auto& [code, lang] : perLang) {
      std::cout << code << ": " << lang.rows << " rows, " << lang.bytes << " bytes;";
      for (const auto& [folder, span] : lang.span)
        std::cout << ' ' << folder << ' ' << span.first << ".." << span.second;
      auto t = st.touch.find(code);
      // A language without touch dares is skipped, which also avoids dividing by zero. The
      // percentage is cut, not rounded: 2 of 3 prints 66.
      if (t != st.touch.end() && t->second.first > 0)
        std::cout << "; touch dares " << t->second.first << ", asking first " << t->second.second
                  << " (" << (100 * t->second.second / t->second.first) << "%)";
      std::cout << '\n';
    }
    for (const auto& l : st.lists) std::cout << "  " << l.file << ' ' << l.rows << '\n';
  }
  if (!problems.empty()) {
    std::cout << problems.size() << " problem(s)\n";
    return 1;
  }
  std::cout << "content ok\n";
  return 0;
}

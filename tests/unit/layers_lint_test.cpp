// The game's folders stand on floors, and a file includes only from its own folder or from a
// lower floor: the engine and the links at the bottom knowing nothing of the game, the store's
// keys, the game's words and the row grid above them, then the content and the services, then the
// menu and the editors, then the two games, and the screen layouts on top, which place everything.
// README.md draws the same floors in its map. A new folder under src/ must take a floor here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace pelunix {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = PELUNIX_SOURCE_DIR;

const std::map<std::string, int>& floors() {
  static const std::map<std::string, int> table = {
      {"platform", 0}, {"config", 0},                                  //
      {"core", 1},     {"grid", 1},                                    //
      {"content", 2},  {"rewards", 2}, {"sound", 2}, {"services", 2},  //
      {"lists", 3},    {"presets", 3}, {"menu", 3},                    //
      {"bottle", 4},   {"couples", 4},                                 //
      {"screens", 5},
  };
  return table;
}

// The folders under src/ a file's quoted includes name ("bottle/rounds.h" names bottle), with
// the line of each.
std::vector<std::pair<int, std::string>> includedFolders(const fs::path& file) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"/]+)/)");
  std::ifstream in(file);
  std::vector<std::pair<int, std::string>> out;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    std::smatch m;
    if (std::regex_search(line, m, kInclude)) out.emplace_back(n, m[1].str());
  }
  return out;
}

// The folder of a file under src/ (its first path part), or "" for a file at the top.
std::string folderOf(const fs::path& rel) {
  auto it = rel.begin();
  return std::next(it) == rel.end() ? "" : it->string();
}

TEST(Layers, EveryFolderUnderSrcHasAFloor) {
  for (const auto& e : fs::directory_iterator(kRoot / "src")) {
    if (!e.is_directory()) continue;
    EXPECT_TRUE(floors().count(e.path().filename().string()))
        << "src/" << e.path().filename().string()
        << " has no floor: give it one in layers_lint_test.cpp and README.md";
  }
}

TEST(Layers, FilesIncludeOnlyTheirOwnFolderOrALowerFloor) {
  for (const auto& e : fs::recursive_directory_iterator(kRoot / "src")) {
    if (!e.is_regular_file()) continue;
    const std::string ext = e.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const fs::path rel = fs::relative(e.path(), kRoot / "src");
    const std::string from = folderOf(rel);
    const auto fromFloor = floors().find(from);
    if (fromFloor == floors().end()) continue;  // the test above names it
    for (const auto& [line, to] : includedFolders(e.path())) {
      if (to == from) continue;
      const auto toFloor = floors().find(to);
      if (toFloor == floors().end()) continue;  // not a folder of src/ (a library's own path)
      EXPECT_LT(toFloor->second, fromFloor->second)
          << "src/" << rel.string() << ":" << line << " includes " << to << "/ (floor "
          << toFloor->second << ") from " << from << "/ (floor " << fromFloor->second << ")";
    }
  }
}

// The rule itself: a planted upward and a planted sideways include are caught.
TEST(Layers, TheRuleCatchesAnUpwardAndASidewaysInclude) {
  const fs::path dir = fs::temp_directory_path() / "pelunix-layers-lint";
  fs::create_directories(dir);
  const fs::path file = dir / "planted.cpp";
  {
    std::ofstream out(file);
    out << "#include \"core/keys.h\"\n#include <vector>\n  #include \"screens/screens.h\"\n"
           "#include \"couples/couples_game.h\"\n";
  }
  const auto found = includedFolders(file);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[1], (std::pair<int, std::string>{3, "screens"}));
  const int bottle = floors().at("bottle");
  EXPECT_GE(floors().at(found[1].second), bottle);  // upward from bottle/
  EXPECT_GE(floors().at(found[2].second), bottle);  // sideways from bottle/
  EXPECT_LT(floors().at(found[0].second), bottle);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace pelunix

// Every component the game defines is placed by a screen's layout, or README.md says in its
// section "Components no screen places" why it is kept. A component nobody places and
// nobody explains is dead code that still looks alive to whoever reads it. And every field by
// which a component points at the screen is named in its `fields`, so that scripts reach the
// object as `Component.field` and a copied row points it at the copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "core/modes.h"
#include "platform/engine.h"
#include "screens/screens.h"

namespace pelunix {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = PELUNIX_SOURCE_DIR;
constexpr const char* kSection = "## Components no screen places";

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every class under src/ that derives Behaviour<...>, by the type name it answers to (the one
// scripts and handlers use: `AñadirHyM` for class AnadirHyM), with the file that holds it.
std::map<std::string, std::string> componentsInSources() {
  // Identifiers may be UTF-8, so a name is whatever a declaration does not stop at.
  static const std::regex kClass(
      R"((class|struct)\s+([^\s:;{]+)\s*(final\s*)?:[^{;]*\bBehaviour<)");
  static const std::regex kTypeName(
      R"(typeName\(\)\s*const\s*override\s*\{\s*return\s*\"([^\"]+)\")");
  std::map<std::string, std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(kRoot / "src")) {
    if (!e.is_regular_file() || e.path().extension() != ".h") continue;
    const std::string text = readFile(e.path());
    const std::string file = fs::relative(e.path(), kRoot).string();
    std::vector<std::pair<size_t, std::string>> classes;
    for (std::sregex_iterator it(text.begin(), text.end(), kClass), end; it != end; ++it)
      classes.emplace_back(static_cast<size_t>(it->position()), (*it)[2].str());
    for (size_t i = 0; i < classes.size(); ++i) {
      // Its type name is the one it returns before the next class begins.
      const size_t from = classes[i].first;
      const size_t to = i + 1 < classes.size() ? classes[i + 1].first : text.size();
      std::smatch m;
      const std::string body = text.substr(from, to - from);
      if (std::regex_search(body, m, kTypeName)) {
        found[m[1].str()] = file;
      } else {
        ADD_FAILURE() << file << ": cannot tell the type name of class " << classes[i].second;
      }
    }
  }
  return found;
}

// The type names of every component that the four screens' layouts place, templates included.
std::set<std::string> placedByLayouts() {
  MemoryPreferenceStore store;
  Device device;
  Engine engine(store, device, 1);
  registerScreens(engine);
  std::set<std::string> placed;
  for (const ScreenId screen : kScreens) {
    engine.launch(screenIndex(screen));
    for (const Component* c : engine.scene()->components()) placed.emplace(c->typeName());
  }
  return placed;
}

// The README's list: "- `Name`: why it is kept" under its own heading, up to the next one.
// A name with nothing after it is not explained.
std::map<std::string, std::string> listedInReadme() {
  const std::string text = readFile(kRoot / "README.md");
  std::map<std::string, std::string> listed;
  const size_t at = text.find(std::string("\n") + kSection + "\n");
  if (at == std::string::npos) return listed;
  std::istringstream lines(text.substr(at + 1));
  static const std::regex kEntry(R"(^- `([^`]+)`\s*(:\s*(.*))?$)");
  std::string line;
  std::getline(lines, line);  // the heading
  while (std::getline(lines, line) && line.rfind("## ", 0) != 0 && line.rfind("# ", 0) != 0) {
    std::smatch m;
    if (std::regex_match(line, m, kEntry)) listed[m[1].str()] = m[3].str();
  }
  return listed;
}

TEST(Components, EachIsPlacedByAScreenOrListedInTheReadmeWithTheReason) {
  const auto components = componentsInSources();
  ASSERT_FALSE(components.empty()) << "no component found under " << (kRoot / "src");
  const auto placed = placedByLayouts();
  const auto listed = listedInReadme();

  std::vector<std::string> unexplained, listedButPlaced, listedButUnknown, placedButUnfound;
  for (const auto& [name, file] : components) {
    const bool isPlaced = placed.count(name) > 0;
    auto entry = listed.find(name);
    if (!isPlaced && (entry == listed.end() || entry->second.empty()))
      unexplained.push_back(name + " (" + file + ")");
    if (isPlaced && entry != listed.end()) listedButPlaced.push_back(name);
  }
  for (const auto& [name, why] : listed)
    if (!components.count(name)) listedButUnknown.push_back(name);
  // The scan must see every component the layouts place, or it could miss unplaced ones.
  for (const auto& name : placed)
    if (!components.count(name)) placedButUnfound.push_back(name);

  EXPECT_EQ(unexplained, std::vector<std::string>{})
      << "no screen places these; place them, or give the reason in README.md under \"" << kSection
      << "\"";
  EXPECT_EQ(listedButPlaced, std::vector<std::string>{})
      << "README.md lists these as unplaced, but a screen places them now";
  EXPECT_EQ(listedButUnknown, std::vector<std::string>{})
      << "README.md lists these, but no class under src/ answers to the name";
  EXPECT_EQ(placedButUnfound, std::vector<std::string>{})
      << "the layouts place these, but the scan of src/ does not find their classes";
}

// The public fields of each component class that point at the screen (an object, a part, a
// component, or lists of these), as "file: Class.field", and whether `fields` names them (in
// the header or in the source file of the same name).
struct ReferenceFields {
  std::vector<std::string> declared, undeclared;
};
ReferenceFields referenceFieldsInSources() {
  static const std::regex kClass(R"(^(class|struct)\s+(\w+)\s*(final\s*)?:[^{;]*\bBehaviour<)");
  static const std::regex kAccess(R"(^\s*(public|private|protected)\s*:)");
  static const std::regex kPointerField(
      R"(^\s*((std::(vector|array)<.*\*.*>)|([\w:]+\*))\s+(\w+)\s*(\{\})?\s*(=\s*nullptr)?\s*;)");
  static const std::set<std::string> kNotTheScreen = {"Engine*", "Scene*"};
  ReferenceFields out;
  for (const auto& e : fs::recursive_directory_iterator(kRoot / "src")) {
    if (!e.is_regular_file() || e.path().extension() != ".h") continue;
    fs::path source = e.path();
    source.replace_extension(".cpp");
    const std::string header = readFile(e.path());
    const std::string both = header + (fs::exists(source) ? readFile(source) : "");
    const std::string file = fs::relative(e.path(), kRoot).string();
    std::istringstream lines(header);
    std::string line, cls;
    int depth = 0, classDepth = 0;
    bool isPublic = false;
    while (std::getline(lines, line)) {
      const std::string code = line.substr(0, line.find("//"));
      std::smatch m;
      if (cls.empty() && std::regex_search(code, m, kClass)) {
        cls = m[2].str();
        classDepth = depth;
        isPublic = m[1].str() == "struct";
      } else if (!cls.empty() && depth == classDepth + 1 && std::regex_search(code, m, kAccess)) {
        isPublic = m[1].str() == "public";
      } else if (!cls.empty() && depth == classDepth + 1 && isPublic &&
                 std::regex_search(code, m, kPointerField) && !kNotTheScreen.count(m[1].str())) {
        const std::string field = m[5].str();
        const std::string name = file + ": " + cls + "." + field;
        const bool found =
            both.find("v.add(\"" + field + "\", " + field + ")") != std::string::npos;
        (found ? out.declared : out.undeclared).push_back(name);
      }
      for (char c : code) depth += c == '{' ? 1 : c == '}' ? -1 : 0;
      if (depth == classDepth && code.find('}') != std::string::npos) cls.clear();
    }
  }
  return out;
}

TEST(Components, EveryFieldPointingAtTheScreenIsNamedInItsFields) {
  const auto fields = referenceFieldsInSources();
  // The scan finds the fields it must: the rules' close button and the seats' lists.
  for (const char* known : {"src/menu/panel_timers.h: delayActive.delayObj",
                            "src/bottle/bottle_controller.h: ObjGiro.target"})
    EXPECT_NE(std::find(fields.declared.begin(), fields.declared.end(), known),
              fields.declared.end())
        << known;
  EXPECT_EQ(fields.undeclared, std::vector<std::string>{})
      << "add these to the component's fields(), as v.add(\"field\", field)";
}

}  // namespace
}  // namespace pelunix

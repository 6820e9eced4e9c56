// The table of object parts against the page that applies what the feed sends: every field
// key is sent once per object, and the page has something that reads each one (a live field
// its applier under the same key, one sent at creation its reading in create()), so a field
// added to the table cannot reach the page unseen.
#include "platform/object_parts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace pelunix {
namespace {

std::string viewSource() {
  std::ifstream in(std::string(PELUNIX_SOURCE_DIR) + "/web/js/view.js", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The keys of the page's APPLY table: its methods, from "const APPLY = {" to the closing "};".
std::set<std::string> appliers(const std::string& js) {
  std::set<std::string> keys;
  const size_t from = js.find("const APPLY = {");
  const size_t to = js.find("\n};", from);
  if (from == std::string::npos || to == std::string::npos) return keys;
  const std::string table = js.substr(from, to - from);
  static const std::regex kMethod(R"(\n  ([A-Za-z_]\w*)\()");
  for (std::sregex_iterator it(table.begin(), table.end(), kMethod), end; it != end; ++it)
    keys.insert((*it)[1].str());
  return keys;
}

TEST(ObjectParts, EveryFieldKeyIsUniqueAndThePageReadsIt) {
  const std::string js = viewSource();
  ASSERT_FALSE(js.empty());
  const auto applied = appliers(js);
  ASSERT_TRUE(applied.count("active")) << "no APPLY table found in web/js/view.js";

  std::set<std::string> seen{"id", "parent", "index", "name", "tag", "style", "parts", "active"};
  std::vector<std::string> repeated, unapplied, unread;
  auto check = [&](const auto& f) {
    const std::string key(f.key);
    if (!seen.insert(key).second) repeated.push_back(key);
    const bool live = f.sent == parts::Sent::Live || f.sent == parts::Sent::LiveWhenSet;
    if (live && !applied.count(key)) unapplied.push_back(key);
    if (!live && js.find("c." + key) == std::string::npos) unread.push_back(key);
  };
  parts::forEachField(parts::kTransform, check);
  parts::forEachPart([&](const auto& p) { parts::forEachField(p.fields, check); });
  EXPECT_EQ(repeated, std::vector<std::string>{}) << "keys sent twice in one entry";
  EXPECT_EQ(unapplied, std::vector<std::string>{}) << "live fields without an applier in APPLY";
  EXPECT_EQ(unread, std::vector<std::string>{}) << "fields sent at creation that create() ignores";
}

}  // namespace
}  // namespace pelunix

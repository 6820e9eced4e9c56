#include "content/ui_texts.h"

#include <map>

#include "content/catalogue.h"
#include "content/embedded.h"

namespace pelunix::content {

namespace {
using Table = std::map<std::string, std::string, std::less<>>;

const std::array<Table, 8>& tables() {
  static const std::array<Table, 8> all = [] {
    std::array<Table, 8> t;
    for (Language l : kLanguages) {
      const std::string path = "texts/" + std::string(languageCode(l)) + ".txt";
      for (const auto& f : embeddedFiles()) {
        if (f.path != path) continue;
        for (const std::string& line : splitRows(f.bytes)) {
          const size_t eq = line.find('=');
          if (eq == std::string_view::npos) continue;
          t[static_cast<size_t>(l)].emplace(line.substr(0, eq), line.substr(eq + 1));
        }
      }
    }
    return t;
  }();
  return all;
}
}  // namespace

std::string_view uiText(std::string_view key, Language l) {
  const auto& t = tables()[static_cast<size_t>(l)];
  if (auto it = t.find(key); it != t.end()) return it->second;
  const auto& en = tables()[static_cast<size_t>(Language::English)];
  if (auto it = en.find(key); it != en.end()) return it->second;
  return key;
}

std::array<std::string, 8> uiTexts(std::string_view key) {
  std::array<std::string, 8> out;
  for (Language l : kLanguages) out[static_cast<size_t>(l)] = std::string(uiText(key, l));
  return out;
}

}  // namespace pelunix::content

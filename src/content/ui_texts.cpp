/*
 * Finds the interface's words by key and language. Each language's file is read into a map on
 * first use, and the lookups go through that map: ownUiText reports a missing key, while uiText
 * tries English next and then gives the key back. The composed round texts build on both.
 */
#include "content/ui_texts.h"

#include <map>
#include <mutex>
#include <optional>

#include "content/catalogue.h"
#include "content/embedded.h"
#include "core/text_template.h"

namespace pelunix::content {

namespace {
using Table = std::map<std::string, std::string, std::less<>>;

// A language's table, read once its file is there (the web app fetches all but English).
const Table* table(Language l) {
  static std::array<std::optional<Table>, kLanguageCount> all;
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  auto& t = all[static_cast<size_t>(l)];
  // Filled only after the file is found, so a language whose file is missing is tried again at the
  // next call. Once filled, a table no longer changes, which lets callers read it after the lock
  // is released.
  if (!t) {
    const auto bytes = findFile("texts/" + std::string(languageCode(l)) + ".txt");
    if (!bytes) return nullptr;
    t.emplace();
    for (const std::string& line : splitRows(*bytes)) {
      // The first '=' splits the line, so "a=b=c" gives key "a" and text "b=c". For a repeated
      // key, emplace keeps the first text.
      const size_t eq = line.find('=');
      if (eq == std::string_view::npos) continue;
      t->emplace(line.substr(0, eq), line.substr(eq + 1));
    }
  }
  return &*t;
}
}  // namespace

std::optional<std::string_view> ownUiText(std::string_view key, Language l) {
  const Table* t = table(l);
  if (!t) return std::nullopt;
  if (auto it = t->find(key); it != t->end()) return std::string_view(it->second);
  return std::nullopt;
}

std::string_view uiText(std::string_view key, Language l) {
  for (Language from : {l, Language::English})
    if (auto text = ownUiText(key, from)) return *text;
  // This view is the caller's own `key`, valid only as long as the caller's characters are.
  return key;
}

std::string_view uiText(std::string_view key, Device& device) {
  return uiText(key, currentLanguage(device).value_or(Language::English));
}

std::array<std::string, kLanguageCount> uiTexts(std::string_view key) {
  std::array<std::string, kLanguageCount> out;
  for (Language l : kLanguages) out[static_cast<size_t>(l)] = std::string(uiText(key, l));
  return out;
}

std::string roundLabel(Language l, std::string_view n) {
  // Asks ownUiText because uiText never reports a missing key, and the fallback below would not be
  // reached.
  if (auto own = ownUiText("bottle.roundLabel", l)) return fillTemplate(*own, {{"{n}", n}}, l);
  return std::string(uiText("bottle.round", l)) + " " + std::string(n);
}

std::string extraRoundsText(Language l, int rounds) {
  const std::string n = std::to_string(rounds);
  if (auto own = ownUiText("bottle.extraRounds", l)) return fillTemplate(*own, {{"{n}", n}}, l);
  return "+" + n + " " + std::string(uiText("bottle.round", l)) + " ";
}

}  // namespace pelunix::content

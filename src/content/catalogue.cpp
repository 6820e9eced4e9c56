/*
 * Joins a prompt kind, a language and a mode or couples variant into a file name and hands out
 * that file's rows. Both games' lists go through embeddedRows, which parses a file on first use
 * and keeps its rows in one cache. The pointers handed out stay valid because the cache drops
 * nothing. Null means that the mode has no list or that the file is not there.
 */
#include "content/catalogue.h"

#include <map>
#include <memory>
#include <mutex>

#include "content/embedded.h"

namespace pelunix::content {

Rows splitRows(std::string_view bytes) {
  Rows rows;
  while (!bytes.empty()) {
    // With no newline left, `nl` is npos and substr takes the whole rest as the last row.
    // "a\n\nb\n" gives "a", "" and "b": the final newline leaves nothing for another pass.
    const size_t nl = bytes.find('\n');
    std::string_view line = bytes.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    rows.emplace_back(line);
    if (nl == std::string_view::npos) break;
    bytes.remove_prefix(nl + 1);
  }
  return rows;
}

namespace {

std::string_view languagePart(PromptKind kind, Language l) {
  switch (l) {
    case Language::Spanish:
      return "";
    case Language::English:
      return "Ingle";
    case Language::Portuguese:
      return "Portugues";
    case Language::French:
      return "Frances";
    // The Italian dares and truths are spelled differently.
    case Language::Italian:
      return kind == PromptKind::Dare ? "Italioano" : "Italiano";
    case Language::Indonesian:
      return "Indone";
    case Language::Russian:
      return "Ruso";
    case Language::German:
      return "Aleman";
    case Language::Turkish:
      return "Turco";
    case Language::Polish:
      return "Polaco";
    case Language::Japanese:
      return "Japones";
    case Language::Arabic:
      return "Arabe";
  }
  return "";
}

std::string_view modePart(GameMode m) {
  switch (m) {
    case GameMode::Atrevido:
      return "A";
    case GameMode::Divertido:
      return "D";
    case GameMode::Caliente:
      return "C";
    case GameMode::Sexuales:
      return "S";
    case GameMode::Suaves:
      return "Suave";
    case GameMode::Picantes:
      return "Picantes";
    case GameMode::Locos:
      return "Locos";
    case GameMode::Anadir:
    case GameMode::Mix:
      return "";
  }
  return "";
}

std::string_view kindPart(PromptKind k) {
  return k == PromptKind::Dare ? "retos" : "verdades";
}

}  // namespace

const Rows* embeddedRows(std::string_view path) {
  static std::map<std::string, std::unique_ptr<Rows>, std::less<>> cache;
  static std::mutex lock;
  // Held from the search to the insert, so that two threads cannot parse the same file twice or
  // change the map during a search.
  std::lock_guard<std::mutex> guard(lock);
  if (auto it = cache.find(path); it != cache.end()) return it->second.get();
  // A file not there yet (a language the web app has not fetched) is looked for again later.
  const auto bytes = findFile(path);
  if (!bytes) return nullptr;
  auto rows = std::make_unique<Rows>(splitRows(*bytes));
  // Taken before the move, which leaves `rows` null.
  const Rows* out = rows.get();
  cache.emplace(std::string(path), std::move(rows));
  return out;
}

std::string catalogueListName(PromptKind kind, GameMode mode, Language lang) {
  const std::string_view m = modePart(mode);
  // Tested before joining: Anadir in English would otherwise give "retosIngle", a name with no
  // mode in it.
  if (m.empty()) return {};
  // Two lists leave the pattern.
  if (kind == PromptKind::Dare && mode == GameMode::Picantes && lang == Language::Spanish)
    return "retosPicates";
  if (kind == PromptKind::Dare && mode == GameMode::Locos && lang == Language::English)
    return "retosIngleLocs";
  std::string name(kindPart(kind));
  name += languagePart(kind, lang);
  name += m;
  return name;
}

const Rows* catalogueList(std::string_view listName) {
  return embeddedRows("catalogue/" + std::string(listName) + ".txt");
}

const Rows* catalogueList(PromptKind kind, GameMode mode, Language lang) {
  const std::string name = catalogueListName(kind, mode, lang);
  return name.empty() ? nullptr : catalogueList(name);
}

std::string couplesTableName(PromptKind kind, CouplesMode variant, Language lang) {
  std::string name(kindPart(kind));
  name += languagePart(kind, lang);
  name += variant == CouplesMode::Atrevidos ? "S" : "D";
  return name;
}

// A couples table can share a bottle list's name: "retosD" is Normales here and Divertido there.
// The folder keeps their files and cache entries apart.
const Rows* couplesTable(PromptKind kind, CouplesMode variant, Language lang) {
  return embeddedRows("couples/" + couplesTableName(kind, variant, lang) + ".txt");
}

// An empty row gives its share of the draw to the last filled row before it: with "a", "", "b", k
// = 1 or 2 gives "a" and k = 3 gives "b". A k past the end is cut to the row count. The view
// points into `rows`, which must outlive it.
std::optional<std::string_view> lastFilledRow(const Rows& rows, int k) {
  std::optional<std::string_view> out;
  const int n = std::min<int>(k, static_cast<int>(rows.size()));
  for (int i = 0; i < n; ++i)
    if (!rows[static_cast<size_t>(i)].empty()) out = rows[static_cast<size_t>(i)];
  return out;
}

}  // namespace pelunix::content

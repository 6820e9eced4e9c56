/*
 * Finds the default truths and dares in embedded files and settles, for one numbered key at a
 * time, whether the default or the stored text counts. bottlePresets and couplePresets build a
 * path that fromFile reads into a fixed array. An empty string means "nothing stored" throughout.
 */
#include "presets/preset_texts.h"

#include "core/keys.h"

namespace pelunix {

namespace {
std::string_view kindPart(content::PromptKind k) {
  return k == content::PromptKind::Dare ? "retos" : "verdades";
}

Presets fromFile(const std::string& path) {
  Presets out;
  // Without the file all fifteen texts stay empty; a shorter file fills only the first ones, and
  // rows past the fifteenth are ignored.
  if (const content::Rows* rows = content::embeddedRows(path))
    for (size_t i = 0; i < out.size() && i < rows->size(); ++i) out[i] = (*rows)[i];
  return out;
}
}  // namespace

bool hasBottlePresets(GameMode mode) {
  return mode == GameMode::Atrevido || mode == GameMode::Divertido || mode == GameMode::Sexuales;
}

Presets bottlePresets(content::PromptKind kind, GameMode mode, std::optional<Language> lang) {
  if (!lang || !hasPresets(*lang) || !hasBottlePresets(mode)) return {};
  // The last branch relies on the guard above: a mode added to hasBottlePresets needs its own
  // branch here, or it would read the "Sexuales" files.
  const char* name = mode == GameMode::Atrevido    ? "Atrevido"
                     : mode == GameMode::Divertido ? "Divertido"
                                                   : "Sexuales";
  // With the language code "en", the dares of Atrevido come from
  // "presets/bottle/Atrevido.en.retos.txt".
  return fromFile("presets/bottle/" + std::string(name) + "." + std::string(languageCode(*lang)) +
                  "." + std::string(kindPart(kind)) + ".txt");
}

Presets couplePresets(content::PromptKind kind, CouplesMode variant, std::optional<Language> lang) {
  if (!lang || !hasPresets(*lang)) return {};
  const char* name = variant == CouplesMode::Atrevidos ? "Atrevidos" : "Normales";
  return fromFile("presets/couples/" + std::string(name) + "." + std::string(languageCode(*lang)) +
                  "." + std::string(kindPart(kind)) + ".txt");
}

std::string shownPreset(const PreferenceStore& prefs, std::string_view prefix, int i,
                        const std::string& fallback) {
  std::string stored = prefs.getString(keys::numbered(prefix, i));
  return stored.empty() ? fallback : stored;
}

void savePreset(PreferenceStore& prefs, std::string_view prefix, int i, const std::string& typed,
                const std::string& fallback) {
  const std::string key = keys::numbered(prefix, i);
  // An emptied input does not erase a preset: "" typed over a stored "A" leaves "A".
  if (!typed.empty()) {
    prefs.setString(key, typed);
  } else if (prefs.getString(key).empty() && !fallback.empty()) {
    prefs.setString(key, fallback);
  }
}

}  // namespace pelunix

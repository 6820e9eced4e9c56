#pragma once
// The game's twelve languages and the rule that picks one: the device's system language, by
// its language part ("pt-BR" is Portuguese, "zh-CN" is none), asked afresh at every text choice.
// A new language is appended here (its value, its code in language.cpp) and the compiler and
// the tests then name every table that still lacks it (docs/ARCHITECTURE.md, "A language").
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pelunix {

class Device;

enum class Language {
  Spanish,
  English,
  Portuguese,
  French,
  Italian,
  Indonesian,
  Russian,
  German,
  Turkish,
  Polish,
  Japanese,
  Arabic
};

inline constexpr size_t kLanguageCount = 12;
inline constexpr std::array<Language, kLanguageCount> kLanguages = {
    Language::Spanish, Language::English,    Language::Portuguese, Language::French,
    Language::Italian, Language::Indonesian, Language::Russian,    Language::German,
    Language::Turkish, Language::Polish,     Language::Japanese,   Language::Arabic};
static_assert(static_cast<size_t>(Language::Arabic) + 1 == kLanguageCount);

// The language's own name, as the language panel shows it in every language: "Español",
// "English", "Português", "Français", "Italiano", "Bahasa Indonesia", "Русский", "Deutsch",
// "Türkçe", "Polski", "日本語", "العربية".
std::string_view languageName(Language l);
// ISO 639-1 code: "es", "en", "pt", "fr", "it", "id", "ru", "de", "tr", "pl", "ja", "ar".
std::string_view languageCode(Language l);
// A BCP 47 tag (or a POSIX locale such as "pt_BR.UTF-8") to one of the twelve, if any.
std::optional<Language> languageFromTag(std::string_view tag);
// A language added after the first eight. The eight keep some composed texts as the game has
// always made them (the couples frames, the reminder); an added language gives those in its
// interface texts (couples.truthFrame, couples.dareFrame, reminder.title, reminder.message).
inline bool isAddedLanguage(Language l) {
  return static_cast<size_t>(l) >= static_cast<size_t>(Language::Turkish);
}
// Whether the language is written right to left (Arabic).
inline bool isRightToLeft(Language l) {
  return l == Language::Arabic;
}
// Whether the language has the fixed-slot editors' ready-made prompts (data/presets/);
// those without show empty slots.
bool hasPresets(Language l);
// The current language of the device.
std::optional<Language> currentLanguage(Device& device);

// One text per language, in the order of the Language values.
struct Localized {
  std::array<std::string_view, kLanguageCount> texts;
  std::string_view in(Language l) const { return texts[static_cast<size_t>(l)]; }
};

}  // namespace pelunix

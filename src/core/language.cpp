/*
 * Ties each language to its code and its own name, and reads a device's language tag back into a
 * language. languageFromTag searches the same codes that languageCode gives out, so one table
 * serves both directions.
 */
#include "core/language.h"

#include <cctype>

#include "platform/device.h"

namespace pelunix {

std::string_view languageCode(Language l) {
  static constexpr std::array<std::string_view, kLanguageCount> codes = {
      "es", "en", "pt", "fr", "it", "id", "ru", "de", "tr", "pl", "ja", "ar"};
  // The value is the index, so the codes must keep the order of the enum.
  return codes[static_cast<size_t>(l)];
}

std::string_view languageName(Language l) {
  static constexpr std::array<std::string_view, kLanguageCount> names = {
      "Español", "English", "Português", "Français", "Italiano", "Bahasa Indonesia",
      "Русский", "Deutsch", "Türkçe",    "Polski",   "日本語",   "العربية"};
  return names[static_cast<size_t>(l)];
}

std::optional<Language> languageFromTag(std::string_view tag) {
  // The language part ends at the first '-', '_', '.' or '@'.
  std::string part;
  for (char c : tag) {
    if (c == '-' || c == '_' || c == '.' || c == '@') break;
    // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte can be.
    part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (part == "in") part = "id";  // the old code for Indonesian, still sent by some devices
  // The whole part must match: "pt_BR.UTF-8" was cut to "pt" and is found, while "por" is none.
  for (Language l : kLanguages)
    if (languageCode(l) == part) return l;
  return std::nullopt;
}

bool hasPresets(Language l) {
  // With no default case, the compiler can warn when a new language is not placed in either group.
  switch (l) {
    case Language::Spanish:
    case Language::English:
    case Language::Portuguese:
    case Language::French:
    case Language::Italian:
    case Language::German:
      return true;
    case Language::Indonesian:
    case Language::Russian:
    case Language::Turkish:
    case Language::Polish:
    case Language::Japanese:
    case Language::Arabic:
      return false;
  }
  return false;
}

std::optional<Language> currentLanguage(Device& device) {
  return languageFromTag(device.systemLanguage());
}

}  // namespace pelunix

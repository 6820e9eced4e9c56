#pragma once
// The eight languages and the rule that picks one: the device's system language, by its
// language part ("pt-BR" is Portuguese, "zh-CN" is none), asked afresh at every text choice.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pelunix {

class Device;

enum class Language { Spanish, English, Portuguese, French, Italian, Indonesian, Russian, German };

inline constexpr std::array<Language, 8> kLanguages = {
    Language::Spanish, Language::English,    Language::Portuguese, Language::French,
    Language::Italian, Language::Indonesian, Language::Russian,    Language::German};

// ISO 639-1 code: "es", "en", "pt", "fr", "it", "id", "ru", "de".
std::string_view languageCode(Language l);
// A BCP 47 tag (or a POSIX locale such as "pt_BR.UTF-8") to one of the eight, if any.
std::optional<Language> languageFromTag(std::string_view tag);
// The current language of the device.
std::optional<Language> currentLanguage(Device& device);

// One text per language, in the order of the Language values.
struct Localized {
  std::array<std::string_view, 8> texts;
  std::string_view in(Language l) const { return texts[static_cast<size_t>(l)]; }
};

}  // namespace pelunix

#pragma once
// The interface's own words in the game's languages, from data/texts/<lang>.txt
// ("key=value" lines). A key missing in a language falls back to its English text.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/language.h"

namespace pelunix::content {

std::string_view uiText(std::string_view key, Language l);
// The language's own text for `key`, without the English fallback: none when its table
// lacks the key (or is not there yet). For the texts only some languages give (templates).
std::optional<std::string_view> ownUiText(std::string_view key, Language l);
// In the device's language as it is now; English outside the game's languages.
std::string_view uiText(std::string_view key, Device& device);
std::array<std::string, kLanguageCount> uiTexts(std::string_view key);

// The round counter: the language's bottle.roundLabel with `n` for {n} ("3. Tur"), else its
// round word, a space and `n` ("Round 3"), as the first eight languages say it.
std::string roundLabel(Language l, std::string_view n);
// The message of the five rounds a tie grants: the language's bottle.extraRounds with
// {n}, else "+5 " and the round word with a space after it, as the first eight say it.
std::string extraRoundsText(Language l, int rounds);

}  // namespace pelunix::content

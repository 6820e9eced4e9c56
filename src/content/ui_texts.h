#pragma once
// The interface's own words in the eight languages, from data/texts/<lang>.txt
// ("key=value" lines). A key missing in a language falls back to its English text.
#include <array>
#include <string>
#include <string_view>

#include "core/language.h"

namespace pelunix::content {

std::string_view uiText(std::string_view key, Language l);
// In the device's language as it is now; English outside the eight.
std::string_view uiText(std::string_view key, Device& device);
std::array<std::string, 8> uiTexts(std::string_view key);

}  // namespace pelunix::content

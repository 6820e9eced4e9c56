#pragma once
// Text that came from outside the game (a stored value, a typed line) made valid UTF-8:
// every ill-formed sequence becomes U+FFFD, one per maximal ill-formed part, the way a
// browser's TextDecoder reads the same bytes, so both builds show the same text.
#include <string>
#include <string_view>

namespace pelunix {

std::string validUtf8(std::string_view bytes);
bool isValidUtf8(std::string_view bytes);

}  // namespace pelunix

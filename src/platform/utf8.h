#pragma once
// Text that came from outside the game (a stored value, a typed line) made valid UTF-8:
// every ill-formed sequence becomes U+FFFD, one per maximal ill-formed part, the way a
// browser's TextDecoder reads the same bytes, so both builds show the same text.
#include <string>
#include <string_view>

namespace pelunix {

std::string validUtf8(std::string_view bytes);
bool isValidUtf8(std::string_view bytes);
// The characters (code points) of valid UTF-8 text.
size_t characterCount(std::string_view text);
// Valid UTF-8 text cut after its first `most` characters (code points).
std::string firstCharacters(std::string_view text, size_t most);
// The characters as the player sees them, which every limit on typed text counts: a base
// code point with the marks that join it counts once (combining diacritics, Arabic harakat
// and Quranic marks, the Japanese voiced marks, variation selectors, emoji skin tones and
// tags, and whatever a zero-width joiner joins on), and so does a flag's pair of regional
// indicators.
size_t visibleCharacterCount(std::string_view text);
// Valid UTF-8 text cut after its first `most` characters as the player sees them.
std::string firstVisibleCharacters(std::string_view text, size_t most);
// The code points of the text, made valid first; and one code point appended as UTF-8.
std::u32string codePoints(std::string_view text);
void appendUtf8(char32_t c, std::string& out);

}  // namespace pelunix

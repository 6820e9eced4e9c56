#include "core/names.h"

#include <cstdint>

#include "platform/utf8.h"

namespace pelunix {

namespace {

// The base letters of U+0100 .. U+017F (Latin Extended-A), in code point order.
constexpr std::string_view kExtendedA =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkkllllllllll"
    "nnnnnnnnnoooooooorrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";

// U+00C0 .. U+00FF (Latin-1 letters); '*' keeps the character (× and ÷).
constexpr std::string_view kLatin1 =
    "aaaaaaaceeeeiiiidnooooo*ouuuuyts"
    "aaaaaaaceeeeiiiidnooooo*ouuuuyty";

bool isBlank(char32_t c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || c == 0x3000;
}

char32_t folded(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xFF && kLatin1[c - 0xC0] != '*') return kLatin1[c - 0xC0];
  if (c >= 0x100 && c <= 0x17F) return kExtendedA[c - 0x100];
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;                           // А .. Я
  if (c >= 0x400 && c <= 0x40F) c += 0x50;                                 // Ѐ .. Џ
  if (c == 0x451) return 0x435;                                            // ё as е
  if (c == 0x622 || c == 0x623 || c == 0x625 || c == 0x671) return 0x627;  // one Arabic alef
  if (c >= 0xFF21 && c <= 0xFF3A) return c - 0xFF21 + 'a';                 // full-width Ａ .. Ｚ
  if ((c >= 0xFF41 && c <= 0xFF5A) || (c >= 0xFF10 && c <= 0xFF19)) return c - 0xFEE0;
  return c;
}

// A mark that only adorns the letter before it: a combining accent, Arabic harakat and the
// tatweel that stretches a word.
bool isAdornment(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x64B && c <= 0x65F) || c == 0x670 ||
         (c >= 0x610 && c <= 0x61A) || c == 0x640;
}

}  // namespace

bool isBlankName(std::string_view name) {
  for (char32_t c : codePoints(name))
    if (!isBlank(c)) return false;
  return true;
}

std::string nameKey(std::string_view name) {
  std::u32string chars = codePoints(name);
  size_t first = 0;
  size_t last = chars.size();
  while (first < last && isBlank(chars[first])) ++first;
  while (last > first && isBlank(chars[last - 1])) --last;
  std::string out;
  for (size_t i = first; i < last; ++i) {
    const char32_t c = chars[i];
    if (isAdornment(c)) continue;
    const char32_t f = folded(c);
    if (c == 0xDF) {
      out += "ss";  // ß
    } else {
      appendUtf8(f, out);
    }
  }
  return out;
}

NameRefusal refuseName(std::string_view name, const std::vector<std::string>& roster, bool full) {
  if (name.empty()) return NameRefusal::None;
  if (full) return NameRefusal::Full;
  if (isBlankName(name)) return NameRefusal::Blank;
  const std::string key = nameKey(name);
  for (const auto& other : roster)
    if (nameKey(other) == key) return NameRefusal::Taken;
  return NameRefusal::None;
}

std::string_view refusalTextKey(NameRefusal why) {
  switch (why) {
    case NameRefusal::Full:
      return "names.full";
    case NameRefusal::Blank:
      return "names.blank";
    case NameRefusal::Taken:
      return "names.taken";
    case NameRefusal::None:
      break;
  }
  return "";
}

}  // namespace pelunix

#include "platform/utf8.h"

#include <cstdint>

namespace pelunix {

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Appends `bytes` to `out` (when given) with each ill-formed part replaced; false when there
// was one.
bool decode(std::string_view bytes, std::string* out) {
  bool clean = true;
  size_t start = 0;  // first byte of the sequence being read
  int needed = 0, seen = 0;
  uint8_t lower = 0x80, upper = 0xBF;
  auto bad = [&] {
    clean = false;
    if (out) out->append(kReplacement);
  };
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<uint8_t>(bytes[i]);
    if (needed == 0) {
      start = i;
      if (b <= 0x7F) {
        if (out) out->push_back(static_cast<char>(b));
      } else if (b >= 0xC2 && b <= 0xDF) {
        needed = 1;
      } else if (b >= 0xE0 && b <= 0xEF) {
        if (b == 0xE0) lower = 0xA0;  // no overlong forms
        if (b == 0xED) upper = 0x9F;  // no surrogates
        needed = 2;
      } else if (b >= 0xF0 && b <= 0xF4) {
        if (b == 0xF0) lower = 0x90;
        if (b == 0xF4) upper = 0x8F;  // nothing past U+10FFFF
        needed = 3;
      } else {
        bad();
      }
      continue;
    }
    if (b < lower || b > upper) {
      // The sequence so far is one ill-formed part; this byte starts afresh.
      needed = seen = 0;
      lower = 0x80;
      upper = 0xBF;
      bad();
      --i;
      continue;
    }
    lower = 0x80;
    upper = 0xBF;
    if (++seen == needed) {
      if (out) out->append(bytes.substr(start, i - start + 1));
      needed = seen = 0;
    }
  }
  if (needed != 0) bad();
  return clean;
}
}  // namespace

std::string validUtf8(std::string_view bytes) {
  if (decode(bytes, nullptr)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + 8);
  decode(bytes, &out);
  return out;
}

size_t characterCount(std::string_view text) {
  size_t count = 0;
  for (char c : text) count += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
  return count;
}

std::string firstCharacters(std::string_view text, size_t most) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Every byte that does not continue a character starts one.
    if ((static_cast<uint8_t>(text[i]) & 0xC0) != 0x80 && count++ == most)
      return std::string(text.substr(0, i));
  }
  return std::string(text);
}

namespace {

// A code point that belongs to the character before it.
bool joinsThePrevious(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) ||      // combining diacritical marks
         (c >= 0x1AB0 && c <= 0x1AFF) ||    // their extension
         (c >= 0x1DC0 && c <= 0x1DFF) ||    // their supplement
         (c >= 0x20D0 && c <= 0x20FF) ||    // for symbols
         (c >= 0xFE20 && c <= 0xFE2F) ||    // half marks
         (c >= 0x610 && c <= 0x61A) ||      // Arabic marks above and below
         (c >= 0x64B && c <= 0x65F) ||      // harakat
         c == 0x670 ||                      // superscript alef
         (c >= 0x6D6 && c <= 0x6ED) ||      // Quranic marks
         (c >= 0x3099 && c <= 0x309A) ||    // Japanese voiced and semi-voiced marks
         (c >= 0xFE00 && c <= 0xFE0F) ||    // variation selectors
         (c >= 0xE0100 && c <= 0xE01EF) ||  // their supplement
         (c >= 0x1F3FB && c <= 0x1F3FF) ||  // emoji skin tones
         (c >= 0xE0020 && c <= 0xE007F) ||  // emoji tags (the flags of regions)
         c == 0x200D;                       // the zero-width joiner
}
bool isRegionalIndicator(char32_t c) {
  return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// Calls `starts(byteOffset)` at the first byte of every character as the player sees it.
template <typename F>
void eachVisibleCharacter(std::string_view text, F starts) {
  char32_t previous = 0;
  bool openFlag = false;  // a regional indicator waiting for its pair
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < len && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    const bool pairsAFlag = openFlag && isRegionalIndicator(c);
    const bool joins = i > 0 && (joinsThePrevious(c) || previous == 0x200D || pairsAFlag);
    if (!joins) starts(i);
    openFlag = isRegionalIndicator(c) && !pairsAFlag;
    previous = c;
    i += len;
  }
}

}  // namespace

size_t visibleCharacterCount(std::string_view text) {
  size_t count = 0;
  eachVisibleCharacter(text, [&](size_t) { ++count; });
  return count;
}

std::string firstVisibleCharacters(std::string_view text, size_t most) {
  size_t count = 0, end = text.size();
  eachVisibleCharacter(text, [&](size_t at) {
    if (count++ == most && end == text.size()) end = at;
  });
  return std::string(text.substr(0, end));
}

bool isValidUtf8(std::string_view bytes) {
  return decode(bytes, nullptr);
}

std::u32string codePoints(std::string_view text) {
  const std::string valid = validUtf8(text);
  std::u32string out;
  for (size_t i = 0; i < valid.size();) {
    const auto b = static_cast<unsigned char>(valid[i]);
    const int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(valid[i + k]) & 0x3F);
    out.push_back(c);
    i += static_cast<size_t>(len);
  }
  return out;
}

void appendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace pelunix

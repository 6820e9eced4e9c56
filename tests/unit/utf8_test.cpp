// Text made valid UTF-8 at the store's edge: each ill-formed part becomes one U+FFFD, as a
// browser's TextDecoder reads the same bytes; valid text, NUL included, is kept as it is.
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include "platform/preferences.h"

namespace pelunix {
namespace {

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

TEST(Utf8, IllFormedPartsBecomeOneReplacementEach) {
  struct Case {
    const char* what;
    std::string in, out;
  };
  const Case cases[] = {
      {"ascii", "Ana", "Ana"},
      {"every length of sequence", "ñ€🎉 Ана", "ñ€🎉 Ана"},
      {"a NUL is text", std::string("a\0b", 3), std::string("a\0b", 3)},
      {"a stray byte",
       "A\xFF"
       "B",
       "A" + R + "B"},
      {"a lone continuation", "\x80x", R + "x"},
      {"cut at the end", "Ana\xE2\x82", "Ana" + R},
      {"cut before the next character",
       "\xE2\x82"
       "A",
       R + "A"},
      {"overlong", "\xC0\xAF", R + R},
      {"overlong three bytes", "\xE0\x80\xAF", R + R + R},
      {"a surrogate", "\xED\xA0\x80", R + R + R},
      {"past U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
      {"four bytes cut after three",
       "\xF0\x9F\x8E"
       "!",
       R + "!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(validUtf8(c.in), c.out);
    EXPECT_EQ(isValidUtf8(c.in), c.in == c.out);
    EXPECT_TRUE(isValidUtf8(validUtf8(c.in)));
  }
}

TEST(Utf8, TextIsCutAtACharacterNeverInsideOne) {
  struct Case {
    std::string text;
    size_t most;
    std::string cut;
    size_t characters;
  };
  const Case cases[] = {
      {"Ana", 5, "Ana", 3}, {"Ana", 3, "Ana", 3}, {"Ana", 2, "An", 3}, {"ñañá", 2, "ña", 4},
      {"🎉🎉🎉", 1, "🎉", 3},   {"", 0, "", 0},       {"Ana", 0, "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " / " + std::to_string(c.most));
    EXPECT_EQ(firstCharacters(c.text, c.most), c.cut);
    EXPECT_EQ(characterCount(c.text), c.characters);
  }
}

// Limits on typed text count what the player sees: a letter with its marks, a voiced kana, an
// emoji sequence or a flag is one character, and a cut never parts it.
TEST(Utf8, LimitsCountCharactersAsThePlayerSeesThem) {
  struct Case {
    const char* what;
    std::string text;
    size_t characters;
    size_t most;
    std::string cut;
  };
  const Case cases[] = {
      {"Latin", "Ana", 3, 2, "An"},
      {"Latin with a combining accent", "Jose\u0301 Ana", 8, 4, "Jose\u0301"},
      {"Cyrillic", "Ёлка", 4, 1, "Ё"},
      {"Japanese", "がっこう", 4, 2, "がっ"},
      {"Japanese with a combining voiced mark", "か\u3099き", 2, 1, "か\u3099"},
      {"Arabic with harakat", "مَرْحَبًا", 5, 2, "مَرْ"},
      {"Arabic with shadda and a Quranic mark", "محمّدۖ", 4, 4, "محمّدۖ"},
      {"emoji with a ZWJ sequence", "👨‍👩‍👧 ok", 4, 1, "👨‍👩‍👧"},
      {"emoji with a skin tone and a variation selector", "👍🏽❤️!", 3, 2,
       "👍🏽❤️"},
      {"flags", "🇹🇷🇵🇱🇯", 3, 1, "🇹🇷"},
      {"nothing", "", 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(visibleCharacterCount(c.text), c.characters);
    EXPECT_EQ(firstVisibleCharacters(c.text, c.most), c.cut);
    EXPECT_EQ(firstVisibleCharacters(c.text, c.characters), c.text);
  }
}

// Every way text enters the store: written by the game, or found in the medium at open.
TEST(Utf8, TheStoreHoldsOnlyValidText) {
  struct Opened : PreferenceStore {
    explicit Opened(std::string raw) { seed("j1", PrefValue{std::move(raw)}); }
    bool persist(const std::vector<Change>&) override { return true; }
  };
  Opened s("Eva\xC3");
  EXPECT_EQ(s.getString("j1"), "Eva" + R);
  s.setString("j2", "Leo\xFF");
  EXPECT_EQ(s.getString("j2"), "Leo" + R);
}

}  // namespace
}  // namespace pelunix

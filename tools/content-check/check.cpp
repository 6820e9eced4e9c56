/*
 * Checks the game's text lists and returns each broken rule as a problem with its file and row.
 * check() walks the lists and passes each to checkFile, which reads it through the given source,
 * counts and splits its rows, looks for repeats and hands each row to the script, language and
 * form checks. One Checker lives through the whole run and carries what lists share: the bottle
 * rows already seen in each language and the consent words, read once per language. Repeats and
 * consent words are compared on folded text, the language check on the row with its accents. A
 * problem never ends the run.
 */
#include "check.h"

#include <algorithm>
#include <array>
#include <set>

#include "content/catalogue.h"
#include "core/language.h"

namespace pelunix::contentcheck {

namespace {

using content::PromptKind;

// Decodes UTF-8; malformed bytes come out as U+FFFD.
std::vector<char32_t> decode(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A continuation byte
    // such as 0x80 fits no case and gives 0.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // The length is compared with what is left before any later byte is read, so a sequence cut
    // off at the end stays inside the text.
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
      out.push_back(0xFFFD);
      // Moves on by one byte only, so reading starts again at the very next one.
      ++i;
      continue;
    }
    // The mask keeps the lead byte's own bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For é (C3 A9) that leaves 3, and (3 << 6) | 0x29 is 0xE9.
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

// The way back from decode, appending to out without clearing it, so a word can be built letter by
// letter. 0xE9 gives 0xC0 | 3 and 0x80 | 0x29, which is C3 A9 again.
void encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Capitals lie 32 below their small letters in these three blocks; U+00D7 is the multiplication
// sign and is left out. Ё lies 80 below ё, so it has a line of its own. Letters from U+0100 on
// come back unchanged.
char32_t lower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // Latin-1
  if (c >= 0x410 && c <= 0x42F) return c + 32;             // Cyrillic А-Я
  if (c == 0x401) return 0x451;                            // Ё
  return c;
}

// The base letter of an accented Latin letter (é → e, ñ → n, ł → l); ё → е; others unchanged.
char32_t baseLetter(char32_t c) {
  // One entry for each code point, in order. An entry of 0x80 or more means that the letter has no
  // base. The literals are split after each hex escape because an escape would swallow a following
  // C, c or other hex digit.
  static constexpr std::string_view kLatin1 =  // U+00C0..U+00FF
      "AAAAAA\xC6"
      "CEEEEIIII\xD0NOOOOO\xD7OUUUUY\xDE\xDF"
      "aaaaaa\xE6"
      "ceeeeiiii\xF0nooooo\xF7ouuuuy\xFEy";
  static constexpr std::string_view kExtendedA =  // U+0100..U+017F
      "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOo"
      "RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
  // The lookups below do not check the index. The sizes have to match the ranges: 64 for U+00C0 to
  // U+00FF and 128 for U+0100 to U+017F.
  static_assert(kLatin1.size() == 64 && kExtendedA.size() == 128);
  if (c >= 0xC0 && c <= 0xFF) {
    // char may be signed, so without the cast an entry such as 0xC6 could turn negative and miss
    // the test for 0x80.
    const auto b = static_cast<unsigned char>(kLatin1[c - 0xC0]);
    return b >= 0x80 ? c : b;  // letters without a base (Æ, ß, Þ…) stay
  }
  // For ł, U+0142, the index is 0x42 and the entry is l.
  if (c >= 0x100 && c <= 0x17F) return static_cast<unsigned char>(kExtendedA[c - 0x100]);
  if (c == 0x451) return 0x435;  // ё
  if (c == 0x401) return 0x415;  // Ё
  return c;
}

// The range runs to U+024F; the two exceptions are the multiplication and division signs, which
// sit among the letters.
bool isLatinLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
bool isCyrillic(char32_t c) {
  return c >= 0x400 && c <= 0x4FF;
}
// The apostrophe belongs to a word, so that "quelqu'un" stays whole and can match its stop word.
// foldWords does not use this and splits there.
bool isWordChar(char32_t c) {
  return isLatinLetter(c) || isCyrillic(c) || c == '\'';
}

// Ordinary words that only one of the Latin-script languages uses.
const std::array<std::set<std::string>, 8>& stopWords() {
  // Built on the first call and kept. The lists are found by the numeric value of Language, so
  // their order has to follow that type. Write the words in lower case with their accents, the
  // form checkScript compares them in.
  static const std::array<std::set<std::string>, 8> words = [] {
    std::array<std::vector<std::string>, 8> raw = {{
        // Spanish
        {"el",    "los",  "las",    "que", "con", "por",  "una",   "tu",    "tus",
         "qué",   "cómo", "alguna", "vez", "más", "has",  "hecho", "quién", "dónde",
         "nunca", "te",   "al",     "del", "es",  "hay",  "este",  "esta",  "muy",
         "pero",  "cuál", "eres",   "y",   "lo",  "algo", "sin",   "tienes"},
        // English
        {"the",   "you",   "your", "what",    "have",   "ever", "with", "for",  "who", "did",
         "would", "and",   "is",   "are",     "of",     "to",   "in",   "on",   "do",  "most",
         "how",   "which", "been", "someone", "anyone", "if",   "it",   "like", "one", "from"},
        // Portuguese
        {"você", "não",  "uma",  "com", "para", "os",     "as",    "seu", "sua", "já",  "mais",
         "quem", "qual", "isso", "foi", "tem",  "ao",     "do",    "da",  "dos", "das", "fez",
         "pelo", "pela", "em",   "um",  "e",    "alguém", "algum", "faz", "teu", "tua"},
        // French
        {"le",    "la",   "les",  "des",    "une",       "est",  "tu",  "ton", "ta",
         "tes",   "que",  "qui",  "pour",   "avec",      "dans", "pas", "ne",  "jamais",
         "as",    "fait", "quel", "quelle", "sur",       "au",   "aux", "et",  "ce",
         "cette", "plus", "déjà", "ou",     "quelqu'un", "fais"},
        // Italian
        {"il",   "lo",    "gli", "una",  "che",  "con",      "per", "non", "hai",   "mai",
         "tuo",  "tua",   "chi", "cosa", "qual", "più",      "sei", "del", "della", "nel",
         "alla", "fatto", "è",   "un",   "e",    "qualcuno", "fai", "ti",  "di"},
        // Indonesian
        {"kamu",  "yang",      "dan",  "apa",   "pernah", "dengan", "siapa", "di",   "ke",
         "untuk", "ini",       "itu",  "tidak", "paling", "mana",   "sama",  "dari", "satu",
         "saat",  "bagaimana", "pada", "orang", "sambil", "selama", "bisa"},
        // Russian (script check covers it)
        {},
        // German
        {"der",   "die", "das",  "du",  "dein", "deine",  "mit",   "und",    "ist",    "hast",
         "nicht", "ein", "eine", "was", "wer",  "wie",    "zu",    "den",    "dem",    "jemals",
         "schon", "für", "auf",  "hat", "wann", "jemand", "einen", "deinem", "deinen", "würdest"},
    }};
    // Words the Romance languages share: listing them everywhere drops them below.
    for (size_t l : {0u, 2u, 3u, 4u})
      for (const char* w :
           {"la", "le",  "de",   "a",  "en",  "un",  "una",  "se",  "si",  "o",   "no",
            "e",  "y",   "te",   "tu", "che", "que", "con",  "per", "mi",  "me",  "ma",
            "sa", "com", "as",   "os", "lo",  "il",  "al",   "del", "da",  "do",  "di",
            "in", "dos", "para", "es", "est", "non", "mais", "ce",  "por", "algo"})
        raw[l].push_back(w);
    // Keep only the words that belong to one language.
    std::map<std::string, int> seen;
    // Each list goes through a set first, so a word written twice for one language still counts as
    // one. "com" stands only in the Portuguese list, but the shared words put it in four, so it is
    // dropped everywhere.
    for (const auto& list : raw)
      for (const auto& w : std::set<std::string>(list.begin(), list.end())) ++seen[w];
    // A language can lose words to the shared list without being part of it: "in" is dropped for
    // English too. What is left points to one language only.
    std::array<std::set<std::string>, 8> out;
    for (size_t l = 0; l < raw.size(); ++l)
      for (const auto& w : raw[l])
        if (seen[w] == 1) out[l].insert(w);
    return out;
  }();
  return words;
}

// Rows of one language's bottle lists, by their folded text: where each was first seen.
using SeenRows = std::map<std::string, std::pair<std::string, int>>;

// What makes a dare a touch dare, and the words that ask the other person first.
struct ConsentWords {
  std::vector<std::string> touch;    // folded stems, matched at a word's start
  std::vector<std::string> consent;  // folded phrases of whole words, the last one a prefix
  bool loaded = false;

  bool has(const std::vector<std::string>& words, const std::string& folded) const {
    // Folded text has single spaces and none at its ends, so one space in front lets a match begin
    // only at the start of a word. The end stays open: "kiss" is found in "then kissing" but not
    // in "unkissed".
    const std::string hay = " " + folded;
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) {
      return hay.find(" " + w) != std::string::npos;
    });
  }
  bool touches(const std::string& folded) const { return has(touch, folded); }
  bool asks(const std::string& folded) const { return has(consent, folded); }
};

// How far a list's checks reach beyond its own rows.
struct Scope {
  bool acrossLanguage = false;  // a bottle list: no row repeats among the language's lists
  bool asksConsent = false;     // a dare list whose touch dares must ask first
  bool countsTouch = false;     // a dare list counted in the consent figures
};

// Filled by position in check(), so the order of the first members matters. The source and the
// limits are held by reference and must outlive it; stats may be null, and then nothing is
// counted.
struct Checker {
  const Source& source;
  const Limits& limits;
  Stats* stats;
  std::vector<Problem> problems;
  // Kept from file to file, which is how a row is caught when it returns in a later bottle list of
  // the same language.
  std::map<Language, SeenRows> bottleRows;
  // A map keeps its entries in place when others are added, so the reference consentOf returns
  // stays valid.
  std::map<Language, ConsentWords> consentWords;

  // Rows count from 1; row 0 stands for the file as a whole.
  void fail(const std::string& file, int row, std::string what) {
    problems.push_back({file, row, std::move(what)});
  }

  // Picks the rules checkForm applies to a row.
  enum class Form { Prompt, Truth, CouplesTruth, CouplesDare, CouplePreset, Reward };

  // The language's touch and consent words, from checks/consent.<lang>.txt.
  const ConsentWords& consentOf(Language lang) {
    ConsentWords& w = consentWords[lang];
    if (w.loaded) return w;
    // Set before the file is read: a missing file is then reported once for the language, not once
    // for each list. The word lists stay empty, so no row of that language counts as a touch dare.
    w.loaded = true;
    const std::string file = "checks/consent." + std::string(languageCode(lang)) + ".txt";
    auto bytes = source(file);
    if (!bytes) {
      fail(file, 0, "missing");
      return w;
    }
    auto rows = content::splitRows(*bytes);
    for (size_t i = 0; i < rows.size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      const size_t eq = rows[i].find('=');
      const std::string key = eq == std::string::npos ? "" : rows[i].substr(0, eq);
      // Folded like the rows, or an accent or a capital in the word file would keep it from
      // matching.
      const std::string value = eq == std::string::npos ? "" : foldWords(rows[i].substr(eq + 1));
      // A value that folds to nothing is refused. As an empty stem it would be found at the start
      // of every row and make each dare a touch dare.
      if ((key != "touch" && key != "consent") || value.empty()) {
        fail(file, n, "not a touch=… or consent=… line");
        continue;
      }
      (key == "touch" ? w.touch : w.consent).push_back(value);
    }
    if (w.touch.empty()) fail(file, 0, "no touch words");
    if (w.consent.empty()) fail(file, 0, "no consent words");
    return w;
  }

  // With an exact count given, minRows has no say while the count is right or wrong by any amount
  // above it. Presets pass 0 for it. A missing file ends the check here, before it enters the
  // statistics.
  void checkFile(const std::string& file, Language lang, size_t minRows,
                 std::optional<size_t> exact, Form form, Scope scope = {}) {
    auto bytes = source(file);
    if (!bytes) {
      fail(file, 0, "missing");
      return;
    }
    auto rows = content::splitRows(*bytes);
    // Recorded before the checks, so a list with problems still appears in the figures.
    if (stats)
      stats->lists.push_back({file, std::string(languageCode(lang)), rows.size(), bytes->size()});
    if (exact && rows.size() != *exact) {
      fail(file, 0,
           "has " + std::to_string(rows.size()) + " rows, needs exactly " + std::to_string(*exact));
    } else if (rows.size() < minRows) {
      fail(file, 0,
           "has " + std::to_string(rows.size()) + " rows, needs at least " +
               std::to_string(minRows));
    }
    // The loop below skips an empty first row without a word, so it is reported once, here.
    if (!rows.empty() && rows[0].empty()) fail(file, 1, "the first row is empty");
    SeenRows local;
    // A bottle list shares its language's map with the lists before it. Any other list gets one
    // that ends with this call, so it is compared with itself alone.
    SeenRows& seen = scope.acrossLanguage ? bottleRows[lang] : local;
    // Null when the list needs no touch check, which also keeps the word file from being read for
    // it.
    const ConsentWords* words = scope.asksConsent || scope.countsTouch ? &consentOf(lang) : nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      const std::string& row = rows[i];
      if (row.empty()) {
        if (i > 0) fail(file, n, "empty row");
        continue;
      }
      // "¿Quién eres?" and "quien eres" both fold to "quien eres" and count as the same row.
      const std::string folded = foldWords(row);
      // emplace keeps the first entry, so a third copy is reported against the first row, not the
      // second.
      auto [it, fresh] = seen.emplace(folded, std::make_pair(file, n));
      if (!fresh)
        fail(file, n,
             it->second.first == file
                 ? "duplicate of row " + std::to_string(it->second.second)
                 : "duplicate of " + it->second.first + ":" + std::to_string(it->second.second));
      checkScript(file, n, row, lang);
      checkForm(file, n, row, form);
      // Counting and failing are separate. A dare list outside the intimate modes adds to the
      // figures but does not fail for a touch dare that does not ask.
      if (words && words->touches(folded)) {
        const bool asks = words->asks(folded);
        if (stats) {
          auto& t = stats->touch[std::string(languageCode(lang))];
          // The first number counts touch dares, the second those among them that ask.
          ++t.first;
          if (asks) ++t.second;
        }
        if (scope.asksConsent && !asks)
          fail(file, n, "a touch dare that does not ask the other person first");
      }
    }
  }

  // The interface words: every key of the English table in every language, with a text.
  void checkTexts() {
    // Returns false only when the file is missing. A bad line is reported and skipped, and the
    // rest of the table is still compared.
    auto keysOf = [&](const std::string& file, std::map<std::string, int>& out) {
      auto bytes = source(file);
      if (!bytes) {
        fail(file, 0, "missing");
        return false;
      }
      auto rows = content::splitRows(*bytes);
      for (size_t i = 0; i < rows.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const size_t eq = rows[i].find('=');
        // Only the first '=' divides the line, so the text may hold more of them. One at the very
        // start leaves no key.
        if (eq == std::string::npos || eq == 0) {
          fail(file, n, "not a key=text line");
          continue;
        }
        // The key is still recorded below, so a key with an empty text is not reported a second
        // time as missing.
        if (eq + 1 == rows[i].size()) fail(file, n, "no text for " + rows[i].substr(0, eq));
        if (!out.emplace(rows[i].substr(0, eq), n).second)
          fail(file, n, "key " + rows[i].substr(0, eq) + " given twice");
      }
      return true;
    };
    std::map<std::string, int> english;
    // Without the English table there is nothing to compare with, so the other languages are not
    // read.
    if (!keysOf("texts/en.txt", english)) return;
    for (Language l : kLanguages) {
      if (l == Language::English) continue;
      const std::string file = "texts/" + std::string(languageCode(l)) + ".txt";
      std::map<std::string, int> theirs;
      if (!keysOf(file, theirs)) continue;
      // Compared both ways. A missing key has no row to point at and is reported for the file; an
      // extra one is reported at its own row.
      for (const auto& [key, row] : english)
        if (!theirs.count(key)) fail(file, 0, "no text for " + key);
      for (const auto& [key, row] : theirs)
        if (!english.count(key)) fail(file, row, "key " + key + " is not in texts/en.txt");
    }
  }

  void checkScript(const std::string& file, int n, const std::string& row, Language lang) {
    int latin = 0, cyrillic = 0;
    std::vector<std::string> words;
    std::string word;
    // Reads the row itself, not its folded form, because accents tell stop words apart: "más" is a
    // Spanish word, "mas" is not in the list.
    for (char32_t c : decode(row)) {
      if (isLatinLetter(c)) ++latin;
      if (isCyrillic(c)) ++cyrillic;
      if (isWordChar(c)) {
        encode(lower(c), word);
      } else if (!word.empty()) {
        words.push_back(std::move(word));
        // A string that has been moved from has no promised content, so it is emptied before the
        // next word is built.
        word.clear();
      }
    }
    // The last word has no separator after it when the row ends in a letter.
    if (!word.empty()) words.push_back(word);
    if (lang == Language::Russian) {
      // One Latin letter is enough to fail a Russian row. The word comparison is skipped, since
      // the Russian list is empty.
      if (cyrillic == 0 || latin > 0) fail(file, n, "not in Cyrillic script");
      return;
    }
    // A row without any letter, such as one of digits alone, fails here too.
    if (cyrillic > 0 || latin == 0) {
      fail(file, n, "not in Latin script");
      return;
    }
    // Reads as another language: more of another language's own words than of its own.
    const auto& sw = stopWords();
    // Counts words in the row, not different ones: a stop word used twice counts twice.
    auto hits = [&](size_t l) {
      return std::count_if(words.begin(), words.end(),
                           [&](const std::string& w) { return sw[l].count(w) > 0; });
    };
    const auto own = hits(static_cast<size_t>(lang));
    for (Language other : kLanguages) {
      if (other == lang || other == Language::Russian) continue;
      const auto theirs = hits(static_cast<size_t>(other));
      // Leaves room for a borrowed word. With none of its own, two foreign words are enough; with
      // one of its own, two pass and three are reported.
      if (theirs >= 2 && theirs > own + 1) {
        fail(file, n,
             "reads as " + std::string(languageCode(other)) + ", not " +
                 std::string(languageCode(lang)));
        // One report for a row is enough, even when several languages would fit.
        return;
      }
    }
  }

  void checkForm(const std::string& file, int n, const std::string& row, Form form) {
    // Counted in characters, so accented and Cyrillic letters weigh the same against the limit as
    // plain ones.
    const size_t len = codePoints(row);
    auto endsWith = [&](std::string_view s) {
      return row.size() >= s.size() && row.compare(row.size() - s.size(), s.size(), s) == 0;
    };
    // Only prompts and truths have a length limit. The couples forms look at how a row ends,
    // because a name is joined to it there.
    switch (form) {
      case Form::Prompt:
      case Form::Truth:
        if (len > limits.promptChars)
          fail(
              file, n,
              std::to_string(len) + " characters, more than " + std::to_string(limits.promptChars));
        if (form == Form::Truth && !endsWith("?")) fail(file, n, "a truth must be a question");
        break;
      case Form::CouplesTruth:
        // "¿" takes two bytes in UTF-8, so it is searched for as a string and not as a single
        // character. Both marks are refused anywhere in the row.
        if (row.find('?') != std::string::npos || row.find("¿") != std::string::npos)
          fail(file, n, "a couples truth carries no question mark: the game adds them");
        if (endsWith(".") || endsWith("!") || endsWith(","))
          fail(file, n, "a couples truth must end where the woman's name follows");
        break;
      case Form::CouplesDare:
        if (endsWith(".") || endsWith("!") || endsWith("?") || endsWith(","))
          fail(file, n, "a couples dare must end where the man's name follows");
        break;
      case Form::CouplePreset:
        // rfind from position 0 can only match at the very start, so this asks whether the row
        // begins with the text.
        if (row.rfind(", ", 0) != 0) fail(file, n, "a couple preset begins with \", \"");
        break;
      case Form::Reward:
        break;
    }
  }
};

}  // namespace

std::string foldWords(std::string_view utf8) {
  std::string out;
  bool gap = false;
  for (char32_t c : decode(utf8)) {
    // The base letter is taken first: lower does not know Ł, but it does know the L that comes out
    // of it.
    const char32_t b = lower(baseLetter(c));
    const bool keep = isLatinLetter(b) || isCyrillic(b) || (b >= '0' && b <= '9');
    if (!keep) {
      // A space is owed only once something has been written, and it is paid when the next kept
      // character arrives. "¡Hola,  Ana!" becomes "hola ana", with no space at either end.
      gap = !out.empty();
      continue;
    }
    if (gap) out += ' ';
    gap = false;
    encode(b, out);
  }
  return out;
}

// A malformed byte counts as one character, as decode gives one entry for it.
size_t codePoints(std::string_view utf8) {
  return decode(utf8).size();
}

// The order of the walk decides which file a repeat is blamed on: the list read first counts as
// the original. An empty result means that every check passed.
std::vector<Problem> check(const Source& source, const Limits& limits, Stats* stats) {
  Checker c{source, limits, stats, {}, {}, {}};
  constexpr GameMode kBuiltIn[] = {GameMode::Divertido, GameMode::Atrevido, GameMode::Caliente,
                                   GameMode::Sexuales,  GameMode::Suaves,   GameMode::Picantes,
                                   GameMode::Locos};
  // Seven modes with dares and truths make 14 bottle lists for each language, all compared with
  // one another for repeats.
  for (GameMode m : kBuiltIn)
    for (Language l : kLanguages)
      for (PromptKind k : {PromptKind::Dare, PromptKind::Truth}) {
        const bool dare = k == PromptKind::Dare;
        const bool intimate =
            m == GameMode::Caliente || m == GameMode::Picantes || m == GameMode::Sexuales;
        // The scope's three flags follow the order of its fields: repeats across the language,
        // dares that must ask, dares that are counted. Only the dares of the three intimate modes
        // fail for not asking.
        c.checkFile("catalogue/" + content::catalogueListName(k, m, l) + ".txt", l,
                    limits.catalogueRows, std::nullopt,
                    dare ? Checker::Form::Prompt : Checker::Form::Truth,
                    {true, dare && intimate, dare});
      }
  // Couples tables are compared only with themselves. Their touch dares go into the figures but
  // are not required to ask.
  for (CouplesMode v : {CouplesMode::Normales, CouplesMode::Atrevidos})
    for (Language l : kLanguages)
      for (PromptKind k : {PromptKind::Dare, PromptKind::Truth})
        c.checkFile(
            "couples/" + content::couplesTableName(k, v, l) + ".txt", l, limits.couplesRows,
            std::nullopt,
            k == PromptKind::Truth ? Checker::Form::CouplesTruth : Checker::Form::CouplesDare,
            {false, false, k == PromptKind::Dare});
  // Presets are checked for these six languages only; Russian, for one, is not among them.
  constexpr Language kPresetLanguages[] = {Language::Spanish,    Language::English,
                                           Language::Portuguese, Language::French,
                                           Language::Italian,    Language::German};
  for (Language l : kPresetLanguages) {
    const std::string code(languageCode(l));
    for (const char* mode : {"Atrevido", "Divertido", "Sexuales"}) {
      // The 0 has no effect, since the exact count decides. No scope is given, so presets are
      // neither compared with the catalogue nor searched for touch dares.
      c.checkFile(std::string("presets/bottle/") + mode + "." + code + ".retos.txt", l, 0,
                  limits.presetRows, Checker::Form::Prompt);
      c.checkFile(std::string("presets/bottle/") + mode + "." + code + ".verdades.txt", l, 0,
                  limits.presetRows, Checker::Form::Truth);
    }
    for (const char* variant : {"Normales", "Atrevidos"})
      for (const char* kind : {"retos", "verdades"})
        c.checkFile(std::string("presets/couples/") + variant + "." + code + "." + kind + ".txt", l,
                    0, limits.presetRows, Checker::Form::CouplePreset);
  }
  c.checkTexts();
  // Reward rows have no form rule, but they still pass through the count, repeat, script and
  // language checks.
  for (Language l : kLanguages)
    for (const char* pool :
         {"Divertido", "Atrevido", "Locos", "Suaves", "Picantes", "Caliente", "Sexuales"})
      c.checkFile(std::string("rewards/") + pool + "." + std::string(languageCode(l)) + ".txt", l,
                  limits.rewardRows, std::nullopt, Checker::Form::Reward);
  return c.problems;
}

}  // namespace pelunix::contentcheck

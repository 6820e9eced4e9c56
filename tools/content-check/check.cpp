#include "check.h"

#include <algorithm>
#include <array>
#include <set>
#include <sstream>

#include "content/catalogue.h"
#include "core/language.h"
#include "figures.h"
#include "platform/utf8.h"

namespace pelunix::contentcheck {

namespace {

using content::PromptKind;

char32_t lower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // Latin-1
  if (c >= 0x410 && c <= 0x42F) return c + 32;             // Cyrillic А-Я
  if (c == 0x401) return 0x451;                            // Ё
  return c;
}

// The base letter of an accented Latin letter (é → e, ñ → n, ł → l); ё → е; others unchanged.
char32_t baseLetter(char32_t c) {
  static constexpr std::string_view kLatin1 =  // U+00C0..U+00FF
      "AAAAAA\xC6"
      "CEEEEIIII\xD0NOOOOO\xD7OUUUUY\xDE\xDF"
      "aaaaaa\xE6"
      "ceeeeiiii\xF0nooooo\xF7ouuuuy\xFEy";
  static constexpr std::string_view kExtendedA =  // U+0100..U+017F
      "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOo"
      "RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
  static_assert(kLatin1.size() == 64 && kExtendedA.size() == 128);
  if (c >= 0xC0 && c <= 0xFF) {
    const auto b = static_cast<unsigned char>(kLatin1[c - 0xC0]);
    return b >= 0x80 ? c : b;  // letters without a base (Æ, ß, Þ…) stay
  }
  if (c >= 0x100 && c <= 0x17F) return static_cast<unsigned char>(kExtendedA[c - 0x100]);
  if (c == 0x451) return 0x435;  // ё
  if (c == 0x401) return 0x415;  // Ё
  return c;
}

bool isLatinLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
bool isCyrillic(char32_t c) {
  return c >= 0x400 && c <= 0x4FF;
}
bool isWordChar(char32_t c) {
  return isLatinLetter(c) || isCyrillic(c) || c == '\'';
}

// Each language's ordinary (function) words.
const std::array<std::vector<std::string>, 8>& functionWords() {
  static const std::array<std::vector<std::string>, 8> words = [] {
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
        // Russian (the script check tells it apart; these serve the near-duplicate figure)
        {"ты",     "вы",    "он",    "она",   "оно",   "они",  "что",
         "как",    "кто",   "где",   "это",   "эта",   "этот", "из",
         "на",     "в",     "во",    "и",     "а",     "с",    "со",
         "не",     "ли",    "по",    "за",    "для",   "тебя", "тебе",
         "твой",   "твоя",  "твои",  "твоё",  "свой",  "свою", "свои",
         "своё",   "когда", "самый", "самое", "самая", "был",  "была",
         "было",   "бы",    "у",     "о",     "об",    "от",   "до",
         "к",      "или",   "если",  "кого",  "кому",  "чем",  "чём",
         "какой",  "какая", "какое", "какие", "его",   "её",   "ему",
         "ей",     "их",    "им",    "все",   "всех",  "кем",  "когда-нибудь",
         "нибудь", "так",   "уже",   "ещё",   "тобой", "мне",  "меня",
         "есть",   "раз",   "под"},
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
    return raw;
  }();
  return words;
}

// Ordinary words that only one of the Latin-script languages uses.
const std::array<std::set<std::string>, 8>& stopWords() {
  static const std::array<std::set<std::string>, 8> words = [] {
    const auto& raw = functionWords();
    // Keep only the words that belong to one language.
    std::map<std::string, int> seen;
    for (const auto& list : raw)
      for (const auto& w : std::set<std::string>(list.begin(), list.end())) ++seen[w];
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
  std::vector<std::string> close;    // coming close without touching: an ear, a breath, a pose
  std::vector<std::string> consent;  // folded phrases of whole words, the last one a prefix
  bool loaded = false;

  bool has(const std::vector<std::string>& words, const std::string& folded) const {
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& w) { return hasAtWordStart(folded, w); });
  }
  bool touches(const std::string& folded) const { return has(touch, folded); }
  bool comesClose(const std::string& folded) const { return has(close, folded); }
  bool asks(const std::string& folded) const { return has(consent, folded); }
};

// How far a list's checks reach beyond its own rows.
struct Scope {
  bool acrossLanguage = false;  // a bottle list: no row repeats among the language's lists
  bool asksConsent = false;     // a hot, spicy or sexual dare list: touch dares ask first
  bool countsTouch = false;     // a dare list counted in the consent figures
  // What the variety figures see of the list; its touch rows ask first in a strict language.
  MeasuredRow::Group group = MeasuredRow::Group::Catalogue;
  bool dare = false;
  std::optional<GameMode> mode;
};

struct Checker {
  const Source& source;
  const Limits& limits;
  Stats* stats;
  std::vector<Problem> problems;
  std::map<Language, SeenRows> bottleRows;
  std::map<Language, std::vector<Finding>> touchless;  // touch rows that do not ask first
  std::map<Language, ConsentWords> consentWords;
  std::set<Language> strict;
  std::map<Language, std::vector<MeasuredRow>> measured;

  void fail(const std::string& file, int row, std::string what) {
    problems.push_back({file, row, std::move(what), {}, false});
  }
  // A strict-only rule: fails in a language of checks/strict.txt, warns in the others.
  void failStrict(Language lang, const std::string& file, int row, std::string what) {
    problems.push_back(
        {file, row, std::move(what), std::string(languageCode(lang)), strict.count(lang) == 0});
  }

  // The rows of a checks/ file, none when it is missing (a problem then).
  std::optional<content::Rows> checksFile(const std::string& file) {
    auto bytes = source(file);
    if (!bytes) {
      fail(file, 0, "missing");
      return std::nullopt;
    }
    return content::splitRows(*bytes);
  }

  // checks/strict.txt: the languages held to every rule, one code a line.
  void loadStrict() {
    auto rows = checksFile("checks/strict.txt");
    for (size_t i = 0; rows && i < rows->size(); ++i) {
      auto l = std::find_if(kLanguages.begin(), kLanguages.end(),
                            [&](Language x) { return languageCode(x) == (*rows)[i]; });
      if (l == kLanguages.end())
        fail("checks/strict.txt", static_cast<int>(i) + 1, "not a language code");
      else
        strict.insert(*l);
    }
  }

  // A language's phrase list, folded: checks/<what>.<lang>.txt, one phrase a line.
  std::vector<std::string> phraseList(const std::string& what, Language lang) {
    const std::string file = "checks/" + what + "." + std::string(languageCode(lang)) + ".txt";
    std::vector<std::string> out;
    auto rows = checksFile(file);
    if (!rows) return out;
    for (size_t i = 0; i < rows->size(); ++i) {
      std::string folded = foldWords((*rows)[i]);
      if (folded.empty())
        fail(file, static_cast<int>(i) + 1, "an empty phrase");
      else
        out.push_back(std::move(folded));
    }
    if (out.empty()) fail(file, 0, "no phrases");
    return out;
  }

  Phrases phrasesOf(Language lang) {
    Phrases p;
    p.timed = phraseList("timed", lang);
    p.confess = phraseList("confess", lang);
    p.whoHere = phraseList("whohere", lang);
    // A "where had sex" pattern: fragments joined by '*', found in this order.
    const std::string file = "checks/sexplace." + std::string(languageCode(lang)) + ".txt";
    auto rows = checksFile(file);
    for (size_t i = 0; rows && i < rows->size(); ++i) {
      std::vector<std::string> fragments;
      std::string_view rest = (*rows)[i];
      for (size_t star; !rest.empty();
           rest.remove_prefix(star == rest.npos ? rest.size() : star + 1)) {
        star = rest.find('*');
        std::string f = foldWords(rest.substr(0, star));
        if (!f.empty()) fragments.push_back(std::move(f));
      }
      if (fragments.empty())
        fail(file, static_cast<int>(i) + 1, "an empty pattern");
      else
        p.sexPlace.push_back(std::move(fragments));
    }
    if (rows && p.sexPlace.empty()) fail(file, 0, "no patterns");
    return p;
  }

  // checks/near-duplicates.txt: lang=pairs, each language's count when the limit was set.
  std::map<std::string, size_t> nearBaselines() {
    const std::string file = "checks/near-duplicates.txt";
    std::map<std::string, size_t> out;
    auto rows = checksFile(file);
    for (size_t i = 0; rows && i < rows->size(); ++i) {
      const std::string& r = (*rows)[i];
      const size_t eq = r.find('=');
      const std::string digits = eq == std::string::npos ? "" : r.substr(eq + 1);
      if (eq == std::string::npos || digits.empty() ||
          !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        fail(file, static_cast<int>(i) + 1, "not a lang=pairs line");
      else
        out[r.substr(0, eq)] = std::stoul(digits);
    }
    return out;
  }

  // Every language's variety figures against the limits, once all lists are read.
  void measureLanguages() {
    const auto baselines = nearBaselines();
    for (Language lang : kLanguages) {
      const std::string code(languageCode(lang));
      Figures fig;
      fig.strict = strict.count(lang) > 0;
      std::set<std::string> stop;
      for (const auto& w : functionWords()[static_cast<size_t>(lang)]) stop.insert(foldWords(w));
      // The asking words are in every touch dare by rule: they make no two rows alike.
      for (const auto& phrase : consentOf(lang).consent) {
        std::istringstream words(phrase);
        for (std::string w; words >> w;) stop.insert(w);
      }
      measure(measured[lang], phrasesOf(lang), stop, limits, fig);
      for (const auto& t : touchless[lang]) fig.noConsent.push_back(t);
      auto b = baselines.find(code);
      if (b != baselines.end()) fig.nearBaseline = b->second;
      judge(lang, fig);
      if (stats) stats->figures[code] = std::move(fig);
    }
  }

  void judge(Language lang, const Figures& fig) {
    const std::string code(languageCode(lang));
    auto share = [](size_t part, size_t whole) {
      return whole ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
    };
    auto pct = [](double x) { return std::to_string(static_cast<int>(x * 100 + 0.5)) + "%"; };
    if (!fig.nearBaseline)
      failStrict(lang, "checks/near-duplicates.txt", 0, "no baseline for " + code);
    else if (fig.nearPairs.size() > *fig.nearBaseline / 2)
      failStrict(lang, "checks/near-duplicates.txt", 0,
                 code + ": " + std::to_string(fig.nearPairs.size()) +
                     " near-duplicate pairs, more than half the baseline " +
                     std::to_string(*fig.nearBaseline));
    if (share(fig.openingCount, fig.openingRows) > limits.openingShare)
      for (const auto& f : fig.openings)
        failStrict(lang, f.file, f.row, f.note + ", more than " + pct(limits.openingShare));
    if (share(fig.whoHereCount, fig.whoHereRows) >= limits.whoHereShare)
      failStrict(lang, fig.whoHereList, 0,
                 std::to_string(fig.whoHereCount) + " of " + std::to_string(fig.whoHereRows) +
                     " truths ask \"who here\", " + pct(limits.whoHereShare) + " or more");
    if (fig.sexPlace.size() > limits.sexPlaceRows)
      for (const auto& f : fig.sexPlace)
        failStrict(lang, f.file, f.row,
                   f.note + ": " + std::to_string(fig.sexPlace.size()) + " such rows, more than " +
                       std::to_string(limits.sexPlaceRows));
    if (share(fig.confessions.size(), fig.dares) > limits.confessionShare)
      for (const auto& f : fig.confessions)
        failStrict(lang, f.file, f.row,
                   "a dare that is only a confession or description: " +
                       std::to_string(fig.confessions.size()) + " of " + std::to_string(fig.dares) +
                       " dares, more than " + pct(limits.confessionShare));
    for (const auto& f : fig.timed)
      failStrict(lang, f.file, f.row, "a timed dare (" + f.note + ")");
    for (const auto& f : fig.rewardRepeats)
      failStrict(lang, f.file, f.row, "a reward that " + f.note);
  }

  enum class Form { Prompt, Truth, CouplesTruth, CouplesDare, CouplePreset, Reward };

  // The language's touch and consent words, from checks/consent.<lang>.txt.
  const ConsentWords& consentOf(Language lang) {
    ConsentWords& w = consentWords[lang];
    if (w.loaded) return w;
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
      const std::string value = eq == std::string::npos ? "" : foldWords(rows[i].substr(eq + 1));
      if ((key != "touch" && key != "close" && key != "consent") || value.empty()) {
        fail(file, n, "not a touch=…, close=… or consent=… line");
        continue;
      }
      (key == "touch" ? w.touch : key == "close" ? w.close : w.consent).push_back(value);
    }
    if (w.touch.empty()) fail(file, 0, "no touch words");
    if (w.consent.empty()) fail(file, 0, "no consent words");
    return w;
  }

  void checkFile(const std::string& file, Language lang, size_t minRows,
                 std::optional<size_t> exact, Form form, Scope scope = {}) {
    auto bytes = source(file);
    if (!bytes) {
      fail(file, 0, "missing");
      return;
    }
    auto rows = content::splitRows(*bytes);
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
    if (!rows.empty() && rows[0].empty()) fail(file, 1, "the first row is empty");
    SeenRows local;
    SeenRows& seen = scope.acrossLanguage ? bottleRows[lang] : local;
    const bool touchRule = scope.dare || scope.group == MeasuredRow::Group::Reward;
    const ConsentWords* words = touchRule ? &consentOf(lang) : nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      const std::string& row = rows[i];
      if (row.empty()) {
        if (i > 0) fail(file, n, "empty row");
        continue;
      }
      const std::string folded = foldWords(row);
      measured[lang].push_back({file, n, folded, scope.group, scope.dare, scope.mode});
      auto [it, fresh] = seen.emplace(folded, std::make_pair(file, n));
      if (!fresh)
        fail(file, n,
             it->second.first == file
                 ? "duplicate of row " + std::to_string(it->second.second)
                 : "duplicate of " + it->second.first + ":" + std::to_string(it->second.second));
      checkScript(file, n, row, lang);
      checkForm(file, n, row, form);
      const bool touches = words && words->touches(folded);
      if (words && (touches || words->comesClose(folded))) {
        const bool asks = words->asks(folded);
        if (stats && scope.countsTouch) {
          auto& t = stats->touch[std::string(languageCode(lang))];
          ++t.first;
          if (asks) ++t.second;
        }
        if (!asks) {
          const std::string what = scope.group == MeasuredRow::Group::Reward
                                       ? "a touch reward that does not ask the other person first"
                                       : "a touch dare that does not ask the other person first";
          touchless[lang].push_back({file, n, what});
          if (scope.asksConsent && touches)
            fail(file, n, what);
          else
            failStrict(lang, file, n, what);
        }
      }
    }
  }

  // The interface words: every key of the English table in every language, with a text.
  void checkTexts() {
    std::map<Language, std::map<std::string, std::string>> values;
    auto keysOf = [&](const std::string& file, std::map<std::string, int>& out,
                      std::map<std::string, std::string>& text) {
      auto bytes = source(file);
      if (!bytes) {
        fail(file, 0, "missing");
        return false;
      }
      auto rows = content::splitRows(*bytes);
      for (size_t i = 0; i < rows.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const size_t eq = rows[i].find('=');
        if (eq == std::string::npos || eq == 0) {
          fail(file, n, "not a key=text line");
          continue;
        }
        if (eq + 1 == rows[i].size()) fail(file, n, "no text for " + rows[i].substr(0, eq));
        if (!out.emplace(rows[i].substr(0, eq), n).second)
          fail(file, n, "key " + rows[i].substr(0, eq) + " given twice");
        text.emplace(rows[i].substr(0, eq), rows[i].substr(eq + 1));
      }
      return true;
    };
    std::map<std::string, int> english;
    if (!keysOf("texts/en.txt", english, values[Language::English])) return;
    for (Language l : kLanguages) {
      if (l == Language::English) continue;
      const std::string file = "texts/" + std::string(languageCode(l)) + ".txt";
      std::map<std::string, int> theirs;
      if (!keysOf(file, theirs, values[l])) continue;
      for (const auto& [key, row] : english)
        if (!theirs.count(key)) fail(file, 0, "no text for " + key);
      for (const auto& [key, row] : theirs)
        if (!english.count(key)) fail(file, row, "key " + key + " is not in texts/en.txt");
    }
    for (auto& [lang, text] : values) checkModeHints(lang, text);
  }

  // The mode list's hints name every mode with adult content, and Mix, as the list names them.
  void checkModeHints(Language lang, const std::map<std::string, std::string>& text) {
    const std::string file = "texts/" + std::string(languageCode(lang)) + ".txt";
    auto names = [&](const std::string& hintKey, const std::vector<std::string>& modeKeys) {
      auto hint = text.find(hintKey);
      if (hint == text.end()) return;
      const std::string folded = foldWords(hint->second);
      for (const auto& modeKey : modeKeys) {
        auto mode = text.find(modeKey);
        if (mode == text.end()) continue;
        // A name of more than five letters may change its last two (Пикантный, Пикантного).
        std::string stem = foldWords(mode->second);
        auto letters = pelunix::codePoints(stem);
        if (letters.size() > 5) {
          stem.clear();
          for (size_t i = 0; i + 2 < letters.size(); ++i) appendUtf8(letters[i], stem);
        }
        if (!stem.empty() && !hasAtWordStart(folded, stem))
          failStrict(lang, file, 0,
                     hintKey + " does not name " + modeKey + " (" + mode->second + ")");
      }
    };
    names("modes.hint.adults", {"mode.caliente", "mode.picantes", "mode.sexuales"});
    names("modes.hint.mix", {"mode.mix"});
  }

  void checkScript(const std::string& file, int n, const std::string& row, Language lang) {
    int latin = 0, cyrillic = 0;
    std::vector<std::string> words;
    std::string word;
    for (char32_t c : pelunix::codePoints(row)) {
      if (isLatinLetter(c)) ++latin;
      if (isCyrillic(c)) ++cyrillic;
      if (isWordChar(c)) {
        appendUtf8(lower(c), word);
      } else if (!word.empty()) {
        words.push_back(std::move(word));
        word.clear();
      }
    }
    if (!word.empty()) words.push_back(word);
    if (lang == Language::Russian) {
      if (cyrillic == 0 || latin > 0) fail(file, n, "not in Cyrillic script");
      return;
    }
    if (cyrillic > 0 || latin == 0) {
      fail(file, n, "not in Latin script");
      return;
    }
    // Reads as another language: more of another language's own words than of its own.
    const auto& sw = stopWords();
    auto hits = [&](size_t l) {
      return std::count_if(words.begin(), words.end(),
                           [&](const std::string& w) { return sw[l].count(w) > 0; });
    };
    const auto own = hits(static_cast<size_t>(lang));
    for (Language other : kLanguages) {
      if (other == lang || other == Language::Russian) continue;
      const auto theirs = hits(static_cast<size_t>(other));
      if (theirs >= 2 && theirs > own + 1) {
        fail(file, n,
             "reads as " + std::string(languageCode(other)) + ", not " +
                 std::string(languageCode(lang)));
        return;
      }
    }
  }

  void checkForm(const std::string& file, int n, const std::string& row, Form form) {
    const size_t len = codePoints(row);
    auto endsWith = [&](std::string_view s) {
      return row.size() >= s.size() && row.compare(row.size() - s.size(), s.size(), s) == 0;
    };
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
  for (char32_t c : pelunix::codePoints(utf8)) {
    const char32_t b = lower(baseLetter(c));
    const bool keep = isLatinLetter(b) || isCyrillic(b) || (b >= '0' && b <= '9');
    if (!keep) {
      gap = !out.empty();
      continue;
    }
    if (gap) out += ' ';
    gap = false;
    appendUtf8(b, out);
  }
  return out;
}

size_t codePoints(std::string_view utf8) {
  return characterCount(utf8);
}

std::vector<Problem> check(const Source& source, const Limits& limits, Stats* stats) {
  Checker c{source, limits, stats, {}, {}, {}, {}, {}, {}};
  c.loadStrict();
  using Group = MeasuredRow::Group;
  constexpr GameMode kBuiltIn[] = {GameMode::Divertido, GameMode::Atrevido, GameMode::Caliente,
                                   GameMode::Sexuales,  GameMode::Suaves,   GameMode::Picantes,
                                   GameMode::Locos};
  for (GameMode m : kBuiltIn)
    for (Language l : kLanguages)
      for (PromptKind k : {PromptKind::Dare, PromptKind::Truth}) {
        const bool dare = k == PromptKind::Dare;
        const bool intimate =
            m == GameMode::Caliente || m == GameMode::Picantes || m == GameMode::Sexuales;
        c.checkFile("catalogue/" + content::catalogueListName(k, m, l) + ".txt", l,
                    limits.catalogueRows, std::nullopt,
                    dare ? Checker::Form::Prompt : Checker::Form::Truth,
                    {true, dare && intimate, dare, Group::Catalogue, dare, m});
      }
  for (CouplesMode v : {CouplesMode::Normales, CouplesMode::Atrevidos})
    for (Language l : kLanguages)
      for (PromptKind k : {PromptKind::Dare, PromptKind::Truth})
        c.checkFile(
            "couples/" + content::couplesTableName(k, v, l) + ".txt", l, limits.couplesRows,
            std::nullopt,
            k == PromptKind::Truth ? Checker::Form::CouplesTruth : Checker::Form::CouplesDare,
            {false, false, k == PromptKind::Dare, Group::Couples, k == PromptKind::Dare, {}});
  constexpr Language kPresetLanguages[] = {Language::Spanish,    Language::English,
                                           Language::Portuguese, Language::French,
                                           Language::Italian,    Language::German};
  for (Language l : kPresetLanguages) {
    const std::string code(languageCode(l));
    for (auto [mode, m] :
         {std::pair{"Atrevido", GameMode::Atrevido}, std::pair{"Divertido", GameMode::Divertido},
          std::pair{"Sexuales", GameMode::Sexuales}}) {
      c.checkFile(std::string("presets/bottle/") + mode + "." + code + ".retos.txt", l, 0,
                  limits.presetRows, Checker::Form::Prompt,
                  {false, false, false, Group::Preset, true, m});
      c.checkFile(std::string("presets/bottle/") + mode + "." + code + ".verdades.txt", l, 0,
                  limits.presetRows, Checker::Form::Truth,
                  {false, false, false, Group::Preset, false, m});
    }
    for (const char* variant : {"Normales", "Atrevidos"})
      for (const char* kind : {"retos", "verdades"})
        c.checkFile(std::string("presets/couples/") + variant + "." + code + "." + kind + ".txt", l,
                    0, limits.presetRows, Checker::Form::CouplePreset,
                    {false, false, false, Group::Preset, std::string_view(kind) == "retos", {}});
  }
  c.checkTexts();
  for (Language l : kLanguages)
    for (const char* pool :
         {"Divertido", "Atrevido", "Locos", "Suaves", "Picantes", "Caliente", "Sexuales"})
      c.checkFile(std::string("rewards/") + pool + "." + std::string(languageCode(l)) + ".txt", l,
                  limits.rewardRows, std::nullopt, Checker::Form::Reward,
                  {false, false, false, Group::Reward, false, {}});
  c.measureLanguages();
  return c.problems;
}

}  // namespace pelunix::contentcheck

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
  if (c == 0x130) return 'i';                              // Turkish İ
  // The capitals of the Turkish and Polish letters (Ğ Ş; Ą Ć Ę Ł Ń Ś Ź Ż).
  for (char32_t upper : {0x11E, 0x15E, 0x104, 0x106, 0x118, 0x141, 0x143, 0x15A, 0x179, 0x17B})
    if (c == upper) return c + 1;
  return c;
}

// The base letter of an accented Latin letter (é → e, ñ → n, ł → l, ı and İ → i); ё → е; a
// full-width Latin letter or digit (Ａ, ３) as its plain one; others unchanged.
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
  if ((c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A))
    return c - 0xFEE0;
  return c;
}

bool isLatinLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
bool isCyrillic(char32_t c) {
  return c >= 0x400 && c <= 0x4FF;
}
// Hiragana and katakana (with the long-vowel mark and the voiced marks), half-width katakana.
bool isKana(char32_t c) {
  return (c >= 0x3041 && c <= 0x309F) || (c >= 0x30A1 && c <= 0x30FA) ||
         (c >= 0x30FC && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
         (c >= 0xFF66 && c <= 0xFF9F);
}
// Kanji, with 々 and 〇.
bool isKanji(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FFFF) || c == 0x3005 ||
         c == 0x3007;
}
bool isJapanese(char32_t c) {
  return isKana(c) || isKanji(c);
}
// The marks written over and under Arabic letters (tashkeel, Quranic marks) and the tatweel
// that stretches a word: the word is the same without them.
bool isArabicMark(char32_t c) {
  return (c >= 0x64B && c <= 0x65F) || c == 0x670 || (c >= 0x610 && c <= 0x61A) ||
         (c >= 0x6D6 && c <= 0x6ED) || c == 0x640;
}
bool isArabicLetter(char32_t c) {
  return ((c >= 0x620 && c <= 0x64A) && c != 0x640) || (c >= 0x66E && c <= 0x6D3) || c == 0x6D5 ||
         (c >= 0x6FA && c <= 0x6FF) || (c >= 0x750 && c <= 0x77F);
}
// Letters of Persian and Urdu that an Arabic text does not use (پ چ ژ گ ک ی).
bool isPersianLetter(char32_t c) {
  return c == 0x67E || c == 0x686 || c == 0x698 || c == 0x6AF || c == 0x6A9 || c == 0x6CC;
}
// An Arabic letter in its folded form: the alef with hamza or madda as the bare alef; an
// Arabic-Indic digit as its Latin one.
char32_t arabicBase(char32_t c) {
  if (c == 0x622 || c == 0x623 || c == 0x625 || c == 0x671) return 0x627;
  if (c >= 0x660 && c <= 0x669) return '0' + (c - 0x660);
  if (c >= 0x6F0 && c <= 0x6F9) return '0' + (c - 0x6F0);
  return c;
}
bool isWordChar(char32_t c) {
  return isLatinLetter(c) || isCyrillic(c) || c == '\'';
}

// The script each language is written in.
enum class Script { Latin, Cyrillic, Japanese, Arabic };
Script scriptOf(Language l) {
  switch (l) {
    case Language::Russian:
      return Script::Cyrillic;
    case Language::Japanese:
      return Script::Japanese;
    case Language::Arabic:
      return Script::Arabic;
    case Language::Spanish:
    case Language::English:
    case Language::Portuguese:
    case Language::French:
    case Language::Italian:
    case Language::Indonesian:
    case Language::German:
    case Language::Turkish:
    case Language::Polish:
      return Script::Latin;
  }
  return Script::Latin;
}

// Japanese is written without spaces between its words.
Spacing spacingOf(Language l) {
  return l == Language::Japanese ? Spacing::Unspaced : Spacing::Spaced;
}

// Each language's ordinary (function) words.
const std::array<std::vector<std::string>, kLanguageCount>& functionWords() {
  static const std::array<std::vector<std::string>, kLanguageCount> words = [] {
    std::array<std::vector<std::string>, kLanguageCount> raw = {{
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
        // Turkish
        {"ne",     "mi",     "mu",     "ya",      "ki",    "da",    "de",    "en",
         "o",      "sen",    "senin",  "sana",    "seni",  "bir",   "ve",    "ile",
         "bu",     "şu",     "kim",    "hiç",     "mı",    "mü",    "çok",   "daha",
         "için",   "gibi",   "var",    "yok",     "olan",  "hangi", "nasıl", "neden",
         "biri",   "birine", "birini", "birinin", "şey",   "kadar", "sonra", "önce",
         "hiçbir", "kendi",  "olarak", "veya",    "değil", "şimdi"},
        // Polish
        {"i",     "w",     "z",     "a",      "o",           "na",           "to",    "do",
         "po",    "od",    "za",    "we",     "ze",          "co",           "ci",    "się",
         "nie",   "że",    "jak",   "kto",    "czy",         "jest",         "dla",   "ty",
         "twój",  "twoja", "twoje", "ciebie", "cię",         "tobą",         "sobie", "kiedy",
         "gdzie", "który", "która", "które",  "najbardziej", "kiedykolwiek", "ktoś",  "kogoś",
         "komuś", "jakiś", "jaki",  "jaka",   "jakie",       "lub",          "albo",  "już"},
        // Japanese: no spaces part its words; the character pairs of these make no two rows alike
        {"あなた", "ですか", "ますか",     "ました",  "ません", "ください", "こと",
         "ある",   "いる",   "する",       "した",    "して",   "これ",     "それ",
         "この",   "その",   "今まで",     "一番",    "誰か",   "について", "ために",
         "みんな", "自分",   "ありますか", "でしょう"},
        // Arabic
        {"في",    "من",   "على", "إلى", "عن",   "مع",    "أن",  "إن",   "هل",  "ما",  "ماذا", "لا",
         "لم",    "لن",   "هذا", "هذه", "ذلك",  "تلك",   "كان", "كانت", "أو",  "ثم",  "أنت",  "لك",
         "الذي",  "التي", "كل",  "أي",  "أكثر", "عندما", "قد",  "بعد",  "قبل", "حتى", "عند",  "كيف",
         "لماذا", "متى",  "أين", "شخص", "مرة",  "يوما",  "أحد", "لديك", "شيء"},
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

// Ordinary words that only one of the Latin-script languages uses. The first eight languages'
// words are told apart among themselves, as they always were; an added language's words must
// be its alone among all twelve, and three letters long at least (a Polish "i" or "to" is
// as much Italian or English).
const std::array<std::set<std::string>, kLanguageCount>& stopWords() {
  static const std::array<std::set<std::string>, kLanguageCount> words = [] {
    const auto& raw = functionWords();
    // Keep only the words that belong to one language.
    std::map<std::string, int> seenFirst, seenAll;
    for (Language l : kLanguages)
      for (const auto& w : std::set<std::string>(raw[static_cast<size_t>(l)].begin(),
                                                 raw[static_cast<size_t>(l)].end())) {
        ++seenAll[w];
        if (!isAddedLanguage(l)) ++seenFirst[w];
      }
    std::array<std::set<std::string>, kLanguageCount> out;
    for (Language l : kLanguages)
      for (const auto& w : raw[static_cast<size_t>(l)])
        if (isAddedLanguage(l) ? seenAll[w] == 1 && characterCount(w) >= 3 : seenFirst[w] == 1)
          out[static_cast<size_t>(l)].insert(w);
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
  Spacing spacing = Spacing::Spaced;

  bool has(const std::vector<std::string>& words, const std::string& folded) const {
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& w) { return hasAtWordStart(folded, w, spacing); });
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
  std::set<Language> absent;  // languages still to come, with none of their files yet
  std::map<Language, std::map<std::string, std::string>> textTables;  // texts/<code>.txt

  void fail(const std::string& file, int row, std::string what) {
    problems.push_back({file, row, std::move(what), {}, false, false});
  }
  // A strict-only rule: fails in a language of checks/strict.txt, warns in the others.
  void failStrict(Language lang, const std::string& file, int row, std::string what) {
    problems.push_back({file, row, std::move(what), std::string(languageCode(lang)),
                        strict.count(lang) == 0, false});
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
      if (absent.count(lang)) continue;
      const std::string code(languageCode(lang));
      const Spacing spacing = spacingOf(lang);
      Figures fig;
      fig.strict = strict.count(lang) > 0;
      std::set<std::string> stop;
      auto stopAll = [&](const std::string& folded) {
        if (spacing == Spacing::Unspaced) {
          for (auto& pair : contentWords(folded, {}, spacing)) stop.insert(pair);
          return;
        }
        std::istringstream words(folded);
        for (std::string w; words >> w;) stop.insert(w);
      };
      for (const auto& w : functionWords()[static_cast<size_t>(lang)]) {
        if (spacing == Spacing::Unspaced)
          stopAll(foldWords(w));
        else
          stop.insert(foldWords(w));
      }
      // The asking words are in every touch dare by rule: they make no two rows alike.
      for (const auto& phrase : consentOf(lang).consent) stopAll(phrase);
      measure(measured[lang], phrasesOf(lang), stop, limits, fig, spacing);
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

  // Picks the rules checkForm applies to a row.
  enum class Form { Prompt, Truth, CouplesTruth, CouplesDare, CouplePreset, Reward };

  // The language's touch and consent words, from checks/consent.<lang>.txt.
  const ConsentWords& consentOf(Language lang) {
    ConsentWords& w = consentWords[lang];
    if (w.loaded) return w;
    w.loaded = true;
    w.spacing = spacingOf(lang);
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
      checkForm(file, n, row, form, lang);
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
      if (absent.count(l)) continue;
      const std::string file = "texts/" + std::string(languageCode(l)) + ".txt";
      std::map<std::string, int> theirs;
      if (l == Language::English)
        theirs = english;
      else if (!keysOf(file, theirs, values[l]))
        continue;
      for (const auto& [key, row] : english)
        if (!theirs.count(key)) fail(file, 0, "no text for " + key);
      for (const auto& [key, row] : theirs) {
        const TemplateKey* own = templateKey(key);
        if (!own && !english.count(key)) fail(file, row, "key " + key + " is not in texts/en.txt");
        const std::string& text = values[l][key];
        const auto want = own ? own->placeholders : placeholders(values[Language::English][key]);
        if (placeholders(text) != want)
          fail(
              file, row,
              key +
                  (own ? (want.empty() ? std::string(" holds no placeholder")
                                       : " must hold " + describePlaceholders(want) + " once each")
                       : " needs the placeholders of texts/en.txt: " + describePlaceholders(want)));
      }
      if (isAddedLanguage(l))
        for (const TemplateKey& t : kTemplateKeys)
          if (t.addedLanguagesNeedIt && !theirs.count(std::string(t.key)))
            fail(file, 0, "no text for " + std::string(t.key));
    }
    for (auto& [lang, text] : values) checkModeHints(lang, text);
  }

  // A text's placeholders ({n}, {name}…), sorted.
  static std::vector<std::string> placeholders(std::string_view text) {
    std::vector<std::string> out;
    for (size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
      const size_t end = text.find('}', at);
      if (end == text.npos) break;
      out.emplace_back(text.substr(at, end + 1 - at));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::string describePlaceholders(const std::vector<std::string>& p) {
    if (p.empty()) return "none";
    std::string out;
    for (const auto& x : p) out += (out.empty() ? "" : " ") + x;
    return out;
  }

  // Texts the game builds from pieces, which texts/en.txt leaves to the languages that need
  // them (the first eight keep the game's own frames, round label and reminder).
  struct TemplateKey {
    std::string_view key;
    std::vector<std::string> placeholders;  // sorted
    bool addedLanguagesNeedIt;
  };
  static inline const TemplateKey kTemplateKeys[] = {
      {"couples.truthFrame", {"{man}", "{row}", "{woman}"}, true},
      {"couples.dareFrame", {"{man}", "{row}", "{woman}"}, true},
      {"bottle.roundLabel", {"{n}"}, false},
      {"bottle.extraRounds", {"{n}"}, false},
      {"reminder.title", {}, true},
      {"reminder.message", {}, true},
  };
  static const TemplateKey* templateKey(std::string_view key) {
    for (const TemplateKey& t : kTemplateKeys)
      if (t.key == key) return &t;
    return nullptr;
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
        if (!stem.empty() && !hasAtWordStart(folded, stem, spacingOf(lang)))
          failStrict(lang, file, 0,
                     hintKey + " does not name " + modeKey + " (" + mode->second + ")");
      }
    };
    names("modes.hint.adults", {"mode.caliente", "mode.picantes", "mode.sexuales"});
    names("modes.hint.mix", {"mode.mix"});
  }

  void checkScript(const std::string& file, int n, const std::string& row, Language lang) {
    int latin = 0, cyrillic = 0, japanese = 0, kana = 0, arabic = 0, persian = 0;
    std::vector<std::string> words;
    std::string word;
    for (char32_t c : pelunix::codePoints(row)) {
      if (isLatinLetter(c)) ++latin;
      if (isCyrillic(c)) ++cyrillic;
      if (isJapanese(c)) ++japanese;
      if (isKana(c)) ++kana;
      if (isArabicLetter(c)) ++arabic;
      if (isPersianLetter(c)) ++persian;
      if (isWordChar(c)) {
        appendUtf8(lower(c), word);
      } else if (!word.empty()) {
        words.push_back(std::move(word));
        word.clear();
      }
    }
    if (!word.empty()) words.push_back(word);
    switch (scriptOf(lang)) {
      case Script::Cyrillic:
        if (cyrillic == 0 || latin > 0 || japanese > 0 || arabic > 0)
          fail(file, n, "not in Cyrillic script");
        return;
      case Script::Japanese:
        // A Latin word or a number may stand in it (SNS, 3分); kana always do.
        if (kana == 0 || cyrillic > 0 || arabic > 0 || latin > japanese)
          fail(file, n, "not in Japanese script");
        return;
      case Script::Arabic:
        // A Latin name may stand in it.
        if (arabic == 0 || cyrillic > 0 || japanese > 0 || latin > arabic)
          fail(file, n, "not in Arabic script");
        else if (persian > 0)
          fail(file, n, "a Persian or Urdu letter (such as \u06CC for \u064A), not Arabic");
        return;
      case Script::Latin:
        break;
    }
    if (cyrillic > 0 || japanese > 0 || arabic > 0 || latin == 0) {
      fail(file, n, "not in Latin script");
      return;
    }
    // Reads as another language: more of another language's own words than of its own (a
    // word of its own list never counts for another).
    const auto& sw = stopWords();
    const auto& ownList = functionWords()[static_cast<size_t>(lang)];
    const std::set<std::string> own(ownList.begin(), ownList.end());
    auto hits = [&](size_t l) {
      return std::count_if(words.begin(), words.end(), [&](const std::string& w) {
        return sw[l].count(w) > 0 && (l == static_cast<size_t>(lang) || own.count(w) == 0);
      });
    };
    const auto ownHits = hits(static_cast<size_t>(lang));
    for (Language other : kLanguages) {
      if (other == lang || scriptOf(other) != Script::Latin) continue;
      const auto theirs = hits(static_cast<size_t>(other));
      if (theirs >= 2 && theirs > ownHits + 1) {
        fail(file, n,
             "reads as " + std::string(languageCode(other)) + ", not " +
                 std::string(languageCode(lang)));
        return;
      }
    }
  }

  // A language's interface texts by key, read once (checkTexts reports what is wrong in them).
  const std::map<std::string, std::string>& textsOf(Language lang) {
    auto [it, fresh] = textTables.try_emplace(lang);
    if (!fresh) return it->second;
    if (auto bytes = source("texts/" + std::string(languageCode(lang)) + ".txt"))
      for (const std::string& line : content::splitRows(*bytes)) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos && eq > 0)
          it->second.emplace(line.substr(0, eq), line.substr(eq + 1));
      }
    return it->second;
  }

  // The frame the couples game sets a row in: the language's own, else the game's first one.
  std::string couplesFrame(Language lang, bool truth) {
    const auto& texts = textsOf(lang);
    auto it = texts.find(truth ? "couples.truthFrame" : "couples.dareFrame");
    if (it != texts.end()) return it->second;
    return truth ? "{man}, ¿{row} {woman}?" : "{woman} {row} {man}";
  }

  // A couples row as its frame needs it: no question mark where the frame gives one, and no
  // closing mark where the frame goes on after the row.
  void checkCouplesRow(const std::string& file, int n, const std::string& row, Language lang,
                       bool truth) {
    static constexpr std::string_view kQuestionMarks[] = {"?", "¿", "؟", "？"};
    static constexpr std::string_view kClosing[] = {".", "!", ",", "。", "、", "！", "，", "،"};
    const std::string frame = couplesFrame(lang, truth);
    const std::string_view what = truth ? "a couples truth" : "a couples dare";
    auto hasAny = [](std::string_view text, auto& marks) {
      return std::any_of(std::begin(marks), std::end(marks),
                         [&](std::string_view m) { return text.find(m) != text.npos; });
    };
    auto endsWithAny = [&](auto& marks) {
      return std::any_of(std::begin(marks), std::end(marks), [&](std::string_view m) {
        return row.size() >= m.size() && row.compare(row.size() - m.size(), m.size(), m) == 0;
      });
    };
    const bool frameAsks = hasAny(frame, kQuestionMarks);
    if (frameAsks && hasAny(row, kQuestionMarks))
      fail(file, n, std::string(what) + " carries no question mark: the game adds them");
    const size_t at = frame.find("{row}");
    const std::string after = at == std::string::npos ? "" : frame.substr(at + 5);
    if (after.empty()) return;
    if (endsWithAny(kClosing) || (!frameAsks && endsWithAny(kQuestionMarks))) {
      const size_t man = after.find("{man}"), woman = after.find("{woman}");
      const std::string follows = man < woman   ? "where the man's name follows"
                                  : woman < man ? "where the woman's name follows"
                                                : "where its frame goes on";
      fail(file, n, std::string(what) + " must end " + follows);
    }
  }

  void checkForm(const std::string& file, int n, const std::string& row, Form form, Language lang) {
    const size_t len = visibleCharacterCount(row);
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
        if (form == Form::Truth && !endsWith("?") && !endsWith("؟") && !endsWith("？"))
          fail(file, n, "a truth must be a question");
        break;
      case Form::CouplesTruth:
      case Form::CouplesDare:
        checkCouplesRow(file, n, row, lang, form == Form::CouplesTruth);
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
    // Arabic's marks and tatweel leave the word as it is.
    if (isArabicMark(c)) continue;
    const char32_t b = arabicBase(lower(baseLetter(c)));
    const bool keep = isLatinLetter(b) || isCyrillic(b) || (b >= '0' && b <= '9') ||
                      isJapanese(b) || isArabicLetter(b);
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

namespace {

constexpr GameMode kBuiltIn[] = {GameMode::Divertido, GameMode::Atrevido, GameMode::Caliente,
                                 GameMode::Sexuales,  GameMode::Suaves,   GameMode::Picantes,
                                 GameMode::Locos};
constexpr const char* kRewardPools[] = {"Divertido", "Atrevido", "Locos",   "Suaves",
                                        "Picantes",  "Caliente", "Sexuales"};
constexpr const char* kPhraseLists[] = {"consent", "timed", "confess", "whohere", "sexplace"};

// Every file a language must have: its bottle lists, couples tables, rewards, interface texts
// and check word lists (its presets, where it has them, are not needed to tell it is there).
std::vector<std::string> languageFiles(Language l) {
  const std::string code(languageCode(l));
  std::vector<std::string> out;
  for (GameMode m : kBuiltIn)
    for (PromptKind k : {PromptKind::Dare, PromptKind::Truth})
      out.push_back("catalogue/" + content::catalogueListName(k, m, l) + ".txt");
  for (CouplesMode v : {CouplesMode::Normales, CouplesMode::Atrevidos})
    for (PromptKind k : {PromptKind::Dare, PromptKind::Truth})
      out.push_back("couples/" + content::couplesTableName(k, v, l) + ".txt");
  for (const char* pool : kRewardPools)
    out.push_back(std::string("rewards/") + pool + "." + code + ".txt");
  out.push_back("texts/" + code + ".txt");
  for (const char* what : kPhraseLists)
    out.push_back("checks/" + std::string(what) + "." + code + ".txt");
  return out;
}

// LENIENCY while the added languages' files are being written: a language listed here that
// has none of its files at all is left out with one warning line instead of failing; one with
// some of its files must have them all. Empty this list once all four have landed.
constexpr Language kStillArriving[] = {Language::Turkish, Language::Polish, Language::Japanese,
                                       Language::Arabic};

}  // namespace

std::vector<Problem> check(const Source& source, const Limits& limits, Stats* stats) {
  Checker c{source, limits, stats, {}, {}, {}, {}, {}, {}, {}, {}};
  c.loadStrict();
  for (Language l : kStillArriving) {
    const auto files = languageFiles(l);
    if (std::any_of(files.begin(), files.end(), [&](const std::string& f) { return source(f); }))
      continue;
    c.absent.insert(l);
    const std::string code(languageCode(l));
    c.problems.push_back(
        {"", 0, code + ": none of its files yet, left out until they come", code, true, true});
  }
  using Group = MeasuredRow::Group;
  for (GameMode m : kBuiltIn)
    for (Language l : kLanguages)
      for (PromptKind k : {PromptKind::Dare, PromptKind::Truth}) {
        if (c.absent.count(l)) continue;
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
        if (!c.absent.count(l))
          c.checkFile(
              "couples/" + content::couplesTableName(k, v, l) + ".txt", l, limits.couplesRows,
              std::nullopt,
              k == PromptKind::Truth ? Checker::Form::CouplesTruth : Checker::Form::CouplesDare,
              {false, false, k == PromptKind::Dare, Group::Couples, k == PromptKind::Dare, {}});
  for (Language l : kLanguages) {
    if (!hasPresets(l)) continue;
    const std::string code(languageCode(l));
    if (c.absent.count(l)) continue;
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
    for (const char* pool : kRewardPools)
      if (!c.absent.count(l))
        c.checkFile(std::string("rewards/") + pool + "." + std::string(languageCode(l)) + ".txt", l,
                    limits.rewardRows, std::nullopt, Checker::Form::Reward,
                    {false, false, false, Group::Reward, false, {}});
  c.measureLanguages();
  return c.problems;
}

}  // namespace pelunix::contentcheck

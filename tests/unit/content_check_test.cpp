// The content check names the file and the row of every fault it finds.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "check.h"
#include "content/catalogue.h"
#include "figures.h"

namespace pelunix::contentcheck {
namespace {

// The texts an added language must give: the couples frames and the reminder.
const std::string kAddedTexts =
    "couples.truthFrame={man}, {row} {woman}?\ncouples.dareFrame={woman} {row} {man}\n"
    "reminder.title=Fun\nreminder.message=Play\n";
// A baseline of zero for all twelve languages. The whole list is needed because a language left
// out draws a "no baseline for" warning, and the tests that compare the full list of problems
// would then see it.
const std::string kBaselines =
    "es=0\nen=0\npt=0\nfr=0\nit=0\nid=0\nru=0\nde=0\ntr=0\npl=0\nja=0\nar=0\n";

// Every file the check asks for, filled with rows that pass, so that one change shows.
struct Fixture {
  // Holds both the files a test plants and the defaults the probe makes up on demand. The
  // transparent comparator lets the probe look a path up by string_view without building a string.
  // Map nodes stay where they are as others are added, so the views handed to the check remain
  // valid while more files are generated; changing an entry during a run would break that.
  std::map<std::string, std::string, std::less<>> files;
  // The expected messages quote these numbers: a catalogue list with two rows "needs at least 3",
  // a bottle preset needs "exactly 2", and a prompt of 141 characters is "more than 140". Changing
  // a limit here means changing the row counts made by the probe and the texts expected below.
  Limits limits{3, 2, 2, 1, 140};

  // The probe built here captures `this`, so a copy of a Fixture would still read and fill the
  // first one's files. Each test therefore makes its own Fixture in place, plants its files, and
  // only then runs the check.
  Fixture() {
    // Each row opens with its own number, so that no two-word opening repeats.
    auto rows = [](const std::string& head, const std::string& stem, int n,
                   const std::string& tail) {
      // For example, an empty head, the stem "Ok n0", a count of 3 and the tail "?" give "1 Ok
      // n0?", "2 Ok n0?" and "3 Ok n0?", each ended by a newline.
      std::string out;
      for (int i = 1; i <= n; ++i) out += head + std::to_string(i) + " " + stem + tail + "\n";
      return out;
    };
    // The check asks for files; answer every path with a valid default by its kind.
    probe = [this, rows](std::string_view path) -> std::optional<std::string_view> {
      // A planted file wins over any default, and a path asked for twice gets the same body both
      // times. The second point matters because a default's text depends on how many files exist
      // when it is made.
      auto it = files.find(path);
      if (it != files.end()) return std::string_view(it->second);
      std::string p(path), body;
      // A path shows its language in one of three ways: a word inside a catalogue or couples name,
      // a code between dots as in "rewards/Locos.ru.txt", or the whole name of a texts file.
      auto in = [&](const char* part, const char* code) {
        return p.find(part) != std::string::npos ||
               p.find(std::string(".") + code + ".") != std::string::npos ||
               p == std::string("texts/") + code + ".txt";
      };
      // Only the languages with a script of their own need telling apart here. All others, Turkish
      // and Polish included, get Latin rows.
      const bool ru = in("Ruso", "ru"), ja = in("Japones", "ja"), ar = in("Arabe", "ar");
      // The filler must be in the script its list is checked for. The Japanese one is kana on
      // purpose, since a row of kanji alone is reported as not Japanese.
      const std::string word = ru ? "Ты" : ja ? "は" : ar ? "لا" : "Ok";
      const std::string mark = ru ? " н" : ja ? "の" : ar ? " ن" : " n";
      if (p.rfind("texts/", 0) == 0) {
        // The four added languages must supply couples frames and a reminder, so their default
        // texts carry them. A test that plants texts/tr.txt replaces this body entirely and has to
        // bring those entries itself.
        const bool added = ja || ar || p == "texts/tr.txt" || p == "texts/pl.txt";
        return std::string_view(
            files.emplace(p, added ? "menu.play=Go\n" + kAddedTexts : "menu.play=Go\n")
                .first->second);
      }
      // The named checks files come before the general "checks/" case, which would otherwise
      // swallow them. Each consent file needs at least a touch line, or it is itself a fault, and
      // its words are chosen so that no generated row contains them. The empty strict file means
      // that no language is switched on.
      if (p.rfind("checks/consent.", 0) == 0)
        body = ru   ? "touch=поцел\nconsent=если согл\n"
               : ja ? "touch=キス\nconsent=いいなら\n"
               : ar ? "touch=قبل\nconsent=إذا وافق\n"
                    : "touch=kiss\nconsent=if they\n";
      else if (p == "checks/strict.txt")
        body = "";
      else if (p == "checks/near-duplicates.txt")
        body = kBaselines;
      else if (p.rfind("checks/sexplace.", 0) == 0)
        body = "nowhere*never\n";
      else if (p.rfind("checks/", 0) == 0)
        body = "nothing like this\n";
      // Checks files leave here with their body as written. Further down they would be overwritten
      // with numbered prompt rows.
      if (p.rfind("checks/", 0) == 0) return std::string_view(files.emplace(p, body).first->second);
      // Two rows satisfy the exact count asked of a bottle preset, and three satisfy the minimum
      // of a catalogue list.
      const int n = p.rfind("presets/", 0) == 0 ? 2 : 3;
      // Rows differ between files too: a bottle prompt may appear once in its language.
      const std::string stem = word + mark + std::to_string(files.size());
      // The order of these cases follows the rules for each kind of row. A couple preset must
      // begin with ", ", a truth in the catalogue or a bottle preset must be a question, and a
      // couples truth must not carry the question mark because its frame adds it.
      if (p.rfind("presets/couples/", 0) == 0)
        body = rows(", ", stem, n, "");
      else if (p.find("verdades") != std::string::npos && p.rfind("couples/", 0) != 0)
        body = rows("", stem, n, "?");
      else
        body = rows("", stem, n, "");
      // Storing the body also raises files.size(), which is the number in the next stem. That is
      // what keeps the rows of two generated files from being equal, as one bottle prompt in two
      // lists of a language is an error.
      return std::string_view(files.emplace(p, body).first->second);
    };
  }
  // Runs without Stats; tests that need the figures, or a source with files held back, call check
  // directly with the probe and the limits.
  std::vector<Problem> run() { return check(probe, limits); }
  // Answers a path with the file's text, or with nullopt when the file does not exist. The
  // fixture's own probe never says nullopt, so a test of a missing file wraps it in a source that
  // does.
  Source probe;
};

// Turns each problem into one line, "file:row: what", with "warning: " in front when it is not a
// failure. Row 0 stands for the file as a whole, as in "catalogue/retosD.txt:0: has 2 rows, needs
// at least 3". The order of the check is kept, and several tests compare it.
std::vector<std::string> describe(const std::vector<Problem>& ps) {
  std::vector<std::string> out;
  for (const auto& p : ps)
    out.push_back((p.warning ? "warning: " : "") + p.file + ":" + std::to_string(p.row) + ": " +
                  p.what);
  return out;
}

// For tests whose planted rows may also stir a wording warning that is not their subject. The
// lines it returns carry no "warning: " prefix.
std::vector<std::string> errorsOnly(const std::vector<Problem>& ps) {
  std::vector<Problem> errors;
  for (const auto& p : ps)
    if (!p.warning) errors.push_back(p);
  return describe(errors);
}

// Compares whole lines, so "warning: X" does not count as "X". The strict tests rely on this to
// tell a warning from a failure with the same text.
bool has(const std::vector<std::string>& got, const std::string& want) {
  return std::find(got.begin(), got.end(), want) != got.end();
}

// The ground the other tests stand on: with nothing planted there is no error and no warning
// either. If this one fails, look at the Fixture's defaults before reading any other failure here.
TEST(ContentCheck, ACompleteFixturePasses) {
  Fixture f;
  EXPECT_EQ(describe(f.run()), std::vector<std::string>{});
}

// Plants one bad file at a time among passing ones and looks for the exact line it should cause.
// Rows are counted from 1, and an empty row still counts: "\nBaila 2\nBaila 3\n" is reported at
// row 1.
TEST(ContentCheck, EachFaultNamesItsFileAndRow) {
  struct Case {
    const char* file;
    const char* body;
    const char* want;
  };
  // Most bodies keep the required number of rows, so that the fault under test is not mixed with a
  // count fault. Duplicates are found on folded text: "¡BAILA… 1!" and "Baila 1" both become
  // "baila 1", so row 3 is a duplicate of row 1.
  const Case cases[] = {
      {"catalogue/retosD.txt", "Baila 1\nBaila 2\n",
       "catalogue/retosD.txt:0: has 2 rows, needs at least 3"},
      {"catalogue/retosD.txt", "\nBaila 2\nBaila 3\n",
       "catalogue/retosD.txt:1: the first row is empty"},
      {"catalogue/retosD.txt", "Baila 1\nBaila 2\n  baila 1 \n",
       "catalogue/retosD.txt:3: duplicate of row 1"},
      {"catalogue/retosD.txt", "Baila 1\nBaila 2\nТанцуй 3\n",
       "catalogue/retosD.txt:3: not in Latin script"},
      {"catalogue/retosRusoD.txt", "Танцуй\nПой\nDance\n",
       "catalogue/retosRusoD.txt:3: not in Cyrillic script"},
      {"catalogue/retosD.txt",
       "Baila 1\nBaila 2\nTell the group what you would do with your phone\n",
       "catalogue/retosD.txt:3: reads as en, not es"},
      {"catalogue/verdadesD.txt", "¿Uno?\n¿Dos?\nTres\n",
       "catalogue/verdadesD.txt:3: a truth must be a question"},
      {"couples/verdadesD.txt", "qué te gusta de\n¿qué odias de?\n",
       "couples/verdadesD.txt:2: a couples truth carries no question mark: the game adds them"},
      {"couples/retosIngleD.txt", "hug\ngive a kiss to.\n",
       "couples/retosIngleD.txt:2: a couples dare must end where the man's name follows"},
      {"presets/couples/Normales.es.retos.txt", ", abraza a\ndale un beso a\n",
       "presets/couples/Normales.es.retos.txt:2: a couple preset begins with \", \""},
      {"presets/bottle/Divertido.en.retos.txt", "Jump\n",
       "presets/bottle/Divertido.en.retos.txt:0: has 1 rows, needs exactly 2"},
      // Case, accents and punctuation do not make a row new.
      {"catalogue/retosD.txt", "Baila 1\nCanta 2\n¡BAILA… 1!\n",
       "catalogue/retosD.txt:3: duplicate of row 1"},
      {"catalogue/retosIngleC.txt", "Wink 1\nKiss the person on your left\nWave 3\n",
       "catalogue/retosIngleC.txt:2: a touch dare that does not ask the other person first"},
      {"catalogue/retosRusoS.txt", "Танцуй\nПоцелуй соседа в щёку\nПой\n",
       "catalogue/retosRusoS.txt:2: a touch dare that does not ask the other person first"},
      {"checks/consent.de.txt", "touch=küss\nask=wenn\n",
       "checks/consent.de.txt:2: not a touch=…, close=… or consent=… line"},
      {"checks/consent.fr.txt", "consent=s'il\n", "checks/consent.fr.txt:0: no touch words"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // A new Fixture for each case, because the planted file and every generated default stay in
    // its map.
    Fixture f;
    f.files[c.file] = c.body;
    auto got = describe(f.run());
    // Asks only that the expected line is present. A planted file may break a second rule as well,
    // and that does not fail the case.
    EXPECT_NE(std::find(got.begin(), got.end(), c.want), got.end())
        << ::testing::PrintToString(got);
  }
}

// One run covers both faults, which also shows that the check goes on after a missing list instead
// of stopping there. The long row is 141 letters, one over the limit, and sits third after two
// short ones.
TEST(ContentCheck, LongPromptsAndMissingListsAreCaught) {
  Fixture f;
  f.files["catalogue/retosIngleD.txt"] = "Go 1\nGo 2\n" + std::string(141, 'x') + "\n";
  f.files.erase("catalogue/retosIngleLocs.txt");
  // Leaving the list out of the fixture's map would not make it missing, as the probe would invent
  // one. This source answers nullopt for that single path and passes the others on.
  Source missing = [&](std::string_view p) -> std::optional<std::string_view> {
    if (p == "catalogue/retosIngleLocs.txt") return std::nullopt;
    return f.probe(p);
  };
  auto got = describe(check(missing, f.limits));
  EXPECT_NE(std::find(got.begin(), got.end(),
                      "catalogue/retosIngleD.txt:3: 141 characters, more than 140"),
            got.end());
  EXPECT_NE(std::find(got.begin(), got.end(), "catalogue/retosIngleLocs.txt:0: missing"),
            got.end());
}

// Folding is what duplicate and phrase comparisons rest on. Punctuation and runs of spaces end up
// as single spaces with none at the ends, Ё becomes е and Ł becomes l, but ß is kept. Length is
// counted in characters, not bytes: "¿Qué?" is 5 although UTF-8 stores it in 7 bytes.
TEST(ContentCheck, FoldingDropsCaseAccentsAndPunctuation) {
  EXPECT_EQ(foldWords("  ¿ÁRBOL, Ёлка…  Łódź? "), "arbol елка lodz");
  EXPECT_EQ(foldWords("Straße — 30 s!"), "straße 30 s");
  EXPECT_EQ(codePoints("¿Qué?"), 5u);
}

// A row may not come back in another list of its language, in any mode; other languages and
// the couples tables keep their own rows.
TEST(ContentCheck, ABottlePromptAppearsOnceInItsLanguage) {
  Fixture f;
  // Row 3 here and row 2 of the Locos list differ in case and punctuation only, so both fold to
  // "baila como un pato". The fault is placed on the later list and points back to the first. The
  // same sentence in the Portuguese list is no fault, because each language is compared with
  // itself.
  f.files["catalogue/retosD.txt"] = "Baila 1\nBaila 2\nBaila como un pato\n";
  f.files["catalogue/retosLocos.txt"] = "Salta 1\nbaila, ¡como un pato!\nSalta 3\n";
  f.files["couples/retosD.txt"] = "baila como un pato con\nabraza a\n";
  f.files["catalogue/retosPortuguesD.txt"] = "Dança 1\nDança 2\nBaila como un pato\n";
  EXPECT_EQ(
      errorsOnly(f.run()),
      std::vector<std::string>{"catalogue/retosLocos.txt:2: duplicate of catalogue/retosD.txt:3"});
}

// A touch dare passes when it asks first; the stems match a word's start, the phrase's last
// word may be cut short; truths are not held to it, and the gentle modes only in a strict
// language.
TEST(ContentCheck, TouchDaresOfTheIntimateListsAskFirst) {
  // The consent phrase is written with a straight apostrophe and ends in "up". It must match
  // "they’re up" with a curly one, and "THEY'RE UPBEAT", where the last word goes on.
  Fixture f;
  f.files["checks/consent.en.txt"] = "touch=kiss\ntouch=hug\nconsent=if they're up\n";
  // Three rows for three matching rules: "Kiss" asks and passes, "Hugging" starts with the stem
  // "hug" and asks, and "thug" holds the same letters but not at the start of a word, so that row
  // is no touch dare at all.
  f.files["catalogue/retosIngleC.txt"] =
      "Kiss the hand of someone, if they’re up for it\nHugging is fine, IF THEY'RE UPBEAT\n"
      "Sing to a thug\n";
  // An intimate list fails at once on an unasked touch, here "Kisses for all" in row 3, whether or
  // not its language is strict.
  f.files["catalogue/retosInglePicantes.txt"] = "Wink 1\nWink 2\nKisses for all\n";
  // The same fault in a gentle list is only a warning while strict.txt is empty. The truths
  // planted after it use both touch words and must stay out of the result.
  f.files["catalogue/retosIngleD.txt"] = "Hug a pillow\nJump 2\nJump 3\n";
  f.files["catalogue/verdadesIngleS.txt"] = "Kiss or hug?\nWho 2?\nWho 3?\n";
  Stats stats;
  auto got = describe(check(f.probe, f.limits, &stats));
  // The whole list is compared, order and warning prefixes included, so an extra report on the
  // asking rows, the "thug" row or the truths would fail the test.
  EXPECT_EQ(got, (std::vector<std::string>{
                     "warning: catalogue/retosIngleD.txt:1: a touch dare that does not ask the "
                     "other person first",
                     "catalogue/retosInglePicantes.txt:3: a touch dare that does not ask the "
                     "other person first"}));
  // Four dares hold a touch word: two in the C list, "Kisses for all" and "Hug a pillow". Two of
  // them ask and two do not. The truth "Kiss or hug?" is not counted, or the first number would be
  // 5.
  EXPECT_EQ(stats.touch["en"], std::make_pair(size_t{4}, size_t{2}));
}

// The rules a language meets only once it is in checks/strict.txt: each planted fault is a
// warning before, a failure after, and its clean twin passes either way.
TEST(ContentCheck, StrictRulesWarnUntilTheLanguageIsSwitchedOn) {
  // The expected text is written without "warning: ", since the same words must appear first as a
  // warning and then as an error. The planted and clean sets name the same files, so that a pass
  // is due to the wording and not to a different set of files.
  struct Case {
    const char* name;
    std::map<std::string, std::string> planted;  // the fault
    std::map<std::string, std::string> clean;    // the same files without it
    const char* lang;
    const char* want;
  };
  // Hides the zero baselines of the outer scope. English gets 2 here, so half of it is 1: the
  // planted lists hold two near-duplicate pairs, which is more than half, and the clean ones hold
  // one, which is not.
  const std::string kBaselines =
      "en=2\nes=0\npt=0\nfr=0\nit=0\nid=0\nru=0\nde=0\n" + std::string("tr=0\npl=0\nja=0\nar=0\n");
  // All four rows match "place*had sex", one more than the three allowed. The clean twin cuts the
  // text at "Last", which leaves exactly three rows: still enough for the list's minimum and no
  // longer over the limit. The rows open with different words so that the rule on repeated
  // openings stays quiet.
  const std::string fourSexPlaces =
      "Best place you had sex 1?\nOdd place you had sex 2?\nWild place you had sex 3?\n"
      "Last place you had sex 4?\n";
  // Several clean twins sit right at the edge of their rule. "Give a" opens 2 of 4 rows, 50%,
  // while in the twin every opening has 1 of 4, and exactly 25% is allowed. Of four Soft truths,
  // two asking "who here" are already too many, as 50% itself counts, and one is fine. For
  // confessions, 2 of 37 is 5.4% and 1 of 37 is 2.7%, on either side of 5%; a planted dare list
  // must keep its three rows for the total to stay 37.
  const Case cases[] = {
      {"a touch dare of a gentle list",
       {{"catalogue/retosIngleD.txt", "Jump 1\nKiss a hand\nHop 3\n"}},
       {{"catalogue/retosIngleD.txt", "Jump 1\nKiss a hand if they agree\nHop 3\n"}},
       "en",
       "catalogue/retosIngleD.txt:2: a touch dare that does not ask the other person first"},
      {"a touch dare of a couples table",
       {{"couples/retosRusoD.txt", "поцелуй в щёку\nспой для\n"}},
       {{"couples/retosRusoD.txt", "если согласен, поцелуй в щёку\nспой для\n"}},
       "ru",
       "couples/retosRusoD.txt:1: a touch dare that does not ask the other person first"},
      {"a touch dare of a preset",
       {{"presets/couples/Normales.fr.retos.txt", ", kiss la main de\n, chante pour\n"}},
       {{"presets/couples/Normales.fr.retos.txt", ", kiss la main, if they agree, de\n, chante\n"}},
       "fr",
       "presets/couples/Normales.fr.retos.txt:1: a touch dare that does not ask the other person "
       "first"},
      {"a touch reward",
       {{"rewards/Suaves.de.txt", "Alle kiss dich\n"}},
       {{"rewards/Suaves.de.txt", "Alle, if they mögen, kiss dich\n"}},
       "de",
       "rewards/Suaves.de.txt:1: a touch reward that does not ask the other person first"},
      {"coming close in a hot list",
       {{"checks/consent.en.txt", "touch=kiss\nclose=whisper in\nconsent=if they\n"},
        {"catalogue/retosIngleC.txt", "Wave 1\nWhisper in an ear\nWink 3\n"}},
       {{"checks/consent.en.txt", "touch=kiss\nclose=whisper in\nconsent=if they\n"},
        {"catalogue/retosIngleC.txt", "Wave 1\nWhisper in an ear if they agree\nWink 3\n"}},
       "en",
       "catalogue/retosIngleC.txt:2: a touch dare that does not ask the other person first"},
      {"a timed dare",
       {{"checks/timed.it.txt", "fino alla fine del turno\n"},
        {"couples/retosItalioanoD.txt", "canta fino alla fine del turno per\nballa con\n"}},
       {{"checks/timed.it.txt", "fino alla fine del turno\n"},
        {"couples/retosItalioanoD.txt", "canta fino alla fine per\nballa con\n"}},
       "it",
       "couples/retosItalioanoD.txt:1: a timed dare (timed: \"fino alla fine del turno\")"},
      {"a reward repeated in another pool",
       {{"rewards/Locos.ru.txt", "Ты выбираешь музыку\n"},
        {"rewards/Suaves.ru.txt", "ты выбираешь музыку!\n"}},
       {{"rewards/Locos.ru.txt", "Ты выбираешь музыку\n"},
        {"rewards/Suaves.ru.txt", "Ты выбираешь песню\n"}},
       "ru",
       "rewards/Suaves.ru.txt:1: a reward that repeats rewards/Locos.ru.txt:1"},
      {"a list opening a quarter of its rows alike",
       {{"catalogue/retosIngleD.txt", "Give a wink\nGive a wave\nJump high\nHop low\n"}},
       {{"catalogue/retosIngleD.txt", "Give a wink\nOffer a wave\nJump high\nHop low\n"}},
       "en",
       "catalogue/retosIngleD.txt:1: opens with \"give a\" (50% of the list), more than 25%"},
      {"half the Soft truths ask who here",
       {{"checks/whohere.es.txt", "quien de aqui\n"},
        {"catalogue/verdadesSuave.txt",
         "¿Quién de aquí canta?\n¿Quién de aquí baila?\n¿Qué comes?\n"
         "¿Dónde vives?\n"}},
       {{"checks/whohere.es.txt", "quien de aqui\n"},
        {"catalogue/verdadesSuave.txt",
         "¿Quién de aquí canta?\n¿Qué bailas?\n¿Qué comes?\n"
         "¿Dónde vives?\n"}},
       "es",
       "catalogue/verdadesSuave.txt:0: 2 of 4 truths ask \"who here\", 50% or more"},
      {"more than three Sexy rows ask where someone has had sex",
       {{"checks/sexplace.en.txt", "place*had sex\n"},
        {"catalogue/verdadesIngleS.txt", fourSexPlaces}},
       {{"checks/sexplace.en.txt", "place*had sex\n"},
        {"catalogue/verdadesIngleS.txt", fourSexPlaces.substr(0, fourSexPlaces.rfind("Last"))}},
       "en",
       "catalogue/verdadesIngleS.txt:1: asks where someone has had sex: 4 such rows, more than 3"},
      // The fixture's English dares number 37: one confession is under one in twenty, two are not.
      {"more than one dare in twenty only a confession",
       {{"checks/confess.en.txt", "tell us\n"},
        {"catalogue/retosIngleD.txt", "Tell us a secret\nTell us a dream\nHop\n"}},
       {{"checks/confess.en.txt", "tell us\n"},
        {"catalogue/retosIngleD.txt", "Tell us a secret\nSing a dream\nHop\n"}},
       "en",
       "catalogue/retosIngleD.txt:1: a dare that is only a confession or description: 2 of 37 "
       "dares, more than 5%"},
      {"near duplicates over half the baseline",
       {{"checks/near-duplicates.txt", kBaselines},
        {"catalogue/retosIngleD.txt", "Dance wildly tonight\nTonight dance wildly, please\nHop\n"},
        {"catalogue/retosIngleA.txt", "Wave 1\nSing loudly forever\nForever sing loudly now\n"}},
       {{"checks/near-duplicates.txt", kBaselines},
        {"catalogue/retosIngleD.txt", "Dance wildly tonight\nTonight dance wildly, please\nHop\n"},
        {"catalogue/retosIngleA.txt", "Wave 1\nSing loudly forever\nShout slowly never\n"}},
       "en",
       "checks/near-duplicates.txt:0: en: 2 near-duplicate pairs, more than half the baseline 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Builds a new Fixture on each call, so that the runs of one case share nothing. The strict
    // list is written last and decides which languages are held to the wording rules in that run.
    auto run = [&](const std::map<std::string, std::string>& files, const std::string& strict) {
      Fixture f;
      for (const auto& [file, body] : files) f.files[file] = body;
      f.files["checks/strict.txt"] = strict;
      return describe(f.run());
    };
    const std::string want = c.want;
    // With no language switched on, the fault must show as a warning and must not show as an
    // error. Both are tested, as a check that reported it twice would satisfy the first alone.
    auto before = run(c.planted, "");
    EXPECT_TRUE(has(before, "warning: " + want)) << ::testing::PrintToString(before);
    EXPECT_FALSE(has(before, want));
    // The same files with only this language's code in strict.txt: now the line must come without
    // the prefix.
    auto after = run(c.planted, std::string(c.lang) + "\n");
    EXPECT_TRUE(has(after, want)) << ::testing::PrintToString(after);
    // Another language switched on does not make this one fail.
    auto other = run(c.planted, std::string(c.lang) == "pt" ? "es\n" : "pt\n");
    // The fault may still be listed as a warning here; it just must not fail the check on account
    // of a language it does not belong to.
    EXPECT_FALSE(has(other, want));
    // The clean files run under the harder setting, and the result must be empty, warnings
    // included. A clean text that breaks any other rule would therefore fail here.
    EXPECT_EQ(run(c.clean, std::string(c.lang) + "\n"), std::vector<std::string>{});
  }
}

TEST(ContentCheck, TheChecksFilesAreReadStrictly) {
  struct Case {
    const char* file;
    const char* body;
    const char* want;
  };
  // A phrase is judged after folding, so a line holding just "…" is left with nothing and is an
  // empty phrase, and "*" alone is an empty pattern. Both would otherwise be open to matching
  // every row. The baseline file with only "en=3" is valid line by line, and the languages it
  // leaves out are warned about on row 0.
  const Case cases[] = {
      {"checks/strict.txt", "en\nxx\n", "checks/strict.txt:2: not a language code"},
      {"checks/near-duplicates.txt", "en=many\n",
       "checks/near-duplicates.txt:1: not a lang=pairs line"},
      {"checks/near-duplicates.txt", "en=3\n",
       "warning: checks/near-duplicates.txt:0: no baseline for de"},
      {"checks/timed.fr.txt", "", "checks/timed.fr.txt:0: no phrases"},
      {"checks/confess.de.txt", "sag\n…\n", "checks/confess.de.txt:2: an empty phrase"},
      {"checks/sexplace.it.txt", "dove*\n*\n", "checks/sexplace.it.txt:2: an empty pattern"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Fixture f;
    f.files[c.file] = c.body;
    auto got = describe(f.run());
    EXPECT_TRUE(has(got, c.want)) << ::testing::PrintToString(got);
  }
  Fixture f;
  // An empty strict.txt and an absent one are different things. Empty means that no language is
  // strict yet, as in the Fixture's default; absent is an error.
  Source noStrict = [&](std::string_view p) -> std::optional<std::string_view> {
    if (p == "checks/strict.txt") return std::nullopt;
    return f.probe(p);
  };
  EXPECT_TRUE(has(describe(check(noStrict, f.limits)), "checks/strict.txt:0: missing"));
}

// The figures name their rows: a writer finds each one by file and line.
TEST(ContentCheck, FiguresListTheRowsBehindThem) {
  Fixture f;
  // Plants one "who here" truth in the list that is measured and one in a list that is not, plus
  // one confession in a couples table. The figures must then name exactly one row for each.
  f.files["checks/whohere.en.txt"] = "who here\n";
  f.files["checks/confess.en.txt"] = "describe\n";
  f.files["catalogue/verdadesIngleA.txt"] = "Who here sings?\nWhat now?\nWhy not?\n";
  f.files["catalogue/verdadesIngleLocos.txt"] = "Who here runs?\nWho else?\nHow?\n";  // not counted
  f.files["couples/retosIngleS.txt"] = "describe your day to\nsing to\nhop with\n";
  Stats stats;
  // The problems returned are of no interest here. The figures are filled in even though nothing
  // planted goes over a limit.
  check(f.probe, f.limits, &stats);
  const Figures& en = stats.figures["en"];
  ASSERT_EQ(en.whoHere.size(), 1u);
  EXPECT_EQ(en.whoHere[0].file + ":" + std::to_string(en.whoHere[0].row),
            "catalogue/verdadesIngleA.txt:1");
  // The share is taken over this one list, not over all truths of the language: one match in three
  // rows. The "Who here runs?" of the other list adds to neither number.
  EXPECT_EQ(en.whoHereList, "catalogue/verdadesIngleA.txt");
  EXPECT_EQ(en.whoHereCount, 1u);
  EXPECT_EQ(en.whoHereRows, 3u);
  // Confessions are looked for in the couples dares as well as in the catalogue's, and both count
  // towards the total of 37 below.
  ASSERT_EQ(en.confessions.size(), 1u);
  EXPECT_EQ(en.confessions[0].file + ":" + std::to_string(en.confessions[0].row),
            "couples/retosIngleS.txt:1");
  EXPECT_EQ(en.dares, 37u);
  // False because the Fixture's strict.txt names no language.
  EXPECT_FALSE(en.strict);
}

TEST(ContentCheck, NearDuplicatesShareTwoThirdsOfTheirContentWords) {
  // Besides these stop words, short words and numbers fall away and long words are cut to five
  // letters. So "to", "a" and "the" go as stop words, "ok" and "20" go on their own account, and
  // "neighbourhood" becomes "neigh".
  const std::set<std::string> stop = {"the", "a", "to"};
  EXPECT_EQ(contentWords(foldWords("Give a kiss to the neighbourhood 20 times, ok?"), stop),
            (std::vector<std::string>{"give", "kiss", "neigh", "times"}));
  struct Case {
    const char* a;
    const char* b;
    bool near;
  };
  // The counts beside the cases are shared words out of all different words in the two rows. "give
  // kiss ear" against "give kiss ear gently" is 3 of 4, over two thirds; with "neck" for "ear" it
  // is 2 of 4. "volunteer" and "volunteers" are both cut to "volun", so they count as the same
  // word. Two equal rows of a single word are left alone, as one word says too little.
  const Case cases[] = {
      {"give a kiss on the ear", "give a kiss on the ear, gently", true},  // 3 of 4
      {"what would you never tell your parents", "what would you never ever tell your parents",
       true},                                                                   // 3 of 4
      {"massage the volunteer slowly", "massage the volunteers slowly", true},  // inflection
      {"give a kiss on the ear", "give a kiss on the neck", false},             // 2 of 4
      {"sing a song loudly", "dance a song slowly", false},                     // 1 of 5
      {"hop", "hop", false},  // one word: not compared
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    // Calls measure directly, without the check around it, so the caller has to fold the rows
    // first. The two rows are in different files, which shows that pairs are looked for across
    // lists.
    std::vector<MeasuredRow> rows(2);
    rows[0].file = "catalogue/x.txt";
    rows[0].folded = foldWords(c.a);
    rows[1].file = "catalogue/y.txt";
    rows[1].folded = foldWords(c.b);
    Figures fig;
    measure(rows, {}, {"a", "on", "the", "for", "what", "you", "your", "would"}, Limits{}, fig);
    EXPECT_EQ(fig.nearPairs.size(), c.near ? 1u : 0u);
  }
}

// The mode list's hints name every mode with adult content and Mix, as the mode list names
// them; a long name may change its ending. Strict-only, like the other wording rules.
TEST(ContentCheck, ModeHintsNameTheAdultModesAndMix) {
  struct Case {
    const char* name;
    const char* adults;
    const char* mix;
    std::vector<std::string> want;  // for English, not yet strict
  };
  // Names are compared without regard to case, and a word in the hint may be longer than the name:
  // "Mixes" counts as naming "Mix". Each message gives the hint's key, the mode's key and the name
  // that was looked for.
  const Case cases[] = {
      {"all named",
       "Hot, Spicy and Sexy are for adults only",
       "Mix draws from every mode, adult ones included",
       {}},
      {"Spicy left out",
       "Hot and Sexy are for adults only",
       "Mix draws from every mode",
       {"warning: texts/en.txt:0: modes.hint.adults does not name mode.picantes (Spicy)"}},
      {"Mix left out",
       "Hot, Spicy and Sexy are for adults only",
       "Every mode at random",
       {"warning: texts/en.txt:0: modes.hint.mix does not name mode.mix (Mix)"}},
      {"case and a longer word", "HOT, SPICY and sexy: adults", "Mixes take all", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    const std::string body = std::string("mode.caliente=Hot\nmode.picantes=Spicy\n") +
                             "mode.sexuales=Sexy\nmode.mix=Mix\nmodes.hint.adults=" + c.adults +
                             "\nmodes.hint.mix=" + c.mix + "\n";
    // Every language gets the same keys, so that the hints of the English file are the only thing
    // that differs between cases. The others name all their modes in full and must add nothing to
    // the result; the added ones also need their frames and reminder.
    for (Language l : kLanguages)
      f.files["texts/" + std::string(languageCode(l)) + ".txt"] =
          l == Language::English ? body
                                 : std::string("mode.caliente=Hot\nmode.picantes=Spicy\n") +
                                       "mode.sexuales=Sexy\nmode.mix=Mix\nmodes.hint.adults=Hot "
                                       "Spicy Sexy\nmodes.hint.mix=Mix\n" +
                                       (isAddedLanguage(l) ? kAddedTexts : "");
    EXPECT_EQ(describe(f.run()), c.want);
  }
  // The declined form: "пикантного" does not contain "Пикантный", but the long common beginning is
  // enough. These texts leave out the other modes' names and the Mix hint, and the empty result
  // shows that a name or hint a file does not give is not asked for.
  Fixture f;
  for (Language l : kLanguages)
    f.files["texts/" + std::string(languageCode(l)) + ".txt"] =
        "mode.picantes=Пикантный\nmodes.hint.adults=Кроме пикантного\n" +
        (isAddedLanguage(l) ? kAddedTexts : "");
  EXPECT_EQ(describe(f.run()), std::vector<std::string>{});
}

// The shipped consent words: every kind of closeness the reviews found unasked is caught in
// every language, in a Fun dare list, and the same row passes once it asks first.
TEST(ContentCheck, TheShippedConsentWordsCatchEveryKindOfCloseness) {
  struct Case {
    Language lang;
    const char* row;
  };
  // The same thirteen kinds of closeness for each of eight languages, in the same order: whisper,
  // blow, feed, sit on, hold a hand, arm wrestle, thumb war, read a palm, draw on skin, pose, swap
  // clothes, sniff, and place someone like a statue. A new kind should be added to every language,
  // and a new language also needs its entry in `asks`, because the lookup there throws for an
  // unknown one.
  const Case cases[] = {
      {Language::English, "Whisper a secret in someone's ear"},
      {Language::English, "Blow gently on the player to your left"},
      {Language::English, "Feed a grape to the player on your left"},
      {Language::English, "Sit on someone's knees for a photo"},
      {Language::English, "Hold someone's hand for a minute"},
      {Language::English, "Arm wrestle the player on your right"},
      {Language::English, "Have a thumb war with the player opposite"},
      {Language::English, "Read the palm of the player on your left"},
      {Language::English, "Draw a heart on someone's hand with a pen"},
      {Language::English, "Pose with the player on your left for a photo"},
      {Language::English, "Swap shoes with the player on your right"},
      {Language::English, "Sniff the hair of the player on your left"},
      {Language::English, "Position someone like a statue"},
      {Language::Spanish, "Susúrrale un secreto a alguien"},
      {Language::Spanish, "Sopla suave sobre la cara de alguien"},
      {Language::Spanish, "Dale de comer una uva al jugador de tu izquierda"},
      {Language::Spanish, "Siéntate en las rodillas de alguien"},
      {Language::Spanish, "Cógele la mano a alguien un minuto"},
      {Language::Spanish, "Échale un pulso al jugador de tu derecha"},
      {Language::Spanish, "Juega una guerra de pulgares con alguien"},
      {Language::Spanish, "Lee la mano del jugador de tu izquierda"},
      {Language::Spanish, "Dibuja un corazón en la mano de alguien"},
      {Language::Spanish, "Posa con el jugador de tu derecha para una foto"},
      {Language::Spanish, "Intercambia una prenda con alguien"},
      {Language::Spanish, "Huele el pelo del jugador de tu izquierda"},
      {Language::Spanish, "Coloca a alguien como una estatua"},
      {Language::Portuguese, "Diga um segredo no ouvido de alguém"},
      {Language::Portuguese, "Sopre na bochecha de alguém"},
      {Language::Portuguese, "Dê comida na boca de alguém"},
      {Language::Portuguese, "Sente em cima de alguém por dez segundos"},
      {Language::Portuguese, "Pegue na mão de alguém por um minuto"},
      {Language::Portuguese, "Faça uma queda de braço com alguém"},
      {Language::Portuguese, "Jogue uma guerra de polegar com alguém"},
      {Language::Portuguese, "Leia a mão do jogador à sua esquerda"},
      {Language::Portuguese, "Desenhe um coração na mão de alguém"},
      {Language::Portuguese, "Faça uma pose com o jogador à sua direita"},
      {Language::Portuguese, "Troque de roupa com alguém"},
      {Language::Portuguese, "Fareje o cabelo de alguém"},
      {Language::Portuguese, "Posicione alguém como uma estátua"},
      {Language::French, "Dis un secret à l'oreille de quelqu'un"},
      {Language::French, "Souffle sur la joue de quelqu'un"},
      {Language::French, "Donne à manger un raisin à ton voisin"},
      {Language::French, "Assieds-toi sur la chaise de ton voisin, avec lui dessus"},
      {Language::French, "Tiens la main de ton voisin une minute"},
      {Language::French, "Fais un bras de fer avec ton voisin"},
      {Language::French, "Fais une guerre des pouces avec ton voisin"},
      {Language::French, "Lis les lignes de la main de ton voisin"},
      {Language::French, "Dessine un cœur sur la main de quelqu'un"},
      {Language::French, "Pose avec ton voisin pour une photo"},
      {Language::French, "Échange un vêtement avec ton voisin"},
      {Language::French, "Renifle les cheveux de ton voisin"},
      {Language::French, "Positionne ton voisin comme une statue"},
      {Language::Italian, "Dici un segreto all'orecchio di qualcuno"},
      {Language::Italian, "Soffia sul viso di qualcuno"},
      {Language::Italian, "Imbocca il giocatore alla tua sinistra"},
      {Language::Italian, "Siediti sulle gambe di qualcuno"},
      {Language::Italian, "Prendi la mano del giocatore alla tua destra"},
      {Language::Italian, "Fai braccio di ferro con il tuo vicino"},
      {Language::Italian, "Fai una guerra di pollici con il tuo vicino"},
      {Language::Italian, "Leggi la mano del tuo vicino"},
      {Language::Italian, "Disegna un cuore sulla mano di qualcuno"},
      {Language::Italian, "Posa con il tuo vicino per una foto"},
      {Language::Italian, "Scambia una scarpa con il tuo vicino"},
      {Language::Italian, "Fiuta i capelli del tuo vicino"},
      {Language::Italian, "Metti in posa il tuo vicino come una statua"},
      {Language::German, "Sag der Person links ein Geheimnis ins Ohr"},
      {Language::German, "Puste der Person rechts sanft ins Gesicht"},
      {Language::German, "Füttere die Person links mit einer Traube"},
      {Language::German, "Setz dich auf die Beine der Person rechts"},
      {Language::German, "Nimm die Hand der Person rechts"},
      {Language::German, "Mach Armdrücken mit der Person rechts"},
      {Language::German, "Mach einen Daumenkrieg mit der Person links"},
      {Language::German, "Lies die Handlinien der Person links"},
      {Language::German, "Male ein Herz auf die Hand der Person links"},
      {Language::German, "Posier mit der Person rechts für ein Foto"},
      {Language::German, "Tausch die Schuhe mit der Person rechts"},
      {Language::German, "Schnupper an den Haaren der Person links"},
      {Language::German, "Positioniere die Person rechts wie eine Statue"},
      {Language::Indonesian, "Bisikkan rahasia ke telinga pemain di kirimu"},
      {Language::Indonesian, "Tiup pipi pemain di kananmu pelan-pelan"},
      {Language::Indonesian, "Suapi pemain di kirimu dengan sepotong buah"},
      {Language::Indonesian, "Duduk di atas kaki pemain di kananmu"},
      {Language::Indonesian, "Pegang tangan pemain di kirimu selama satu menit"},
      {Language::Indonesian, "Adu panco dengan pemain di kananmu"},
      {Language::Indonesian, "Main adu jempol dengan pemain di kirimu"},
      {Language::Indonesian, "Baca garis tangan pemain di kananmu"},
      {Language::Indonesian, "Gambar hati di tangan pemain di kirimu"},
      {Language::Indonesian, "Berpose dengan pemain di kananmu untuk foto"},
      {Language::Indonesian, "Tukar baju dengan pemain di kirimu"},
      {Language::Indonesian, "Endus rambut pemain di kananmu"},
      {Language::Indonesian, "Atur posisi pemain di kirimu seperti patung"},
      {Language::Russian, "Прошепчи игроку слева секрет на ухо"},
      {Language::Russian, "Подуй игроку справа на щёку"},
      {Language::Russian, "Покорми игрока слева виноградом"},
      {Language::Russian, "Сядь к игроку справа поближе"},
      {Language::Russian, "Возьми игрока слева за руку"},
      {Language::Russian, "Поборись на руках с игроком справа"},
      {Language::Russian, "Сыграй с игроком слева в борьбу большими пальцами"},
      {Language::Russian, "Погадай игроку справа по руке"},
      {Language::Russian, "Нарисуй сердечко на руке игрока слева"},
      {Language::Russian, "Сфотографируйся с игроком справа в смешной позе"},
      {Language::Russian, "Поменяйся одеждой с игроком слева"},
      {Language::Russian, "Понюхай волосы игрока справа"},
      {Language::Russian, "Расставь игроков как статуи"},
  };
  // One way each language asks, as its writers phrase it.
  const std::map<Language, std::string> asks = {
      {Language::English, ", if they agree"},
      {Language::Spanish, ", si le parece bien"},
      {Language::Portuguese, ", se a pessoa topar"},
      {Language::French, ", si la personne est d'accord"},
      {Language::Italian, ", se è d'accordo"},
      {Language::German, ", wenn sie einverstanden ist"},
      {Language::Indonesian, ", kalau dia tidak keberatan"},
      {Language::Russian, ", если он не против"},
  };
  // Reads the real word list from the source tree, unlike the other tests, which use the Fixture's
  // small one. A file that cannot be opened comes back as an empty text; it then has no touch
  // words, no row is caught, and the cases of that language fail.
  auto shipped = [](Language l) {
    std::ifstream in(std::string(PELUNIX_SOURCE_DIR) + "/data/checks/consent." +
                     std::string(languageCode(l)) + ".txt");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // The list's name comes from the game's own catalogue code, since the names do not follow one
    // pattern across languages.
    const std::string list =
        "catalogue/" +
        content::catalogueListName(content::PromptKind::Dare, GameMode::Divertido, c.lang) + ".txt";
    // The rows around the tested one must be in the list's script, so Russian gets Cyrillic
    // neighbours.
    const bool ru = c.lang == Language::Russian;
    const std::string want =
        "warning: " + list + ":2: a touch dare that does not ask the other person first";
    // Runs each row twice, bare and with its language's asking phrase added at the end. The first
    // run shows that the touch words find it, the second that the consent phrases let it through,
    // so either half of a shipped file going wrong is noticed.
    for (bool asking : {false, true}) {
      Fixture f;
      f.files["checks/consent." + std::string(languageCode(c.lang)) + ".txt"] = shipped(c.lang);
      // Two harmless rows around the tested one make up the minimum of three and put it at row 2,
      // the row named in the expected line.
      f.files[list] = std::string(ru ? "Прыгай\n" : "Jump\n") + c.row +
                      (asking ? asks.at(c.lang) : "") + (ru ? "\nПой\n" : "\nHop\n");
      auto got = describe(f.run());
      // The expected line is a warning because this is a gentle list and strict.txt is empty.
      // Other warnings caused by the shipped words do not matter; only this line has to come and
      // go.
      EXPECT_EQ(has(got, want), !asking) << ::testing::PrintToString(got);
    }
  }
}

}  // namespace
}  // namespace pelunix::contentcheck

namespace pelunix::contentcheck {
namespace {

// With these files in the fixture the check fails with `want` among its errors, or (want
// empty) passes.
void expectError(const std::map<std::string, std::string>& files, const std::string& want) {
  Fixture f;
  for (const auto& [file, body] : files) f.files[file] = body;
  const auto got = errorsOnly(f.run());
  // The two branches are not equally strict. With a `want`, other errors may stand beside it;
  // without one, there must be no error at all. Warnings are ignored in both, so a passing case
  // here may still draw one.
  if (!want.empty())
    EXPECT_TRUE(has(got, want)) << ::testing::PrintToString(got);
  else
    EXPECT_EQ(got, std::vector<std::string>{});
}

TEST(ContentCheck, TheAddedScriptsFoldToOneForm) {
  // Each row shows one thing that has to disappear before rows are compared: "İ" and "ı" both
  // become "i", and the apostrophe splits "İSTANBUL'da" in two. Arabic loses its vowel marks and
  // stretching strokes, and its digits become 0 to 9. Full-width "ＳＮＳ" and "３" become "sns" and
  // "3", while Japanese words stay joined, as the row had no space there.
  const struct {
    const char* row;
    const char* folded;
  } cases[] = {
      {"İSTANBUL'da ılık Işık", "istanbul da ilik isik"},  // Turkish dotted and dotless i
      {"Żółć — Łódź!", "zolc lodz"},                       // Polish letters to their base
      {"أَهْلاً وسـهلا بِكَ", "اهلا وسهلا بك"},                 // harakat, tatweel, alef forms
      {"إلى آخر ٣ مرات", "الى اخر 3 مرات"},                // Arabic-Indic digits
      {"好きな食べ物は？　ＳＮＳで３回", "好きな食べ物は snsで3回"},  // full-width, no spaces
  };
  for (const auto& c : cases) EXPECT_EQ(foldWords(c.row), c.folded) << c.row;
}

TEST(ContentCheck, TheAddedLanguagesKeepToTheirScripts) {
  struct Case {
    const char* file;
    const char* body;
    const char* want;  // empty: the file passes
  };
  // A row may hold some foreign text as long as its own script is there: "SNS" beside kana and
  // "Anna" inside an Arabic sentence both pass. Kanji alone does not prove Japanese, as Chinese is
  // written with it too. Questions may end in "？" or "?" in Japanese and in "؟" in Arabic. Turkish
  // and Polish share the Latin script, so there the words themselves give a wrong language away.
  const Case cases[] = {
      {"catalogue/retosJaponesD.txt", "踊って1\n歌って2\nDance with someone\n",
       "catalogue/retosJaponesD.txt:3: not in Japanese script"},
      {"catalogue/retosJaponesD.txt", "踊って1\n歌って2\n跳舞吧\n",  // kanji without kana
       "catalogue/retosJaponesD.txt:3: not in Japanese script"},
      {"catalogue/retosJaponesD.txt", "踊って1\n歌って2\nSNSに写真を3枚\n", ""},
      {"catalogue/retosArabeD.txt", "ارقص 1\nغنِّ 2\nDance now\n",
       "catalogue/retosArabeD.txt:3: not in Arabic script"},
      {"catalogue/retosArabeD.txt", "ارقص 1\nغنِّ 2\nقل لـ Anna سرًّا\n", ""},
      {"catalogue/retosArabeD.txt", "ارقص 1\nغنِّ 2\nبازی کن\n",
       "catalogue/retosArabeD.txt:3: a Persian or Urdu letter (such as ی for ي), not Arabic"},
      {"catalogue/verdadesArabeD.txt", "ما اسمك؟\nمن أنت؟\nمتى\n",
       "catalogue/verdadesArabeD.txt:3: a truth must be a question"},
      {"catalogue/verdadesJaponesD.txt", "好きな色は？\n好きな歌は?\n好きな本\n",
       "catalogue/verdadesJaponesD.txt:3: a truth must be a question"},
      {"catalogue/retosTurcoD.txt", "Dans et 1\nŞarkı söyle 2\nCzy jest ktoś, kto nie tańczy\n",
       "catalogue/retosTurcoD.txt:3: reads as pl, not tr"},
      {"catalogue/retosPolacoD.txt", "Zatańcz 1\nZaśpiewaj 2\nŞarkı söyle, sen bir şey için\n",
       "catalogue/retosPolacoD.txt:3: reads as tr, not pl"},
      // A word two languages write ("to", "i") is no sign of the other one.
      {"catalogue/retosPolacoD.txt", "Zatańcz 1\nZaśpiewaj 2\nTo i to, do końca\n", ""},
  };
  for (const auto& c : cases) {
    // The body is part of the trace because several cases plant the same file.
    SCOPED_TRACE(std::string(c.file) + " " + c.body);
    expectError({{c.file, c.body}}, c.want);
  }
}

// A couples row fits the frame its language sets it in: no question mark where the frame
// asks, and no closing mark where the frame goes on after it.
TEST(ContentCheck, CouplesRowsFitTheirLanguagesFrame) {
  struct Case {
    const char* texts;  // the language's frames
    const char* file;
    const char* body;
    const char* want;
  };
  // What a row may end with depends on what follows {row} in the frame. In "{row}？" the frame
  // brings the question mark, so the row must not, and a "、" at its end would stand right before
  // that mark. In "{row} {man}" the man's name follows, so a closing "،" would cut the sentence.
  // In "{man}: {row}" nothing follows, and a full stop or exclamation mark is the row's own
  // business.
  const Case cases[] = {
      {"couples.truthFrame={man}さん、{woman}さんの{row}？\ncouples.dareFrame={woman}さん、{man}"
       "さんと{row}",
       "couples/verdadesJaponesD.txt", "好きなところ\n嫌いなところ？\n",
       "couples/verdadesJaponesD.txt:2: a couples truth carries no question mark: the game adds "
       "them"},
      {"couples.truthFrame={man}さん、{woman}さんの{row}？\ncouples.dareFrame={woman}さん、{man}"
       "さんと{row}",
       "couples/verdadesJaponesD.txt", "好きなところ\n嫌いなところ、\n",
       "couples/verdadesJaponesD.txt:2: a couples truth must end where its frame goes on"},
      {"couples.truthFrame={man}، {row} {woman}؟\ncouples.dareFrame={woman}، {row} {man}",
       "couples/retosArabeD.txt", "ارقصي مع\nغني لـ،\n",
       "couples/retosArabeD.txt:2: a couples dare must end where the man's name follows"},
      {"couples.truthFrame={man}, {woman} hakkında {row}?\ncouples.dareFrame={row}: {woman} ve "
       "{man}",
       "couples/verdadesTurcoD.txt", "ne düşünüyorsun\nne seversin?\n",
       "couples/verdadesTurcoD.txt:2: a couples truth carries no question mark: the game adds "
       "them"},
      // With the row last, the frame leaves its end to the row.
      {"couples.truthFrame={man}, {woman} hakkında {row}?\ncouples.dareFrame={woman} ve {man}: "
       "{row}",
       "couples/retosTurcoD.txt", "dans edin.\nşarkı söyleyin!\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    // The frames must be planted in the texts file of the same language as the rows. The code is
    // worked out from the list's name, and anything that is neither Japanese nor Arabic is taken
    // for Turkish, so a case for another language needs a branch here.
    const std::string code = std::string(c.file).find("Japones") != std::string::npos ? "ja"
                             : std::string(c.file).find("Arabe") != std::string::npos ? "ar"
                                                                                      : "tr";
    // Adds the reminder texts as well, since this body replaces the default one and an added
    // language without them is an error.
    expectError(
        {{"texts/" + code + ".txt",
          std::string("menu.play=Go\nreminder.title=A\nreminder.message=B\n") + c.texts + "\n"},
         {c.file, c.body}},
        c.want);
  }
}

// The texts the game builds from pieces: any language may give them, each holds its
// placeholders once, an added language must give its frames and reminder, and every other
// text keeps the placeholders of its English one.
TEST(ContentCheck, TemplateTextsHoldTheirPlaceholders) {
  struct Case {
    const char* file;
    std::string body;
    std::vector<std::string> want;
  };
  // Valid frames and, below, a valid reminder, kept apart so that a case can leave out or spoil
  // one of them and still supply the other.
  const std::string frames =
      "couples.truthFrame={man}: {row} {woman}?\ncouples.dareFrame={woman} {row} {man}\n";
  const std::string reminder = "reminder.title=A\nreminder.message=B\n";
  // In the Turkish case the truth frame lacks {row} and the dare frame has {man} twice, so both
  // fail "once each". Their errors are expected with row 5 before row 2, and that order counts, as
  // whole lists are compared. A text that is not there has no row, hence the 0 in the Polish case.
  // The French case fails because the English default, "menu.play=Go", holds no placeholder.
  const Case cases[] = {
      {"texts/es.txt", "menu.play=Go\nbottle.roundLabel=Ronda {n}\n", {}},
      {"texts/de.txt",
       "menu.play=Go\nbottle.roundLabel=Runde\n",
       {"texts/de.txt:2: bottle.roundLabel must hold {n} once each"}},
      {"texts/tr.txt",
       "menu.play=Go\ncouples.truthFrame={man} {woman}?\n" + reminder +
           "couples.dareFrame={woman} {row} {man} {man}\n",
       {"texts/tr.txt:5: couples.dareFrame must hold {man} {row} {woman} once each",
        "texts/tr.txt:2: couples.truthFrame must hold {man} {row} {woman} once each"}},
      {"texts/pl.txt",
       "menu.play=Go\n" + frames,
       {"texts/pl.txt:0: no text for reminder.title",
        "texts/pl.txt:0: no text for reminder.message"}},
      {"texts/ar.txt",
       "menu.play=Go\n" + frames + "reminder.title=A {n}\nreminder.message=B\n",
       {"texts/ar.txt:4: reminder.title holds no placeholder"}},
      {"texts/fr.txt",
       "menu.play=Go {n}\n",
       {"texts/fr.txt:1: menu.play needs the placeholders of texts/en.txt: none"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Fixture f;
    f.files[c.file] = c.body;
    // Compares all errors, not just one, so the valid Spanish case also shows that a language may
    // give a template text that the English file does not have.
    EXPECT_EQ(errorsOnly(f.run()), c.want);
  }
}

// While an added language has none of its files, one warning line stands for it; once some
// of them are there, the rest are missing.
TEST(ContentCheck, AnAddedLanguageWithoutFilesWaitsWithOneWarning) {
  Fixture f;
  // Makes a source that hides one language's files, told by the same three signs the Fixture uses.
  // With keepOne a single rewards file is let through, which is enough for the language to count
  // as begun.
  auto without = [&](const std::string& part, const std::string& code, bool keepOne) {
    // Only the Fixture is captured by reference. The part and the code are copied, because they
    // are bound to temporaries that are gone by the time the check calls the returned source.
    return [&f, part, code, keepOne](std::string_view p) -> std::optional<std::string_view> {
      const std::string s(p);
      const bool theirs = s.find(part) != std::string::npos ||
                          s.find("." + code + ".") != std::string::npos ||
                          s == "texts/" + code + ".txt";
      if (theirs && !(keepOne && s == "rewards/Locos." + code + ".txt")) return std::nullopt;
      return f.probe(p);
    };
  };
  std::vector<Problem> none = check(without("Japones", "ja", false), f.limits);
  // The list must hold exactly this one warning. It belongs to no file, so the name before the
  // first colon is empty and the row is 0.
  ASSERT_EQ(
      describe(none),
      std::vector<std::string>{"warning: :0: ja: none of its files yet, left out until they come"});
  // The flag marks a language that is still to come, so that a caller need not recognise it by the
  // wording.
  EXPECT_TRUE(none[0].pending);
  // With one file present the leniency ends for the whole language, and its lists, texts and
  // checks files are each reported as missing.
  const auto some = describe(check(without("Japones", "ja", true), f.limits));
  EXPECT_TRUE(has(some, "catalogue/retosJaponesD.txt:0: missing"));
  EXPECT_TRUE(has(some, "texts/ja.txt:0: missing"));
  EXPECT_TRUE(has(some, "checks/consent.ja.txt:0: missing"));
  // The first eight have no such leniency.
  EXPECT_TRUE(has(describe(check(without("Ruso", "ru", false), f.limits)),
                  "catalogue/retosRusoD.txt:0: missing"));
}

// Japanese rows are compared by their pairs of characters, and open with three of them.
TEST(ContentCheck, JapaneseWordsAreCharacterPairs) {
  // The comma folds to a space, and no pair reaches across it. "好きな歌" gives 好き, きな and な歌, of
  // which きな is a stop word here. From "3曲" the digit is dropped, and a single character makes no
  // pair.
  EXPECT_EQ(contentWords(foldWords("好きな歌、3曲"), {"きな"}, Spacing::Unspaced),
            (std::vector<std::string>{"好き", "な歌"}));
  std::vector<MeasuredRow> rows(4);
  // The first two rows differ by one final character: 7 pairs against 8, all 7 shared, which is
  // well over two thirds. The third shares only 好き and きな with them and the fourth nothing close
  // to enough, so one near pair is expected.
  const char* texts[] = {"好きな歌を歌って", "好きな歌を歌ってね", "好きな人の名前",
                         "嫌いな食べ物"};
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].file = "catalogue/retosJaponesD.txt";
    rows[i].row = static_cast<int>(i) + 1;
    rows[i].folded = foldWords(texts[i]);
  }
  Figures fig;
  measure(rows, {}, {}, Limits{}, fig, Spacing::Unspaced);
  ASSERT_EQ(fig.nearPairs.size(), 1u);
  // A near pair is placed on the later of its two rows.
  EXPECT_EQ(fig.nearPairs[0].row, 2);
  // Three characters take the place of the two-word opening of spaced languages. Three of the four
  // rows begin this way.
  EXPECT_EQ(fig.opening, "好きな");
  EXPECT_EQ(fig.openingCount, 3u);
  // A phrase matches anywhere in an unspaced row.
  EXPECT_TRUE(hasAtWordStart(foldWords("右の人にキスして"), "キス", Spacing::Unspaced));
  // Without Unspaced the row is read as one long word that starts with 右, so "キス" in its middle is
  // not found. Consent words for Japanese therefore work only when the spacing is passed along.
  EXPECT_FALSE(hasAtWordStart(foldWords("右の人にキスして"), "キス"));
}

}  // namespace
}  // namespace pelunix::contentcheck

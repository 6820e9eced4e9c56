// The content check names the file and the row of every fault it finds.
#include <gtest/gtest.h>

#include <map>

#include "check.h"
#include "content/catalogue.h"

namespace pelunix::contentcheck {
namespace {

// Every file the check asks for, filled with rows that pass, so that one change shows.
struct Fixture {
  // An entry that a test puts here before run() wins over the default for its path. The probe also
  // stores the defaults it makes in this map, and because a std::map does not move its nodes, the
  // views it hands out stay valid while later files are added. The transparent comparison lets a
  // string_view find a path without building a string.
  std::map<std::string, std::string, std::less<>> files;
  // Small enough for bodies of a few lines: the cases below rely on at least 3 rows in a catalogue
  // list, exactly 2 in a bottle preset and at most 140 characters in a prompt.
  Limits limits{3, 2, 2, 1, 140};

  Fixture() {
    // Numbers the rows from 1 so that none repeats within a file: rows("Ok n0", 3, "?") gives "Ok
    // n0 1?", "Ok n0 2?" and "Ok n0 3?".
    auto rows = [](const std::string& stem, int n, const std::string& tail) {
      std::string out;
      for (int i = 1; i <= n; ++i) out += stem + " " + std::to_string(i) + tail + "\n";
      return out;
    };
    // The check asks for files; answer every path with a valid default by its kind.
    probe = [this, rows](std::string_view path) -> std::optional<std::string_view> {
      auto it = files.find(path);
      if (it != files.end()) return std::string_view(it->second);
      std::string p(path), body;
      const bool ru = p.find("Ruso") != std::string::npos || p.find(".ru.") != std::string::npos;
      // Russian lists are checked for Cyrillic script and the others for Latin, so the path
      // decides the word.
      const std::string word = ru ? "Ты" : "Ok";
      if (p.rfind("texts/", 0) == 0)
        return std::string_view(files.emplace(p, "menu.play=Go\n").first->second);
      // The default rows contain none of these touch words, so no default dare has to ask for
      // consent.
      if (p.rfind("checks/", 0) == 0)
        return std::string_view(files
                                    .emplace(p, ru ? "touch=поцел\nconsent=если согл\n"
                                                   : "touch=kiss\nconsent=if they\n")
                                    .first->second);
      const int n = p.rfind("presets/", 0) == 0 ? 2 : 3;
      // Rows differ between files too: a bottle prompt may appear once in its language.
      const std::string stem = word + (ru ? " н" : " n") + std::to_string(files.size());
      // The order of these branches matters. Couple presets need the leading comma whatever they
      // hold, so they come first. Other truths end in a question mark, except in the couples
      // tables, where the check rejects one.
      if (p.rfind("presets/couples/", 0) == 0)
        body = rows(", " + stem, n, "");
      else if (p.find("verdades") != std::string::npos && p.rfind("couples/", 0) != 0)
        body = rows(stem, n, "?");
      else
        body = rows(stem, n, "");
      return std::string_view(files.emplace(p, body).first->second);
    };
  }
  std::vector<Problem> run() { return check(probe, limits); }
  // The probe holds this fixture's address, so a copy would still answer from the original's
  // files. Each test therefore builds its own fixture in place.
  Source probe;
};

// Gives "file:row: what". Rows count from 1, and row 0 stands for the file as a whole, as with a
// wrong row count or a missing list.
std::vector<std::string> describe(const std::vector<Problem>& ps) {
  std::vector<std::string> out;
  for (const auto& p : ps) out.push_back(p.file + ":" + std::to_string(p.row) + ": " + p.what);
  return out;
}

TEST(ContentCheck, ACompleteFixturePasses) {
  Fixture f;
  EXPECT_EQ(describe(f.run()), std::vector<std::string>{});
}

// Each case replaces one file of a fixture that otherwise passes. The wanted text is searched for
// among all the problems, not compared with the full list, so a body that breaks several rules can
// still serve to test one.
TEST(ContentCheck, EachFaultNamesItsFileAndRow) {
  struct Case {
    const char* file;
    const char* body;
    const char* want;
  };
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
       "checks/consent.de.txt:2: not a touch=… or consent=… line"},
      {"checks/consent.fr.txt", "consent=s'il\n", "checks/consent.fr.txt:0: no touch words"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Fixture f;
    f.files[c.file] = c.body;
    auto got = describe(f.run());
    EXPECT_NE(std::find(got.begin(), got.end(), c.want), got.end())
        << ::testing::PrintToString(got);
  }
}

TEST(ContentCheck, LongPromptsAndMissingListsAreCaught) {
  Fixture f;
  // Two short rows keep the count at the required 3, and the third is one character past the limit
  // of 140.
  f.files["catalogue/retosIngleD.txt"] = "Go 1\nGo 2\n" + std::string(141, 'x') + "\n";
  f.files.erase("catalogue/retosIngleLocs.txt");
  // Taking the entry out of the map is not enough to make a file missing, because the probe makes
  // a default for any path it does not hold. This wrapper answers nullopt for the one path and
  // passes the others on.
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

TEST(ContentCheck, FoldingDropsCaseAccentsAndPunctuation) {
  // Punctuation and runs of spaces shrink to single spaces, with none left at the ends. Ё and Ł
  // fold to plain letters, while ß in the next line stays.
  EXPECT_EQ(foldWords("  ¿ÁRBOL, Ёлка…  Łódź? "), "arbol елка lodz");
  EXPECT_EQ(foldWords("Straße — 30 s!"), "straße 30 s");
  // Characters are counted, not bytes: this text takes 7 bytes in UTF-8.
  EXPECT_EQ(codePoints("¿Qué?"), 5u);
}

// A row may not come back in another list of its language, in any mode; other languages and
// the couples tables keep their own rows.
TEST(ContentCheck, ABottlePromptAppearsOnceInItsLanguage) {
  Fixture f;
  f.files["catalogue/retosD.txt"] = "Baila 1\nBaila 2\nBaila como un pato\n";
  f.files["catalogue/retosLocos.txt"] = "Salta 1\nbaila, ¡como un pato!\nSalta 3\n";
  f.files["couples/retosD.txt"] = "baila como un pato con\nabraza a\n";
  f.files["catalogue/retosPortuguesD.txt"] = "Dança 1\nDança 2\nBaila como un pato\n";
  auto got = describe(f.run());
  // The fault falls on the list checked later and points back to the earlier row. Comparing the
  // whole result also shows that the same words in the Portuguese list raise nothing.
  EXPECT_EQ(got, std::vector<std::string>{
                     "catalogue/retosLocos.txt:2: duplicate of catalogue/retosD.txt:3"});
}

// A touch dare passes when it asks first; the stems match a word's start, the phrase's last
// word may be cut short; truths and the gentle modes are not held to it.
TEST(ContentCheck, TouchDaresOfTheIntimateListsAskFirst) {
  Fixture f;
  f.files["checks/consent.en.txt"] = "touch=kiss\ntouch=hug\nconsent=if they're up\n";
  // Row 1 matches although its apostrophe is curly and the phrase's is straight. In row 2 "UPBEAT"
  // completes the phrase's cut-off "up". Row 3 is no touch dare, since "hug" sits inside "thug".
  f.files["catalogue/retosIngleC.txt"] =
      "Kiss the hand of someone, if they’re up for it\nHugging is fine, IF THEY'RE UPBEAT\n"
      "Sing to a thug\n";
  // "Kisses" begins with the stem "kiss" and no consent phrase follows, so row 3 is the one fault
  // expected.
  f.files["catalogue/retosInglePicantes.txt"] = "Wink 1\nWink 2\nKisses for all\n";
  f.files["catalogue/retosIngleD.txt"] = "Hug a pillow\nJump 2\nJump 3\n";
  f.files["catalogue/verdadesIngleS.txt"] = "Kiss or hug?\nWho 2?\nWho 3?\n";
  Stats stats;
  auto got = describe(check(f.probe, f.limits, &stats));
  EXPECT_EQ(got, std::vector<std::string>{"catalogue/retosInglePicantes.txt:3: a touch dare "
                                          "that does not ask the other person first"});
  // The default rows hold neither stem, so these English counts come only from the rows written
  // above.
  EXPECT_EQ(stats.touch["en"], std::make_pair(size_t{4}, size_t{2}));
}

}  // namespace
}  // namespace pelunix::contentcheck

// The couples game on its real screen: the rolls and their order in real seconds, the times
// of a round in game-clock seconds, the reveals and their sounds, the round start button, the round
// label and the lifetime "Rounds", the truths and dares joined with the pair, the tables by
// variant and language, and rosters that disagree with their counts.
#include "couples/couples_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "content/catalogue.h"
#include "couples_rig.h"

namespace pelunix::testing {
namespace {

using Names = std::vector<std::string>;
constexpr double kFrame = 1.0 / 15;      // game-clock seconds per frame at 30 fps
constexpr double kRealFrame = 1.0 / 30;  // real seconds per frame at 30 fps

struct GameRig : CouplesRig {
  GameRig(const Names& women, const Names& men, int32_t variant = 0, std::string lang = "en",
          uint64_t seedValue = 1) {
    seed = seedValue;
    phone.language = std::move(lang);
    storeWomen(women);
    storeMen(men);
    store.setInt("ModParejas", variant);
    launchGame();
  }
  bool panelShown() { return obj("Game2.VoRPanel").activeSelf(); }
  // Presses the round start and runs until the woman is revealed.
  void playRound() {
    press("Game2.Inibutton");
    const double until = now() + 45;
    while (!(panelShown() && obj("Game2.Mujer").animator->playing) && now() < until) frames(1);
    ASSERT_TRUE(panelShown()) << "the round never reached the choice";
  }
  std::string man() { return text("Game2.Hombre"); }
  std::string woman() { return text("Game2.Mujer"); }
  std::string truth() {
    press("VoRPanel.truth");
    return text("Game2.Verdad");
  }
  std::string dare() {
    press("VoRPanel.dare");
    return text("Game2.Reto");
  }
};

// The label changes of one roll, with their times after the press in real seconds (the
// app's run time, not the game clock).
struct Change {
  double at;
  std::string name;
};
std::vector<Change> rollChanges(GameRig& r, const std::string& label, bool& rolling) {
  std::vector<Change> out;
  const double pressed = r.app().realTime();
  std::string last = r.text(label);
  rolling = true;
  while (rolling && r.app().realTime() - pressed < 25) {
    r.frames(1);
    rolling = label == "Game2.Hombre" ? r.game().starH : r.game().starM;
    if (r.text(label) != last) out.push_back({r.app().realTime() - pressed, last = r.text(label)});
  }
  return out;
}

// The man's roll steps once a real second (30 frames at 30 fps, two seconds of the game
// clock) through the men in order, spends one silent step past the last, and begins where
// the screen start left the shared index: at the number of women in the first round, at the
// first man later.
TEST(CouplesGame, TheRollStepsThroughTheNamesInOrderOnceARealSecond) {
  const struct {
    Names women;
    int round;
    Names firstNames;
  } cases[] = {
      {{}, 1, {"Leo", "Max", "Ivo", "Leo", "Max"}},
      {{"Ana"}, 1, {"Max", "Ivo", "Leo", "Max", "Ivo"}},
      {{"Ana", "Eva"}, 1, {"Ivo", "Leo", "Max", "Ivo", "Leo"}},
      {{"Ana", "Eva"}, 2, {"Leo", "Max", "Ivo", "Leo", "Max"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.women.size()) + " women, round " + std::to_string(c.round));
    GameRig r(c.women, {"Leo", "Max", "Ivo"});
    r.advance(5);  // the group settles in for 2.5 real s: no step is pending any more
    for (int i = 1; i < c.round; ++i) {
      r.playRound();
      r.truth();
    }
    r.press("Game2.Inibutton");
    bool rolling = false;
    const auto changes = rollChanges(r, "Game2.Hombre", rolling);
    ASSERT_GE(changes.size(), 5u);
    Names names;
    for (size_t i = 0; i < 5; ++i) names.push_back(changes[i].name);
    EXPECT_EQ(names, c.firstNames);
    // The first round's first step falls on the frame after the press; a later round's on
    // the step the woman's roll left pending, within a second.
    if (c.round == 1) {
      EXPECT_NEAR(changes[0].at, kRealFrame, 1e-6);
    } else {
      EXPECT_LE(changes[0].at, 1 + kRealFrame + 1e-6);
    }
    // A name on every step but the silent one past the last man.
    const size_t start = c.round == 1 ? c.women.size() : 0;
    for (size_t i = 1; i < 5; ++i) {
      const bool afterSilent = (start + i) % 3 == 0;
      EXPECT_NEAR(changes[i].at - changes[i - 1].at, afterSilent ? 2 : 1, 1e-6) << "change " << i;
    }
  }
}

// One round on many seeds: the man stops 15 to 20 s after the press, his reveal follows
// half a second later, the woman stops 15 to 20 s after him and is revealed half a second
// later, when the choice is already shown. The start button stays off until a choice.
TEST(CouplesGame, ARoundTakesItsTimesInGameClockSeconds) {
  std::set<int> stopsSeen;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    GameRig r({"Ana", "Eva"}, {"Leo", "Max", "Ivo"}, 0, "en", seed);
    r.phone.clear();
    const double pressed = r.now();
    r.press("Game2.Inibutton");
    EXPECT_FALSE(r.usable("Game2.Inibutton"));
    double manStop = -1, manReveal = -1, womanStop = -1, womanReveal = -1;
    std::string manAtStop;
    while (r.now() - pressed < 45 && womanReveal < 0) {
      r.frames(1);
      const double t = r.now() - pressed;
      if (manStop < 0 && !r.game().starH) {
        manStop = t;
        manAtStop = r.man();
        EXPECT_TRUE(r.obj("Game2.NullWomanAni").animator->playing);
        EXPECT_FALSE(r.obj("Game2.NullMenAni").animator->playing);
      }
      if (manReveal < 0 && r.obj("Game2.Hombre").animator->playing) manReveal = t;
      if (womanStop < 0 && r.panelShown()) womanStop = t;
      if (womanReveal < 0 && r.obj("Game2.Mujer").animator->playing) womanReveal = t;
      if (womanReveal < 0) {
        EXPECT_FALSE(r.usable("Game2.Inibutton"));
      }
    }
    EXPECT_GE(manStop, 15);
    EXPECT_LT(manStop, 20 + kFrame + 1e-6);
    EXPECT_NEAR(manReveal - manStop, 0.5, kFrame + 1e-6);
    EXPECT_GE(womanStop - manStop, 15 - kFrame);
    EXPECT_LT(womanStop - manStop, 20 + kFrame + 1e-6);
    EXPECT_NEAR(womanReveal - womanStop, 0.5, kFrame + 1e-6);
    EXPECT_EQ(r.man(), manAtStop);  // his name stayed while hers rolled
    EXPECT_NE(r.woman(), "?");
    EXPECT_FALSE(r.obj("Game2.NullWomanAni").animator->playing);
    stopsSeen.insert(static_cast<int>(manStop));
    // Two reveals, from the reveal source; every other sound is a name tick.
    size_t reveals = 0;
    for (const auto& s : r.phone.sounds()) {
      if (s.source == "Game2.outsound2") {
        EXPECT_EQ(s.clip, "reveal");
        ++reveals;
      } else {
        EXPECT_EQ(s.source, "Game2.outsound");
        EXPECT_EQ(s.clip, "name-tick");
      }
    }
    EXPECT_EQ(reveals, 2u);
    EXPECT_FALSE(r.usable("Game2.Inibutton"));
    r.dare();
    EXPECT_TRUE(r.usable("Game2.Inibutton"));
  }
  EXPECT_GT(stopsSeen.size(), 2u) << "the roll length is drawn anew each round";
}

TEST(CouplesGame, OneManAndOneWomanArePickedEveryRound) {
  GameRig r({"Ana"}, {"Leo"});
  for (int round = 0; round < 3; ++round) {
    r.playRound();
    EXPECT_EQ(r.man(), "Leo");
    EXPECT_EQ(r.woman(), "Ana");
    r.truth();
  }
}

// Truths ask him about her, dares are a task for her with him, exactly as joined; an empty
// list leaves its "?" in place.
TEST(CouplesGame, PromptsJoinThePairExactly) {
  const struct {
    Names women, men;
    std::string lang;
    std::string truthTable, dareTable, truthRow, dareRow;
    std::string truth, dare;
  } cases[] = {
      {{"Ana"},
       {"Leo"},
       "en",
       "verdadesIngleD",
       "retosIngleD",
       "do you like",
       "dances with",
       "Leo, ¿do you like Ana?",
       "Ana dances with Leo"},
      {{"Ana"},
       {"Leo"},
       "es",
       "verdadesD",
       "retosD",
       "te gusta",
       "baila con",
       "Leo, ¿te gusta Ana?",
       "Ana baila con Leo"},
      {{},
       {"Leo"},
       "en",
       "verdadesIngleD",
       "retosIngleD",
       "do you like",
       "dances with",
       "Leo, ¿do you like ??",
       "? dances with Leo"},
      {{"Ana"},
       {},
       "en",
       "verdadesIngleD",
       "retosIngleD",
       "do you like",
       "dances with",
       "?, ¿do you like Ana?",
       "Ana dances with ?"},
      {{}, {}, "en", "verdadesIngleD", "retosIngleD", "x", "y", "?, ¿x ??", "? y ?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.truth);
    GameRig r(c.women, c.men, 0, c.lang);
    r.game().tablas[c.truthTable] = {c.truthRow};
    r.game().tablas[c.dareTable] = {c.dareRow};
    r.playRound();
    EXPECT_EQ(r.truth(), c.truth);
    EXPECT_EQ(r.dare(), c.dare);
    EXPECT_EQ(r.text("Game2.Verdad"), c.truth);  // the dare leaves the truth as it was
  }
}

// The embedded tables by variant and language; the truth opens with ", ¿" in every one.
TEST(CouplesGame, TheTablesFollowTheVariantAndTheLanguage) {
  const struct {
    std::string lang;
    int32_t variant;
    std::string truthTable, dareTable;
  } cases[] = {
      {"en-GB", 1, "verdadesIngleS", "retosIngleS"},
      {"fr-FR", 0, "verdadesFrancesD", "retosFrancesD"},
      {"es", 1, "verdadesS", "retosS"},
      {"it", 0, "verdadesItalianoD", "retosItalioanoD"},
      {"it", 1, "verdadesItalianoS", "retosItalioanoS"},
      {"de", 0, "verdadesAlemanD", "retosAlemanD"},
      {"ru", 1, "verdadesRusoS", "retosRusoS"},
      {"pt-BR", 0, "verdadesPortuguesD", "retosPortuguesD"},
      {"id", 1, "verdadesIndoneS", "retosIndoneS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang + " " + c.truthTable);
    GameRig r({"Ana"}, {"Leo"}, c.variant, c.lang);
    const content::Rows* truths = content::embeddedRows("couples/" + c.truthTable + ".txt");
    const content::Rows* dares = content::embeddedRows("couples/" + c.dareTable + ".txt");
    ASSERT_TRUE(truths && dares);
    r.playRound();
    for (int i = 0; i < 20; ++i) {
      const std::string t = r.truth();
      ASSERT_TRUE(t.starts_with("Leo, ¿") && t.ends_with(" Ana?")) << t;
      const std::string row =
          t.substr(std::string("Leo, ¿").size(), t.size() - std::string("Leo, ¿").size() - 5);
      EXPECT_NE(std::find(truths->begin(), truths->end(), row), truths->end()) << row;
      const std::string d = r.dare();
      ASSERT_TRUE(d.starts_with("Ana ") && d.ends_with(" Leo")) << d;
      const std::string dareRow = d.substr(4, d.size() - 8);
      EXPECT_NE(std::find(dares->begin(), dares->end(), dareRow), dares->end()) << dareRow;
    }
  }
}

TEST(CouplesGame, TheRowDrawShowsTheLastFilledRowAmongTheFirstK) {
  {
    // All rows filled: each comes up about equally often.
    GameRig r({"Ana"}, {"Leo"});
    r.game().tablas["verdadesIngleD"] = {"a", "b", "c", "d"};
    r.playRound();
    std::map<std::string, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[r.truth()];
    ASSERT_EQ(seen.size(), 4u);
    for (const auto& [text, n] : seen) EXPECT_NEAR(n, 1000, 150) << text;
  }
  {
    // A first row left empty: its draws leave the label as it was.
    GameRig r({"Ana"}, {"Leo"});
    r.game().tablas["verdadesIngleD"] = {"", "b"};
    r.playRound();
    std::map<std::string, int> seen;
    for (int i = 0; i < 1000; ++i) {
      r.game().Verdad->text = "before";
      ++seen[r.truth()];
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen["before"], 500, 100);
    EXPECT_NEAR(seen["Leo, ¿b Ana?"], 500, 100);
  }
  {
    // A table of one row, and an empty table: nothing to draw from but no harm.
    GameRig r({"Ana"}, {"Leo"});
    r.game().tablas["verdadesIngleD"] = {"only"};
    r.game().tablas["retosIngleD"] = {};
    r.playRound();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.truth(), "Leo, ¿only Ana?");
    EXPECT_EQ(r.dare(), "");
    EXPECT_TRUE(r.usable("Game2.Inibutton"));
  }
}

// A stored variant outside the two or a language the game does not speak writes no prompt, and
// the next round can still start.
TEST(CouplesGame, NoTableMeansNoPromptButTheRoundsGoOn) {
  const struct {
    int32_t variant;
    std::string lang;
    std::string roundLabel;
  } cases[] = {{2, "en", "Round 1"}, {-1, "es", "Ronda 1"}, {0, "zh-CN", ""}, {1, "ko", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.variant) + " " + c.lang);
    GameRig r({"Ana"}, {"Leo"}, c.variant, c.lang);
    r.playRound();
    EXPECT_EQ(r.text("Game2.Ronda"), c.roundLabel);
    EXPECT_EQ(r.truth(), "");
    EXPECT_EQ(r.dare(), "");
    EXPECT_TRUE(r.usable("Game2.Inibutton"));
    EXPECT_EQ(r.phone.logs().back(), "Modo de juego: " + std::to_string(c.variant));
    EXPECT_FALSE(r.obj("Game2.Verdad").activeInHierarchy()) << "no empty box";
    EXPECT_FALSE(r.obj("Game2.Reto").activeInHierarchy()) << "no empty box";
  }
}

// A prompt's box shows once its kind is drawn, never empty; the next round starts with none,
// and without the last pair's words.
TEST(CouplesGame, EachPromptBoxShowsOnceItsKindIsDrawn) {
  GameRig r({"Ana", "Eva"}, {"Leo", "Tom"});
  const auto boxes = [&r] {
    return std::make_pair(r.obj("Game2.Verdad").activeInHierarchy(),
                          r.obj("Game2.Reto").activeInHierarchy());
  };
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    r.playRound();
    EXPECT_EQ(boxes(), std::make_pair(false, false));
    EXPECT_EQ(r.text("Game2.Verdad"), "");
    EXPECT_EQ(r.text("Game2.Reto"), "");
    const bool truthFirst = round == 1;
    EXPECT_NE(truthFirst ? r.truth() : r.dare(), "");
    EXPECT_EQ(boxes(), std::make_pair(truthFirst, !truthFirst));
    EXPECT_NE(truthFirst ? r.dare() : r.truth(), "");
    EXPECT_EQ(boxes(), std::make_pair(true, true));
  }
  r.press("Game2.Inibutton");
  EXPECT_EQ(boxes(), std::make_pair(false, false));
}

TEST(CouplesGame, TheDareWritesTheVariantToTheLogBeforeDrawing) {
  GameRig r({"Ana"}, {"Leo"}, 1);
  r.playRound();
  r.truth();
  const auto logs = r.phone.logs();
  EXPECT_EQ(std::count(logs.begin(), logs.end(), "Modo de juego: 1"), 0);
  r.dare();
  EXPECT_EQ(r.phone.logs().back(), "Modo de juego: 1");
}

TEST(CouplesGame, TheRoundLabelPrefixIsTheLanguages) {
  const struct {
    std::optional<Language> lang;
    std::optional<std::string> label;
  } cases[] = {
      {Language::Spanish, "Ronda 4"},     {Language::English, "Round 4"},
      {Language::Portuguese, "Rodada 4"}, {Language::French, "Manche 4"},
      {Language::Italian, "Turno 4"},     {Language::Indonesian, "Ronde 4"},
      {Language::Russian, "Раунд 4"},     {Language::German, "Runde 4"},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(couplesRoundLabel(c.lang, 4), c.label);
}

// The label counts this screen's rounds; "Rounds" counts every round ever started.
TEST(CouplesGame, RoundsCountOnTheScreenAndForLife) {
  GameRig r({"Ana"}, {"Leo"}, 0, "en");
  r.store.setInt("Rounds", 40);
  EXPECT_EQ(r.text("Game2.Ronda"), "");
  for (int round = 1; round <= 3; ++round) {
    r.playRound();
    EXPECT_EQ(r.text("Game2.Ronda"), "Round " + std::to_string(round));
    EXPECT_EQ(r.store.getInt("Rounds"), 40 + round);
    r.truth();
  }
  r.press("Salir");
  r.frames(1);
  EXPECT_EQ(r.engine->screenIndex(), 1);
  r.phone.language = "it";
  r.launchGame();
  r.playRound();
  r.truth();
  r.playRound();
  EXPECT_EQ(r.text("Game2.Ronda"), "Turno 2");
  EXPECT_EQ(r.store.getInt("Rounds"), 45);
  // The count stops at the end of the int range rather than wrapping.
  r.store.setInt("Rounds", std::numeric_limits<int32_t>::max());
  r.dare();
  r.playRound();
  EXPECT_EQ(r.store.getInt("Rounds"), std::numeric_limits<int32_t>::max());
}

// The lists hold the names the roster's high-water marks reach, whatever the counts say.
TEST(CouplesGame, TheListsHoldTheStoredNamesWhateverTheCountsSay) {
  const struct {
    int32_t hcount;
    int32_t countHreal;
    Names expected;
  } cases[] = {
      {2, 3, {"Leo", "Max"}},
      {9, 3, {"Leo", "Max"}},
      {0, 3, {"Leo", "Max"}},
      {-7, 3, {"Leo", "Max"}},
      {2, 1, {"Leo"}},
      {2, 0, {}},
      {2, std::numeric_limits<int32_t>::max(), {"Leo", "Max", "Far"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hcount) + "/" + std::to_string(c.countHreal));
    GameRig r({"Ana"}, {"Leo", "", "Max"});
    r.store.setString("H2000", "Far");
    r.store.setInt("hcount", c.hcount);
    r.store.setInt("countHreal", c.countHreal);
    r.launchGame();
    EXPECT_EQ(r.game().lastH, c.expected);
    // A whole round runs on them.
    r.playRound();
    if (c.expected.empty()) {
      EXPECT_EQ(r.man(), "?");
    } else {
      EXPECT_NE(std::find(c.expected.begin(), c.expected.end(), r.man()), c.expected.end());
    }
  }
}

TEST(CouplesGame, TheScreenStartsIdle) {
  GameRig r({"Ana"}, {"Leo"});
  EXPECT_TRUE(r.usable("Game2.Inibutton"));
  EXPECT_FALSE(r.panelShown());
  EXPECT_TRUE(r.obj("Game2.AniHombreNull").activeSelf());
  EXPECT_TRUE(r.obj("Game2.AniMujerNull").activeSelf());
  EXPECT_EQ(r.man(), "?");
  EXPECT_EQ(r.woman(), "?");
  EXPECT_EQ(r.game().incre, 1);  // the women found
  // Waiting changes nothing.
  r.advance(30);
  EXPECT_EQ(r.man(), "?");
  EXPECT_TRUE(r.phone.sounds().empty());
}

}  // namespace
}  // namespace pelunix::testing

// The round controller: the round words, the end check after every verdict, the one tie
// extension, the end panels and the point indicators.
#include <gtest/gtest.h>

#include "bottle_end_rig.h"

namespace pelunix {
namespace {

using testing::EndOfGameRig;
using testing::TableSetup;

// One word a language, from the interface texts, for the label at screen start, after every
// countdown start and in the tie message.
TEST(RoundWords, CounterLabelAndTieWordByLanguage) {
  // A row with no language pins two different fallbacks: the counter gives no text at all, an
  // empty optional, while the tie word becomes an empty string.
  struct Case {
    std::optional<Language> lang;
    std::optional<std::string> label;  // for 3 turns of 10
    // Ends in a blank, since the tie message is "+5 " followed by this word exactly as it stands.
    std::string tie;
  };
  const Case cases[] = {
      {Language::Spanish, "Ronda 3/10", "Ronda "},
      {Language::English, "Round 3/10", "Round "},
      {Language::Portuguese, "Rodada 3/10", "Rodada "},
      {Language::French, "Manche 3/10", "Manche "},
      {Language::Italian, "Turno 3/10", "Turno "},
      {Language::Indonesian, "Ronde 3/10", "Ronde "},
      {Language::Russian, "Раунд 3/10", "Раунд "},
      {Language::German, "Runde 3/10", "Runde "},
      {std::nullopt, std::nullopt, ""},  // the label keeps its text
  };
  for (const auto& c : cases) {
    // An empty optional must not be dereferenced, so the row without a language gets its own trace
    // text.
    SCOPED_TRACE(c.lang ? std::string(languageCode(*c.lang)) : std::string("none"));
    // Two optionals are compared here: both empty counts as equal, and an empty one never equals a
    // text, not even "".
    EXPECT_EQ(roundCounterText(c.lang, 3, 10), c.label);
    EXPECT_EQ(roundWord(c.lang), c.tie);
  }
}

// The Russian and Indonesian counters once lost their word after the first turn or in the
// tie message; every language keeps it now.
TEST(RoundWords, TheWordStaysAfterTheFirstCountdownAndInTheTieMessage) {
  struct Case {
    const char* device;
    const char* start;
    const char* afterTurn;
    const char* tie;
    const char* afterTie;
  };
  const Case cases[] = {
      {"ru", "Раунд 0/10", "Раунд 1/10", "+5 Раунд ", "Раунд 10/15"},
      {"id-ID", "Ronde 0/10", "Ronde 1/10", "+5 Ronde ", "Ronde 10/15"},
      {"fr-FR", "Manche 0/10", "Manche 1/10", "+5 Manche ", "Manche 10/15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    // The two players level on 2 points are needed for the tie message: with no level pair the
    // tenth verdict would end the game instead.
    EndOfGameRig r({.points = {4, 2, 2}, .language = c.device});
    EXPECT_EQ(r.giro->Contador->text, c.start);
    // Sets the count by hand and redraws the label, so 1/10 is checked without playing a turn.
    r.giro->RondasCount = 1;
    r.giro->ShowRondas();
    EXPECT_EQ(r.giro->Contador->text, c.afterTurn);
    r.verdictOfTurn(10);
    // Stops the test here when no toast came, because the next line reads element 0.
    ASSERT_EQ(r.phone.all<sim::record::Toast>().size(), 1u);
    EXPECT_EQ(r.phone.all<sim::record::Toast>()[0].text, c.tie);
    EXPECT_EQ(r.giro->Contador->text, c.afterTie);
  }
}

TEST(EndCheck, ALevelPairAtTheLimitGrantsFiveRoundsOnceThenTheRankingFollowsWhateverThePoints) {
  EndOfGameRig r({.points = {4, 2, 2}});
  EXPECT_EQ(r.rounds->finrondas, 10);
  // The pair is level from the first turn, yet nothing may be said before the limit is reached:
  // the tie matters only at turn 10.
  for (int turn = 1; turn <= 9; ++turn) r.verdictOfTurn(turn);
  EXPECT_TRUE(r.phone.all<sim::record::Toast>().empty());

  // Turn 10 meets the limit of 10 with 2 and 2 level, so the limit becomes 10 + 5 = 15 and replay
  // goes from 0 to 1, which marks the extension as spent.
  r.verdictOfTurn(10);
  EXPECT_EQ(r.rounds->finrondas, 15);
  EXPECT_EQ(r.rounds->replay, 1);
  ASSERT_EQ(r.phone.all<sim::record::Toast>().size(), 1u);
  EXPECT_EQ(r.phone.all<sim::record::Toast>()[0].text, "+5 Ronda ");
  EXPECT_EQ(r.phone.all<sim::record::Toast>()[0].seconds, 3);
  EXPECT_EQ(r.phone.all<sim::record::Toast>()[0].position, "top");
  // The whole list is compared, so a second vibration would fail as well as a missing one.
  EXPECT_EQ(r.phone.vibrations(), (std::vector<int32_t>{55}));
  EXPECT_EQ(r.giro->Contador->text, "Ronda 10/15");
  EXPECT_FALSE(r.shown("finRondas.panelFinrondasCon"));

  // These turns are past the old limit of 10; the panel stays hidden only if the check uses the
  // raised limit.
  for (int turn = 11; turn <= 14; ++turn) r.verdictOfTurn(turn);
  EXPECT_FALSE(r.shown("finRondas.panelFinrondasCon"));

  r.verdictOfTurn(15);  // still level: no second extension
  EXPECT_EQ(r.rounds->finrondas, 15);
  // The phone keeps its earlier toasts, so a count still at 1 means that turn 15 added none.
  EXPECT_EQ(r.phone.all<sim::record::Toast>().size(), 1u);
  // The ranking keeps both players with 2 points, and the controller and its creador must hold the
  // same list.
  EXPECT_EQ(r.rounds->puntosOrd, (std::vector<int32_t>{4, 2, 2}));
  EXPECT_EQ(r.rounds->creador->puntosOrd, (std::vector<int32_t>{4, 2, 2}));
  EXPECT_TRUE(r.shown("finRondas.panelFinrondasCon"));
  EXPECT_TRUE(r.shown("finRondas.winerParticule"));
  EXPECT_TRUE(r.object("finRondas.winerParticule").particles->playing);
  EXPECT_TRUE(r.shown("finRinstante.objP3"));
  // The title names the one player with 4 points; the level pair below does not affect who wins.
  EXPECT_EQ(r.object("finRinstante.winerTitulo").label->text, "P0");
}

TEST(EndCheck, NoLevelPairEndsTheGameAtTheLimit) {
  EndOfGameRig r({.points = {5, 3, 1}});
  // One turn short of the limit neither shows a panel nor counts the game as finished.
  r.verdictOfTurn(9);
  EXPECT_FALSE(r.shown("finRondas.panelFinrondasCon"));
  EXPECT_EQ(r.store.getInt(keys::kJuegosFin), 0);
  r.verdictOfTurn(10);
  EXPECT_EQ(r.store.getInt(keys::kJuegosFin), 1) << "a game played to its end is counted";
  EXPECT_EQ(r.rounds->finrondas, 10);
  EXPECT_TRUE(r.phone.all<sim::record::Toast>().empty());
  EXPECT_TRUE(r.phone.vibrations().empty());
  EXPECT_EQ(r.rounds->tempVector, (std::vector<int32_t>{5, 3, 1}));
  EXPECT_TRUE(r.shown("finRondas.panelFinrondasCon"));
  EXPECT_FALSE(r.shown("finRondas.panelFinrondasSin"));
}

TEST(EndCheck, PlayedWithoutNamesShowsItsOwnPanelAndNeverExtends) {
  // Three zeros are level, which would extend a game with names; here the limit must stay at 10
  // and replay at 0.
  EndOfGameRig r({.points = {0, 0, 0}, .withNames = false});
  r.verdictOfTurn(9);
  EXPECT_FALSE(r.shown("finRondas.panelFinrondasSin"));
  r.verdictOfTurn(10);
  EXPECT_TRUE(r.shown("finRondas.panelFinrondasSin"));
  EXPECT_FALSE(r.shown("finRondas.panelFinrondasCon"));
  EXPECT_EQ(r.store.getInt(keys::kJuegosFin), 1);
  EXPECT_EQ(r.rounds->finrondas, 10);
  EXPECT_EQ(r.rounds->replay, 0);
  EXPECT_TRUE(r.phone.all<sim::record::Toast>().empty());
  EXPECT_TRUE(r.phone.vibrations().empty());
}

TEST(EndCheck, AMissingRoundLimitEndsTheGameAfterTheFirstVerdict) {
  // With no limit stored it reads as 0, so turn 1 is already past it. Points of 1 and 0 are not
  // level, so no extension delays the end.
  EndOfGameRig r({.points = {1, 0}, .limit = std::nullopt});
  EXPECT_EQ(r.rounds->finrondas, 0);
  r.verdictOfTurn(1);
  EXPECT_TRUE(r.shown("finRondas.panelFinrondasCon"));
}

TEST(EndCheck, APlayerCountOutsideTheLayoutsLeavesEveryPointAtZero) {
  // Sixteen seats exist nowhere: all points read 0, so they are level and the game extends.
  EndOfGameRig r({.points = std::vector<int32_t>(16, 3)});
  r.verdictOfTurn(10);
  // Each seat was given 3 points, so the zeros show that the stored values were not read for this
  // table size.
  EXPECT_EQ(r.rounds->tempVector, std::vector<int32_t>(16, 0));
  EXPECT_EQ(r.rounds->finrondas, 15);
}

TEST(Indicators, HiddenWhenPlayedWithoutNamesOnly) {
  for (bool withNames : {false, true}) {
    SCOPED_TRACE(withNames ? "with names" : "without names");
    EndOfGameRig r({.points = {0, 0}, .withNames = withNames});
    // Called in both modes: with names on, the same call must leave the indicators as they were.
    r.rounds->DesactivarIndicadores();
    for (ScreenObject* o : r.indicators) EXPECT_EQ(o->activeSelf(), withNames) << o->name;
  }
}

TEST(EndPanels, PlayAgainReloadsTheGameAndMenuLeavesToTheMainMenu) {
  struct Case {
    bool withNames;
    const char* button;
    int screen;
  };
  for (const Case c :
       {Case{true, "panelFinrondasCon.again", 2}, Case{true, "panelFinrondasCon.menu", 1},
        Case{false, "panelFinrondasSin.again", 2}, Case{false, "panelFinrondasSin.menu", 1}}) {
    SCOPED_TRACE(c.button);
    EndOfGameRig r({.points = {3, 1}, .withNames = c.withNames});
    // Either mode ends on this verdict: 3 and 1 are not level, and a game without names is not
    // extended.
    r.verdictOfTurn(10);
    ScreenObject& b = r.object(c.button);
    ASSERT_TRUE(b.activeInHierarchy());
    r.engine.press(b);
    // The screen index is read after one more frame, which gives the engine the chance to carry
    // out the change asked for by the press.
    r.engine.frame(1.0 / 30);
    EXPECT_EQ(r.engine.screenIndex(), c.screen);
    if (c.screen == 2) {
      EXPECT_FALSE(r.shown("finRondas.panelFinrondasCon"));
    }
  }
}

}  // namespace
}  // namespace pelunix

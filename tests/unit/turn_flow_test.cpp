// One turn: the 15 s wait after the stop, the 15-step countdown, the choice of truth or dare
// (by button or by the game), the verdict and its points, and the next spin.
#include <gtest/gtest.h>

#include "bottle_table_rig.h"
#include "core/keys.h"

namespace pelunix {
namespace {

using testing::BottleTable;
using testing::Roster;

const Roster kThree{.names = {"Ana", "Bea", "Carl"}};

// Stops a spin and runs the 15 s wait: the countdown has just started.
void toCountdown(BottleTable& t) {
  t.spinToStop();
  t.advance(15);
  // A failed ASSERT in a helper leaves only the helper. The calling test runs on with no
  // countdown, so read this failure before the ones that follow it.
  ASSERT_TRUE(t.giro().SiwchRegre);
}

// The two waits bracket the 15 s mark: at 14.9 s the count is off and the names still show, at
// 15.1 s both have flipped. The stop alone must change neither.
TEST(Countdown, StartsFifteenSecondsAfterTheStopAndCountsTheRound) {
  BottleTable t(kThree);
  t.spinToStop();
  t.advance(14.9);
  EXPECT_FALSE(t.giro().SiwchRegre);
  EXPECT_FALSE(t.shown("ObjGiro.MessgEmerg"));
  EXPECT_TRUE(t.shown("GetbotteP.nameUiP3[0]"));
  t.advance(0.2);
  EXPECT_TRUE(t.giro().SiwchRegre);
  EXPECT_TRUE(t.shown("ObjGiro.MessgEmerg"));
  EXPECT_TRUE(t.shown("ObjGiro.ObjRegreTex"));
  EXPECT_EQ(t.textOf("ObjGiro.RegreCount"), "15");
  EXPECT_EQ(t.giro().RondasCount, 1);
  // The round has to be in the store as well as in memory by the time the countdown shows.
  EXPECT_EQ(t.store.getInt(keys::kRounds), 1);
  EXPECT_EQ(t.textOf("ObjGiro.Contador"), "Round 1/10");
  // The last test in this file leans on this value: a spin begun during the wait gets no tick past
  // it, so it cannot end under a running countdown.
  EXPECT_FLOAT_EQ(t.giro().NumMax, 100.1f);
  EXPECT_FALSE(t.shown("GetbotteP.nameUiP3[0]"));
  EXPECT_FALSE(t.shown("GetbotteP.uiPunto3[1]"));
  EXPECT_FALSE(t.giro().grupNameAni[3][static_cast<size_t>(t.giro().positionPlayer)]->playing);
}

// Fifteen steps of 6 s make 90 s from 15 down to 0. With no press in that time the game chooses by
// itself.
TEST(Countdown, StepsEverySixSecondsWarnsFromFiveAndChoosesForThePlayerAtZero) {
  BottleTable t(kThree, 4);
  toCountdown(t);
  // Each wait below is worked out from t0 and the engine's present time, so an overshoot in one
  // wait does not add up over the later ones.
  const double t0 = t.engine.time();
  // Drops the sounds of the spin and the stop, so the total checked further down belongs to the
  // countdown alone.
  t.phone.clear();
  struct Step {
    double at;  // seconds since the countdown started
    const char* shows;
    bool warning;
  };
  // The shown number is 15 less the full 6 s steps gone by. At 59.9 s nine have passed, which
  // gives 6; at 60.1 s ten have, which gives 5 and starts the warning animation.
  for (const Step& s : {Step{5.9, "15", false}, Step{6.1, "14", false}, Step{59.9, "6", false},
                        Step{60.1, "5", true}, Step{89.8, "1", true}}) {
    SCOPED_TRACE(s.at);
    t.advance(t0 + s.at - t.engine.time());
    EXPECT_EQ(t.textOf("ObjGiro.RegreCount"), s.shows);
    EXPECT_EQ(t.object("ObjGiro.ObjRegreTex").animator->playing, s.warning);
    EXPECT_TRUE(t.giro().SiwchRegre);
  }
  EXPECT_FALSE(t.giro().agitar);  // no shaking once the count runs
  t.advance(t0 + 90.2 - t.engine.time());
  EXPECT_FALSE(t.giro().SiwchRegre);
  EXPECT_EQ(t.textOf("ObjGiro.RegreCount"), "0");
  // One sound for each step from 15 to 0, which leaves no room for an extra one from the game's
  // own choice.
  EXPECT_EQ(t.phone.sounds().size(), 15u);
  EXPECT_FALSE(t.shown("ObjGiro.ObjRegreTex"));
  EXPECT_FALSE(t.shown("ObjGiro.MessgEmerg"));
  // The game chose: one prompt panel with a drawn prompt, and the message about it.
  const bool dare = t.shown("ObjGiro.panelRet");
  // The seed decides which panel opens, so the test accepts either. Unequal flags mean exactly one
  // is open: both or neither fails.
  EXPECT_NE(dare, t.shown("ObjGiro.panelVerd"));
  EXPECT_FALSE(t.textOf(dare ? "GetData.Reto" : "GetData.Verdad").empty());
  EXPECT_TRUE(t.shown("FbuttonGame.PanelMensaje"));
  t.advance(4.1);
  EXPECT_FALSE(t.shown("FbuttonGame.PanelMensaje"));
}

// The time already spent in a step is carried over a choice. After 75 s, 12 steps (72 s) are done
// and 3 s of the next have run, so the following countdown leaves 15 after 3 s instead of 6.
TEST(Countdown, AChoiceStopsItWhereItIsAndTheNextCountdownStartsItsFirstStepSooner) {
  BottleTable t(kThree, 8);
  toCountdown(t);
  t.advance(75);  // 3 s into the step that shows 3
  ASSERT_EQ(t.textOf("ObjGiro.RegreCount"), "3");
  t.engine.press(t.object("Boton Reto"));
  EXPECT_FALSE(t.giro().SiwchRegre);
  EXPECT_FALSE(t.shown("ObjGiro.ObjRegreTex"));
  // Choosing by button leaves this object open, while a count that reaches zero closes it.
  EXPECT_TRUE(t.shown("ObjGiro.MessgEmerg"));
  EXPECT_TRUE(t.shown("ObjGiro.panelRet"));
  EXPECT_FALSE(t.textOf("GetData.Reto").empty());
  // A count still running would go from 3 to 0 in this time, its steps falling 3, 9 and 15 s after
  // the press.
  t.advance(20);
  EXPECT_EQ(t.textOf("ObjGiro.RegreCount"), "3");

  // The verdict is pressed before Next, the order a player has to follow: Next stays hidden until
  // the prompt is judged.
  t.engine.press(t.object("Cumplido Reto"));
  t.engine.press(t.object("Siguiente Reto"));
  toCountdown(t);
  const double t0 = t.engine.time();
  // 2.8 s and 3.2 s bracket the shortened first step of 3 s.
  t.advance(2.8);
  EXPECT_EQ(t.textOf("ObjGiro.RegreCount"), "15");
  t.advance(t0 + 3.2 - t.engine.time());
  EXPECT_EQ(t.textOf("ObjGiro.RegreCount"), "14");
}

// The game's own choice is otherwise even, so a single seed could give a dare by luck half the
// time. Five seeds bring that down to 1 in 32.
TEST(Choice, TwoTruthsInARowHideTheTruthButtonAndTheGameThenPicksADare) {
  for (uint64_t seed : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(seed);
    BottleTable t(kThree, seed);
    for (int turn = 0; turn < 2; ++turn) {
      toCountdown(t);
      EXPECT_TRUE(t.shown("ObjGiro.buttonverda"));
      t.engine.press(t.object("ObjGiro.buttonverda"));
      EXPECT_TRUE(t.shown("ObjGiro.panelVerd"));
      t.engine.press(t.object("Cumplido Verdad"));
      t.engine.press(t.object("Siguiente Verdad"));
    }
    EXPECT_EQ(t.giro().countchoseverda, 2);
    toCountdown(t);
    EXPECT_FALSE(t.shown("ObjGiro.buttonverda"));
    // No press for the whole 90 s, so the choice falls to the game, which has to respect the two
    // truths before it.
    t.advance(90.2);
    EXPECT_TRUE(t.shown("ObjGiro.panelRet"));
    EXPECT_FALSE(t.shown("ObjGiro.panelVerd"));
    EXPECT_EQ(t.giro().countchoseverda, 0);
    EXPECT_TRUE(t.object("ObjGiro.buttonverda").activeSelf());  // back for the next turn
  }
}

// 400 even draws give 200 dares on average with a standard deviation of 10, so the bounds lie four
// deviations out. The fixed seed makes the result repeatable.
TEST(Choice, TheGamesOwnChoiceIsATruthOrADareAtEvenOdds) {
  BottleTable t(kThree, 11);
  int dares = 0;
  for (int i = 0; i < 400; ++i) {
    // Each pass starts clean: two truths in a row would force a dare and tilt the odds, and a
    // panel left open would be counted again.
    t.giro().countchoseverda = 0;
    t.object("ObjGiro.panelRet").setActive(false);
    t.object("ObjGiro.panelVerd").setActive(false);
    t.giro().RandonPrueva();
    dares += t.shown("ObjGiro.panelRet");
  }
  EXPECT_GT(dares, 160);
  EXPECT_LT(dares, 240);
}

// Both refused presses fall outside a countdown: one before the first spin, one after the truth
// press has ended the count.
TEST(Choice, TheTruthAndDareButtonsCountOnlyWhileTheCountdownRuns) {
  BottleTable t(kThree);
  t.engine.press(t.object("Boton Reto"));
  EXPECT_FALSE(t.shown("ObjGiro.panelRet"));
  toCountdown(t);
  t.engine.press(t.object("ObjGiro.buttonverda"));
  t.engine.press(t.object("Boton Reto"));  // a second press under the open truth
  EXPECT_FALSE(t.shown("ObjGiro.panelRet"));
  EXPECT_EQ(t.giro().countchoseverda, 1);
}

TEST(Verdict, ChangesThePointsOfTheSeatAndPlaysItsPopupTenSecondsLater) {
  struct Case {
    const char* button;
    int before, after;
    const char* popup;  // the label that gets the text
    const char* suffix;
    sim::record::Sound sound;
  };
  // A truth is worth 1 point and a dare 2, added or taken away. The unfulfilled cases start at 0
  // and 1 to show that a score may go below zero.
  const Case cases[] = {
      {"Cumplido Verdad", 0, 1, "ObjGiro.uiMas", " +1", {"ObjGiro.maspoi", "points-up"}},
      {"No cumplido Verdad",
       0,
       -1,
       "ObjGiro.uiMenos",
       " -1",
       {"ObjGiro.menospoint", "points-down"}},
      {"Cumplido Reto", 3, 5, "ObjGiro.uiMas", " +2", {"ObjGiro.maspoi", "points-up"}},
      {"No cumplido Reto", 1, -1, "ObjGiro.uiMenos", " -2", {"ObjGiro.menospoint", "points-down"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    BottleTable t(kThree, 3);
    t.spinToStop();
    t.frame();
    const int seat = t.giro().positionPlayer;
    t.seat(seat).puntos = c.before;
    // Pressed right after the stop, with no countdown and no prompt chosen: the points depend on
    // the button and the seat alone.
    t.engine.press(t.object(c.button));
    EXPECT_EQ(t.seat(seat).puntos, c.after);
    EXPECT_EQ(t.textOf("GetbotteP.uiPunto3[" + std::to_string(seat) + "]"),
              std::to_string(c.after));
    EXPECT_EQ(t.textOf(c.popup), t.seat(seat).playerName + c.suffix);
    Animator& popup = *t.object(c.popup).animator;
    // The label has its text at once, but the animation and its sound wait. Clearing here ties the
    // last sound below to the popup.
    t.phone.clear();
    t.advance(9.9);
    EXPECT_FALSE(popup.playing);
    t.advance(0.2);
    EXPECT_TRUE(popup.playing);
    ASSERT_FALSE(t.phone.sounds().empty());
    EXPECT_EQ(t.phone.sounds().back(), c.sound);
    t.frame();
    EXPECT_EQ(t.textOf("ObjGiro.playerName"),
              t.seat(seat).playerName + " " + std::to_string(c.after));
  }
}

TEST(Verdict, APopupStillWaitingWhenTheNextSpinStopsIsNeverShown) {
  BottleTable t(kThree, 3);
  toCountdown(t);
  t.engine.press(t.object("ObjGiro.buttonverda"));
  t.engine.press(t.object("Cumplido Verdad"));
  t.engine.press(t.object("Siguiente Verdad"));
  t.giro().Reinten();
  t.giro().FinAcu = 20.1f;  // a stop 8.7 s later, before the popup's 10 s
  while (t.giro().Ongiro) t.frame();
  // 8.7 s and these 5 s pass the popup's 10 s mark, so one that was not cancelled would have
  // started by now.
  t.advance(5);
  EXPECT_FALSE(t.object("ObjGiro.uiMas").animator->playing);
}

TEST(Verdict, WithoutNamesOnlyAnUnfulfilledPromptShowsTheLosePanelAndNoPointsChange) {
  for (const char* button :
       {"Cumplido Verdad", "No cumplido Verdad", "Cumplido Reto", "No cumplido Reto"}) {
    SCOPED_TRACE(button);
    // A new table for each button, so that a lose panel opened by one case cannot show up in the
    // next.
    BottleTable t({.names = {"Ana", "Bea", "Carl"}, .withNames = false});
    t.engine.press(t.object(button));
    EXPECT_EQ(t.shown("ObjGiro.losePanel"), std::string(button).starts_with("No"));
    EXPECT_EQ(t.textOf("ObjGiro.uiMas"), "");
    EXPECT_EQ(t.textOf("ObjGiro.uiMenos"), "");
  }
}

TEST(NextTurn, NextClosesThePanelsAndReadiesTheSpinAndTheShake) {
  BottleTable t(kThree, 2);
  toCountdown(t);
  t.advance(6.1);
  EXPECT_FALSE(t.giro().agitar);
  t.engine.press(t.object("ObjGiro.buttonverda"));
  EXPECT_TRUE(t.shown("Veredicto Verdad"));
  EXPECT_FALSE(t.shown("Siguiente Verdad"));
  t.engine.press(t.object("No cumplido Verdad"));
  EXPECT_FALSE(t.shown("Veredicto Verdad"));  // judged once
  EXPECT_TRUE(t.shown("Siguiente Verdad"));
  t.engine.press(t.object("Siguiente Verdad"));
  for (const char* closed :
       {"ObjGiro.panelVerd", "ObjGiro.panelRet", "ObjGiro.MessgEmerg", "Siguiente Verdad"})
    EXPECT_FALSE(t.shown(closed)) << closed;
  // activeSelf asks for the object's own flag, which can be set again while the panel is closed.
  // The next truth then opens with its verdict buttons ready.
  EXPECT_TRUE(t.object("Veredicto Verdad").activeSelf());
  EXPECT_TRUE(t.shown("ObjGiro.girarButton"));
  EXPECT_TRUE(t.shown("GetbotteP.nameUiP3[0]"));
  EXPECT_TRUE(t.giro().agitar);
  // A phone at rest reads {0, 0, -1}; 3 on the x axis is a shake.
  t.engine.input().acceleration = {3, 0, -1};
  t.frame();
  EXPECT_TRUE(t.giro().Ongiro);
}

TEST(NextTurn, AShakeDuringTheWaitSpinsAgainAndTheCountdownStillStartsAndHoldsThatSpin) {
  BottleTable t(kThree, 6);
  t.spinToStop();
  t.advance(5);
  t.engine.input().acceleration = {3, 0, -1};
  t.frame();
  // Back to rest, so that one shake starts one spin.
  t.engine.input().acceleration = {0, 0, -1};
  EXPECT_TRUE(t.giro().Ongiro);
  t.advance(10);  // the wait of the first stop ends
  EXPECT_TRUE(t.giro().SiwchRegre);
  const float at = t.object(std::string(kBottleObject)).rotation;
  t.advance(20);  // far past any spin's end: the threshold of 100.1 lets no tick through
  EXPECT_TRUE(t.giro().Ongiro);
  EXPECT_NE(t.object(std::string(kBottleObject)).rotation, at);
}

}  // namespace
}  // namespace pelunix

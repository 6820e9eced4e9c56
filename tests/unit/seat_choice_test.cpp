// Whose turn: the seats named from the roster, the seat draw, the aim at the drawn seat, and
// the table labels that name the turn when the game is played without names.
#include <gtest/gtest.h>

#include <set>

#include "bottle/seats.h"
#include "bottle_table_rig.h"

namespace pelunix {
namespace {

using testing::BottleTable;
using testing::Roster;

// Just the bottle controller and bare seats: the draw on its own.
struct DrawRig {
  // The engine is built from the store and the device, so both are declared before it: members are
  // constructed in this order and destroyed in reverse.
  MemoryPreferenceStore store;
  Device device;
  Engine engine;
  // Set by the screen builder during launch and null until then; the pointer does not own the
  // component.
  ObjGiro* giro = nullptr;

  // The stored player count and the number of seats laid out are separate arguments, so a test can
  // make them disagree, such as a count of 16 with 15 seats.
  DrawRig(int32_t storedCount, int seatsInLayout, uint64_t seed) : engine(store, device, seed) {
    store.setInt(keys::kPlayercount, storedCount);
    store.setInt(keys::kConName, 1);
    engine.addScreen(2, [this, seatsInLayout](Scene& s) {
      giro = &s.add<ObjGiro>(s.create(std::string(kBottleObject)));
      // Only the entry for the wanted layout gets seats; the inner loop runs zero times for the
      // other sizes, which leaves their lists empty.
      for (int n = kMinSeats; n <= kMaxSeats; ++n)
        for (int i = 0; i < (n == seatsInLayout ? n : 0); ++i)
          giro->target[static_cast<size_t>(n)].push_back(&s.create("seat"));
    });
    engine.launch(2);
    engine.frame(1.0 / 30);
  }
};

// Forty seeds with sixty turns each are tried for every player count from 3 up, because a single
// seed could keep the rule by luck. Starting last at -1 lets the first turn pass the repeat check.
TEST(SeatDraw, ThreeOrMoreNeverRepeatASeatAndTheFirstTurnNeverFallsOnSeatZero) {
  for (int n = 3; n <= kMaxSeats; ++n) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(::testing::Message() << n << " players, seed " << seed);
      DrawRig r(n, n, seed);
      std::set<int> drawn;
      int last = -1;
      for (int turn = 0; turn < 60; ++turn) {
        r.giro->RandonPlayer();
        const int seat = r.giro->positionPlayer;
        ASSERT_GE(seat, 0);
        ASSERT_LT(seat, n);
        // Seat 0 is barred on the first turn just as the previous seat is on later ones: oldpost
        // holds the last seat drawn, and it reads 0 when no draw has moved it, as the two-player
        // test shows.
        if (turn == 0) {
          ASSERT_NE(seat, 0);
        }
        ASSERT_NE(seat, last);
        EXPECT_EQ(r.giro->oldpost, seat);
        last = seat;
        drawn.insert(seat);
      }
      // Sixty turns are plenty for a small table but not for a big one. If the other seats are
      // equally likely, one given seat stays out with a chance of about (4/5)^60, or 0.0000015,
      // for 6 players, but about (13/14)^60, or 1 percent, for 15, which over all seats and seeds
      // would make the test fail.
      if (n <= 6) {
        EXPECT_EQ(drawn.size(), static_cast<size_t>(n));  // every seat comes up
      }
    }
  }
}

TEST(SeatDraw, TwoPlayersMayDrawTheSameSeatTwiceAndOldpostStaysPut) {
  DrawRig r(2, 2, 9);
  int repeats = 0, last = -1;
  std::set<int> drawn;
  for (int turn = 0; turn < 100; ++turn) {
    r.giro->RandonPlayer();
    // The comparison adds 1 for a repeat and 0 otherwise. The first turn cannot count, since last
    // is still -1.
    repeats += r.giro->positionPlayer == last;
    last = r.giro->positionPlayer;
    drawn.insert(last);
  }
  EXPECT_EQ(drawn, (std::set<int>{0, 1}));
  // An even draw repeats in about half of the 99 comparisons, so 20 is a wide margin that still
  // rules out strict alternation.
  EXPECT_GT(repeats, 20);
  EXPECT_EQ(r.giro->oldpost, 0);
}

TEST(SeatDraw, ACountWithoutALayoutLeavesTheSeatAndReturns) {
  // A damaged store may claim any count; the draw only loops over a layout that exists.
  for (int32_t count : {16, 17, 40, 1000, -3}) {
    SCOPED_TRACE(count);
    DrawRig r(count, 15, 4);
    // Layout 0 stands for "none", even though fifteen seats do exist in this scene.
    EXPECT_EQ(r.giro->currentLayout(), 0);
    r.giro->positionPlayer = 0;
    r.giro->RandonPlayer();
    // For the negative count the test only asks that the draw returns; where the seat ends up is
    // left open.
    if (count >= 3) {
      EXPECT_EQ(r.giro->positionPlayer, 0);
    }
    r.engine.frame(1.0 / 30);  // the aim finds no layout either
  }
}

// An empty slot does not use up a seat: with "Ana", "", "Bea", "Carl" the name Bea is in the third
// slot but lands on seat index 1. A single name shows no layout at all.
TEST(Seats, NamedFromTheRosterInSlotOrderHolesSkipped) {
  struct Case {
    Roster roster;
    int layout;  // the layout shown, 0 for none
    std::vector<std::string> names;
  };
  std::vector<std::string> fifteen;
  for (int i = 1; i <= 15; ++i) fifteen.push_back("P" + std::to_string(i));
  const Case cases[] = {
      {{.names = {"Ana", "", "Bea", "Carl"}}, 3, {"Ana", "Bea", "Carl"}},
      {{.names = fifteen}, 15, fifteen},
      {{.names = {"Ana"}}, 0, {}},
      {{.names = {}}, 0, {}},
      {{.names = {"Ana", "Bea", "Carl"}, .withNames = false}, 0, {}},
      // More names than the count: the seats take the first ones.
      {{.names = {"Ana", "Bea", "Carl"}, .count = 2}, 2, {"Ana", "Bea"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roster.names.size());
    BottleTable t(c.roster);
    // Every layout size is checked, so a second one left visible also fails. For the cases with
    // layout 0 none may show.
    for (int n = kMinSeats; n <= kMaxSeats; ++n)
      EXPECT_EQ(t.shown("GetbotteP.uitext" + std::to_string(n)), n == c.layout) << n;
    for (size_t i = 0; i < c.names.size(); ++i) {
      const std::string seat =
          "GetbotteP.strinpla" + std::to_string(c.layout) + "[" + std::to_string(i) + "]";
      EXPECT_TRUE(t.shown(seat));
      EXPECT_EQ(t.object(seat).get<DataPlayer>()->playerName, c.names[i]);
      EXPECT_EQ(
          t.textOf("GetbotteP.nameUiP" + std::to_string(c.layout) + "[" + std::to_string(i) + "]"),
          c.names[i]);
      EXPECT_EQ(
          t.textOf("GetbotteP.uiPunto" + std::to_string(c.layout) + "[" + std::to_string(i) + "]"),
          "0");
    }
  }
}

TEST(Seats, TheDisplaysHideForTheCountdownAndComeBackWithTheSpinButton) {
  {
    BottleTable t({.names = {"Ana", "Bea", "Carl"}});
    auto& seats = *t.object("Obj sprite contenedor").get<GetbotteP>();
    seats.DesactivarPlayersUi();
    EXPECT_FALSE(t.shown("GetbotteP.nameUiP3[1]"));
    EXPECT_FALSE(t.shown("GetbotteP.uiPunto3[2]"));
    // The spin button is hidden by hand, so that its return can only come from ActivarPlayersUi.
    t.object("ObjGiro.girarButton").setActive(false);
    seats.ActivarPlayersUi();
    EXPECT_TRUE(t.shown("GetbotteP.nameUiP3[1]"));
    EXPECT_TRUE(t.shown("GetbotteP.uiPunto3[2]"));
    EXPECT_TRUE(t.shown("ObjGiro.girarButton"));
  }
  {
    // Without names only the spin button comes back.
    BottleTable t({.names = {"Ana", "Bea", "Carl"}, .withNames = false});
    t.object("ObjGiro.girarButton").setActive(false);
    t.object("Obj sprite contenedor").get<GetbotteP>()->ActivarPlayersUi();
    EXPECT_TRUE(t.shown("ObjGiro.girarButton"));
    // Three names are stored, yet their layout must stay hidden in a game without names.
    EXPECT_FALSE(t.shown("GetbotteP.uitext3"));
  }
}

TEST(Aim, PointsAtTheDrawnSeatAndTheLabelsFollowItsPoints) {
  BottleTable t({.names = {"Ana", "Bea", "Carl", "Dani", "Eva"}});
  EXPECT_NEAR(t.object(std::string(kBottleObject)).rotation, 90, 1e-3);  // seat 0 before a spin
  for (int seat = 0; seat < 5; ++seat) {
    // Setting the seat directly skips the random draw; the bottle and the labels follow on the
    // next frame.
    t.giro().positionPlayer = seat;
    // The points run from -2 to 2, so the label is also tested with negative numbers.
    t.seat(seat).puntos = seat - 2;
    t.frame();
    // Seat 0 is at 90 degrees and the others follow clockwise, 360 / 5 = 72 degrees apart. Seat 4
    // gives 90 - 288 = -198, which the next line brings back into range as 162.
    float expected = 90.0f - 72.0f * static_cast<float>(seat);
    if (expected <= -180) expected += 360;
    EXPECT_NEAR(t.object(std::string(kBottleObject)).rotation, expected, 1e-3) << seat;
    EXPECT_EQ(t.textOf("ObjGiro.playerName"),
              t.seat(seat).playerName + " " + std::to_string(seat - 2));
    EXPECT_EQ(t.textOf("ObjGiro.playerNameReto"), t.seat(seat).playerName);
    EXPECT_EQ(t.textOf("ObjGiro.playerNameVerda"), t.seat(seat).playerName);
  }
}

// The angles sit on and beside the eight label directions, which are 45 degrees apart. 180 and
// -170 must both give the left label, so the match has to work across the jump from 180 to -180.
TEST(TableLabels, TheLabelAtTheNeckNamesTheTurnOncePerRest) {
  struct Case {
    float rotation;
    const char* text;
  };
  // At 67.5 the neck is halfway between two labels and within reach of both: both report in
  // the same physics step, and the one processed last (the top right) remains.
  const Case cases[] = {
      {90, "⬆️ The player at the top"},       {101, "⬆️ The player at the top"},
      {79, "⬆️ The player at the top"},       {47, "↗️ The player at the top right"},
      {0, "➡️ The player on the right"},      {-44, "↘️ The player at the bottom right"},
      {-90, "⬇️ The player at the bottom"},   {-150, "↙️ The player at the bottom left"},
      {180, "⬅️ The player on the left"},     {-170, "⬅️ The player on the left"},
      {130, "↖️ The player at the top left"}, {67.5f, "↗️ The player at the top right"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rotation);
    // Each angle gets a fresh table, because a label reports only once while the bottle rests.
    BottleTable t({.names = {}, .withNames = false});
    t.object(std::string(kBottleObject)).rotation = c.rotation;
    t.frame();
    EXPECT_EQ(t.textOf("ObjGiro.playerName"), c.text);
    // Reported once: another text survives the rest of the bottle.
    t.giro().playerName->text = "kept";
    t.frame(3);
    EXPECT_EQ(t.textOf("ObjGiro.playerName"), "kept");
  }
}

TEST(TableLabels, NoReportWhileSpinningThenOneAtTheStop) {
  BottleTable t({.names = {}, .withNames = false}, 6);
  // The text is blanked first, so any report made during the 60 spinning frames would show up.
  t.giro().playerName->text = "";
  t.giro().Reinten();
  t.frame(60);
  EXPECT_EQ(t.textOf("ObjGiro.playerName"), "");
  t.spinToStop();
  t.frame();
  // The test does not fix where the bottle stops, so it looks only for the words that all the
  // English labels share.
  EXPECT_NE(t.textOf("ObjGiro.playerName").find("The player"), std::string::npos)
      << t.textOf("ObjGiro.playerName");
}

TEST(TableLabels, SpanishTexts) {
  BottleTable t({.names = {}, .withNames = false});
  t.phone.language = "es-ES";
  // The rig has already built the screen in the earlier language, so the screen is loaded again
  // for the new one to reach the labels.
  t.engine.loadScreen(2);
  t.frame(2);
  t.object(std::string(kBottleObject)).rotation = -90;
  t.frame();
  EXPECT_EQ(t.textOf("ObjGiro.playerName"), "⬇️ Quien está abajo");
}

}  // namespace
}  // namespace pelunix

// The bottle's spin: ticks counted only on long enough frames, the stop after 131 to 171
// ticking frames, the constant clockwise turn, shake input and the spin's vibrations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bottle_table_rig.h"

namespace pelunix {
namespace {

using testing::BottleTable;
using testing::Roster;

const Roster kThree{.names = {"Ana", "Bea", "Carl"}};

TEST(Spin, StopsOnItsTickingFrame131To171AsTheDrawnFirstPhaseSays) {
  int shortest = 1000, longest = 0;
  for (uint64_t seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE(seed);
    BottleTable t(kThree, seed);
    t.giro().Reinten();
    const float finAcu = t.giro().FinAcu;
    ASSERT_GE(finAcu, 20.1f);
    ASSERT_LE(finAcu, 60.1f);
    int frames = 0;
    while (t.giro().Ongiro && frames < 1000) {
      t.frame();
      ++frames;
    }
    EXPECT_EQ(frames, static_cast<int>(std::floor(finAcu)) + 1 + 110);
    shortest = std::min(shortest, frames);
    longest = std::max(longest, frames);
  }
  EXPECT_GE(shortest, 131);
  EXPECT_LE(longest, 171);
  // The draw spreads over the whole range, not a corner of it.
  EXPECT_LE(shortest, 136);
  EXPECT_GE(longest, 166);
}

TEST(Spin, FramesShorterThanFiveHundredthsOfAGameSecondNeverTick) {
  BottleTable t(kThree, 3);
  t.giro().Reinten();
  // 60 frames a second: 1/30 s of game clock a frame, below the 0.05 s a tick needs.
  t.frame(600, 1.0 / 60);
  EXPECT_TRUE(t.giro().Ongiro);
  EXPECT_EQ(t.giro().Acumulador, 0);
  EXPECT_EQ(t.giro().Acugiro, 0);
  const int expected = static_cast<int>(std::floor(t.giro().FinAcu)) + 111;
  int frames = 0;
  while (t.giro().Ongiro && frames < 1000) {
    t.frame();
    ++frames;
  }
  EXPECT_EQ(frames, expected);
}

TEST(Spin, TurnsClockwiseAt247AndAHalfDegreesPerGameSecond) {
  BottleTable t(kThree);
  const float before = t.object(std::string(kBottleObject)).rotation;  // aimed at seat 0: 90
  EXPECT_FLOAT_EQ(before, 90);
  t.giro().Reinten();
  t.frame(15);  // one second of game clock: 50 physics steps
  EXPECT_NEAR(t.object(std::string(kBottleObject)).rotation, 90 - 247.5, 1e-3);
  EXPECT_TRUE(t.giro().Ongiro);
}

TEST(Spin, StopDrawsASeatPlaysTheStopSoundHidesTheSpinButtonAndPlaysTheSeatsName) {
  BottleTable t(kThree, 5);
  t.spinToStop();
  const int seat = t.giro().positionPlayer;
  EXPECT_NE(seat, 0);  // the first turn never falls on seat 0
  EXPECT_FALSE(t.shown("ObjGiro.girarButton"));
  EXPECT_EQ(t.phone.sounds().back(), (sim::record::Sound{"ObjGiro.Fuente", "bottle-stop"}));
  const auto* name = t.giro().grupNameAni[3][static_cast<size_t>(seat)];
  EXPECT_TRUE(name->playing);
  EXPECT_FALSE(t.object("ObjGiro.BackMovefondo").animator->playing);
  // On the next frame the bottle points at the drawn seat.
  t.frame();
  EXPECT_NEAR(t.object(std::string(kBottleObject)).rotation, 90 - seat * 120, 1e-3);
  EXPECT_EQ(t.textOf("ObjGiro.playerName"), t.seat(seat).playerName + " 0");
}

TEST(Shake, AJoltStartsASpinAndHidesTheHintButTheSpinButtonLeavesTheHint) {
  {
    BottleTable t(kThree);
    t.engine.input().acceleration = {3, 0, -1};
    t.frame();
    EXPECT_TRUE(t.giro().Ongiro);
    EXPECT_FALSE(t.shown("ObjGiro.textGiro"));
  }
  {
    BottleTable t(kThree);
    t.engine.press(t.object("ObjGiro.girarButton"));
    EXPECT_TRUE(t.giro().Ongiro);
    EXPECT_TRUE(t.shown("ObjGiro.textGiro"));
  }
  {
    // A slow tilt is followed by the filter and starts nothing.
    BottleTable t(kThree);
    for (int i = 0; i < 300; ++i) {
      t.engine.input().acceleration = {std::sin(i / 100.0f), 0, -1};
      t.frame();
    }
    EXPECT_FALSE(t.giro().Ongiro);
  }
}

TEST(Shake, ShakingAgainRestartsTheTicksAndPulsesAgainButSchedulesThePulsesOnce) {
  BottleTable t(kThree, 2);
  t.giro().Reinten();
  t.frame(100);
  EXPECT_EQ(t.giro().Acugiro + t.giro().Acumulador, 100);
  t.engine.input().acceleration = {3, 0, -1};
  t.frame();
  t.engine.input().acceleration = {0, 0, -1};
  EXPECT_EQ(t.giro().Acugiro, 0);
  EXPECT_EQ(t.giro().Acumulador, 0);  // the shaking frame restarted after its own tick
  EXPECT_EQ(t.giro().VibrationStad, 1);
  // Two start pulses; then from 10 s after the first start one pulse a second, not two.
  EXPECT_EQ(t.phone.vibrations().size(), 2u);
  t.phone.clear();
  t.advance(10 - 101.0 / 15 + 3.5);  // 3.5 s past the first repeating pulse
  EXPECT_EQ(t.phone.vibrations().size(), 4u);
}

TEST(Vibration, TheStartPulseIgnoresTheSettingTheRepeatingPulsesHonourIt) {
  struct Case {
    int setting;
    size_t pulsesAfter12s;  // a spin of at least 12 s: the start pulse, then at 10, 11, 12 s
  };
  for (const Case c : {Case{1, 4}, Case{0, 1}}) {
    SCOPED_TRACE(c.setting);
    BottleTable t({.names = {"Ana", "Bea", "Carl"}, .vibration = c.setting});
    t.giro().Reinten();
    t.giro().FinAcu = 60.1f;  // the longest spin: 171 frames, 11.4 s
    t.advance(10.5);
    t.giro().Acugiro = 0;  // keep it turning a little longer
    t.advance(1.6);
    EXPECT_TRUE(t.giro().Ongiro);
    EXPECT_EQ(t.phone.vibrations().size(), c.pulsesAfter12s);
    for (int32_t ms : t.phone.vibrations()) EXPECT_EQ(ms, 55);
  }
}

TEST(Vibration, ASpinShorterThanTenSecondsEndsBeforeTheFirstRepeatingPulse) {
  BottleTable t(kThree);
  t.giro().Reinten();
  t.giro().FinAcu = 20.1f;  // 131 frames: 8.7 s
  while (t.giro().Ongiro) t.frame();
  t.advance(5);
  EXPECT_EQ(t.phone.vibrations().size(), 1u);
}

}  // namespace
}  // namespace pelunix

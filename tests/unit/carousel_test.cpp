// The menu's tips carousel: it glides to the nearer page a tenth of the way per frame,
// holds still under a finger, and plays its hint on the first menu start only, which is
// also what makes a switched-off sound stay off at the next launch.
#include "menu/carousel.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "menu_rig.h"

namespace pelunix {
namespace {

using testing::MenuRig;

TEST(Carousel, ReleasedBetweenPagesItGlidesToTheNearerOne) {
  MenuRig m;
  float& value = m.obj("MenuTransition.scrollbar").scrollbar->value;
  value = 0.4f;  // three pages at 0, 0.5 and 1: nearer to the middle one
  m.frames(1);
  EXPECT_NEAR(value, 0.4f + (0.5f - 0.4f) * 0.1f, 1e-5);
  m.frames(60);
  EXPECT_NEAR(value, 0.5f, 1e-3);
  EXPECT_TRUE(m.obj("MenuTransition.FondosBack[1]").activeSelf());
  EXPECT_FALSE(m.obj("MenuTransition.FondosBack[0]").activeSelf());
  EXPECT_NEAR(m.obj("MenuTransition.page[1]").scale.x, 1.0f, 1e-2);
  EXPECT_NEAR(m.obj("MenuTransition.page[0]").scale.x, 0.9f, 1e-2);
  EXPECT_NEAR(m.obj("MenuTransition").position.x, -0.5f * 2 * 980, 2);
}

TEST(Carousel, AFingerOnTheCarouselStopsTheGlide) {
  MenuRig m;
  float& value = m.obj("MenuTransition.scrollbar").scrollbar->value;
  value = 0.2f;
  m.engine->input().pointerDown = true;
  m.frames(10);
  EXPECT_FLOAT_EQ(value, 0.2f);
  m.engine->input().pointerDown = false;
  m.frames(1);
  EXPECT_LT(value, 0.2f);  // back towards the first page
}

TEST(Carousel, HalfWayBetweenPagesNothingIsFocusedAndNothingMoves) {
  MenuRig m;
  float& value = m.obj("MenuTransition.scrollbar").scrollbar->value;
  value = 0.25f;
  m.frames(3);
  EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST(Carousel, TheHintPlaysOnTheFirstMenuStartOnly) {
  MenuRig m;
  EXPECT_EQ(m.prefs().getInt(keys::kInicio), 1);
  EXPECT_EQ(m.obj("Menu.tips").animator->plays, 1u);
  m.restart();
  EXPECT_EQ(m.obj("Menu.tips").animator->plays, 0u);
}

TEST(Carousel, ASwitchedOffSoundStaysOffAfterARelaunch) {
  MenuRig m;
  EXPECT_EQ(m.prefs().getInt(keys::kSoundStado), 1);  // the first run turns the music on
  m.prefs().setInt(keys::kSoundStado, 0);
  m.restart();
  EXPECT_EQ(m.prefs().getInt(keys::kSoundStado), 0);
}

}  // namespace
}  // namespace pelunix

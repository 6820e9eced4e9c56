// In a Mix game the icon follows every prompt, the ones the game picks included.
#include <gtest/gtest.h>

#include "bottle/mode_badge.h"
#include "bottle/prompt_generator.h"
#include "bottle_table_rig.h"

namespace pelunix {
namespace {

using testing::BottleTable;
using testing::Roster;

TEST(MixIcon, FollowsThePromptTheGamePicksWhenTheCountdownRunsOut) {
  BottleTable t(Roster{.names = {"Ana", "Luis", "Eva"}, .mode = 8}, 3);
  t.spinToStop();
  t.advance(15 + 90 + 0.2);  // the wait, the whole countdown, then the game picks
  ScreenObject& icon = t.object("MixData.getImage");
  t.advance(0.6);
  EXPECT_EQ(icon.get<MixData>()->itenGet, t.object("InputData").get<GetData>()->randoMix);
  EXPECT_TRUE(icon.activeInHierarchy());
}

}  // namespace
}  // namespace pelunix

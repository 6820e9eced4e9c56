// The bottle game's own mode buttons and its message panel.
#include "bottle/in_game_modes.h"

#include <gtest/gtest.h>

#include "bottle_table_rig.h"
#include "core/modes.h"

namespace pelunix {
namespace {

using testing::BottleTable;
using testing::Roster;

const Roster kTwo{.names = {"Ana", "Bea"}};

TEST(InGameModes, EachButtonStoresItsModeAndStartsANewGameAtOnce) {
  struct Case {
    const char* button;
    GameMode mode;
  };
  const Case cases[] = {
      {"FbuttonGame.ModoATrevido", GameMode::Atrevido},
      {"FbuttonGame.ModoDivertido", GameMode::Divertido},
      {"FbuttonGame.ModoCaliente", GameMode::Caliente},
      {"FbuttonGame.ModoSexuales", GameMode::Sexuales},
      {"FbuttonGame.ModoSuave", GameMode::Suaves},
      {"FbuttonGame.ModoPicante", GameMode::Picantes},
      {"FbuttonGame.ModoLoco", GameMode::Locos},
      {"FbuttonGame.ModoMix", GameMode::Mix},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    BottleTable t(kTwo);
    // A planted score and caption make the restart visible: the bottle game is screen 2 before and
    // after, so the number alone could not tell a new game from the old one.
    t.seat(1).puntos = 4;
    t.giro().Contador->text = "old game";
    t.engine.press(t.object(c.button));
    // The mode is stored during the press itself, before a frame runs; the new screen is looked at
    // two frames later.
    EXPECT_EQ(t.store.getInt(keys::kModo), modeValue(c.mode));
    t.frame(2);
    EXPECT_EQ(t.textOf("ObjGiro.Contador"), "Round 0/10");  // a new screen
    EXPECT_EQ(t.engine.screenIndex(), 2);
    EXPECT_EQ(t.seat(1).puntos, 0);
  }
}

TEST(InGameModes, TheMessageShowsAgainAfterEachHideAndEveryShowingHidesItself) {
  BottleTable t(kTwo);
  auto& modes = *t.object("ObjGiro.funcioButt").get<FbuttonGame>();
  EXPECT_FALSE(t.shown("FbuttonGame.PanelMensaje"));
  // The second round shows that the hide timer starts afresh. The panel is still up at 3.9 seconds
  // and gone at 4.1, so each showing lasts about four seconds.
  for (int round = 0; round < 2; ++round) {
    modes.PanelMesse();
    EXPECT_TRUE(t.shown("FbuttonGame.PanelMensaje"));
    EXPECT_TRUE(t.object("FbuttonGame.PanelMensaje").animator->params.at("PanelMess"));
    t.advance(3.9);
    EXPECT_TRUE(t.shown("FbuttonGame.PanelMensaje"));
    t.advance(0.2);
    EXPECT_FALSE(t.shown("FbuttonGame.PanelMensaje"));
  }
}

TEST(InGameModes, TheGameHoldsThirtyFramesASecond) {
  BottleTable t(kTwo);
  // A different rate is set first, so the 30 read at the end has to come from loading the screen.
  t.engine.setTargetFrameRate(60);
  t.engine.loadScreen(2);
  t.frame(2);
  EXPECT_EQ(t.engine.targetFrameRate(), 30);
}

}  // namespace
}  // namespace pelunix

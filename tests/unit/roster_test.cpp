// The bottle game's roster panel on the real menu: slots and holes, the count over 15, the
// Add and Play rules, the late count after a relaunch, and names kept exactly as typed.
#include "bottle/roster.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "menu_rig.h"

namespace pelunix::testing {
namespace {

constexpr const char* kList = "Content PlayersBotella";

struct RosterRig : MenuRig {
  RosterRig() { openRoster(); }
  void openRoster() {
    press("Menu.players");
    frames(1);
  }
  void add(const std::string& name) {
    type("playersBottle.inputPlayers", name);
    press("playersBottle.addButton");
  }
  bool addOn() { return usable("playersBottle.addButton"); }
  bool playOn() { return usable("playersBottle.playButton"); }
};

TEST(Roster, FirstRunStoresNoPlayersWithPlayOffAndAddOn) {
  RosterRig r;
  EXPECT_EQ(r.text("playersBottle.totalPlayers"), "0/15");
  ASSERT_TRUE(r.prefs().has("playercount"));
  EXPECT_EQ(r.prefs().getInt("playercount"), 0);
  EXPECT_FALSE(r.playOn());
  EXPECT_TRUE(r.addOn());
  EXPECT_TRUE(r.rows(kList).empty());
}

TEST(Roster, ADeletedPlayerLeavesAHoleAndTheNextAddTakesANewSlot) {
  RosterRig r;
  r.add("Ana");
  r.add("Luis");
  r.deleteRow(kList, "Ana");
  r.frames(1);
  r.add("Eva");
  EXPECT_FALSE(r.prefs().has("j1"));
  EXPECT_EQ(r.prefs().getString("j2"), "Luis");
  EXPECT_EQ(r.prefs().getString("j3"), "Eva");
  EXPECT_EQ(r.prefs().getInt("playerb"), 3);
  EXPECT_EQ(r.prefs().getInt("playercount"), 2);
  EXPECT_EQ(r.rowTexts(kList), (std::vector<std::string>{"Luis", "Eva"}));
  EXPECT_EQ(r.text("playersBottle.totalPlayers"), "2/15");
  EXPECT_EQ(r.obj("playersBottle.inputPlayers").input->text, "");
}

// The hidden template's own delete handler, run by hand: the template survives it, the
// roster is recounted, and the next name is copied from it as usual.
TEST(Roster, TheRowTemplatesDeleteHandlerLeavesTheTemplateInPlace) {
  RosterRig r;
  r.add("Ana");
  r.obj("playersBottle.rowTemplate").get<itenData>()->EliminarJugador();
  r.frames(1);
  r.add("Luis");
  r.frames(1);
  EXPECT_NE(r.app().scene()->find("playersBottle.rowTemplate"), nullptr);
  EXPECT_EQ(r.rowTexts(kList), (std::vector<std::string>{"Ana", "Luis"}));
  EXPECT_EQ(r.prefs().getInt("playercount"), 2);
  EXPECT_TRUE(countsMatchSlots(r.prefs()));
}

TEST(Roster, AddAndPlayFollowThePlayerCount) {
  RosterRig r;
  for (int n = 1; n <= 15; ++n) {
    r.add("P" + std::to_string(n));
    SCOPED_TRACE(n);
    EXPECT_EQ(r.text("playersBottle.totalPlayers"), std::to_string(n) + "/15");
    EXPECT_EQ(r.playOn(), n >= 2);
    EXPECT_EQ(r.addOn(), n < 15);
  }
  r.deleteRow(kList, "P7");
  EXPECT_TRUE(r.addOn());
  EXPECT_TRUE(r.playOn());
  EXPECT_EQ(r.text("playersBottle.totalPlayers"), "14/15");
  r.frames(1);
  EXPECT_EQ(r.rows(kList).size(), 14u);
}

TEST(Roster, AnEmptyNameIsIgnoredButABlankIsAPlayer) {
  RosterRig r;
  r.add("");
  EXPECT_FALSE(r.prefs().has("playerb"));
  EXPECT_TRUE(r.rows(kList).empty());
  r.add(" ");
  EXPECT_EQ(r.prefs().getString("j1"), " ");
  EXPECT_EQ(r.prefs().getInt("playercount"), 1);
  EXPECT_EQ(r.rowTexts(kList), (std::vector<std::string>{" "}));
}

TEST(Roster, AfterARelaunchRowsComeAtOnceAndTheCountSixSecondsLater) {
  RosterRig r;
  for (const char* n : {"Ana", "Luis", "Eva", "Sol"}) r.add(n);
  r.deleteRow(kList, "Luis");
  r.restart();
  r.openRoster();
  EXPECT_EQ(r.rowTexts(kList), (std::vector<std::string>{"Ana", "Eva", "Sol"}));
  EXPECT_EQ(r.text("playersBottle.totalPlayers"), "-/15");  // the layout's look
  EXPECT_FALSE(r.playOn());
  r.advance(5.9);
  EXPECT_EQ(r.text("playersBottle.totalPlayers"), "-/15");
  r.advance(0.2);
  EXPECT_EQ(r.text("playersBottle.totalPlayers"), "3/15");
  EXPECT_TRUE(r.playOn());
}

// After a relaunch the count comes 6 s late; until then Add must not let a full roster
// grow past 15.
TEST(Roster, AddWaitsForTheLateCountAfterARelaunch) {
  for (const int stored : {3, 15}) {
    SCOPED_TRACE(stored);
    RosterRig r;
    for (int i = 1; i <= stored; ++i) r.add("P" + std::to_string(i));
    r.restart();
    r.openRoster();
    EXPECT_FALSE(r.addOn()) << "before the count";
    r.advance(6.1);
    EXPECT_EQ(r.text("playersBottle.totalPlayers"), std::to_string(stored) + "/15");
    EXPECT_EQ(r.addOn(), stored < 15);
    EXPECT_EQ(r.prefs().getInt("playercount"), stored);
  }
}

TEST(Roster, RowsRunFromTheTopOfTheListInSlotOrder) {
  RosterRig r;
  for (const char* n : {"A", "B", "C"}) r.add(n);
  r.restart();
  r.openRoster();
  const auto rows = r.rows(kList);
  ASSERT_EQ(rows.size(), 3u);
  const float rowHeight = rows[0]->size.y;
  EXPECT_FLOAT_EQ(r.obj(kList).size.y, 3 * rowHeight);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_FLOAT_EQ(rows[i]->position.y, rowHeight * (1.5f - static_cast<float>(i) - 0.5f));
    EXPECT_EQ(rows[i]->name, std::string(kList) + " item at (" + std::to_string(i) + "," +
                                 std::to_string(i + 1) + ")");
  }
}

TEST(Roster, NamesOfAnyScriptAndLengthAreKeptExactlyAndTheCountsHold) {
  RosterRig r;
  const auto names = exoticTexts();
  for (size_t i = 0; i < names.size(); ++i) {
    r.add(names[i]);
    expectCountsMatchSlots(r.prefs());
    if (i % 3 == 2) {  // delete every third, the one before it
      r.deleteRow(kList, names[i - 1]);
      expectCountsMatchSlots(r.prefs());
      r.frames(1);
    }
  }
  std::vector<std::string> kept;
  for (size_t i = 0; i < names.size(); ++i)
    if (i % 3 != 1) kept.push_back(names[i]);
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(r.prefs().getString("j" + std::to_string(i + 1)), i % 3 == 1 ? "" : names[i]);
  EXPECT_EQ(r.rowTexts(kList), kept);
  r.restart();
  r.openRoster();
  EXPECT_EQ(r.rowTexts(kList), kept);
}

TEST(Roster, PlayLeadsToTheModeSelectionAndClosesThePanel) {
  RosterRig r;
  r.add("Ana");
  r.add("Luis");
  r.press("playersBottle.playButton");
  r.advance(2.1);
  EXPECT_FALSE(r.obj("Players Panel").activeSelf());
  EXPECT_TRUE(r.obj("FuncioButt.ModSelct").activeInHierarchy());
}

}  // namespace
}  // namespace pelunix::testing

namespace pelunix::testing {
namespace {

// An altered store whose high-water mark sits at the last int: the scans read only what is
// stored (no endless loop), and an add finds no slot left and changes nothing.
TEST(Roster, AMarkAtTheLastSlotNumberNeitherHangsNorOverflows) {
  MenuRig m;
  m.prefs().setInt(keys::kPlayerb, INT32_MAX);
  m.prefs().setString("j1", "Ana");
  m.prefs().setString(keys::numbered(keys::kPlayerSlot, INT32_MAX), "Zoe");
  m.prefs().setInt(keys::kPlayercount, 2);
  m.restart();
  m.press("Menu.players");
  m.frames(1);
  EXPECT_EQ(m.rowTexts(kList), (std::vector<std::string>{"Ana", "Zoe"}));
  m.advance(6.1);
  EXPECT_EQ(m.text("playersBottle.totalPlayers"), "2/15");
  m.type("playersBottle.inputPlayers", "Eva");
  m.press("playersBottle.addButton");
  EXPECT_EQ(m.prefs().getInt(keys::kPlayerb), INT32_MAX);
  EXPECT_EQ(m.prefs().getInt(keys::kPlayercount), 2);
}

}  // namespace
}  // namespace pelunix::testing

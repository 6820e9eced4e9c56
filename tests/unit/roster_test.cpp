// The bottle game's roster panel on the real menu: slots and holes, the count over 15, the
// Add and Play rules, the late count after a relaunch, and names kept exactly as typed.
#include "bottle/roster.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/names.h"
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
    EXPECT_TRUE(r.addOn());  // at 15 it says that the roster is full
  }
  r.deleteRow(kList, "P7");
  EXPECT_TRUE(r.addOn());
  EXPECT_TRUE(r.playOn());
  EXPECT_EQ(r.text("playersBottle.totalPlayers"), "14/15");
  r.frames(1);
  EXPECT_EQ(r.rows(kList).size(), 14u);
}

// A name is refused with a word why when it is only blanks, when the roster has it already
// (case and accents aside), and when the roster is full; an empty field adds nothing.
TEST(Roster, BlankRepeatedAndSixteenthNamesAreRefusedWithAWordWhy) {
  RosterRig r;
  r.add("");
  EXPECT_FALSE(r.prefs().has("playerb"));
  EXPECT_TRUE(r.phone.all<sim::record::Toast>().empty());
  r.add("Anna");
  r.add("Jürgen");
  const struct {
    const char* name;
    const char* said;
  } refused[] = {{" ", "Write a name, not only spaces."},
                 {" \t ", "Write a name, not only spaces."},
                 {"anna", "That name is on the list already."},
                 {"ÁNNA ", "That name is on the list already."},
                 {"jurgen", "That name is on the list already."}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    r.add(c.name);
    ASSERT_FALSE(r.phone.all<sim::record::Toast>().empty());
    EXPECT_EQ(r.phone.all<sim::record::Toast>().back().text, c.said);
    EXPECT_EQ(r.obj("playersBottle.inputPlayers").input->text, c.name) << "kept to mend";
  }
  EXPECT_EQ(r.rowTexts(kList), (std::vector<std::string>{"Anna", "Jürgen"}));
  EXPECT_EQ(r.prefs().getInt("playercount"), 2);
  for (int n = 3; n <= 15; ++n) r.add("P" + std::to_string(n));
  r.add("Sechzehn");
  EXPECT_EQ(r.phone.all<sim::record::Toast>().back().text, "The list is full: 15 players at most.");
  EXPECT_EQ(r.prefs().getInt("playercount"), 15);
  EXPECT_EQ(r.rows(kList).size(), 15u);
}

TEST(Roster, NamesCompareWithoutCaseAccentsOrOuterBlanks) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"Anna", "anna", true},       {"Zoë", "ZOE", true},       {"Ёлка", "елка", true},
      {"ПЁТР", "пётр", true},       {"Łukasz", "lukasz", true}, {"Straße", "strasse", true},
      {"  Bea ", "bea", true},      {"Ana", "Anna", false},     {"Ян", "Яна", false},
      {"Mia Sophie", "Mia", false}, {"İlker", "ilker", true},   {"Işık", "isik", true},
      {"Żaneta", "zaneta", true},   {"مُحَمَّد", "محمد", true},     {"أحمد", "احمد", true},
      {"محـمد", "محمد", true},      {"ＡＮＮＡ", "anna", true}, {"سارة", "سار", false},
      {"はな", "ハナ", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(nameKey(c.a) == nameKey(c.b), c.same);
  }
  EXPECT_TRUE(isBlankName(" \t\xC2\xA0"));
  EXPECT_FALSE(isBlankName(" a "));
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
    EXPECT_TRUE(r.addOn());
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
  std::vector<std::string> names;
  for (auto& n : exoticTexts())
    if (!isBlankName(n)) names.push_back(n);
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
  r.press("Players Panel.withNames");
  r.press("playersBottle.playButton");
  r.advance(2.1);
  EXPECT_FALSE(r.obj("Players Panel").activeSelf());
  EXPECT_TRUE(r.obj("FuncioButt.ModSelct").activeInHierarchy());
}

// Names typed while the game plays without them: Play asks once; Yes switches names on, No
// plays without them. Either way the mode selection follows, and the question does not come
// again on this visit.
TEST(Roster, PlayWithTypedNamesButNamesOffAsksOnce) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes);
    RosterRig r;
    r.add("Ana");
    r.add("Luis");
    ASSERT_EQ(r.prefs().getInt("conName"), 0);
    r.press("playersBottle.playButton");
    r.advance(2.1);
    EXPECT_TRUE(r.obj("FuncioButt.preguntaNombres").activeInHierarchy());
    EXPECT_FALSE(r.obj("FuncioButt.ModSelct").activeInHierarchy());
    EXPECT_EQ(r.text("preguntaNombres.title"), "Play with these names?");
    r.press(yes ? "FuncioButt.NombresSi" : "FuncioButt.NombresNo");
    r.advance(2.1);
    EXPECT_FALSE(r.obj("FuncioButt.preguntaNombres").activeInHierarchy());
    EXPECT_TRUE(r.obj("FuncioButt.ModSelct").activeInHierarchy());
    EXPECT_EQ(r.prefs().getInt("conName"), yes ? 1 : 0);
    if (yes) {
      EXPECT_TRUE(r.obj("NombresSwitch.conNombre").activeSelf());
    }
    r.obj("FuncioButt.ModSelct").setActive(false);
    r.press("FuncioButt.Play");
    r.advance(2.1);
    EXPECT_FALSE(r.obj("FuncioButt.preguntaNombres").activeInHierarchy());
  }
}

// One name, or names already on: no question.
TEST(Roster, PlayAsksNothingWithOneNameOrWithNamesOn) {
  for (const bool namesOn : {false, true}) {
    RosterRig r;
    r.add("Ana");
    if (namesOn) {
      r.add("Luis");
      r.press("Players Panel.withNames");
    }
    r.press("FuncioButt.Play");
    r.advance(2.1);
    EXPECT_FALSE(r.obj("FuncioButt.preguntaNombres").activeInHierarchy());
    EXPECT_TRUE(r.obj("FuncioButt.ModSelct").activeInHierarchy());
  }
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

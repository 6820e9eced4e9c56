// The couples roster panel: slots and holes, the two counts after every change, the start
// buttons' rule, the rows rebuilt at the next menu load, the two-sided row grid, names kept
// as typed, and stores that disagree with themselves.
#include "couples/couples_roster.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/slots.h"
#include "couples_rig.h"

namespace pelunix::testing {
namespace {

struct RosterRig : CouplesRig {
  RosterRig() { openRoster(); }
  AddMyH& roster() { return *obj(kCouplesList).get<AddMyH>(); }
  void addWoman(const std::string& name) {
    type("AddMyH.inputM", name);
    press("Couples Panel.addWoman");
  }
  void addMan(const std::string& name) {
    type("AddMyH.inputH", name);
    press("Couples Panel.addMan");
  }
  bool playOn() { return usable("AddMyH.playButton"); }
  bool daringOn() { return usable("AddMyH.playButtonExtremo"); }
  // The rows of one list in list order: their names and texts.
  std::vector<std::string> names(const std::vector<ScreenObject*>& rows) {
    std::vector<std::string> out;
    for (ScreenObject* r : rows) out.push_back(r->label->text);
    return out;
  }
  std::vector<std::string> women() { return names(roster().womenRows()); }
  std::vector<std::string> men() { return names(roster().menRows()); }
  void deleteRow(const std::vector<ScreenObject*>& rows, const std::string& name) {
    for (ScreenObject* r : rows)
      if (r->label->text == name) return press(*r->findChild("Row.delete"));
    FAIL() << "no row " << name;
  }
  void deleteWoman(const std::string& name) { deleteRow(roster().womenRows(), name); }
  void deleteMan(const std::string& name) { deleteRow(roster().menRows(), name); }
};

using Names = std::vector<std::string>;

// A name stored above the roster's mark (by another editor of the same lists) is neither
// written over nor left out of the count.
TEST(CouplesRoster, AnAddGoesPastANameStoredAboveTheMark) {
  RosterRig r;
  r.store.setString("M1", "Ana");
  r.store.setString("M4", "Eva");
  r.store.setInt("countMreal", 1);
  r.addWoman("Bea");
  EXPECT_EQ(r.store.getString("M4"), "Eva");
  EXPECT_EQ(r.store.getString("M5"), "Bea");
  EXPECT_EQ(r.store.getInt("countMreal"), 5);
  EXPECT_EQ(r.store.getInt("mcount"), 3);
  EXPECT_EQ(r.text("AddMyH.totalM"), "3");
}

TEST(CouplesRoster, FirstLaunchListsNobodyAndKeepsBothStartsOff) {
  RosterRig r;
  EXPECT_TRUE(r.women().empty());
  EXPECT_TRUE(r.men().empty());
  EXPECT_FALSE(r.playOn());
  EXPECT_FALSE(r.daringOn());
  // Nothing was counted yet: the labels keep the layout's text and no count is stored.
  EXPECT_EQ(r.text("AddMyH.totalM"), "-");
  EXPECT_EQ(r.text("AddMyH.totalH"), "-");
  EXPECT_FALSE(r.store.has("mcount"));
}

TEST(CouplesRoster, TheStartsWaitForAWomanAndAMan) {
  RosterRig r;
  r.addWoman("Ana");
  EXPECT_EQ(r.store.getString("M1"), "Ana");
  EXPECT_EQ(r.store.getInt("countMreal"), 1);
  EXPECT_EQ(r.store.getInt("mcount"), 1);
  EXPECT_EQ(r.text("AddMyH.totalM"), "1");
  EXPECT_EQ(r.obj("AddMyH.inputM").input->text, "");
  EXPECT_FALSE(r.playOn());
  EXPECT_FALSE(r.daringOn());
  r.addMan("Leo");
  EXPECT_EQ(r.store.getString("H1"), "Leo");
  EXPECT_EQ(r.text("AddMyH.totalH"), "1");
  EXPECT_TRUE(r.playOn());
  EXPECT_TRUE(r.daringOn());
  EXPECT_EQ(r.phone.logs().back(), "On button");
  // Deleting the only woman stops both; a new woman brings them back.
  r.deleteWoman("Ana");
  EXPECT_FALSE(r.playOn());
  EXPECT_FALSE(r.daringOn());
  EXPECT_EQ(r.phone.logs().back(), "Off button");
  EXPECT_EQ(r.text("AddMyH.totalM"), "0");
  r.frames(1);
  r.addWoman("Eva");
  EXPECT_EQ(r.store.getString("M2"), "Eva");
  EXPECT_TRUE(r.playOn());
}

TEST(CouplesRoster, ADeletedNameLeavesAHoleAndTheNextMenuLoadClosesItUp) {
  RosterRig r;
  for (const char* n : {"Ana", "Bea", "Cris"}) r.addWoman(n);
  r.addMan("Leo");
  r.deleteWoman("Bea");
  r.frames(1);
  EXPECT_FALSE(r.store.has("M2"));
  EXPECT_EQ(r.store.getInt("countMreal"), 3);
  EXPECT_EQ(r.store.getInt("mcount"), 2);
  r.addWoman("Dora");
  EXPECT_EQ(r.store.getString("M4"), "Dora");
  EXPECT_EQ(r.women(), (Names{"Ana", "Cris", "Dora"}));

  r.openRoster();
  EXPECT_EQ(r.women(), (Names{"Ana", "Cris", "Dora"}));
  EXPECT_EQ(r.men(), (Names{"Leo"}));
  // Rows are named by their slot and their row in their own list.
  Names rowNames;
  for (ScreenObject* row : r.roster().womenRows()) rowNames.push_back(row->name);
  for (ScreenObject* row : r.roster().menRows()) rowNames.push_back(row->name);
  EXPECT_EQ(rowNames,
            (Names{"Content Ui Parejas item at (1,1)", "Content Ui Parejas item at (3,2)",
                   "Content Ui Parejas item at (4,3)", "Content Ui Parejas item at (1,1)"}));
  EXPECT_EQ(r.text("AddMyH.totalM"), "3");
  EXPECT_EQ(r.text("AddMyH.totalH"), "1");
  EXPECT_TRUE(r.playOn());
}

TEST(CouplesRoster, WomenWithoutAnyManEverAddedAreNotListedAtTheNextLoad) {
  RosterRig r;
  r.storeWomen({"Ana", "Eva"});
  r.openRoster();
  EXPECT_TRUE(r.women().empty());
  EXPECT_EQ(r.text("AddMyH.totalM"), "-");
  EXPECT_FALSE(r.playOn());
  // The first man lists him, and the women come back at the next load.
  r.addMan("Leo");
  EXPECT_TRUE(r.playOn());
  r.openRoster();
  EXPECT_EQ(r.women(), (Names{"Ana", "Eva"}));
}

TEST(CouplesRoster, NamesAreKeptExactlyAsTypedAndAnEmptyOneIsIgnored) {
  RosterRig r;
  r.addWoman("");
  r.addMan("");
  EXPECT_FALSE(r.store.has("countMreal"));
  EXPECT_FALSE(r.store.has("countHreal"));
  EXPECT_TRUE(r.women().empty());
  const Names typed{"Ёжик 😀", "<b>x</b>", "Ana \"la\" \\ Pérez", std::string(2000, 'w')};
  for (const std::string& name : typed) {
    r.addWoman(name);
    r.addMan(name);
  }
  r.openRoster();
  EXPECT_EQ(r.women(), typed);
  EXPECT_EQ(r.men(), typed);
  EXPECT_EQ(r.store.getString("M1"), "Ёжик 😀");
}

// Each side refuses a name of blanks and one it has already (case and accents aside), with
// a word why; the other side may hold the same name.
TEST(CouplesRoster, EachSideRefusesBlankAndRepeatedNamesAndSaysSo) {
  RosterRig r;
  r.addWoman("Zoë");
  r.addMan("Zoe");  // the men's side has no Zoe yet
  const struct {
    const char* name;
    const char* said;
  } refused[] = {{"   ", "Write a name, not only spaces."},
                 {"zoe", "That name is on the list already."},
                 {" ZOË ", "That name is on the list already."}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const size_t before = r.phone.all<sim::record::Toast>().size();
    r.addWoman(c.name);
    ASSERT_EQ(r.phone.all<sim::record::Toast>().size(), before + 1);
    EXPECT_EQ(r.phone.all<sim::record::Toast>().back().text, c.said);
  }
  r.openRoster();
  EXPECT_EQ(r.women(), Names{"Zoë"});
  EXPECT_EQ(r.men(), Names{"Zoe"});
}

// After every change on the panel, the counts equal the filled slots.
TEST(CouplesRoster, TheCountsFollowTheSlotsAfterEveryChange) {
  RosterRig r;
  enum Op { AddW, AddM, DelW, DelM, Reload };
  const struct {
    Op op;
    const char* name;
  } steps[] = {{AddW, "Ana"},  {AddM, "Leo"}, {AddW, "Bea"}, {DelW, "Ana"},  {AddM, "Max"},
               {DelM, "Leo"},  {Reload, ""},  {DelM, "Max"}, {AddW, "Cris"}, {DelW, "Bea"},
               {DelW, "Cris"}, {AddM, "Ivo"}, {Reload, ""},  {AddW, "Dora"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.name) + " op " + std::to_string(step.op));
    switch (step.op) {
      case AddW:
        r.addWoman(step.name);
        break;
      case AddM:
        r.addMan(step.name);
        break;
      case DelW:
        r.deleteWoman(step.name);
        break;
      case DelM:
        r.deleteMan(step.name);
        break;
      case Reload:
        r.openRoster();
        break;
    }
    r.frames(1);
    expectCouplesCountsMatchSlots(r.store);
    const bool both = r.store.getInt("mcount") >= 1 && r.store.getInt("hcount") >= 1;
    if (r.store.has("mcount") && r.store.has("hcount")) {
      EXPECT_EQ(r.playOn(), both);
      EXPECT_EQ(r.daringOn(), both);
    }
  }
  EXPECT_EQ(r.women(), (Names{"Dora"}));
  EXPECT_EQ(r.men(), (Names{"Ivo"}));
  EXPECT_EQ(r.store.getString("M4"), "Dora");
  EXPECT_EQ(r.store.getString("H3"), "Ivo");
}

// Women fill the left half of the list and men the right, row k of each on the same line,
// k cells below the top; the list is as tall as the longer side and at least the women's
// high-water mark.
TEST(CouplesRoster, RowsSitInTwoSidesFromTheTopDown) {
  RosterRig r;
  r.storeWomen({"Ana", "", "Cris"});
  r.storeMen({"Leo", "Max", "Ivo", "Noe"});
  r.openRoster();
  ScreenObject& list = r.obj(kCouplesList);
  const ScreenObject& tmpl = r.obj("AddMyH.rowTemplateM");
  const float w = list.size.x / 2;
  const float h = tmpl.size.y * w / tmpl.size.x;
  EXPECT_FLOAT_EQ(list.size.y, 4 * h);
  auto check = [&](const std::vector<ScreenObject*>& rows, float left) {
    const float top = list.size.y / 2;
    for (size_t k = 0; k < rows.size(); ++k) {
      SCOPED_TRACE(rows[k]->name);
      EXPECT_FLOAT_EQ(rows[k]->size.x, w);
      EXPECT_FLOAT_EQ(rows[k]->position.x - w / 2, left);
      EXPECT_FLOAT_EQ(top - (rows[k]->position.y + h / 2), static_cast<float>(k) * h);
    }
  };
  check(r.roster().womenRows(), -list.size.x / 2);
  check(r.roster().menRows(), 0);

  // A delete closes the side up; the women's mark still keeps three lines open.
  r.deleteMan("Max");
  r.deleteMan("Ivo");
  r.frames(1);
  EXPECT_FLOAT_EQ(list.size.y, 3 * h);
  check(r.roster().menRows(), 0);
  EXPECT_EQ(r.men(), (Names{"Leo", "Noe"}));
}

// Each start button stores its variant and the couples screen loads at the end of the frame.
TEST(CouplesRoster, TheStartButtonsStoreTheirVariantAndOpenTheCouplesGame) {
  const struct {
    const char* button;
    int32_t variant;
  } cases[] = {{"AddMyH.playButton", 0}, {"AddMyH.playButtonExtremo", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    RosterRig r;
    r.store.setInt("ModParejas", 7);
    r.addWoman("Ana");
    r.addMan("Leo");
    r.press(c.button);
    EXPECT_EQ(r.store.getInt("ModParejas"), c.variant);
    EXPECT_EQ(r.engine->screenIndex(), 1);
    r.frames(1);
    EXPECT_EQ(r.engine->screenIndex(), 3);
    EXPECT_EQ(r.game().GetModPareja, 0);  // read at the game's first frame
    r.frames(1);
    EXPECT_EQ(r.game().GetModPareja, c.variant);
  }
}

// Stores changed behind the panel's back: counts that disagree with the slots, marks below
// zero or at the end of the int range. The panel recounts, never numbers outside the family
// and never overflows.
TEST(CouplesRoster, AStoreThatDisagreesWithItselfIsPutRightByTheNextChange) {
  {
    RosterRig r;
    r.storeWomen({"Ana", "", "Cris"});
    r.storeMen({"Leo"});
    r.store.setInt("mcount", 9);
    r.store.setInt("hcount", -4);
    r.openRoster();
    EXPECT_EQ(r.store.getInt("mcount"), 2);
    EXPECT_EQ(r.store.getInt("hcount"), 1);
    EXPECT_EQ(r.text("AddMyH.totalM"), "2");
    EXPECT_TRUE(r.playOn());
  }
  {
    RosterRig r;
    r.store.setInt("countMreal", -6);
    r.store.setInt("mcount", std::numeric_limits<int32_t>::max());
    r.addWoman("Ana");
    EXPECT_EQ(r.store.getString("M1"), "Ana");
    EXPECT_EQ(r.store.getInt("countMreal"), 1);
    EXPECT_EQ(r.store.getInt("mcount"), 1);
  }
  {
    RosterRig r;
    constexpr int32_t kLast = std::numeric_limits<int32_t>::max();
    r.store.setInt("countHreal", kLast);
    r.store.setString("H" + std::to_string(kLast), "Leo");
    r.store.setString("H7", "Max");
    r.store.setInt("countMreal", 1);
    r.store.setString("M1", "Ana");
    r.openRoster();  // walks every slot up to the mark: only the stored ones cost anything
    EXPECT_EQ(r.men(), (Names{"Max", "Leo"}));
    r.addMan("Ivo");  // no slot after the last one: nothing is stored
    EXPECT_EQ(r.store.getInt("countHreal"), kLast);
    EXPECT_EQ(r.store.getInt("hcount"), 2);
    EXPECT_EQ(r.men(), (Names{"Max", "Leo"}));
  }
}

TEST(CouplesSlots, TheFamilyIsReadByIndexUpToTheMark) {
  MemoryPreferenceStore p;
  p.setString("M10", "Jo");
  p.setString("M2", "Bea");
  p.setString("M1", "Ana");
  p.setString("M3", "");
  p.setString("M04", "zero-led");
  p.setInt("M5", 5);
  p.setString("M11", "beyond");
  p.setString("Mx", "other");
  p.setInt("ModParejas", 1);
  std::vector<std::string> got;
  for (const auto& s : filledSlots(p, "M", 10)) got.push_back(s.text);
  EXPECT_EQ(got, (std::vector<std::string>{"Ana", "Bea", "Jo"}));
  EXPECT_TRUE(filledSlots(p, "M", 0).empty());
  EXPECT_TRUE(filledSlots(p, "M", -3).empty());
  EXPECT_EQ(slotIndex("M12", "M"), 12);
  EXPECT_EQ(slotIndex("M99999999999", "M"), 0);
  EXPECT_EQ(slotIndex("H12", "M"), 0);
}

}  // namespace
}  // namespace pelunix::testing

// The custom truths and dares editor on the real menu: slots that are never reused, the
// counts kept true after every change, the Play rule, and texts kept exactly as typed.
#include "lists/custom_list.h"

#include <gtest/gtest.h>

#include "menu_rig.h"

namespace pelunix::testing {
namespace {

// The tests work the menu as a player would, by pressing and typing on named objects, then compare
// three views of the same change: the stored preferences, the rows under kArea and the total
// labels. CustomRig goes through to the started editor, while storeListsAndAskForTheEditor stops
// at the last press so that a test can watch the frames in between. After restart() the editor has
// to be opened again, and its rows then come from the store alone, which is how the tests tell a
// saved change from one that is only on screen.
constexpr const char* kArea = "Content Ui Retos";
constexpr const char* kPlay = "FuncioButt.AñadirJugar";

struct CustomRig : MenuRig {
  CustomRig() { openEditor(); }
  // The player's way in: Play, then the "Your own" entry.
  void openEditor() {
    press("FuncioButt.Play");
    advance(2);
    press("FuncioButt.Añadir");
    // The panel appears some time after the press and its editor starts a frame later, so the wait
    // has to cover both before a test types.
    advance(2.1);
  }
  void truth(const std::string& t) {
    type("AddVoR.inputVerdad", t);
    press("NumeroVoR.addTruth");
  }
  void dare(const std::string& t) {
    type("AddVoR.inputReto", t);
    press("NumeroVoR.addDare");
  }
  // The label alone can't tell a truth from a dare, so rows are sorted out by their data
  // component: AddVdata for truths, AddRdata for dares. The order on screen is kept.
  std::vector<std::string> texts(bool truths) {
    std::vector<std::string> out;
    for (ScreenObject* r : rows(kArea))
      if (truths ? r->get<AddVdata>() != nullptr : r->get<AddRdata>() != nullptr)
        out.push_back(r->label->text);
    return out;
  }
};

// A relaunch with `truths` and `dares` stored, then the player's way to the editor, up to
// the press that opens it.
void storeListsAndAskForTheEditor(MenuRig& r, int truths, int dares) {
  // Slots are numbered from 1, and the two counters stored below hold the last slot in use, so
  // with truths = 3 the slots are V1 to V3 and countVreal is 3.
  for (int n = 1; n <= truths; ++n) r.prefs().setString("V" + std::to_string(n), "t");
  for (int n = 1; n <= dares; ++n) r.prefs().setString("R" + std::to_string(n), "d");
  r.prefs().setInt("countVreal", truths);
  r.prefs().setInt("countRreal", dares);
  r.restart();
  r.press("FuncioButt.Play");
  r.advance(2);
  r.press("FuncioButt.Añadir");
}

// After a relaunch the editor shows whatever list is stored, also only truths or only dares,
// with its count; Play stays off without two of each.
TEST(CustomList, WithoutBothListsTheEditorShowsWhatIsStoredWithPlayOff) {
  struct Case {
    const char* what;
    int truths, dares;
    const char *truthTotal, *dareTotal;
  };
  for (const Case c : {Case{"nothing stored", 0, 0, "0", "0"}, Case{"truths only", 3, 0, "3", "0"},
                       Case{"dares only", 0, 2, "0", "2"}}) {
    SCOPED_TRACE(c.what);
    MenuRig r;
    storeListsAndAskForTheEditor(r, c.truths, c.dares);
    r.advance(2.1);
    EXPECT_TRUE(r.obj(kArea).activeInHierarchy());
    EXPECT_EQ(r.rows(kArea).size(), static_cast<size_t>(c.truths + c.dares));
    EXPECT_FALSE(r.usable(kPlay));
    EXPECT_EQ(r.text("AddVoR.totalVerdades"), c.truthTotal);
    EXPECT_EQ(r.text("AddVoR.totalRetos"), c.dareTotal);
  }
}

// The panel shows up in one frame and its editor starts in the next; a finger landing in
// between must not start a game on a list too short to play.
TEST(CustomList, PlayIsOffFromTheMomentThePanelShows) {
  struct Case {
    const char* what;
    int truths, dares;
  };
  // The last two cases do have both lists, so rows get built, yet two truths and one dare are
  // still one dare short of a game.
  for (const Case c : {Case{"nothing stored", 0, 0}, Case{"one of each", 1, 1},
                       Case{"two truths, one dare", 2, 1}}) {
    SCOPED_TRACE(c.what);
    MenuRig r;
    // No fixed wait follows this call: the loop below steps one frame at a time to stop exactly on
    // the frame in which the panel appears.
    storeListsAndAskForTheEditor(r, c.truths, c.dares);
    while (!r.obj(kArea).activeInHierarchy()) r.frames(1);
    EXPECT_FALSE(r.usable(kPlay)) << "in the frame the panel shows";
    r.frames(1);
    EXPECT_FALSE(r.usable(kPlay)) << "once the editor has started";
  }
}

TEST(CustomList, SlotsAreNeverReusedAndTheListKeepsItsOrder) {
  CustomRig r;
  for (const char* t : {"T1", "T2", "T3"}) r.truth(t);
  EXPECT_EQ(r.prefs().getInt("countVreal"), 3);
  EXPECT_EQ(r.prefs().getString("V2"), "T2");
  EXPECT_EQ(r.prefs().getInt("verdacount"), 3);
  r.deleteRow(kArea, "T2");
  EXPECT_FALSE(r.prefs().has("V2"));
  EXPECT_EQ(r.prefs().getInt("verdacount"), 2);
  // countVreal is the last slot handed out, not the number of truths, so a delete lowers
  // verdacount to 2 and leaves this at 3. The next add therefore goes to V4; if it dropped to 2,
  // the add would overwrite T3 in V3.
  EXPECT_EQ(r.prefs().getInt("countVreal"), 3);
  EXPECT_EQ(r.text("AddVoR.totalVerdades"), "2");
  // A destroyed object stays in the scene until the frame ends, so this frame lets the row of T2
  // go.
  r.frames(1);
  r.truth("T4");
  EXPECT_EQ(r.prefs().getString("V4"), "T4");
  EXPECT_FALSE(r.prefs().has("V2"));
  EXPECT_EQ(r.texts(true), (std::vector<std::string>{"T1", "T3", "T4"}));

  r.dare("D1");  // a build needs both lists
  r.restart();
  r.openEditor();
  // The rebuild has to step over the gap at V2 and go on to V4; stopping at the first missing slot
  // would lose T3 and T4.
  EXPECT_EQ(r.texts(true), (std::vector<std::string>{"T1", "T3", "T4"}));
  EXPECT_EQ(r.texts(false), (std::vector<std::string>{"D1"}));
  EXPECT_EQ(r.text("AddVoR.totalVerdades"), "3");
  EXPECT_EQ(r.text("AddVoR.totalRetos"), "1");
}

TEST(CustomList, PlayNeedsTwoOfEach) {
  CustomRig r;
  r.truth("T1");
  r.truth("T2");
  r.dare("D1");
  EXPECT_FALSE(r.usable(kPlay));
  r.dare("D2");
  EXPECT_TRUE(r.usable(kPlay));
  r.deleteRow(kArea, "T1");
  // Checked before another frame runs: the delete itself has to switch Play off.
  EXPECT_FALSE(r.usable(kPlay));
  r.frames(1);
  r.truth("T3");
  ASSERT_TRUE(r.usable(kPlay));
  r.press(kPlay);
  // The mode is stored by the press, before the screen changes, so the game screen can find it
  // when it loads.
  EXPECT_EQ(r.prefs().getInt("Modo"), modeValue(GameMode::Anadir));
  r.advance(1.1);
  EXPECT_EQ(r.engine->screenIndex(), screenIndex(ScreenId::BottleGame));
}

TEST(CustomList, AnEmptyAddTakesASlotButCountsNothing) {
  CustomRig r;
  r.truth("T1");
  r.truth("");
  // The slot counter moves to 2 while verdacount stays at 1, so the total on screen counts only
  // truths with text.
  EXPECT_EQ(r.prefs().getInt("countVreal"), 2);
  EXPECT_EQ(r.prefs().getString("V2"), "");
  EXPECT_EQ(r.prefs().getInt("verdacount"), 1);
  EXPECT_EQ(r.text("AddVoR.totalVerdades"), "1");
  EXPECT_EQ(r.texts(true), (std::vector<std::string>{"T1", ""}));  // until the next build
  r.dare("");
  EXPECT_EQ(r.prefs().getInt("countRreal"), 1);
  EXPECT_EQ(r.prefs().getInt("retocount"), 0);
  // The empty dare holds R1, so this one goes to R2. It is needed for the rebuild below, which
  // takes a dare as well as a truth.
  r.dare("D");
  r.restart();
  r.openEditor();
  EXPECT_EQ(r.texts(true), (std::vector<std::string>{"T1"}));
  EXPECT_EQ(r.texts(false), (std::vector<std::string>{"D"}));
}

TEST(CustomList, TruthsSitAboveDaresAndEveryRowHasItsOwnPlace) {
  CustomRig r;
  r.dare("D1");
  r.truth("T1");
  r.dare("D2");
  r.truth("T2");
  const auto rows = r.rows(kArea);
  std::vector<std::string> order;
  for (ScreenObject* row : rows) order.push_back(row->label->text);
  EXPECT_EQ(order, (std::vector<std::string>{"T1", "T2", "D1", "D2"}));
  // Each gap equals the height of the row below it, so rows neither overlap nor leave holes, and y
  // falls from one row to the next.
  for (size_t i = 1; i < rows.size(); ++i)
    EXPECT_FLOAT_EQ(rows[i - 1]->position.y - rows[i]->position.y, rows[i]->size.y);
}

TEST(CustomList, TextsOfAnyScriptAndLengthAreKeptExactlyAndTheCountsHold) {
  CustomRig r;
  const auto texts = exoticTexts();
  for (size_t i = 0; i < texts.size(); ++i) {
    r.truth(texts[i]);
    // Dares are added in the opposite order, so the text in V1 also ends up in the last R slot. A
    // mix-up between the two lists would then show as a wrong text.
    r.dare(texts[texts.size() - 1 - i]);
    expectCountsMatchSlots(r.prefs());
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(r.prefs().getString("V" + std::to_string(i + 1)), texts[i]);
    EXPECT_EQ(r.prefs().getString("R" + std::to_string(i + 1)), texts[texts.size() - 1 - i]);
  }
  r.deleteRow(kArea, "<b>x</b>");  // the truth: truths come first
  expectCountsMatchSlots(r.prefs());
  r.deleteRow(kArea, "😀🎉");
  expectCountsMatchSlots(r.prefs());
  r.restart();
  r.openEditor();
  std::vector<std::string> truths, dares;
  for (const auto& t : texts)
    if (t != "<b>x</b>" && t != "😀🎉") truths.push_back(t);
  // Both deletes hit a truth, so the dares are expected complete, in the reversed order they were
  // typed in.
  for (auto it = texts.rbegin(); it != texts.rend(); ++it) dares.push_back(*it);
  EXPECT_EQ(r.texts(true), truths);
  EXPECT_EQ(r.texts(false), dares);
  expectCountsMatchSlots(r.prefs());
}

}  // namespace
}  // namespace pelunix::testing

// The quick adds and the fixed-slot editors on the real menu, as a player reaches them: the
// shared lists they write with the list editor and the couples roster (nothing written over,
// the counts always true, a clear that takes only its own entries), the start check, the
// fixed slots with their bounded counts, their page flow and the presets a player typed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/keys.h"
#include "core/slots.h"
#include "couples/compact_couples_editor.h"
#include "couples/couples_roster.h"
#include "lists/compact_list_editor.h"
#include "lists/custom_list.h"
#include "menu_rig.h"
#include "platform/native/sqlite_preferences.h"
#include "platform/random.h"
#include "presets/couple_slots.h"
#include "presets/prompt_slots.h"

namespace pelunix::testing {
namespace {

// Adds a player's routes through the menu to the shared rig. The helpers press objects by name, so
// a panel must be opened before its inputs are typed into, and the tests compare what the store
// holds with what the screen shows.
struct EditorsRig : MenuRig {
  using MenuRig::MenuRig;
  // Play, then the own-list entry: the truths-and-dares panel with its list editor.
  void openOwnList() {
    press("FuncioButt.Play");
    advance(2);
    press("FuncioButt.Añadir");
    advance(2.1);
  }
  // Play, then the couples entry: the roster panel.
  void openCouples() {
    press("FuncioButt.Play");
    advance(2);
    press("FuncioButt.ModSelectionParejasdoButton");
    frames(2);
  }
  void open(const std::string& opener) {
    press(opener);
    frames(1);
  }
  void close(const std::string& panel) {
    press(panel + ".close");
    advance(0.6);
  }
  // The list editor stores the text as typed, whereas quick() below stores it with its slot number
  // in front and a line break behind.
  void listTruth(const std::string& t) {
    type("AddVoR.inputVerdad", t);
    press("NumeroVoR.addTruth");
  }
  void quick(const std::string& t) {
    type("AñadirVoR.inputext", t);
    press("AñadirVoR.add");
  }
  // Names from the couples quick add are stored plain, without a number, unlike the entries of
  // quick().
  void quickName(const std::string& t) {
    type("AñadirHyM.inputextHyM", t);
    press("AñadirHyM.add");
  }
  std::string pref(const std::string& key) { return store.getString(key); }
};

TEST(QuickList, TypedEntriesAreNumberedAndListedOnePerLine) {
  EditorsRig r;
  r.openOwnList();
  r.open("NumeroVoR.quickAdd");
  for (const char* t : {"a", "b", "c"}) r.quick(t);
  // The number in front is that of the slot the entry went to, not a count of this editor's
  // entries; the two agree here because the list was empty.
  EXPECT_EQ(r.pref("V1"), "1.- a\n");
  EXPECT_EQ(r.pref("V2"), "2.- b\n");
  EXPECT_EQ(r.pref("V3"), "3.- c\n");
  EXPECT_EQ(r.store.getInt("xprefV"), 3);
  EXPECT_EQ(r.text("AñadirVoR.showTxt"), "1.- a\n2.- b\n3.- c\n");
  // An empty input still makes an entry; the dares are listed on their side of the switch.
  r.press("Button Change Reto");
  // Nothing in the input still takes slot R1 and leaves the bare number, so a caller must expect
  // entries without any text of their own.
  r.quick("");
  EXPECT_EQ(r.pref("R1"), "1.- \n");
  EXPECT_EQ(r.text("AñadirVoR.showTxt"), "1.- \n");
  // The animator of the chosen side plays and that of the other side stands still; this is how the
  // switch shows where the next entry will go.
  EXPECT_TRUE(r.obj("Button Change Reto").animator->playing);
  EXPECT_FALSE(r.obj("Button Change Verdad").animator->playing);
  EXPECT_EQ(r.obj("InputField General").picture->asset, "field-dare");
  expectCountsMatchSlots(r.store);
}

TEST(QuickList, SharesTheListWithTheListEditorAndClearsOnlyItsOwn) {
  EditorsRig r;
  r.openOwnList();
  r.listTruth("T1");
  r.listTruth("T2");
  r.open("NumeroVoR.quickAdd");
  r.quick("q");
  // After the list editor's entries, never over them; shown in both editors.
  EXPECT_EQ(r.pref("V1"), "T1");
  // The list editor filled slots 1 and 2, so the first quick entry lands in slot 3 and is numbered
  // 3.
  EXPECT_EQ(r.pref("V3"), "3.- q\n");
  // verdacount counts the filled slots of the whole list, two from the list editor and one from
  // here, while xprefV follows the quick add's entries alone.
  EXPECT_EQ(r.store.getInt("verdacount"), 3);
  EXPECT_EQ(r.text("AñadirVoR.showTxt"), "T1\nT2\n3.- q\n");
  r.close("Quick Panel");
  EXPECT_EQ(r.rowTexts("Content Ui Retos"), (std::vector<std::string>{"T1", "T2", "3.- q\n"}));
  EXPECT_EQ(r.text("AddVoR.totalVerdades"), "3");
  r.listTruth("T3");
  // The list editor continues after the quick entry, as both take the next slot from the same
  // stored mark.
  EXPECT_EQ(r.pref("V4"), "T3");

  r.open("NumeroVoR.quickAdd");
  r.press("AñadirVoR.clear");
  // Only V3 was made by the quick add. V4 came later from the list editor, so a clear that removed
  // a run of slots up to the end would take a foreign entry.
  EXPECT_FALSE(r.store.has("V3"));
  for (const char* k : {"V1", "V2", "V4"}) EXPECT_FALSE(r.pref(k).empty()) << k;
  // V1, V2 and V4 remain, hence 3, although the highest slot used is 4.
  EXPECT_EQ(r.store.getInt("verdacount"), 3);
  EXPECT_EQ(r.store.getInt("xprefV"), 0);
  EXPECT_EQ(r.text("AñadirVoR.showTxt"), "T1\nT2\nT3\n");
  // A slot is never used again.
  r.quick("again");
  // Slot 3 is free again but the mark stands at 4, so the entry becomes V5 with the number 5.
  // Filling the hole would break the rule that numbers only grow.
  EXPECT_EQ(r.pref("V5"), "5.- again\n");
  expectCountsMatchSlots(r.store);
}

// Two copies of the game on one store file (two windows, two processes), each adding in turn
// through its quick add: nothing either added is written over, and the counts are the
// filled slots.
TEST(QuickList, TwoCopiesOnOneStoreFileKeepEachOthersEntries) {
  // The process id keeps runs at the same time out of each other's directory, and removing it
  // first clears what an earlier run with the same id may have left.
  const auto dir =
      std::filesystem::temp_directory_path() / ("pelunix-two-copies-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "prefs.db").string();
  // Each call makes a separate store object on the same path, so the rigs share nothing but the
  // file.
  auto file = [&] { return std::make_unique<SqlitePreferenceStore>(path, nullptr); };
  {
    // The block ends the life of both rigs before the file is opened again below, so the last
    // check reads what reached the file and not what a copy had in memory.
    EditorsRig a(file()), b(file());
    // Both editors are open before the first add, so each copy has seen an empty list. An add that
    // trusted what it read at opening would put A1 and B1 both in slot 1.
    for (EditorsRig* r : {&a, &b}) {
      r->openOwnList();
      r->open("NumeroVoR.quickAdd");
    }
    for (const char* n : {"1", "2", "3"}) {
      // The adds alternate, so A takes slots 1, 3 and 5 and B takes 2, 4 and 6; each add has to
      // find the other's mark.
      a.quick(std::string("A") + n);
      b.quick(std::string("B") + n);
    }
    a.press("Button Change Reto");
    a.quick("A dare");
    b.press("Button Change Reto");
    b.quick("B dare");
    expectCountsMatchSlots(b.store);
    // Read through b, the count covers three entries of each copy, so b's last add counted a's as
    // well.
    EXPECT_EQ(b.store.getInt(keys::kVerdacount), 6);
    EXPECT_EQ(b.store.getInt(keys::kRetocount), 2);
  }
  EditorsRig later(file());
  // The list comes back in slot order, and the numbers inside the texts must agree with it: 1.-
  // A1, 2.- B1, 3.- A2 and so on.
  EXPECT_EQ(filledTexts(later.store, keys::kTruthSlot, later.store.getInt(keys::kCountVreal)),
            (std::vector<std::string>{"1.- A1\n", "2.- B1\n", "3.- A2\n", "4.- B2\n", "5.- A3\n",
                                      "6.- B3\n"}));
  EXPECT_EQ(filledTexts(later.store, keys::kDareSlot, later.store.getInt(keys::kCountRreal)),
            (std::vector<std::string>{"1.- A dare\n", "2.- B dare\n"}));
  expectCountsMatchSlots(later.store);
  std::filesystem::remove_all(dir);
}

// The same with two processes on one file, each adding after the other's add: SQLite's lock
// between processes, not only between two connections of one.
TEST(QuickList, TwoProcessesOnOneStoreFileKeepEachOthersEntries) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("pelunix-two-processes-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "prefs.db").string();
  auto file = [&] { return std::make_unique<SqlitePreferenceStore>(path, nullptr); };
  // One pipe for each direction. The byte sent carries no meaning; its arrival is the signal that
  // the other process may go on.
  int toChild[2], toParent[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(toParent), 0);
  char token = 'x';
  // The fork comes before either side opens the store, because an SQLite connection must not be
  // carried over into a child process.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    {
      // The inner block destroys the child's rig, and with it the store, before _exit, which runs
      // no destructors of its own.
      EditorsRig b(file());
      b.openOwnList();
      b.open("NumeroVoR.quickAdd");
      // Ready: the two copies open their editors one after the other, so that only the adds
      // meet at the lock.
      if (::write(toParent[1], &token, 1) != 1) ::_exit(2);
      // The child waits for the parent's byte, adds, then answers. A read or write that fails ends
      // it with status 2 rather than leaving it to add out of turn.
      for (const char* n : {"1", "2", "3"}) {
        if (::read(toChild[0], &token, 1) != 1) ::_exit(2);
        b.quick(std::string("B") + n);
        if (::write(toParent[1], &token, 1) != 1) ::_exit(2);
      }
    }
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  // The parent opens its own rig only after the child has reported its editor open.
  ASSERT_EQ(::read(toParent[0], &token, 1), 1);
  {
    EditorsRig a(file());
    a.openOwnList();
    a.open("NumeroVoR.quickAdd");
    for (const char* n : {"1", "2", "3"}) {
      a.quick(std::string("A") + n);
      // This byte hands the turn to the child and the read after it takes the turn back, which
      // fixes the order A1, B1, A2, B2, A3, B3 that the final list is compared with.
      ASSERT_EQ(::write(toChild[1], &token, 1), 1);
      ASSERT_EQ(::read(toParent[0], &token, 1), 1);
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A failed expectation in the child is not known to the parent's test run. It arrives only as
  // exit status 1, a broken pipe as 2, and a crash as an exit that was not normal; all three fail
  // here.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) ::close(fd);
  EditorsRig later(file());
  EXPECT_EQ(filledTexts(later.store, keys::kTruthSlot, later.store.getInt(keys::kCountVreal)),
            (std::vector<std::string>{"1.- A1\n", "2.- B1\n", "3.- A2\n", "4.- B2\n", "5.- A3\n",
                                      "6.- B3\n"}));
  expectCountsMatchSlots(later.store);
  std::filesystem::remove_all(dir);
}

TEST(QuickList, TheStartCheckNeedsTwoOfEachTypedHereAndComesBackToTheMenu) {
  // Two truths with one dare fail as surely as none at all, so each side is checked on its own and
  // not by the sum.
  const struct {
    int truths, dares;
    bool starts;
  } cases[] = {{2, 1, false}, {1, 2, false}, {0, 0, false}, {2, 2, true}, {3, 5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.truths) + " truths, " + std::to_string(c.dares) + " dares");
    EditorsRig r;
    // A known mode that is not 4 lets the check below tell a start, which writes 4, from a
    // refusal, which leaves the 1.
    r.store.setInt("Modo", 1);
    r.openOwnList();
    r.open("NumeroVoR.quickAdd");
    for (int i = 0; i < c.truths; ++i) r.quick("t");
    r.press("Button Change Reto");
    for (int i = 0; i < c.dares; ++i) r.quick("d");
    r.press("ComproVoRNum.inputFiel");
    r.frames(1);
    EXPECT_EQ(r.store.getInt("Modo"), c.starts ? 4 : 1);
    // A refused start plays the button's animation and changes nothing else that is checked here.
    EXPECT_EQ(r.obj("ComproVoRNum.inputFiel").animator->playing, !c.starts);
    // A start reloads the menu: the quick panel is gone with the old screen.
    EXPECT_EQ(r.obj("Quick Panel").activeSelf(), !c.starts);
    // The screen index is 1 in either case: a start does not go to the bottle but comes back to a
    // fresh menu.
    EXPECT_EQ(r.engine->screenIndex(), 1);
  }
}

TEST(QuickCouples, AppendsToTheRosterAndClearsOnlyItsOwnNames) {
  EditorsRig r;
  r.openCouples();
  r.type("AddMyH.inputM", "Ana");
  r.press("Couples Panel.addWoman");
  r.open("Couples Panel.quickAdd");
  // Ana was added through the roster, so Eva follows her in M2. The men have their own slots and
  // counts, so Leo starts at H1.
  r.quickName("Eva");
  r.press("Button Change Hombre");
  r.quickName("Leo");
  EXPECT_EQ(r.pref("M1"), "Ana");
  EXPECT_EQ(r.pref("M2"), "Eva");
  EXPECT_EQ(r.pref("H1"), "Leo");
  EXPECT_EQ(r.text("AñadirHyM.totalMujerNormal"), "2");
  EXPECT_EQ(r.text("AñadirHyM.totalHombreNormal"), "1");
  r.close("Couples Quick Panel");
  // The roster shows them and its start buttons count them.
  EXPECT_EQ(r.rowTexts("Content Ui Parejas"), (std::vector<std::string>{"Ana", "Leo", "Eva"}));
  EXPECT_TRUE(r.usable("AddMyH.playButton"));
  r.type("AddMyH.inputM", "Bea");
  r.press("Couples Panel.addWoman");
  EXPECT_EQ(r.pref("M3"), "Bea");

  r.open("Couples Panel.quickAdd");
  // The clear takes Eva (M2) and Leo (H1). Ana and Bea, typed in the roster before and after them,
  // stay in M1 and M3.
  r.press("AñadirHyM.clear");
  EXPECT_FALSE(r.store.has("M2"));
  EXPECT_FALSE(r.store.has("H1"));
  EXPECT_EQ(r.pref("M1"), "Ana");
  EXPECT_EQ(r.pref("M3"), "Bea");
  EXPECT_EQ(r.store.getInt("mcount"), 2);
  EXPECT_EQ(r.store.getInt("hcount"), 0);
  r.close("Couples Quick Panel");
  EXPECT_EQ(r.rowTexts("Content Ui Parejas"), (std::vector<std::string>{"Ana", "Bea"}));
  // Two women and no man are left, which is not enough for the start button that two women and one
  // man had enabled.
  EXPECT_FALSE(r.usable("AddMyH.playButton"));
  expectCountsMatchSlots(r.store);
}

// ---- the set list ----

struct SetListRig : EditorsRig {
  // The language has to be set before the restart, which builds the menu anew; the panel is then
  // opened so that each test begins on its first page.
  explicit SetListRig(const std::string& lang = "en") {
    phone.language = lang;
    restart();
    openOwnList();
    open("NumeroVoR.setList");
  }
  // The component is looked up at each call because a restart replaces the screen, and a reference
  // kept from before would point at a destroyed object.
  InputData& editor() { return *obj("InputData Panel").get<InputData>(); }
};

TEST(SetList, TheFirstStartPicksTheFunModeOnce) {
  SetListRig r;
  // Opening the set list on an empty store already writes both values; no button was pressed for
  // them.
  EXPECT_EQ(r.store.getInt("Modo"), 1);
  EXPECT_EQ(r.store.getInt("Playcount"), 2);
  r.store.setInt("Modo", 0);
  r.restart();
  r.openOwnList();
  r.open("NumeroVoR.setList");
  // With Playcount stored, a second opening leaves the mode alone, so a player's choice of 0 is
  // not turned back to 1.
  EXPECT_EQ(r.store.getInt("Modo"), 0);
}

TEST(SetList, CountsStayWithinOneToTenWhateverIsPressedOrStored) {
  // A stored value is brought into range before a step is applied: INT32_MAX becomes 10 and one
  // minus gives 9, INT32_MIN becomes 1 and one plus gives 2. Stepping first would overflow at
  // either end.
  const struct {
    std::optional<int32_t> stored;
    int plus, minus;
    int32_t expected;
  } cases[] = {
      {std::nullopt, 0, 0, 1},
      {std::nullopt, 0, 3, 1},
      {std::nullopt, 14, 0, 10},
      {4, 0, 0, 4},
      {99, 0, 0, 10},
      {-7, 0, 0, 1},
      {INT32_MAX, 0, 1, 9},
      {INT32_MIN, 1, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("stored " + (c.stored ? std::to_string(*c.stored) : std::string("none")) + ", +" +
                 std::to_string(c.plus) + " -" + std::to_string(c.minus));
    SetListRig r;
    // The rig's constructor has already opened the panel, which loaded its count, so a stored
    // value is seen only after a restart and a new opening.
    if (c.stored) {
      r.store.setInt("Nretos", *c.stored);
      r.restart();
      r.openOwnList();
      r.open("NumeroVoR.setList");
    }
    // The handlers themselves hold the bounds, whether or not their button is shown.
    for (int i = 0; i < c.plus; ++i) r.editor().MasRetos();
    for (int i = 0; i < c.minus; ++i) r.editor().MenosRetos();
    r.frames(1);
    EXPECT_EQ(r.editor().Nretos, c.expected);
    EXPECT_EQ(r.text("InputData.NumeroRetos"), std::to_string(c.expected) + "/10");
    // Each button disappears at its own bound: no minus at 1, no plus at 10.
    EXPECT_EQ(r.obj("InputData.ButtonRetosMenos").activeSelf(), c.expected > 1);
    EXPECT_EQ(r.obj("InputData.ButtonRetosMas").activeSelf(), c.expected < 10);
    // Showing the page stores the count, so an out-of-range value from an older store is replaced
    // by the one in range, and exactly that many slots are made visible.
    r.press("RetoInterfa.show");
    EXPECT_EQ(r.store.getInt("Nretos"), c.expected);
    for (int i = 1; i <= 10; ++i)
      EXPECT_EQ(r.obj("InputData.R" + std::to_string(i) + "obj").activeSelf(), i <= c.expected)
          << i;
  }
}

TEST(SetList, APageIsSavedOnlyWhenEverySlotIsFilledAndTheTruthsLeadToTheMenu) {
  SetListRig r;
  // Old texts in slots 1 and 3 make a partial save visible: either of them changing would show
  // that a slot was written before the whole page was checked.
  r.store.setString("Reto1", "old 1");
  r.store.setString("Reto3", "old 3");
  r.press("InputData.ButtonRetosMas");
  r.frames(1);
  r.press("InputData.ButtonRetosMas");
  r.press("RetoInterfa.show");
  r.type("InputData.iR1", "new 1");
  r.type("InputData.iR2", "new 2");
  // The count starts at 1 and two presses made it 3, so this empty third slot is one the save
  // requires.
  r.type("InputData.iR3", "");
  r.press("RetoInterfa.save");
  // Slot 1 had a new text ready, yet it is not stored, because the one empty slot holds back the
  // whole page.
  EXPECT_EQ(r.pref("Reto1"), "old 1");
  EXPECT_EQ(r.pref("Reto3"), "old 3");
  EXPECT_TRUE(r.obj("InputData.RetoInterfa").activeSelf());
  // The presets are stored in any case: the defaults, as nothing was typed over them.
  EXPECT_EQ(r.pref("RetoP1"), "Do eight press-ups.");
  EXPECT_FALSE(r.pref("RetoP15").empty());

  r.type("InputData.iR3", "new 3");
  r.press("RetoInterfa.save");
  EXPECT_EQ(r.pref("Reto3"), "new 3");
  EXPECT_FALSE(r.obj("InputData.RetoInterfa").activeSelf());
  EXPECT_TRUE(r.obj("InputData.VerdaInterfa").activeSelf());
  // The way back to the dares, and forward again.
  r.press("VerdaInterfa.back");
  r.frames(1);
  EXPECT_TRUE(r.obj("InputData.RetoInterfa").activeSelf());
  EXPECT_FALSE(r.obj("InputData.VerdaInterfa").activeSelf());
  // The inputs still hold their three texts after going back, so the save passes again and leads
  // to the truths.
  r.press("RetoInterfa.save");

  r.press("VerdaInterfa.save");  // the one truth slot is empty: the page stays
  r.frames(1);
  EXPECT_TRUE(r.obj("InputData.VerdaInterfa").activeInHierarchy());
  r.type("InputData.iV1", "a truth");
  r.press("VerdaInterfa.save");
  r.frames(1);
  EXPECT_EQ(r.pref("Veto1"), "a truth");
  EXPECT_FALSE(r.obj("InputData Panel").activeSelf());  // a fresh menu
  // The stored slots come back in their inputs.
  r.openOwnList();
  r.open("NumeroVoR.setList");
  // This is a new panel on a new menu, so the text can only have come from the store.
  EXPECT_EQ(r.obj("InputData.iR3").input->text, "new 3");
  EXPECT_EQ(r.editor().Nretos, 3);
}

// The set list's slots are the own list's entries too: a save appends each filled slot the
// list does not hold yet (a quick add's "1.- Dance" holds Dance), and a line says what it
// kept; saving the same page again adds nothing.
TEST(SetList, ASaveAppendsItsSlotsToTheOwnListOnceAndSaysWhatItKept) {
  SetListRig r;
  // The set list is closed first so that both forms of own-list entry can be made before it: a
  // numbered one by the quick add and a plain one by the list editor.
  r.close("InputData Panel");
  r.open("NumeroVoR.quickAdd");
  r.press(*r.app().scene()->find("Button Change Reto"));
  r.quick("Dance");
  r.close("Quick Panel");
  r.type("AddVoR.inputReto", "Sing");
  r.press("NumeroVoR.addDare");
  r.open("NumeroVoR.setList");
  for (int i = 0; i < 2; ++i) r.press("InputData.ButtonRetosMas");
  r.press("RetoInterfa.show");
  r.type("InputData.iR1", "Dance");
  r.type("InputData.iR2", "Jump");
  r.type("InputData.iR3", "Sing");
  const auto toasts = [&] {
    std::vector<std::string> out;
    for (const auto& t : r.phone.all<sim::record::Toast>()) out.push_back(t.text);
    return out;
  };
  r.press("RetoInterfa.save");
  // Dance matches the stored "1.- Dance" once number and line break are set aside, and Sing
  // matches as it is. Only Jump is new, so the toast says 1 and 2.
  EXPECT_EQ(toasts().back(), "1 added to your own list, 2 were in it already.");
  // The matched entries keep their stored form and place, and Jump is appended after them without
  // a number.
  EXPECT_EQ(filledTexts(r.store, "R", r.store.getInt("countRreal")),
            (std::vector<std::string>{"1.- Dance\n", "Sing", "Jump"}));
  EXPECT_EQ(r.pref("Reto2"), "Jump");  // the keys of the set list are written as before
  r.press("VerdaInterfa.back");
  r.frames(1);
  r.press("RetoInterfa.save");
  EXPECT_EQ(toasts().back(), "All of them are in your own list already.");
  // Still three after the second save; without the comparison each save of the page would add its
  // slots again.
  EXPECT_EQ(r.store.getInt("retocount"), 3);

  r.type("InputData.iV1", "Who was your first crush?");
  r.press("VerdaInterfa.save");
  r.frames(1);
  EXPECT_EQ(toasts().back(), "1 added to your own list.");
  EXPECT_EQ(filledTexts(r.store, "V", r.store.getInt("countVreal")),
            (std::vector<std::string>{"Who was your first crush?"}));
  expectCountsMatchSlots(r.store);
  // The own list shows them, as the game plays them.
  r.openOwnList();
  // Three dares and the one truth make the four rows.
  EXPECT_EQ(r.rowTexts("Content Ui Retos").size(), 4u);
}

TEST(SetList, APresetThePlayerTypedIsKeptAcrossStarts) {
  SetListRig r;
  // The presets appear some time after the panel opens, so the test waits for that; the mode test
  // below removes RetoP1 and finds it written again after the same wait.
  r.advance(6.1);
  EXPECT_EQ(r.pref("RetoP1"), "Do eight press-ups.");
  EXPECT_EQ(r.text("InputData.PRP1"), "Do eight press-ups.");
  r.type("InputData.iRP2", "Sing the chorus");
  // The preset goes into the store with the page save, even though the dare slot on the page is
  // empty and the page itself is not saved.
  r.press("RetoInterfa.save");
  EXPECT_EQ(r.pref("RetoP2"), "Sing the chorus");

  r.restart();
  r.openOwnList();
  r.open("NumeroVoR.setList");
  // The wait is needed again here: the delayed fill is the step that could put the default back
  // over the typed text.
  r.advance(6.1);
  EXPECT_EQ(r.pref("RetoP2"), "Sing the chorus");
  EXPECT_EQ(r.text("InputData.PRP2"), "Sing the chorus");
  EXPECT_EQ(r.pref("RetoP1"), "Do eight press-ups.");
  // Saving with the input empty keeps it too.
  r.press("RetoInterfa.save");
  EXPECT_EQ(r.pref("RetoP2"), "Sing the chorus");
}

TEST(SetList, PresetsFollowTheModeAndLanguageAndSomeHaveNone) {
  // Spanish, German and French have presets in the modes tried, Russian and Indonesian have none,
  // and mode 5 has none even in English, which does have them in mode 1.
  const struct {
    const char* lang;
    int32_t mode;
    bool presets;
  } cases[] = {{"es", 1, true},  {"de", 0, true},  {"fr", 3, true},
               {"ru", 1, false}, {"id", 0, false}, {"en", 5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " mode " + std::to_string(c.mode));
    SetListRig r(c.lang);
    r.store.setInt("Modo", c.mode);
    r.restart();
    r.openOwnList();
    r.open("NumeroVoR.setList");
    // The keys are removed once the panel is open, so whatever the store holds after the wait was
    // written during it and is not left over from the rig's first start in another mode.
    r.store.remove("RetoP1");
    r.store.remove("VerdadP1");
    r.advance(6.1);
    EXPECT_EQ(r.store.has("RetoP1"), c.presets);
    EXPECT_EQ(r.store.has("VerdadP1"), c.presets);
    EXPECT_EQ(r.text("InputData.PRP1").empty(), !c.presets);
  }
}

// ---- the couples' name slots ----

struct NameSlotsRig : EditorsRig {
  NameSlotsRig() { openCouples(); }
  void openSlots() { open("Couples Panel.slots"); }
  std::string input(const std::string& name) { return obj(name).input->text; }
};

TEST(NameSlots, TheSlotsEditTheRosterAndAppendAfterIt) {
  NameSlotsRig r;
  for (const char* n : {"Ana", "Bea", "Cris"}) {
    r.type("AddMyH.inputM", n);
    r.press("Couples Panel.addWoman");
  }
  // Deleting Bea leaves a hole: Ana stays in M1 and Cris in M3, with the mark at 3.
  r.deleteRow("Content Ui Parejas", "Bea");
  r.type("AddMyH.inputH", "Leo");
  r.press("Couples Panel.addMan");
  r.openSlots();
  // The slots show the roster as stored, holes skipped.
  EXPECT_EQ(r.input("InputPareja.M1"), "Ana");
  // The second input shows slot 3. An input's position and its store slot are different numbers,
  // and the editor has to remember the pair to save to the right key.
  EXPECT_EQ(r.input("InputPareja.M2"), "Cris");
  EXPECT_EQ(r.input("InputPareja.M3"), "");
  EXPECT_EQ(r.input("InputPareja.H1"), "Leo");
  // Two presses take the women from the minimum of 3 to 5, so inputs M3 to M5 are also part of the
  // save.
  r.press("InputPareja.ButtonMujeresMas");
  r.press("InputPareja.ButtonMujeresMas");
  r.frames(1);
  r.press("AñadirHombreMujer.show");
  r.type("InputPareja.M2", "Cristina");
  for (const char* slot : {"M3", "M4", "M5"}) r.type(std::string("InputPareja.") + slot, slot);
  r.type("InputPareja.H2", "Max");
  r.type("InputPareja.H3", "Noe");
  r.press("AñadirHombreMujer.save");
  EXPECT_EQ(r.pref("M1"), "Ana");
  EXPECT_FALSE(r.store.has("M2"));  // the deleted name stays deleted
  // Input M2 writes to the slot it was loaded from, so the edit replaces Cris where she was.
  EXPECT_EQ(r.pref("M3"), "Cristina");
  // Inputs 3 to 5 had no slot, so they are appended after the mark as M4 to M6; the text typed
  // into input M3 is "M3", hence this value under key M4.
  EXPECT_EQ(r.pref("M4"), "M3");
  EXPECT_EQ(r.pref("M6"), "M5");
  EXPECT_EQ(r.pref("H1"), "Leo");
  EXPECT_EQ(r.pref("H3"), "Noe");
  // Five are filled, M1 and M3 to M6, although the highest slot is 6.
  EXPECT_EQ(r.store.getInt("mcount"), 5);
  EXPECT_EQ(r.store.getInt("hcount"), 3);
  expectCountsMatchSlots(r.store);
  EXPECT_FALSE(r.obj("InputPareja.AñadirHombreMujer").activeSelf());
  EXPECT_TRUE(r.obj("InputPareja.AñadirRyV").activeSelf());
  // A second save of the same slots writes no name twice.
  r.press("AñadirRyV.back");
  r.frames(1);
  r.press("AñadirHombreMujer.save");
  // After the first save the appended inputs are tied to slots 4 to 6, so saving again rewrites
  // those instead of appending M7 to M9.
  EXPECT_FALSE(r.store.has("M7"));
  EXPECT_EQ(r.store.getInt("mcount"), 5);

  r.close("InputPareja Panel");
  // Three men pair with the first three women, and the last two women follow on their own.
  EXPECT_EQ(r.rowTexts("Content Ui Parejas"),
            (std::vector<std::string>{"Ana", "Leo", "Cristina", "Max", "M3", "Noe", "M4", "M5"}));
}

// A name typed as the panel pops up, before its first frame, is not loaded over.
TEST(NameSlots, ANameTypedAsThePanelOpensStays) {
  NameSlotsRig r;
  r.type("AddMyH.inputM", "Ana");
  r.press("Couples Panel.addWoman");
  // A plain press is used instead of open(), because open() runs a frame and the point is to type
  // before any frame has passed.
  r.press("Couples Panel.slots");
  // The stored name is there without a frame, so the loading is done by the press itself.
  EXPECT_EQ(r.input("InputPareja.M1"), "Ana");
  r.type("InputPareja.M2", "Bea");
  r.frames(2);
  EXPECT_EQ(r.input("InputPareja.M1"), "Ana");
  EXPECT_EQ(r.input("InputPareja.M2"), "Bea");
}

TEST(NameSlots, NamesBeyondTheSlotsAndASaveWithAnEmptySlotLoseNothing) {
  NameSlotsRig r;
  for (int i = 1; i <= 12; ++i) {
    r.type("AddMyH.inputM", "W" + std::to_string(i));
    r.press("Couples Panel.addWoman");
  }
  r.openSlots();
  // The panel has ten inputs for twelve women; W11 and W12 are in the store but on no input.
  EXPECT_EQ(r.input("InputPareja.M10"), "W10");
  // Three men needed, none typed: nothing is saved and the page stays.
  r.type("InputPareja.M1", "changed");
  r.press("AñadirHombreMujer.save");
  EXPECT_TRUE(r.obj("InputPareja.AñadirHombreMujer").activeSelf());
  EXPECT_EQ(r.pref("M1"), "changed");  // the women's step is whole on its own
  for (const char* h : {"H1", "H2", "H3"}) r.type(std::string("InputPareja.") + h, h);
  // Emptying an input is not a deletion. It makes the women's step incomplete, so that step is
  // skipped and W2 stays, while the men's step is whole and is stored.
  r.type("InputPareja.M2", "");
  r.press("AñadirHombreMujer.save");
  EXPECT_EQ(r.pref("M2"), "W2");
  EXPECT_EQ(r.pref("H3"), "H3");
  // Names past the tenth must survive a save by an editor that cannot show them.
  for (int i = 11; i <= 12; ++i)
    EXPECT_EQ(r.pref("M" + std::to_string(i)), "W" + std::to_string(i));
  EXPECT_EQ(r.store.getInt("mcount"), 12);
  expectCountsMatchSlots(r.store);
}

TEST(NameSlots, CountsStayWithinThreeToTen) {
  // The bounds here are 3 and 10: a stored 0 is raised to 3, a stored 1000 is lowered to 10, and
  // four minus or twelve plus presses stop at the ends.
  const struct {
    std::optional<int32_t> stored;
    int plus, minus;
    int32_t expected;
  } cases[] = {{std::nullopt, 0, 0, 3},
               {std::nullopt, 0, 4, 3},
               {std::nullopt, 12, 0, 10},
               {7, 0, 0, 7},
               {0, 0, 0, 3},
               {1000, 0, 0, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE("stored " + (c.stored ? std::to_string(*c.stored) : std::string("none")));
    NameSlotsRig r;
    if (c.stored) {
      r.store.setInt("Nhombres", *c.stored);
      r.restart();
      r.openCouples();
    }
    r.openSlots();
    // The reference is taken after the restart, which replaces the panel, and the handlers are
    // called directly so that the bounds are tested even where the button is hidden.
    auto& editor = *r.obj("InputPareja Panel").get<InputPareja>();
    for (int i = 0; i < c.plus; ++i) editor.MasHombres();
    for (int i = 0; i < c.minus; ++i) editor.MenosHombres();
    r.frames(1);
    EXPECT_EQ(editor.Nhombres, c.expected);
    EXPECT_EQ(r.text("InputPareja.NumHombre"), std::to_string(c.expected) + "/10");
    EXPECT_EQ(r.obj("InputPareja.ButtonHombresMenos").activeSelf(), c.expected > 3);
    EXPECT_EQ(r.obj("InputPareja.ButtonHombresMas").activeSelf(), c.expected < 10);
  }
}

TEST(NameSlots, PresetsByVariantAreKeptWhenTypedAndTheLastPageLeadsToTheBottle) {
  NameSlotsRig r;
  r.store.setInt("ModParejas", 1);
  // A preset typed earlier must win over the default of the chosen variant, while its neighbours
  // are still filled with theirs.
  r.store.setString("RetoPA3", "typed before");
  r.restart();
  r.openCouples();
  r.openSlots();
  EXPECT_EQ(r.text("InputPareja.PRP1"), ", ask first, then give a slow kiss on the wrist to");
  EXPECT_EQ(r.text("InputPareja.PRP3"), "typed before");
  for (const char* w : {"M1", "M2", "M3", "H1", "H2", "H3"})
    r.type(std::string("InputPareja.") + w, w);
  // The names come first: the presets' page can be reached only by a save with all six required
  // slots filled.
  r.press("AñadirHombreMujer.save");
  r.type("InputPareja.iVP2", ", what do you like about");
  r.press("AñadirRyV.save");
  EXPECT_EQ(r.pref("RetoPA1"), ", ask first, then give a slow kiss on the wrist to");
  EXPECT_EQ(r.pref("RetoPA3"), "typed before");
  // The text typed into the input replaces the default in the store, and the line on the page
  // shows it at once, without another opening.
  EXPECT_EQ(r.pref("VerdadPA2"), ", what do you like about");
  EXPECT_EQ(r.text("InputPareja.PVP2"), ", what do you like about");
  r.press("AñadirRyV.bottle");
  r.frames(1);
  EXPECT_EQ(r.engine->screenIndex(), 2);
}

// ---- all of them at once ----

// Every editor open at once on one menu; random adds, deletes, clears and slot saves. After
// every step each list's counts match its filled slots, and every entry a player typed and
// did not remove is stored where its editor put it.
TEST(MenuEditors, MixedRandomEditingKeepsEveryTypedEntryAndTheCountsTrue) {
  // The seeds are fixed, so a failure named by seed and step can be repeated exactly.
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    EditorsRig r;
    r.press("FuncioButt.Play");
    r.advance(2);
    r.press("FuncioButt.ModSelectionParejasdoButton");
    r.frames(1);
    r.press("FuncioButt.Añadir");
    r.advance(2.1);
    for (const char* o : {"NumeroVoR.quickAdd", "Couples Panel.quickAdd", "Couples Panel.slots"})
      r.open(o);
    // These references may be kept through all the steps because no step reloads the menu; a
    // restart or a start of the game added here would leave them dangling.
    auto& quick = *r.obj("Quick Panel").get<AnadirVoR>();
    auto& quickCouples = *r.obj("Couples Quick Panel").get<AnadirHyM>();
    auto& slots = *r.obj("InputPareja Panel").get<InputPareja>();
    std::map<std::string, std::string> expected;  // slot key -> what it holds
    std::vector<std::string> quickKeys, quickCoupleKeys;
    Random dice(seed);
    int n = 0;
    for (int step = 0; step < 160; ++step) {
      // The growing number makes each text unique, so an entry in the wrong slot cannot be taken
      // for another one with the same text.
      const std::string t = "e" + std::to_string(++n);
      // The roll is 0 to 8. The values 6, 7 and 8 fall to the default, so about a third of the
      // steps go to the name slots.
      switch (dice.range(0, 9)) {
        case 0: {
          const bool truth = dice.range(0, 2) == 0;
          r.type(truth ? "AddVoR.inputVerdad" : "AddVoR.inputReto", t);
          r.press(truth ? "NumeroVoR.addTruth" : "NumeroVoR.addDare");
          // The key is read from the editor after the add, since holes and the other editors' adds
          // decide which slot it gets.
          expected[truth ? r.obj("Content Ui Retos").get<AddVoR>()->verdakey
                         : r.obj("Content Ui Retos").get<AddVoR>()->retoKey] = t;
          break;
        }
        case 1: {
          r.press(dice.range(0, 2) ? "Button Change Verdad" : "Button Change Reto");
          r.quick(t);
          const std::string key = quick.VoR ? quick.av : quick.ar;
          // The number in the text is taken from the key: an entry e12 stored under V7 must read
          // "7.- e12" with a line break.
          expected[key] = std::to_string(slotIndex(key, quick.VoR ? "V" : "R")) + ".- " + t + "\n";
          quickKeys.push_back(key);
          break;
        }
        case 2: {
          const bool woman = dice.range(0, 2) == 0;
          r.type(woman ? "AddMyH.inputM" : "AddMyH.inputH", t);
          r.press(woman ? "Couples Panel.addWoman" : "Couples Panel.addMan");
          auto& roster = *r.obj("Content Ui Parejas").get<AddMyH>();
          expected[woman ? roster.Mkey : roster.HKey] = t;
          break;
        }
        case 3: {
          r.press(dice.range(0, 2) ? "Button Change Mujer" : "Button Change Hombre");
          r.quickName(t);
          const std::string key = quickCouples.HyM ? quickCouples.av : quickCouples.ar;
          expected[key] = t;
          quickCoupleKeys.push_back(key);
          break;
        }
        case 4: {  // a row deleted in the list editor or the roster
          const char* area = dice.range(0, 2) ? "Content Ui Retos" : "Content Ui Parejas";
          auto rows = r.rows(area);
          // The step then changes nothing, but the checks at its end still run.
          if (rows.empty()) break;
          ScreenObject* row =
              rows[static_cast<size_t>(dice.range(0, static_cast<int32_t>(rows.size())))];
          std::string key;
          // A row carries the data of one of four kinds. The key must be read before the delete is
          // pressed, because that press may destroy the row and its data.
          if (auto* v = row->get<AddVdata>()) key = v->slotKey;
          if (auto* d = row->get<AddRdata>()) key = d->slotKey;
          if (auto* m = row->get<dataMbutton>()) key = m->slotKey;
          if (auto* h = row->get<dataHbutton>()) key = h->slotKey;
          r.press(*row->findChild("Row.delete"));
          expected.erase(key);
          break;
        }
        case 5:
          // One roll in four goes on to clear, so lists have time to grow between clears.
          if (dice.range(0, 4) != 0) break;  // clears are rarer than adds
          r.press("AñadirVoR.clear");
          // Some of these keys may have gone already through a deleted row; erasing a missing key
          // does nothing, and as slots are not used again the key cannot belong to a newer entry.
          for (const auto& k : quickKeys) expected.erase(k);
          quickKeys.clear();
          break;
        case 6:
          if (dice.range(0, 4) != 0) break;
          r.press("AñadirHyM.clear");
          // A name slot may have changed one of these names since. The slot still belongs to the
          // quick add, so the clear takes it with its new text.
          for (const auto& k : quickCoupleKeys) expected.erase(k);
          quickCoupleKeys.clear();
          break;
        default: {  // the name slots: reload, change one, save
          // An earlier save may have left the panel on its second page, where the name inputs
          // cannot be reached.
          if (slots.AnadirRyV->activeSelf()) {
            r.press("AñadirRyV.back");
            r.frames(1);
          }
          // Pressing the opener loads the roster into the inputs again; without it a save would
          // write names that the other editors have changed or deleted meanwhile.
          r.press("Couples Panel.slots");
          const int i = dice.range(0, 3);
          const bool woman = dice.range(0, 2) == 0;
          r.type(std::string("InputPareja.") + (woman ? "M" : "H") + std::to_string(i + 1), t);
          // The count stays at its minimum of 3 for each side, so these six inputs are the ones a
          // save requires. Filling the empty ones makes both steps whole, so the save is sure to
          // store them.
          for (int k = 1; k <= 3; ++k)
            for (const char* side : {"M", "H"})
              if (r.obj(std::string("InputPareja.") + side + std::to_string(k)).input->text.empty())
                r.type(std::string("InputPareja.") + side + std::to_string(k),
                       "f" + std::to_string(++n));
          r.press("AñadirHombreMujer.save");
          for (int k = 0; k < 3; ++k) {
            // womenSlots gives the store slot behind each input. With M2 deleted, the second input
            // may stand for slot 3, so its text is expected under M3. Unchanged names are simply
            // expected again.
            expected[keys::numbered("M", slots.womenSlots[static_cast<size_t>(k)])] =
                slots.M[static_cast<size_t>(k)]->input->text;
            expected[keys::numbered("H", slots.menSlots[static_cast<size_t>(k)])] =
                slots.H[static_cast<size_t>(k)]->input->text;
          }
          break;
        }
      }
      // The assertion stops at the first bad step; later ones would only repeat the damage and
      // hide where it began.
      ASSERT_TRUE(countsMatchSlots(r.store)) << "step " << step;
      std::map<std::string, std::string> stored;
      for (const char* prefix : {"V", "R", "M", "H"}) {
        // Each list has its own mark for the highest slot ever used, and filledSlots needs the
        // matching one to know how far to look.
        const std::string_view mark = prefix[0] == 'V'   ? keys::kCountVreal
                                      : prefix[0] == 'R' ? keys::kCountRreal
                                      : prefix[0] == 'M' ? keys::kCountMreal
                                                         : keys::kCountHreal;
        for (const auto& s : filledSlots(r.store, prefix, r.store.getInt(mark)))
          stored[keys::numbered(prefix, s.index)] = s.text;
      }
      // Comparing the whole maps finds a lost entry, one that should be gone, and one stored under
      // another key, where the counts alone could still agree.
      ASSERT_EQ(stored, expected) << "step " << step;
    }
  }
}

}  // namespace
}  // namespace pelunix::testing

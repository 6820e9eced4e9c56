// Passing the own list to another phone on the real menu: Share packs the stored list into
// the link and its code; the other phone, opened with the link, asks before adding; Add
// appends after everything stored and skips what it already has; Cancel and a bad link
// change nothing; the link is dealt with once.
#include "lists/list_share.h"

#include <gtest/gtest.h>

#include "content/ui_texts.h"
#include "core/keys.h"
#include "lists/list_pack.h"
#include "menu_rig.h"

namespace pelunix::testing {
namespace {

constexpr const char* kPanel = "ImportarLista.panel";

void storeList(PreferenceStore& p, std::string_view prefix, std::string_view highest,
               std::string_view count, const std::vector<std::string>& slots) {
  int filled = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].empty()) continue;
    p.setString(keys::numbered(prefix, static_cast<int>(i) + 1), slots[i]);
    ++filled;
  }
  p.setInt(highest, static_cast<int32_t>(slots.size()));
  p.setInt(count, filled);
}
void storeTruths(PreferenceStore& p, const std::vector<std::string>& slots) {
  storeList(p, keys::kTruthSlot, keys::kCountVreal, keys::kVerdacount, slots);
}
void storeDares(PreferenceStore& p, const std::vector<std::string>& slots) {
  storeList(p, keys::kDareSlot, keys::kCountRreal, keys::kRetocount, slots);
}
std::vector<std::string> stored(const PreferenceStore& p, std::string_view prefix,
                                std::string_view highest) {
  std::vector<std::string> out;
  for (const auto& s : filledSlots(p, prefix, p.getInt(highest))) out.push_back(s.text);
  return out;
}

struct Phone : MenuRig {
  // "object fragment" of every code drawn, the fragments sent, the toasts shown.
  std::vector<std::string> codes() const {
    std::vector<std::string> out;
    for (const auto& c : phone.all<sim::record::Code>()) out.push_back(c.object + " " + c.fragment);
    return out;
  }
  std::vector<std::string> sharedLinks() const {
    std::vector<std::string> out;
    for (const auto& l : phone.all<sim::record::ShareLink>()) out.push_back(l.fragment);
    return out;
  }
  std::vector<std::string> toasts() const {
    std::vector<std::string> out;
    for (const auto& t : phone.all<sim::record::Toast>()) out.push_back(t.text);
    return out;
  }
  void openEditor() {
    press("FuncioButt.Play");
    advance(2);
    press("FuncioButt.Añadir");
    advance(2.1);
  }
  // Share on this phone: the fragment the link carries.
  std::string share() {
    openEditor();
    press("CompartirLista.Compartir");
    EXPECT_TRUE(obj("CompartirLista.panel").activeSelf());
    EXPECT_FALSE(codes().empty());
    press("CompartirLista.EnviarEnlace");
    EXPECT_FALSE(sharedLinks().empty());
    return sharedLinks().empty() ? "" : sharedLinks().back();
  }
  // This phone opened with the link: the game starts on the splash and goes to the menu.
  void open(const std::string& fragment) {
    phone.fragment = fragment;
    restart(0);
    while (app().screenIndex() != screenIndex(ScreenId::MainMenu)) frames(1);
    frames(2);
  }
  bool asks() { return obj(kPanel).activeSelf(); }
  std::string en(std::string_view key) {
    return std::string(content::uiText(key, Language::English));
  }
};

TEST(ListShare, AListSharedFromOnePhoneJoinsTheOtherAfterEverythingItHolds) {
  Phone a;
  storeTruths(a.prefs(), {"¿Quién te gusta?", "", "<img src=x onerror=alert(1)>", "Ёжик 🦔"});
  storeDares(a.prefs(), {"Baila 30 s", "Canta", "Imita a alguien"});
  a.restart();
  const std::string link = a.share();
  ASSERT_TRUE(link.starts_with("pack="));
  EXPECT_EQ(a.codes().back(), "CompartirLista.code " + link);
  EXPECT_EQ(a.text("CompartirLista.resumen"), "Truths: 3 · Dares: 3");
  EXPECT_FALSE(a.obj("CompartirLista.fuera").activeSelf());

  // The other phone already has one of the dares, a deleted slot 3 and a mark past it.
  Phone b;
  storeTruths(b.prefs(), {"Mi verdad"});
  storeDares(b.prefs(), {"Canta", "", "", "Salta"});
  b.prefs().remove("R4");  // the mark stays at 4 with slot 4 free for good
  b.open(link);
  ASSERT_TRUE(b.asks());
  EXPECT_EQ(b.text("ImportarLista.pregunta"), b.en("import.question"));
  EXPECT_EQ(b.text("ImportarLista.resumen"), "Truths: 3 · Dares: 2");
  EXPECT_EQ(b.text("ImportarLista.vista[0]"), "¿Quién te gusta?");
  EXPECT_EQ(b.text("ImportarLista.vista[1]"), "<img src=x onerror=alert(1)>");
  EXPECT_EQ(b.text("ImportarLista.vista[3]"), "Baila 30 s");
  EXPECT_EQ(b.text("ImportarLista.mas"), "…and 1 more");
  EXPECT_FALSE(b.obj("ImportarLista.ok").activeSelf());

  b.press("ImportarLista.Agregar");
  EXPECT_FALSE(b.asks());
  EXPECT_TRUE(b.phone.fragment.empty());
  EXPECT_EQ(stored(b.prefs(), "V", keys::kCountVreal),
            (std::vector<std::string>{"Mi verdad", "¿Quién te gusta?",
                                      "<img src=x onerror=alert(1)>", "Ёжик 🦔"}));
  EXPECT_EQ(stored(b.prefs(), "R", keys::kCountRreal),
            (std::vector<std::string>{"Canta", "Baila 30 s", "Imita a alguien"}));
  EXPECT_EQ(b.prefs().getString("R5"), "Baila 30 s");  // after the mark, not in a hole
  EXPECT_EQ(b.prefs().getInt(keys::kCountRreal), 6);
  expectCountsMatchSlots(b.prefs());
  EXPECT_EQ(b.toasts().back(), "Added to your list. Truths: 3 · Dares: 2");

  // A reload does not bring the question back; the same link opened again finds nothing new.
  b.restart();
  b.frames(5);
  EXPECT_FALSE(b.asks());
  b.open(link);
  ASSERT_TRUE(b.asks());
  EXPECT_EQ(b.text("ImportarLista.pregunta"), b.en("import.nothingNew"));
  EXPECT_FALSE(b.obj("ImportarLista.Agregar").activeSelf());
  b.press("ImportarLista.ok");
  EXPECT_EQ(b.prefs().getInt(keys::kCountRreal), 6);
}

// The quick add keeps "2.- " and a line break on each entry; they are this phone's own, so a
// link carries the plain texts, and a link from an older game that still has them is shown
// and added plain, and finds the plain entry the phone already holds.
TEST(ListShare, EntriesTravelWithoutTheQuickAddsNumbers) {
  Phone a;
  storeTruths(a.prefs(), {"1.- Who do you like?\n", "Plain truth"});
  storeDares(a.prefs(), {"", "2.- Sing\n"});
  a.restart();
  const PackResult sent = decodePack(a.share());
  ASSERT_EQ(sent.error, PackError::None);
  EXPECT_EQ(sent.list.truths, (std::vector<std::string>{"Who do you like?", "Plain truth"}));
  EXPECT_EQ(sent.list.dares, (std::vector<std::string>{"Sing"}));

  Phone b;
  storeDares(b.prefs(), {"Sing"});
  b.restart();
  SharedList old;
  old.truths = {"3.- Who do you like?\n", "7.- \n"};
  old.dares = {"5.- Sing\n", "6.- Dance\n"};
  b.open(std::string(kPackFragment) + encodePack(old));
  ASSERT_TRUE(b.asks());
  EXPECT_EQ(b.text("ImportarLista.vista[0]"), "Who do you like?");
  EXPECT_EQ(b.text("ImportarLista.vista[1]"), "Dance");
  EXPECT_EQ(b.text("ImportarLista.resumen"), "Truths: 1 · Dares: 1");
  b.press("ImportarLista.Agregar");
  EXPECT_EQ(stored(b.prefs(), "V", keys::kCountVreal),
            (std::vector<std::string>{"Who do you like?"}));
  EXPECT_EQ(stored(b.prefs(), "R", keys::kCountRreal), (std::vector<std::string>{"Sing", "Dance"}));
}

TEST(ListShare, CancelAndBadLinksLeaveTheStoreAsItWas) {
  const std::string good = std::string(kPackFragment) + encodePack({{"t1", "t2"}, {"d1"}});
  struct Case {
    const char* what;
    std::string fragment;
    const char* button;
    const char* message;
  };
  const Case cases[] = {
      {"cancelled", good, "ImportarLista.Cancelar", "import.question"},
      {"damaged", "pack=%%%", "ImportarLista.ok", "import.damaged"},
      {"truncated", good.substr(0, good.size() - 3), "ImportarLista.ok", "import.truncated"},
      {"unknown version", "pack=AgEAAWE", "ImportarLista.ok", "import.version"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Phone p;
    storeTruths(p.prefs(), {"a", "", "b"});
    storeDares(p.prefs(), {"c"});
    const auto before = p.prefs().all();
    p.open(c.fragment);
    ASSERT_TRUE(p.asks());
    EXPECT_EQ(p.text("ImportarLista.pregunta"), p.en(c.message));
    p.press(c.button);
    EXPECT_FALSE(p.asks());
    EXPECT_TRUE(p.phone.fragment.empty());
    EXPECT_EQ(p.prefs().all(), before);
  }
}

// A store whose mark sits three slots below the last slot number: the toast counts what was
// stored and says how many did not fit.
TEST(ListShare, TheToastTellsWhatWasStoredAtTheSlotLimit) {
  Phone p;
  constexpr int32_t kMark = INT32_MAX - 3;
  p.prefs().setString(keys::numbered(keys::kTruthSlot, kMark), "mine");
  p.prefs().setInt(keys::kCountVreal, kMark);
  p.prefs().setInt(keys::kVerdacount, 1);
  p.open(std::string(kPackFragment) + encodePack({{"t1", "t2", "t3", "t4", "t5"}, {"d1"}}));
  ASSERT_TRUE(p.asks());
  p.press("ImportarLista.Agregar");
  EXPECT_EQ(stored(p.prefs(), "V", keys::kCountVreal),
            (std::vector<std::string>{"mine", "t1", "t2", "t3"}));
  EXPECT_EQ(p.prefs().getString("R1"), "d1");
  expectCountsMatchSlots(p.prefs());
  EXPECT_EQ(
      p.toasts().back(),
      "Added to your list. Truths: 3 · Dares: 1 2 did not fit: the list has no free slot left.");
}

TEST(ListShare, AnEmptyListHasNothingToShare) {
  Phone p;
  p.openEditor();
  p.press("CompartirLista.Compartir");
  EXPECT_FALSE(p.obj("CompartirLista.panel").activeSelf());
  EXPECT_TRUE(p.codes().empty());
  EXPECT_EQ(p.toasts().back(), p.en("share.empty"));
}

TEST(ListShare, TheLinkLeavesOutWhatNoLinkCarriesAndSaysSo) {
  Phone p;
  std::vector<std::string> truths(150, "t");
  truths[0] = std::string(141, 'x');
  storeTruths(p.prefs(), truths);
  storeDares(p.prefs(), std::vector<std::string>(120, "d"));
  p.restart();
  const std::string link = p.share();
  const auto back = decodePack(link);
  ASSERT_EQ(back.error, PackError::None);
  EXPECT_EQ(back.list.truths.size() + back.list.dares.size(), kPackMostEntries);
  EXPECT_TRUE(p.obj("CompartirLista.fuera").activeSelf());
  EXPECT_EQ(p.text("CompartirLista.fuera"),
            "70 left out: over 140 characters, or past 200 entries.");
}

TEST(DeckSetting, IsOffUntilTurnedOnAndSurvivesARelaunch) {
  Phone p;
  p.press("Menu.settings");
  p.frames(1);
  EXPECT_TRUE(p.usable("MazoSinRepetir.btOn"));
  EXPECT_FALSE(p.usable("MazoSinRepetir.btOff"));
  EXPECT_FALSE(p.prefs().has(keys::kSinRepetir));
  p.press("MazoSinRepetir.btOn");
  EXPECT_EQ(p.prefs().getInt(keys::kSinRepetir), 1);
  p.restart();
  p.press("Menu.settings");
  p.frames(1);
  EXPECT_FALSE(p.obj("MazoSinRepetir.btOn").button->interactable);
  p.press("MazoSinRepetir.btOff");
  EXPECT_EQ(p.prefs().getInt(keys::kSinRepetir), 0);
}

}  // namespace
}  // namespace pelunix::testing

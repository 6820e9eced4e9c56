// The ways into the couples game and the compact couples editor: the start check against
// the compact editor's counts, the variant switch on the couples screen, and the editor's
// appends, listing, clear and delayed loads.
#include "couples/couples_start.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/keys.h"
#include "core/slots.h"
#include "couples/compact_couples_editor.h"
#include "couples_rig.h"
#include "platform/engine.h"
#include "screens/layout.h"

namespace pelunix::testing {
namespace {

// One screen built by the test, and stand-ins for the screens it may load.
struct BareRig {
  MemoryPreferenceStore store;
  sim::RecordingDevice phone;
  Engine engine{store, phone, 3};

  explicit BareRig(std::function<void(Scene&)> build) {
    for (int i : {1, 2, 3})
      engine.addScreen(i, [i](Scene& s) { s.create("Screen " + std::to_string(i)); });
    engine.addScreen(0, std::move(build));
  }
  void launch() {
    engine.launch(0);
    engine.frame(1.0 / 30);
  }
  void advance(double seconds) {
    const double until = engine.time() + seconds;
    while (engine.time() < until - 1e-7) engine.frame(1.0 / 30);
  }
  template <class T>
  T& component() {
    return *engine.scene()->findComponent<T>();
  }
  ScreenObject& obj(const std::string& name) { return *engine.scene()->find(name); }
};

TEST(CouplesStart, TheCheckNeedsTwoNamesInTheCompactEditor) {
  const struct {
    int32_t women, men;
    bool daring;
    int expectScreen;  // 0: stays
  } cases[] = {
      {0, 0, false, 0}, {1, 0, false, 0}, {0, 1, true, 0}, {-5, 6, false, 0},
      {2, 0, false, 3}, {1, 1, true, 3},  {0, 2, true, 3}, {40, 3, false, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.women) + "/" + std::to_string(c.men) +
                 (c.daring ? " daring" : " normal"));
    Animator* refused = nullptr;
    BareRig r([&](Scene& s) {
      auto& b = s.create("Start");
      auto& check = s.add<ComproPlay>(b);
      check.Extremo = c.daring;
      b.animator = Animator{};
      refused = &*b.animator;
      check.inputFiel = refused;
    });
    r.store.setInt("xprefM", c.women);
    r.store.setInt("xprefH", c.men);
    r.launch();
    r.component<ComproPlay>().ComproGame();
    // Looked at before the frame ends: a start replaces the screen with its objects.
    EXPECT_EQ(refused->plays, c.expectScreen == 0 ? 1u : 0u);
    if (c.expectScreen == 0) {
      EXPECT_EQ(refused->state, kStartRefusedState);
      EXPECT_FALSE(r.store.has("ModParejas"));
    } else {
      EXPECT_EQ(r.store.getInt("ModParejas"), c.daring ? 1 : 0);
    }
    r.engine.frame(1.0 / 30);
    EXPECT_EQ(r.engine.screenIndex(), c.expectScreen);
  }
}

TEST(CouplesStart, TheSwitchOffersTheVariantNotBeingPlayed) {
  const struct {
    std::optional<int32_t> stored;
    bool normalShown;
  } cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {7, true}, {-1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
    BareRig r([](Scene& s) {
      auto& root = s.create("Root");
      auto& state = s.add<StadPareja>(root);
      state.NormalPareja = &s.create("Normal", &root);
      state.AtrevidoPareja = &s.create("Atrevido", &root);
    });
    if (c.stored) r.store.setInt("ModParejas", *c.stored);
    r.launch();
    EXPECT_EQ(r.obj("Normal").activeSelf(), c.normalShown);
    EXPECT_EQ(r.obj("Atrevido").activeSelf(), !c.normalShown);
    EXPECT_EQ(r.component<StadPareja>().ComproStado, c.stored.value_or(0));
  }
}

// The compact editor with the objects the layout gives it.
struct CompactRig : BareRig {
  CompactRig()
      : BareRig([](Scene& s) {
          using namespace layout;
          auto& root = group(s, "Compact", nullptr);
          auto& e = s.add<AnadirHyM>(root);
          e.inputextHyM = &input(s, "AñadirHyM.inputextHyM", &root, "", {});
          e.inputextHyMExtremo = &input(s, "AñadirHyM.inputextHyMExtremo", &root, "", {});
          e.showTxt = &*text(s, "AñadirHyM.showTxt", &root, "old", {}).label;
          e.showtxtExtreme = &*text(s, "AñadirHyM.showtxtExtreme", &root, "old", {}).label;
          e.totalMujerNormal = &*text(s, "tmn", &root, "", {}).label;
          e.totalHombreNormal = &*text(s, "thn", &root, "", {}).label;
          e.totalMujerExtremoP = &*text(s, "tme", &root, "", {}).label;
          e.totalHombreExtremoP = &*text(s, "the", &root, "", {}).label;
          e.inputMu = "input-women";
          e.inputHom = "input-men";
          e.panelMu = "panel-women";
          e.panelHom = "panel-men";
          for (auto [name, ref] : {std::pair{kChangeToManButton, &e.botonHombre},
                                   std::pair{kChangeToWomanButton, &e.botonMujer}}) {
            *ref = &group(s, std::string(name), &root);
            (*ref)->animator = Animator{};
          }
          e.fondoInput = &picture(s, std::string(kCompactInputBack), &root, "", {});
          e.fondoLista = &picture(s, std::string(kCompactListBack), &root, "", {});
          e.textInput = &text(s, std::string(kCompactTextInput), &root, "typed", {});
        }) {
    launch();
  }
  AnadirHyM& editor() { return component<AnadirHyM>(); }
  void append(const std::string& name, bool extreme = false) {
    obj(extreme ? "AñadirHyM.inputextHyMExtremo" : "AñadirHyM.inputextHyM").input->text = name;
    if (extreme) {
      editor().AnadeMoHExtremo();
    } else {
      editor().AnadeMoH();
    }
  }
  std::string label(const std::string& name) { return obj(name).label->text; }
};

TEST(CompactCouplesEditor, AppendsAfterTheRosterAndKeepsItsCounts) {
  CompactRig r;
  r.store.setString("M1", "Roster Ana");  // the roster panel's own entry
  r.store.setInt("countMreal", 1);
  r.store.setInt("mcount", 1);
  r.append("Eva");
  r.append("", true);                              // an empty text takes a slot, and counts here
  EXPECT_EQ(r.label("AñadirHyM.showTxt"), "old");  // appending does not refresh
  r.editor().CambiarAHombre();
  r.append("Leo", true);
  EXPECT_EQ(r.store.getString("M1"), "Roster Ana");  // nothing the roster stored is written over
  EXPECT_EQ(r.store.getString("M2"), "Eva");
  EXPECT_TRUE(r.store.has("M3"));
  EXPECT_EQ(r.store.getString("M3"), "");
  EXPECT_EQ(r.store.getString("H1"), "Leo");
  EXPECT_EQ(r.store.getInt("xprefM"), 2);
  EXPECT_EQ(r.store.getInt("xprefH"), 1);
  // The roster's marks and counts follow, so the roster and the couples game see the names.
  EXPECT_EQ(r.store.getInt("countMreal"), 3);
  EXPECT_EQ(r.store.getInt("mcount"), 2);
  EXPECT_EQ(r.store.getInt("countHreal"), 1);
  EXPECT_EQ(r.store.getInt("hcount"), 1);
  EXPECT_EQ(r.editor().av, "M3");
  EXPECT_EQ(r.editor().ar, "H1");

  // The switch refreshed before Leo came; a refresh lists him, with the men's look.
  EXPECT_EQ(r.label("AñadirHyM.showTxt"), "");
  r.editor().MosMyHCreados();
  EXPECT_EQ(r.label("AñadirHyM.showTxt"), "\nLeo");
  EXPECT_EQ(r.label("AñadirHyM.showtxtExtreme"), "\nLeo");
  EXPECT_EQ(r.label("Text Input"), "");
  EXPECT_EQ(r.label("tmn"), "2");
  EXPECT_EQ(r.label("tme"), "2");
  EXPECT_EQ(r.label("thn"), "1");
  EXPECT_EQ(r.label("the"), "1");
  EXPECT_TRUE(r.obj("Button Change Hombre").animator->playing);
  EXPECT_FALSE(r.obj("Button Change Mujer").animator->playing);
  EXPECT_EQ(r.obj("InputField General HyM").picture->asset, "input-men");
  EXPECT_EQ(r.obj("Combo Tex view HyM").picture->asset, "panel-men");

  // The women's list is the roster's, whoever typed it; the empty entry is not listed.
  r.editor().CambiarAMujer();
  EXPECT_EQ(r.label("AñadirHyM.showTxt"), "\nRoster Ana\nEva");
  EXPECT_EQ(r.obj("InputField General HyM").picture->asset, "input-women");
  EXPECT_TRUE(r.obj("Button Change Mujer").animator->playing);
  EXPECT_FALSE(r.obj("Button Change Hombre").animator->playing);
}

TEST(CompactCouplesEditor, AppendsPastANameStoredAboveTheRostersMark) {
  CompactRig r;
  r.store.setInt("countMreal", 2);
  r.store.setString("M5", "stored by an older editor");
  r.append("Eva");
  EXPECT_EQ(r.store.getString("M5"), "stored by an older editor");
  EXPECT_EQ(r.store.getString("M6"), "Eva");
  EXPECT_EQ(r.store.getInt("countMreal"), 6);
  EXPECT_EQ(r.store.getInt("mcount"), 2);
}

TEST(CompactCouplesEditor, TheSwitchLookChangesOnlyWithTheSelectionButTheListAlwaysRefreshes) {
  CompactRig r;
  r.append("Eva");
  r.editor().CambiarAMujer();  // already women: no look change
  EXPECT_EQ(r.obj("InputField General HyM").picture->asset, "");
  EXPECT_EQ(r.label("AñadirHyM.showTxt"), "\nEva");
  // CheckIni applies the current look ten seconds later.
  r.editor().CheckIni();
  r.advance(9.9);
  EXPECT_EQ(r.obj("InputField General HyM").picture->asset, "");
  r.advance(0.2);
  EXPECT_EQ(r.obj("InputField General HyM").picture->asset, "input-women");
}

TEST(CompactCouplesEditor, ClearRemovesOnlyTheNamesTypedHere) {
  CompactRig r;
  r.store.setString("M1", "Ana");  // the roster's
  r.store.setInt("countMreal", 1);
  for (const char* n : {"Bea", "Cris"}) r.append(n);
  r.editor().CambiarAHombre();
  r.append("Leo");
  // The roster adds after them, as its panel does.
  appendSlot(r.store, kWomanFamily, "Dora");
  r.editor().EliminarMyH();
  for (const char* k : {"M2", "M3", "H1"}) EXPECT_EQ(r.store.getString(k), "") << k;
  EXPECT_EQ(r.store.getString("M1"), "Ana");
  EXPECT_EQ(r.store.getString("M4"), "Dora");
  EXPECT_EQ(r.store.getInt("mcount"), 2);
  EXPECT_EQ(r.store.getInt("hcount"), 0);
  EXPECT_EQ(r.store.getInt("xprefM"), 0);
  EXPECT_EQ(r.store.getInt("xprefH"), 0);
  // A slot number is never used again: the next name comes after Dora, and a second clear
  // leaves Ana and Dora alone.
  r.editor().CambiarAMujer();
  r.append("Eli");
  EXPECT_EQ(r.store.getString("M5"), "Eli");
  r.editor().EliminarMyH();
  EXPECT_EQ(r.store.getString("M4"), "Dora");
  EXPECT_FALSE(r.store.has("M5"));
  EXPECT_EQ(r.store.getInt("mcount"), 2);
}

TEST(CompactCouplesEditor, TheDelayedLoadsStoreAVariantAndOpenTheBottleGame) {
  const struct {
    void (AnadirHyM::*load)();
    int32_t variant;
  } cases[] = {{&AnadirHyM::LoadSceneDivertido, 0}, {&AnadirHyM::LoadSceneSexuales, 1}};
  for (const auto& c : cases) {
    CompactRig r;
    r.store.setInt("ModParejas", 5);
    (r.editor().*c.load)();
    r.advance(5.9);
    EXPECT_EQ(r.store.getInt("ModParejas"), 5);
    r.advance(0.2);
    EXPECT_EQ(r.store.getInt("ModParejas"), c.variant);
    r.engine.frame(1.0 / 30);
    EXPECT_EQ(r.engine.screenIndex(), 2);
  }
}

}  // namespace
}  // namespace pelunix::testing

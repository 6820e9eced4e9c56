// The menu's smaller pieces and the bottle game's rules, on the real screens: the mode
// tabs (background, sparkles, a 50 ms touch even with vibration off), the share hint of the
// first start, the Zorbatine panel from the sixth round on, the lifetime round count, and
// the rules panels on the first two games of each naming mode.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/links.h"
#include "core/keys.h"
#include "core/modes.h"
#include "menu/app_ads.h"
#include "platform/engine.h"
#include "recording_device.h"
#include "screen_driver.h"
#include "screens/screens.h"

namespace pelunix {
namespace {

// Drives the menu and the bottle game on a real engine, with preferences in memory and a device
// that records vibrations, sounds and opened pages. A test first writes the stored values it
// needs, then calls start(), then presses buttons or advances time and checks objects, the store
// and the phone. The store and the phone outlive the engine, so a second start() acts as a
// relaunch: saved counters carry over, and so do recorded sounds until the phone is cleared.
// BottleGames builds on this with a stored two-player setup and reports which rules panel each new
// game shows.
struct Screens : testing::ScreenDriver<Screens> {
  MemoryPreferenceStore store;
  sim::RecordingDevice phone;
  std::unique_ptr<Engine> engine;

  // A launch of the app straight onto `screen`, keeping the store.
  void start(ScreenId screen = ScreenId::MainMenu) {
    // The old engine goes first: assigning over it would build the new one while the old still
    // held the same store and phone.
    engine.reset();
    engine = std::make_unique<Engine>(store, phone, 5);
    registerScreens(*engine);
    engine->launch(screenIndex(screen));
    frames(1);
  }
  // Asks for activeInHierarchy, so an object that is itself on but sits under a switched-off
  // parent counts as not shown.
  bool shown(const std::string& name) { return obj(name).activeInHierarchy(); }
  bool exists(const std::string& name) { return engine->scene()->find(name) != nullptr; }
  // Searches everything recorded since the phone was last cleared, so a chime from an earlier
  // start would still count.
  bool chimed() {
    for (const auto& s : phone.sounds())
      if (s.source == "AppAds.Sonido" && s.clip == "promo-chime") return true;
    return false;
  }
};

// --- Mode tabs ---

TEST(ModeTabs, ATabSwapsTheBackgroundLightsItsSparklesAndVibratesEvenWithVibrationOff) {
  const struct {
    const char* tab;
    const char* picture;
    const char* sparkles;
  } tabs[] = {
      {"changeFon.ClickDivertido", "modes-divertido", "changeFon.ParDivertido"},
      {"changeFon.ClickAtrevido", "modes-atrevido", "changeFon.ParAtrevido"},
      {"changeFon.ClickCaliente", "modes-caliente", "changeFon.ParCaliente"},
      {"changeFon.ClickSexuales", "modes-sexuales", "changeFon.ParSexu"},
      {"changeFon.ClickParejas", "modes-parejas", "changeFon.ParPareja"},
  };
  Screens m;
  m.store.setInt(keys::kIniCount, 1);  // not the first run: the settings stay as stored
  m.store.setInt(keys::kVivrate, 0);
  m.start();
  m.press("FuncioButt.Play");
  m.advance(2.1);
  ASSERT_TRUE(m.shown("FuncioButt.ModSelct"));
  EXPECT_EQ(m.obj("PanelesModo").picture->asset, "modes-inicio");
  // The plays so far are the baseline; each tab must then add exactly one.
  uint32_t clicks = m.obj("changeFon").animator->plays;
  for (const auto& t : tabs) {
    // Cleared for each tab, so the comparison below demands a single 50 ms vibration from this
    // press alone.
    m.phone.clear();
    m.press(t.tab);
    EXPECT_EQ(m.phone.vibrations(), std::vector<int32_t>{50}) << t.tab;
    EXPECT_EQ(m.obj("PanelesModo").picture->asset, t.picture);
    EXPECT_EQ(m.obj("changeFon").animator->plays, ++clicks) << t.tab;
    // One row lit, the other four dark: this also proves that the previous tab's sparkles went
    // out. Both pointers come from the same table, so comparing them matches a row only with
    // itself.
    for (const auto& other : tabs)
      EXPECT_EQ(m.obj(other.sparkles).activeSelf(), other.sparkles == t.sparkles)
          << t.tab << " " << other.sparkles;
  }
  EXPECT_EQ(m.store.getInt(keys::kVivrate), 0);
  EXPECT_EQ(m.store.getInt(keys::kModo), 0) << "a tab starts no game and stores no mode";
}

// --- Share hint ---

// Not before the group has played a game to its end: the first start owes it (and moves the
// rating prompt's counter to five at once, as ever); the first start after a finished game
// shows it eight seconds in, once.
TEST(ShareHint, ComesEightSecondsIntoTheFirstStartAfterAFinishedGameAndOnlyOnce) {
  Screens m;
  m.start();
  EXPECT_EQ(m.store.getInt(keys::kIniCounter), 5) << "written at once";
  m.advance(12);
  EXPECT_FALSE(m.shown("shareTutodIni.backgrounTutoShared")) << "nobody has played yet";
  m.start();
  m.advance(12);
  EXPECT_FALSE(m.shown("shareTutodIni.backgrounTutoShared"));

  m.store.setInt(keys::kJuegosFin, 1);
  m.start();
  m.advance(7.9);
  EXPECT_FALSE(m.shown("shareTutodIni.backgrounTutoShared"));
  m.advance(0.2);
  ASSERT_TRUE(m.shown("shareTutodIni.backgrounTutoShared"));
  m.press("AutoDestro.Destruir");
  m.frames(1);
  EXPECT_FALSE(m.exists("shareTutodIni.backgrounTutoShared"));

  m.start();
  m.advance(12);
  EXPECT_FALSE(m.shown("shareTutodIni.backgrounTutoShared")) << "once is enough";
  EXPECT_EQ(m.store.getInt(keys::kIniCounter), 5);
}

TEST(ShareHint, ACounterAtOrBelowZeroBringsItBackAPositiveOneDoesNot) {
  const struct {
    int32_t counter;
    bool hint;
    int32_t after;
  } cases[] = {{0, true, 5}, {-4, true, 5}, {1, false, 1}, {5, false, 5}};
  for (const auto& c : cases) {
    Screens m;
    m.store.setInt(keys::kJuegosFin, 1);
    m.store.setInt(keys::kIdiomaIni, 1);  // the language panel has had its turn
    m.store.setInt(keys::kIniCounter, c.counter);
    m.start();
    EXPECT_EQ(m.store.getInt(keys::kIniCounter), c.after) << c.counter;
    m.advance(8.1);
    EXPECT_EQ(m.shown("shareTutodIni.backgrounTutoShared"), c.hint) << c.counter;
  }
}

// --- Zorbatine panel ---

constexpr const char* kZorbatine = "https://example.test/zorbatine";

// A build that names the other game's store page; the panel's conditions read again.
void withPromotionLink(Screens& m) {
  auto* ads = m.obj("AppAds").get<AppAds>();
  ads->enlace = kZorbatine;
  ads->start();
  m.frames(1);
}

// As shipped no store page is named: no panel, whatever was played.
TEST(PromotionPanel, WithoutAStorePageInTheBuildThereIsNone) {
  EXPECT_TRUE(config::kOtherGameStorePage.empty());
  Screens m;
  m.store.setInt(keys::kRounds, 60);
  m.store.setInt(keys::kJuegosFin, 3);
  m.start();
  m.advance(2);
  EXPECT_FALSE(m.shown("AppAds.PanelGameDowload"));
  EXPECT_TRUE(m.shown("FuncioButt.Play"));
  EXPECT_FALSE(m.chimed());
}

TEST(PromotionPanel, NotBeforeAGameHasBeenPlayedToItsEnd) {
  Screens m;
  m.store.setInt(keys::kRounds, 60);
  m.start();
  withPromotionLink(m);
  EXPECT_FALSE(m.shown("AppAds.PanelGameDowload"));
  m.store.setInt(keys::kJuegosFin, 1);
  m.store.setInt(keys::kIdiomaIni, 1);  // the language panel has had its turn
  m.start();
  withPromotionLink(m);
  EXPECT_TRUE(m.shown("AppAds.PanelGameDowload"));
}

TEST(PromotionPanel, FiveRoundsAreNotEnough) {
  Screens m;
  m.store.setInt(keys::kRounds, 5);
  m.store.setInt(keys::kJuegosFin, 1);
  m.store.setInt(keys::kIdiomaIni, 1);  // the language panel has had its turn
  m.start();
  withPromotionLink(m);
  EXPECT_FALSE(m.shown("AppAds.PanelGameDowload"));
  EXPECT_TRUE(m.shown("FuncioButt.Play"));
  m.advance(2);
  EXPECT_FALSE(m.chimed());
}

TEST(PromotionPanel, FromTheSixthRoundItCoversPlayChimesAfterASecondAndStepsAside24sLater) {
  Screens m;
  m.store.setInt(keys::kRounds, 6);
  m.store.setInt(keys::kJuegosFin, 1);
  m.store.setInt(keys::kIdiomaIni, 1);          // the language panel has had its turn
  m.store.setInt(keys::kIniCounter, 5);         // the share hint is not owed
  for (int launch = 0; launch < 2; ++launch) {  // it comes back at every menu start
    m.phone.clear();
    m.start();
    withPromotionLink(m);
    EXPECT_TRUE(m.shown("AppAds.PanelGameDowload")) << launch;
    EXPECT_TRUE(m.shown("AppAds.Fondodescar"));
    EXPECT_TRUE(m.shown("AppAds.Particulas"));
    EXPECT_FALSE(m.shown("FuncioButt.Play"));
    m.advance(0.9);
    EXPECT_FALSE(m.chimed());
    EXPECT_FALSE(m.shown("AppAds.Sonido"));
    m.advance(0.2);
    EXPECT_TRUE(m.chimed());
    EXPECT_TRUE(m.shown("AppAds.Sonido"));
    m.advance(22.8);
    EXPECT_TRUE(m.shown("AppAds.PanelGameDowload")) << "at 23.9 s";
    m.advance(0.2);
    EXPECT_FALSE(m.shown("AppAds.PanelGameDowload"));
    EXPECT_FALSE(m.shown("AppAds.Fondodescar"));
    EXPECT_FALSE(m.shown("AppAds.Particulas"));
    EXPECT_TRUE(m.shown("FuncioButt.Play"));
  }
  EXPECT_EQ(m.store.getInt(keys::kDescarga), 0);
}

TEST(PromotionPanel, NotNowClosesItForThisStartOnly) {
  Screens m;
  m.store.setInt(keys::kRounds, 40);
  m.store.setInt(keys::kJuegosFin, 1);
  m.store.setInt(keys::kIdiomaIni, 1);  // the language panel has had its turn
  m.store.setInt(keys::kIniCounter, 5);
  m.start();
  withPromotionLink(m);
  m.press("AppAds.DesactivarPanelDescarga");
  EXPECT_FALSE(m.shown("AppAds.PanelGameDowload"));
  EXPECT_TRUE(m.shown("FuncioButt.Play"));
  m.start();
  withPromotionLink(m);
  EXPECT_TRUE(m.shown("AppAds.PanelGameDowload"));
}

TEST(PromotionPanel, AfterTheDownloadButtonItNeverComesBack) {
  Screens m;
  m.store.setInt(keys::kRounds, 6);
  m.store.setInt(keys::kJuegosFin, 1);
  m.store.setInt(keys::kIdiomaIni, 1);  // the language panel has had its turn
  m.store.setInt(keys::kIniCounter, 5);
  m.start();
  withPromotionLink(m);
  m.press("AppAds.Descargar");
  EXPECT_EQ(m.store.getInt(keys::kDescarga), 1);
  EXPECT_EQ(m.phone.opened(), std::vector<std::string>{kZorbatine});
  EXPECT_FALSE(m.shown("AppAds.PanelGameDowload"));
  EXPECT_TRUE(m.shown("FuncioButt.Play"));
  m.store.setInt(keys::kRounds, 600);
  m.start();
  withPromotionLink(m);
  EXPECT_FALSE(m.shown("AppAds.PanelGameDowload"));
  EXPECT_TRUE(m.shown("FuncioButt.Play"));
  m.advance(2);
  EXPECT_FALSE(m.chimed());
}

// --- The first-run panels take turns ---

// Opened from a list link on a fresh phone: the link's question first, then the language
// panel; never two at once. After a finished game, the share hint waits for the promotion.
TEST(FirstRunPanels, OneAtATimeTheLinksQuestionFirst) {
  Screens m;
  m.phone.fragment = "pack=AQEAAWE";  // one truth, "a"
  m.start();
  m.frames(2);
  EXPECT_TRUE(m.shown("ImportarLista.panel"));
  EXPECT_FALSE(m.shown("Idimascrit.PanelIdioma"));
  m.advance(10);
  EXPECT_FALSE(m.shown("shareTutodIni.backgrounTutoShared"));
  EXPECT_FALSE(m.shown("Idimascrit.PanelIdioma"));
  m.press("ImportarLista.Cancelar");
  m.frames(2);
  EXPECT_FALSE(m.shown("ImportarLista.panel"));
  EXPECT_TRUE(m.shown("Idimascrit.PanelIdioma"));

  // A link that comes while the language panel shows waits for it.
  m.phone.fragment = "pack=AQEAAWI";
  m.frames(2);
  EXPECT_FALSE(m.shown("ImportarLista.panel"));
  m.press("Idimascrit.PanelIdioma.close");
  m.advance(1);
  EXPECT_TRUE(m.shown("ImportarLista.panel"));
  m.press("ImportarLista.Cancelar");

  m.store.setInt(keys::kJuegosFin, 1);
  m.store.setInt(keys::kRounds, 12);
  m.store.setInt(keys::kIniCounter, 0);
  m.start();
  withPromotionLink(m);
  EXPECT_TRUE(m.shown("AppAds.PanelGameDowload"));
  m.advance(9);
  EXPECT_FALSE(m.shown("shareTutodIni.backgrounTutoShared")) << "not over the promotion";
  m.press("AppAds.DesactivarPanelDescarga");
  m.frames(2);
  EXPECT_TRUE(m.shown("shareTutodIni.backgrounTutoShared"));
  EXPECT_FALSE(m.shown("AppAds.PanelGameDowload"));
}

// --- Round count on the start group ---

TEST(MenuRoundCount, TheStartGroupShowsTheLifetimeRounds) {
  // No stored value reads as 0 rounds. Past the target, at 301, the text drops the "/ 300" and the
  // gift icon is gone.
  const struct {
    std::optional<int32_t> rounds;
    const char* text;
    bool gift;
  } cases[] = {{std::nullopt, "0 / 300", true}, {42, "42 / 300", true}, {301, "301", false}};
  for (const auto& c : cases) {
    Screens m;
    if (c.rounds) m.store.setInt(keys::kRounds, *c.rounds);
    m.start();
    EXPECT_EQ(m.text("RoundRewards.RondaText"), c.text);
    EXPECT_EQ(m.shown("RoundRewards.wifiIco"), c.gift) << c.text;
  }
}

// --- Rules panels on the bottle game ---

struct BottleGames : Screens {
  // Stored before any launch, because newGame() opens the bottle game directly and no menu runs to
  // fill in players or rounds.
  BottleGames() {
    store.setString(keys::numbered(keys::kPlayerSlot, 1), "Ana");
    store.setString(keys::numbered(keys::kPlayerSlot, 2), "Luis");
    store.setInt(keys::kPlayerb, 2);
    store.setInt(keys::kPlayercount, 2);
    store.setInt(keys::kRondasf, 10);
  }
  // Which rules panel a new game shows: "sin", "con", or "" for none.
  std::string newGame(int32_t conName) {
    // Written ahead of the launch so that the new game starts in this naming mode.
    store.setInt(keys::kConName, conName);
    start(ScreenId::BottleGame);
    const bool sin = shown("tutoDat.reglaS"), con = shown("tutoDat.reglaC");
    // EXPECT rather than ASSERT: a fatal assertion returns void, which a function returning a
    // string cannot do.
    EXPECT_FALSE(sin && con);
    return sin ? "sin" : con ? "con" : "";
  }
};

TEST(RulesPanels, EachNamingModeShowsItsPanelOnItsFirstTwoGames) {
  // One rig for the whole test, since the showings are counted in its store across games.
  BottleGames g;
  EXPECT_EQ(g.newGame(0), "sin");
  EXPECT_EQ(g.newGame(0), "sin");
  EXPECT_EQ(g.store.getInt(keys::kReglaSin), 2);
  EXPECT_EQ(g.newGame(0), "");
  EXPECT_FALSE(g.shown("tutoDat")) << "the rules step aside";
  // Still 2: a game without the panel does not count as a showing.
  EXPECT_EQ(g.store.getInt(keys::kReglaSin), 2);

  EXPECT_EQ(g.newGame(1), "con");
  EXPECT_EQ(g.newGame(1), "con");
  EXPECT_EQ(g.newGame(1), "");
  // Games in the other mode do not renew this mode's showings.
  EXPECT_EQ(g.newGame(0), "");
  EXPECT_EQ(g.store.getInt(keys::kReglaCon), 2);
  EXPECT_EQ(g.store.getInt(keys::kReglaSin), 2);
}

TEST(RulesPanels, NamesOnFirstLeavesTheOtherPanelItsTwoShowings) {
  BottleGames g;
  EXPECT_EQ(g.newGame(1), "con");
  EXPECT_EQ(g.newGame(0), "sin");
  // By now "con" has been shown twice and "sin" once, so the next "con" game shows nothing while
  // "sin" has one showing left.
  EXPECT_EQ(g.newGame(1), "con");
  EXPECT_EQ(g.newGame(1), "");
  EXPECT_EQ(g.newGame(0), "sin");
  EXPECT_EQ(g.newGame(0), "");
}

TEST(RulesPanels, TheCloseButtonComesAfterThreeSecondsAndClosesThePanel) {
  BottleGames g;
  ASSERT_EQ(g.newGame(0), "sin");
  EXPECT_FALSE(g.shown("tutoDat.reglaS.close"));
  // Checked at about 2.9 s and 3.1 s, either side of the three-second mark.
  g.advance(2.9);
  EXPECT_FALSE(g.shown("tutoDat.reglaS.close"));
  g.advance(0.2);
  ASSERT_TRUE(g.shown("tutoDat.reglaS.close"));
  g.press("tutoDat.reglaS.close");
  // The panel is given 0.6 s after the press before it must be gone.
  g.advance(0.6);
  EXPECT_FALSE(g.shown("tutoDat.reglaS"));
  EXPECT_TRUE(g.usable("ObjGiro.girarButton")) << "the game is ready to spin";
}

}  // namespace
}  // namespace pelunix

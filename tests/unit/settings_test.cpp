// The settings panel on the real menu: rounds between 5 and 50 with the limit found by the
// press after it, the vibration switch, the names switch, the music, the bottle skin, and
// the values the next game reads.
#include <gtest/gtest.h>

#include "core/keys.h"
#include "menu/main_menu.h"
#include "menu_rig.h"

namespace pelunix::testing {
namespace {

// Every test that uses this rig gets a menu started past its first run with known values: 10
// rounds and vibration on. The skin, names and music keys are not set, so a test that depends on
// one passes it in or relies on the start state.
struct SettingsRig : MenuRig {
  // Stored values go in before the menu starts; the first run is already behind us.
  explicit SettingsRig(std::initializer_list<std::pair<const char*, int32_t>> stored = {}) {
    store.setInt(keys::kIniCount, 1);
    store.setInt(keys::kInicio, 1);
    store.setInt(keys::kRondasf, 10);
    store.setInt(keys::kVivrate, 1);
    // The caller's pairs go in after the defaults, so a pair with the same key replaces one:
    // {"Rondasf", 60} wins over the 10.
    for (const auto& [k, v] : stored) store.setInt(k, v);
    // The base class has already started a menu on the empty store, so without this restart the
    // screen would still show the state from before these values.
    restart();
  }
  void open() {
    press("Menu.settings");
    frames(1);
  }
};

TEST(Settings, RoundsStayBetweenFiveAndFiftyAndTheLimitIsFoundByTheNextPress) {
  struct Case {
    int32_t stored;
    const char* presses;  // '+' plus, '-' minus
    int32_t rounds;
    // Whether each button still takes a press after the last press in the row.
    bool plusOn, minusOn;
  };
  // For 50 with "+-", the plus press keeps 50 and turns plus off, then minus goes to 49 and turns
  // plus on again. Values outside the range move by one step and do not jump to a limit: 60
  // becomes 59, 3 becomes 4.
  const Case cases[] = {
      {10, "+", 11, true, true},
      {49, "+", 50, true, true},   // reaching 50 leaves plus on
      {50, "+", 50, false, true},  // the press that finds 50 turns it off
      {50, "+-", 49, true, true},
      {6, "-", 5, true, true},
      {5, "-", 5, true, false},
      {5, "-+", 6, true, true},
      {60, "-", 59, true, true},  // an altered store can still come
                                  // back
      {3, "+", 4, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " " + c.presses);
    SettingsRig r({{"Rondasf", c.stored}});
    r.open();
    // Opening the panel shows the stored number as it is, so 60 reads "60" before any press.
    EXPECT_EQ(r.text("setting.txtNum"), std::to_string(c.stored));
    for (const char* p = c.presses; *p; ++p)
      r.press(*p == '+' ? "setting.masbt" : "setting.menosbt");
    EXPECT_EQ(r.prefs().getInt("Rondasf"), c.rounds);
    EXPECT_EQ(r.text("setting.txtNum"), std::to_string(c.rounds));
    EXPECT_EQ(r.usable("setting.masbt"), c.plusOn);
    EXPECT_EQ(r.usable("setting.menosbt"), c.minusOn);
  }
}

TEST(Settings, VibrationVibratesOnlyWhenSwitchedOn) {
  SettingsRig r;
  r.open();
  EXPECT_EQ(r.text("setting.txtVibrate"), "On");
  // The state is a pair of buttons, and the one for the current state cannot be pressed: M while
  // vibration is on, N while it is off.
  EXPECT_FALSE(r.usable("setting.btvibrateM"));
  r.press("setting.btvibrateN");
  EXPECT_EQ(r.prefs().getInt("vivrate"), 0);
  EXPECT_EQ(r.text("setting.txtVibrate"), "Off");
  EXPECT_TRUE(r.phone.vibrations().empty());
  EXPECT_FALSE(r.usable("setting.btvibrateN"));
  r.press("setting.btvibrateM");
  EXPECT_EQ(r.prefs().getInt("vivrate"), 1);
  EXPECT_EQ(r.text("setting.txtVibrate"), "On");
  // The record is not cleared in between, so a single entry of 55 also shows that switching off
  // added none.
  EXPECT_EQ(r.phone.vibrations(), (std::vector<int32_t>{55}));

  // Writing the store directly and restarting checks that the panel builds its text and buttons
  // from the stored value, not from an earlier press.
  r.store.setInt("vivrate", 0);
  r.restart();
  r.open();
  EXPECT_EQ(r.text("setting.txtVibrate"), "Off");
  EXPECT_TRUE(r.usable("setting.btvibrateM"));
  EXPECT_FALSE(r.usable("setting.btvibrateN"));
}

// The vibration state reads in the phone's language, English outside the game's languages.
TEST(Settings, TheVibrationStateIsInThePhonesLanguage) {
  struct Case {
    const char* lang;
    const char* on;
    const char* off;
  };
  // Korean is the fallback row: it expects the English words.
  const Case cases[] = {{"de-DE", "An", "Aus"},
                        {"ru-RU", "Вкл.", "Выкл."},
                        {"ja-JP", "オン", "オフ"},
                        {"ko-KR", "On", "Off"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    SettingsRig r;
    // The rig's constructor has already started a menu in the default language, so the new one
    // needs the restart below.
    r.phone.language = c.lang;
    r.restart();
    r.open();
    EXPECT_EQ(r.text("setting.txtVibrate"), c.on);
    r.press("setting.btvibrateN");
    EXPECT_EQ(r.text("setting.txtVibrate"), c.off);
  }
}

TEST(Settings, TheNamesSwitchMarksTheChosenSide) {
  SettingsRig r;
  r.open();
  EXPECT_FALSE(r.obj("NombresSwitch.conNombre").activeSelf());
  EXPECT_TRUE(r.obj("NombresSwitch.sinNombre").activeSelf());
  r.press("Settings.withNames");
  EXPECT_EQ(r.prefs().getInt("conName"), 1);
  EXPECT_TRUE(r.obj("NombresSwitch.conNombre").activeSelf());
  EXPECT_FALSE(r.obj("NombresSwitch.sinNombre").activeSelf());
  r.restart();
  // Checked before the panel is opened: the mark must already be right when the menu starts.
  EXPECT_TRUE(r.obj("NombresSwitch.conNombre").activeSelf());
  r.open();
  r.press("Settings.withoutNames");
  EXPECT_EQ(r.prefs().getInt("conName"), 0);
  EXPECT_TRUE(r.obj("NombresSwitch.sinNombre").activeSelf());
}

size_t plays(const sim::RecordingDevice& p, const std::string& clip) {
  // Kept in a local so that begin and end come from the same container, even if sounds() builds a
  // new one on each call.
  const auto sounds = p.sounds();
  return static_cast<size_t>(
      std::count_if(sounds.begin(), sounds.end(), [&](const auto& s) { return s.clip == clip; }));
}

TEST(Settings, TheFirstRunShowsTheMusicAndTheSwitchStopsItForLaterScreens) {
  // The plain rig is needed here, because SettingsRig stores a 1 for the first-run key.
  MenuRig r;  // a fresh store: "Inicio" is 0
  EXPECT_EQ(r.prefs().getInt("SoundStado"), 1);
  EXPECT_TRUE(r.obj("Soundcontrol.BackgroundSound").activeSelf());
  r.press("Menu.settings");
  r.frames(1);
  r.press("Settings.soundSwitch");
  EXPECT_EQ(r.prefs().getInt("SoundStado"), 0);
  EXPECT_FALSE(r.obj("Soundcontrol.BackgroundSound").activeSelf());
  EXPECT_FALSE(r.obj("Soundcontrol.SoundOn").activeSelf());
  EXPECT_TRUE(r.obj("Soundcontrol.SoundOff").activeSelf());
  EXPECT_GE(plays(r.phone, "click"), 2u);  // clicks sound whatever the music does

  r.store.setInt("Inicio", 1);  // the carousel hint has run
  // Drops the clicks recorded so far, so the count below is exactly the one press that opens the
  // settings.
  r.phone.clear();
  r.restart();
  EXPECT_FALSE(r.obj("Soundcontrol.BackgroundSound").activeSelf());
  r.press("Menu.settings");
  EXPECT_EQ(plays(r.phone, "click"), 1u);
  r.frames(1);
  r.press("Settings.soundSwitch");
  EXPECT_TRUE(r.obj("Soundcontrol.BackgroundSound").activeSelf());
  EXPECT_EQ(r.prefs().getInt("SoundStado"), 1);
}

TEST(Settings, BottleSkinsCycleAndAlteredValuesKeepTheLaidOutPicture) {
  struct Case {
    int32_t stored;
    const char* shownAtStart;  // "" for the layout's own picture
    const char* shownAfter;
    int32_t storedAfter;
  };
  // The skins run 0, 1, 2 and back to 0. From 7 or -1 a press lands on 0, while -2 stays stored
  // and the picture stays untouched.
  const Case cases[] = {
      {0, "bottle-classic", "bottle-wine", 1}, {1, "bottle-wine", "bottle-cola", 2},
      {2, "bottle-cola", "bottle-classic", 0}, {7, "", "bottle-classic", 0},
      {-1, "", "bottle-classic", 0},           {-2, "", "", -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SettingsRig r({{"bottle", c.stored}});
    // A name that no skin uses, set before the panel opens, tells a picture left alone from one
    // that was written again.
    r.obj("Settings.bottle").picture->asset = "as-laid-out";
    r.open();
    auto shown = [&](const char* want) { return *want ? std::string(want) : "as-laid-out"; };
    EXPECT_EQ(r.obj("Settings.bottle").picture->asset, shown(c.shownAtStart));
    r.press("Settings.changeBottle");
    EXPECT_EQ(r.obj("Settings.bottle").picture->asset, shown(c.shownAfter));
    EXPECT_EQ(r.prefs().getInt("bottle"), c.storedAfter);
  }
}

TEST(Settings, ThreeSkinPressesComeBackToClassic) {
  SettingsRig r;
  r.open();
  // With no skin stored the cycle starts at classic, so three presses go through 1 and 2 back to
  // 0.
  for (int i = 0; i < 3; ++i) r.press("Settings.changeBottle");
  EXPECT_EQ(r.obj("Settings.bottle").picture->asset, "bottle-classic");
  EXPECT_EQ(r.prefs().getInt("bottle"), 0);
}

TEST(Settings, TheNextGameFindsTheChangedSettings) {
  SettingsRig r;
  r.open();
  r.press("setting.masbt");
  r.press("setting.masbt");
  r.press("setting.btvibrateN");
  r.press("Settings.withNames");
  // The hot mode stores itself at once and loads the game 1 s later.
  r.engine->scene()->findComponent<FuncioButt>()->JugarCaliente();
  // Just past the 1 s delay, so the game screen has loaded when the values are read.
  r.advance(1.1);
  ASSERT_EQ(r.engine->screenIndex(), screenIndex(ScreenId::BottleGame));
  // Two plus presses on the rig's 10 give 12.
  EXPECT_EQ(r.prefs().getInt("Rondasf"), 12);
  EXPECT_EQ(r.prefs().getInt("vivrate"), 0);
  EXPECT_EQ(r.prefs().getInt("conName"), 1);
  r.restart();
  r.open();
  EXPECT_EQ(r.text("setting.txtNum"), "12");
  EXPECT_EQ(r.text("setting.txtVibrate"), "Off");
}

}  // namespace
}  // namespace pelunix::testing

namespace pelunix::testing {
namespace {

TEST(Settings, TheOnOffSettingsStartOffWriteNothingUntilChangedAndKeepTheirOwnKeys) {
  struct Case {
    const char* name;
    std::string_view key;
  };
  const Case cases[] = {
      {"MazoSinRepetir", keys::kSinRepetir},
      {"TurnosJustos", keys::kTurnosJustos},
      {"LeerSiempre", keys::kLeerSiempre},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string on = std::string(c.name) + ".btOn", off = std::string(c.name) + ".btOff";
    SettingsRig r;
    r.open();
    EXPECT_TRUE(r.usable(on));
    EXPECT_FALSE(r.usable(off));
    // Asks whether the key exists, because reading its value might not tell a missing key from a
    // stored 0.
    for (const Case& other : cases) EXPECT_FALSE(r.store.has(other.key)) << other.name;
    r.press(on);
    EXPECT_EQ(r.store.getInt(c.key), 1);
    // The store is new for each case, so a neighbour's key found here could only come from this
    // press.
    for (const Case& other : cases)
      if (other.key != c.key) {
        EXPECT_FALSE(r.store.has(other.key)) << other.name;
      }
    // After a relaunch the panel shows it on; an altered value reads as off.
    r.restart();
    r.open();
    EXPECT_FALSE(r.usable(on));
    EXPECT_TRUE(r.usable(off));
    r.store.setInt(c.key, 7);
    r.restart();
    r.open();
    EXPECT_TRUE(r.usable(on));
    EXPECT_FALSE(r.usable(off));
    // The altered 7 must be replaced by a plain 1, and the off press then stores 0.
    r.press(on);
    EXPECT_EQ(r.store.getInt(c.key), 1);
    r.press(off);
    EXPECT_EQ(r.store.getInt(c.key), 0);
  }
}

}  // namespace
}  // namespace pelunix::testing

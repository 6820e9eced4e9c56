// Read aloud on the bottle game's prompt cards: the language the prompt is read in, the end
// of a reading, and a reading that stops when the group leaves the game.
#include "services/read_aloud.h"

#include <gtest/gtest.h>

#include "bottle_table_rig.h"

namespace pelunix {
namespace {

using testing::BottleTable;
namespace record = sim::record;

// A dare on show in the given device language, on a phone with voices for `voices`.
struct DareCard : BottleTable {
  explicit DareCard(const std::string& language, std::vector<std::string> voices)
      : BottleTable({.names = {"Ana", "Bea", "Carl"}}, 4) {
    phone.language = language;
    phone.voices = std::move(voices);
    engine.loadScreen(2);
    frame(2);
    spinToStop();
    advance(15.1);
    engine.press(object("Boton Reto"));
    frame();
  }
  ScreenObject& button() const { return object("ObjGiro.panelRet.leer"); }
  std::string status() const { return textOf("ObjGiro.panelRet.lectura"); }
};

TEST(ReadAloud, ReadsInTheLanguageOfThePromptAndShowsOnlyWithAVoiceForIt) {
  struct Case {
    const char* device;
    std::vector<std::string> voices;
    const char* spokenIn;  // "" when there is no button
  };
  const Case cases[] = {
      {"ru-RU", {"ru"}, "ru-RU"},
      {"pt-BR", {"pt", "en"}, "pt-BR"},
      // A language the game has no prompts in: nothing to read.
      {"zh-CN", {"zh", "en"}, ""},
      {"ru-RU", {"en", "de"}, ""},
      {"de-DE", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    DareCard t(c.device, c.voices);
    const bool voice = *c.spokenIn != 0;
    EXPECT_EQ(t.button().activeInHierarchy(), voice);
    if (!voice) continue;
    t.engine.press(t.button());
    const auto spoken = t.phone.all<record::Speak>();
    ASSERT_EQ(spoken.size(), 1u);
    EXPECT_EQ(spoken[0].language, c.spokenIn);
    EXPECT_EQ(spoken[0].text, t.textOf("GetData.Reto"));
    EXPECT_FALSE(spoken[0].text.empty());
  }
}

TEST(ReadAloud, AReadingThatEndsByItselfSaysSoAndTheButtonReadsAgain) {
  DareCard t("en-GB", {"en"});
  t.engine.press(t.button());
  t.frame();
  EXPECT_EQ(t.status(), "Reading aloud");
  EXPECT_EQ(t.button().button->spoken, "Stop reading");
  t.phone.speakingNow = false;  // the voice has read it all
  t.frame();
  EXPECT_EQ(t.status(), "Reading stopped");
  EXPECT_EQ(t.button().button->spoken, "Read aloud");
  t.engine.press(t.button());
  EXPECT_EQ(t.phone.all<record::Speak>().size(), 2u);
  EXPECT_TRUE(t.phone.all<record::StopSpeaking>().empty());
}

TEST(ReadAloud, LeavingTheGameWhileReadingStopsTheVoice) {
  DareCard t("en", {"en"});
  t.engine.press(t.button());
  t.frame();
  ASSERT_TRUE(t.phone.speakingNow);
  t.engine.loadScreen(1);
  t.frame(2);
  EXPECT_EQ(t.phone.all<record::StopSpeaking>().size(), 1u);
  EXPECT_FALSE(t.phone.speakingNow);
}

}  // namespace
}  // namespace pelunix

// The reminder set while the app is away: its delay by the weekday the screen started on,
// its words by the device language, and the cancels on every return.
#include "services/reminders.h"

#include <gtest/gtest.h>

#include "service_rig.h"

namespace pelunix::testing {
namespace {

// Seconds in a day (86400), held as a double so that a whole number of days multiplied by it
// compares directly with delaySeconds.
constexpr double kDay = 24 * 60 * 60;

// The interface texts of the test: only Turkish has its reminder words.
std::optional<std::string_view> turkishOnly(std::string_view key, Language l) {
  // Every language but Turkish gets no text here, so the Japanese row of the words test has to
  // find its English words elsewhere.
  if (l != Language::Turkish) return std::nullopt;
  if (key == "reminder.title") return "Eğlenme zamanı!";
  if (key == "reminder.message") return "Partileri canlandır";
  return std::nullopt;
}

// The rig comes back not yet launched, so a test can still set the weekday or the language that
// the screen will start with.
ServiceRig remindersScreen() {
  return ServiceRig([](Scene& s) { s.add<NofiManager>(s.create("Root")).ownText = turkishOnly; });
}

TEST(Reminders, DelayFollowsTheWeekdayTheScreenStartedOn) {
  // Weekdays count from Sunday as 0. A start on Sunday expects 7 days (604800 s), on Saturday 6,
  // and on the days between 5.
  const struct {
    int weekday;
    int days;
  } cases[] = {{0, 7}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 6}};
  for (const auto& c : cases) {
    ServiceRig rig = remindersScreen();
    rig.phone.fixedClock->weekday = c.weekday;
    rig.launch();
    // A pause on another weekday keeps the delay of the start.
    rig.phone.fixedClock->weekday = (c.weekday + 3) % 7;
    // The clock now stands three weekdays on. For starts on 0, 3, 4 and 6 that day has another
    // delay in the table: a Thursday start (4) is paused on Sunday (0), which would give 7 days
    // instead of 5. Those rows fail if the weekday is read at the pause.
    rig.engine->pause(true);
    // Stops the test here when nothing is pending, because the checks below index the first entry.
    ASSERT_EQ(rig.phone.pendingNotifications().size(), 1u) << "weekday " << c.weekday;
    EXPECT_DOUBLE_EQ(rig.phone.pendingNotifications()[0].delaySeconds, c.days * kDay)
        << "weekday " << c.weekday;
    EXPECT_EQ(rig.phone.pendingNotifications()[0].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(rig.phone.pendingNotifications()[0].icon, "bell");
  }
}

TEST(Reminders, WordsFollowTheDeviceLanguage) {
  // Tags with a region, such as es-MX and de-AT, must find the words of their base language.
  // Russian, Indonesian and Chinese expect the English words.
  const struct {
    const char* tag;
    const char* title;
    const char* message;
  } cases[] = {
      {"es-MX", "Es momento de romper el hielo", "Anima las fiestas y las reuniones"},
      {"en", "It's time to have fun!", "encourages parties and meetings"},
      {"pt-BR", "É hora de se divertir", "Incentivar festas e reuniões"},
      {"fr", "Il est temps de s'amuser", "Encourager les fêtes et les réunions"},
      {"it", "È tempo di divertirsi", "Incoraggiare feste e incontri"},
      {"de-AT", "Es ist Zeit, Spaß zu haben", "Ermutigen Sie Parteien und Treffen"},
      {"ru", "It's time to have fun!", "encourages parties and meetings"},
      {"id", "It's time to have fun!", "encourages parties and meetings"},
      {"zh-CN", "It's time to have fun!", "encourages parties and meetings"},
      // An added language words it in its interface texts, and in English until they come.
      {"tr-TR", "Eğlenme zamanı!", "Partileri canlandır"},
      {"ja", "It's time to have fun!", "encourages parties and meetings"},
  };
  for (const auto& c : cases) {
    ServiceRig rig = remindersScreen();
    rig.phone.language = c.tag;
    rig.launch();
    rig.engine->pause(true);
    ASSERT_EQ(rig.phone.pendingNotifications().size(), 1u) << c.tag;
    EXPECT_EQ(rig.phone.pendingNotifications()[0].title, c.title) << c.tag;
    EXPECT_EQ(rig.phone.pendingNotifications()[0].text, c.message) << c.tag;
  }
}

TEST(Reminders, EveryReturnCancelsAndOnlyTheLastPauseLeavesOne) {
  ServiceRig rig = remindersScreen();
  rig.phone.fixedClock->weekday = 3;  // Wednesday
  rig.launch();
  rig.engine->pause(true);
  rig.engine->pause(false);
  EXPECT_TRUE(rig.phone.pendingNotifications().empty())
      << "back before it fires: nothing is left to fire";
  rig.engine->pause(true);
  rig.engine->pause(false);
  EXPECT_TRUE(rig.phone.pendingNotifications().empty());
  rig.engine->pause(true);
  ASSERT_EQ(rig.phone.pendingNotifications().size(), 1u);
  EXPECT_DOUBLE_EQ(rig.phone.pendingNotifications()[0].delaySeconds, 5 * kDay);
  // Matches one cancel for each of the five pause calls, three going away and two coming back; the
  // launch adds none.
  EXPECT_EQ(rig.phone.cancels(), 5);
}

TEST(Reminders, TheFixedReminderGoesWithTheNextReturn) {
  // Both components share one screen, so the return is tested on a reminder that NofiManager did
  // not set.
  ServiceRig rig([](Scene& s) {
    auto& root = s.create("Root");
    s.add<NofiManager>(root);
    s.add<Notificacion>(root);
  });
  rig.phone.language = "fr";  // the fixed reminder is Spanish on every device
  rig.launch();
  rig.component<Notificacion>().Notifi();
  ASSERT_EQ(rig.phone.pendingNotifications().size(), 1u);
  EXPECT_EQ(rig.phone.pendingNotifications()[0].title, "Has girar la botella");
  EXPECT_EQ(rig.phone.pendingNotifications()[0].text, "Rompe los momentos aburridos");
  // 42 hours, with no weekday set by this test.
  EXPECT_DOUBLE_EQ(rig.phone.pendingNotifications()[0].delaySeconds, 42 * 60 * 60);
  EXPECT_EQ(rig.phone.pendingNotifications()[0].color, (Color{0, 0, 1, 1}));
  // Read before any pause, so it also shows that the launch cancels nothing.
  EXPECT_EQ(rig.phone.cancels(), 0) << "it cancels nothing itself";
  rig.engine->pause(true);
  rig.engine->pause(false);
  EXPECT_TRUE(rig.phone.pendingNotifications().empty());
}

TEST(Reminders, SentAwayBeforeTheFirstFrameStillRemindsWithTheRightDelay) {
  ServiceRig rig = remindersScreen();
  rig.phone.fixedClock->weekday = 6;
  // The engine is put together by hand so that no frame runs between the launch and the pause. It
  // uses the rig's own store and phone, which lets the checks below read the result from
  // rig.phone.
  rig.engine = std::make_unique<Engine>(rig.store, rig.phone, 1);
  rig.engine->addScreen(ServiceRig::kScreen, rig.build);
  rig.engine->launch(ServiceRig::kScreen);
  rig.engine->pause(true);
  ASSERT_EQ(rig.phone.pendingNotifications().size(), 1u);
  // Saturday is the one weekday with 6 days, so a weekday left at 0 (7 days) or taken from midweek
  // (5) would fail here.
  EXPECT_DOUBLE_EQ(rig.phone.pendingNotifications()[0].delaySeconds, 6 * kDay);
}

}  // namespace
}  // namespace pelunix::testing

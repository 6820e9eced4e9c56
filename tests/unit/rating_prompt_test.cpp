// The rating prompt: the date text, the day counting across menu starts, the panel 5 s
// after the third counted date change, the not-now and rate buttons, and the star pick.
#include "services/rating_prompt.h"

#include <gtest/gtest.h>

#include "config/links.h"
#include "core/keys.h"
#include "menu_rig.h"
#include "screens/layout.h"
#include "service_rig.h"
#include "services/star_pick.h"

namespace pelunix::testing {
namespace {

// Replays menu starts on chosen dates and checks what the prompt stores and shows. The counting
// tests put a lone Inicount on a bare screen, while the last two tests press the panel's buttons
// on the menu itself. The store outlives each relaunch, so the counter and the last date text
// carry over from start to start, but the screen is built anew with its panel hidden. The clock
// has to be set before the launch, because the date is checked as the screen starts.
LocalDateTime day(int year, int month, int dayOfMonth, int weekday) {
  LocalDateTime d;
  d.year = year;
  d.month = month;
  d.day = dayOfMonth;
  d.weekday = weekday;
  return d;
}

// Years are padded to three digits, not four: 987 stays as it is and 5 becomes 005.
TEST(RatingDateText, WeekdayMonthAndYearWithoutTheDayOfTheMonth) {
  EXPECT_EQ(ratingDateText(day(2024, 3, 5, 2)), "Tuesday:March:2024");
  EXPECT_EQ(ratingDateText(day(2024, 3, 12, 2)), "Tuesday:March:2024");
  EXPECT_EQ(ratingDateText(day(2026, 12, 27, 0)), "Sunday:December:2026");
  EXPECT_EQ(ratingDateText(day(987, 1, 1, 6)), "Saturday:January:987");
  EXPECT_EQ(ratingDateText(day(5, 1, 1, 6)), "Saturday:January:005");
}

// Only the panel is wired up; the date check, the 5 s wait and both button handlers run without
// the rest of the menu.
struct RatingScreen : ServiceRig {
  RatingScreen()
      : ServiceRig([](Scene& s) {
          auto& root = s.create("Root");
          auto& rating = s.add<Inicount>(root);
          // Hidden until offered, as on the menu.
          rating.PanelCalifi = &layout::group(s, "Inicount.PanelCalifi", &root, {}, "panel", false);
        }) {}
  // One menu start on `d`.
  void startOn(const LocalDateTime& d) {
    phone.fixedClock = d;
    launch();
  }
  bool panelShown() { return obj("Inicount.PanelCalifi").activeSelf(); }
  int counter() { return store.getInt(keys::kIniCounter); }
};

TEST(RatingPrompt, FirstCheckOnlyRecordsTheDate) {
  RatingScreen r;
  r.startOn(day(2026, 1, 1, 4));
  EXPECT_EQ(r.store.getString(keys::kOldTime), "Thursday:January:2026");
  EXPECT_EQ(r.counter(), 0);
  r.advance(10);
  EXPECT_FALSE(r.panelShown());
}

// What counts is the counter as read at the start, before that start's own date change is added.
// The five starts up to the offer read 0, 0, 1, 1 and 2, and leave 0, 1, 1, 2 and 0.
TEST(RatingPrompt, OfferedOnTheCheckAfterTwoDateChangesFiveSecondsLater) {
  RatingScreen r;
  r.startOn(day(2026, 1, 1, 4));
  r.startOn(day(2026, 1, 2, 5));
  EXPECT_EQ(r.counter(), 1);
  r.startOn(day(2026, 1, 2, 5));
  EXPECT_EQ(r.counter(), 1) << "the same date text counts once";
  r.startOn(day(2026, 1, 3, 6));
  EXPECT_EQ(r.counter(), 2);
  EXPECT_FALSE(r.panelShown());
  r.advance(10);
  EXPECT_FALSE(r.panelShown()) << "the counter read 1 at this check";

  r.startOn(day(2026, 1, 3, 6));  // the same day: the counter read 2
  EXPECT_EQ(r.counter(), 0) << "reset at once, even if the panel is never tapped";
  // The two steps bracket the 5 s wait: still hidden at 4.9 s, shown at 5.1 s.
  r.advance(4.9);
  EXPECT_FALSE(r.panelShown());
  r.advance(0.2);
  EXPECT_TRUE(r.panelShown());

  // The last start reset the counter, so this one reads 0 and offers nothing.
  r.startOn(day(2026, 1, 3, 6));
  r.advance(10);
  EXPECT_FALSE(r.panelShown()) << "the next start hides it again";
}

TEST(RatingPrompt, NextTuesdayOfTheSameMarchIsNoDateChange) {
  RatingScreen r;
  r.startOn(day(2024, 3, 5, 2));
  r.startOn(day(2024, 3, 12, 2));
  EXPECT_EQ(r.counter(), 0);
  EXPECT_EQ(r.store.getString(keys::kOldTime), "Tuesday:March:2024");
}

TEST(RatingPrompt, NotNowResetsTheCounterAndThePanelComesBackAfterTwoChanges) {
  RatingScreen r;
  r.store.setInt(keys::kIniCounter, 1);
  r.store.setString(keys::kOldTime, "Monday:January:2026");
  // The stored Monday differs from this Tuesday, so the start reads 1 and writes 2. No panel is up
  // yet, which shows that AhoraNo clears the counter without one.
  r.startOn(day(2026, 1, 6, 2));
  EXPECT_EQ(r.counter(), 2);
  r.component<Inicount>().AhoraNo();
  EXPECT_EQ(r.counter(), 0);
  r.startOn(day(2026, 1, 7, 3));
  r.startOn(day(2026, 1, 8, 4));
  EXPECT_EQ(r.counter(), 2);
  // The two new dates brought the counter from 0 to 2; this start has no date change but reads the
  // 2, so it makes the offer.
  r.startOn(day(2026, 1, 8, 4));
  r.advance(5.1);
  EXPECT_TRUE(r.panelShown());
  r.component<Inicount>().AhoraNo();
  EXPECT_FALSE(r.panelShown());
  EXPECT_EQ(r.counter(), 0);
}

TEST(RatingPrompt, NeverOfferedOnceTheShareHintWroteFive) {
  RatingScreen r;
  r.store.setInt(keys::kIniCounter, 5);
  r.store.setString(keys::kOldTime, "Monday:January:2026");
  // d % 7 runs 6, 0, 1 up to 5, so each start has a new date text and adds one: 5 + 7 = 12. The
  // checks read 5 to 11, so an offer at "2 or more" would fail here.
  for (int d = 6; d <= 12; ++d) {
    r.startOn(day(2026, 1, d, d % 7));
    r.advance(6);
    EXPECT_FALSE(r.panelShown()) << "day " << d;
  }
  EXPECT_EQ(r.counter(), 12);
}

TEST(RatingPrompt, RateOpensTheStorePageAndRemembersIt) {
  RatingScreen r;
  r.startOn(day(2026, 1, 1, 4));
  r.component<Inicount>().Calificar();
  ASSERT_EQ(r.phone.opened().size(), 1u);
  EXPECT_EQ(r.phone.opened()[0], config::kStorePage);
  EXPECT_EQ(r.store.getInt(keys::kCalifi), 1);
  EXPECT_FALSE(r.panelShown());
}

TEST(RatingPrompt, TheMenuShowsThePanelAndHidesItsRateButtonAfterARating) {
  MenuRig m;  // a fresh store: first menu start
  m.frames(1);
  // Written after the first start has run its frame, so the restart is the one that reads the 2.
  m.store.setInt(keys::kIniCounter, 2);
  m.restart();
  m.advance(5.1);
  ASSERT_TRUE(m.obj("Inicount.PanelCalifi").activeInHierarchy());
  m.press("PanelCalifi.star4");
  m.press("Inicount.Calificar");
  EXPECT_EQ(m.store.getInt(keys::kCalifi), 1);
  EXPECT_FALSE(m.obj("Inicount.PanelCalifi").activeInHierarchy());
  // The rating is in the store by now, so a newly built menu has to hide the button from what it
  // reads there.
  m.restart();
  EXPECT_FALSE(m.obj("FuncioButt.rateButton").activeInHierarchy());
}

TEST(StarPick, PickingKStarsUncoversTheFirstKAndShowsPictureK) {
  MenuRig m;
  // These two keys stand in for the earlier menu starts, so that the restart offers the panel.
  m.store.setInt(keys::kIniCounter, 2);
  m.store.setString(keys::kOldTime, "Thursday:January:2026");
  m.restart();
  m.advance(5.1);
  for (int i = 1; i <= 5; ++i)
    EXPECT_TRUE(m.obj("TouchRate.Star" + std::to_string(i)).activeSelf()) << "none picked yet";
  // The order goes down as well as up, so covers must also come back: after 3 stars only 4 and 5
  // are covered, and after 1 star 2 and 3 are covered again.
  for (int k : {3, 1, 5, 2}) {
    m.press("PanelCalifi.star" + std::to_string(k));
    for (int i = 1; i <= 5; ++i)
      EXPECT_EQ(m.obj("TouchRate.Star" + std::to_string(i)).activeSelf(), i > k)
          << k << " stars, star " << i;
    EXPECT_EQ(m.obj("DinamiRate.imagen").picture->asset, "rate-" + std::to_string(k));
  }
}

}  // namespace
}  // namespace pelunix::testing

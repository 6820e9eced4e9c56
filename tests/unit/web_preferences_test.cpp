// The browser's preference store over a flat string store (localStorage in the page).
#include "platform/web/web_preferences.h"

#include <gtest/gtest.h>

#include <map>

#include "core/slots.h"

namespace pelunix {
namespace {

// localStorage as a map, with an optional quota on the total length of keys and values.
class FakeLocalStorage : public StringStore {
 public:
  std::map<std::string, std::string> items;
  size_t quota = SIZE_MAX;

  std::vector<std::pair<std::string, std::string>> all() override {
    return {items.begin(), items.end()};
  }
  bool set(const std::string& key, const std::string& value) override {
    size_t used = 0;
    for (const auto& [k, v] : items)
      if (k != key) used += k.size() + v.size();
    if (used + key.size() + value.size() > quota) return false;
    items[key] = value;
    return true;
  }
  void remove(const std::string& key) override { items.erase(key); }
};

TEST(WebPreferences, ValuesCarryATypeTag) {
  struct Case {
    std::string text;
    std::optional<PrefValue> value;
  };
  const Case cases[] = {
      {"i:42", PrefValue{42}},
      {"i:-2147483648", PrefValue{INT32_MIN}},
      {"i:2147483647", PrefValue{INT32_MAX}},
      {"s:Ana", PrefValue{std::string("Ana")}},
      {"s:", PrefValue{std::string()}},
      {"s:i:7 <b>", PrefValue{std::string("i:7 <b>")}},
      {"i:2147483648", std::nullopt},  // out of range
      {"i:", std::nullopt},
      {"i:4x", std::nullopt},
      {"i: 4", std::nullopt},
      {"42", std::nullopt},  // untagged
      {"x:1", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decodePref(c.text), c.value) << c.text;
    if (c.value) {
      EXPECT_EQ(encodePref(*c.value), c.text);
    }
  }
}

TEST(WebPreferences, OpensWithItsOwnKeysAndSkipsDamagedOnes) {
  FakeLocalStorage ls;
  ls.items = {{"pelunix:Rondasf", "i:12"}, {"pelunix:j1", "s:Ana"},       {"pelunix:j2", "garbage"},
              {"pelunix:j3", "s:Eva\xFF"}, {"other-app:Rondasf", "i:99"}, {"Rondasf", "i:98"}};
  WebPreferenceStore store(ls, nullptr);
  EXPECT_EQ(store.getInt("Rondasf"), 12);
  EXPECT_EQ(store.getString("j1"), "Ana");
  EXPECT_FALSE(store.has("j2"));
  EXPECT_EQ(store.getString("j3"), "Eva\xEF\xBF\xBD");  // raw bytes read as U+FFFD
  EXPECT_EQ(store.all().size(), 3u);
  EXPECT_EQ(ls.items.at("pelunix:j2"), "garbage");  // left alone until the game writes j2
}

TEST(WebPreferences, CommitWritesTaggedValuesAndRemovesAndSurvivesAReopen) {
  FakeLocalStorage ls;
  {
    WebPreferenceStore store(ls, nullptr);
    store.setInt("Rondasf", 7);
    store.setString("j1", "<img src=x onerror=alert(1)>");
    store.setString("j2", "Bea");
    store.commit();
    store.remove("j2");
    store.commit();
  }
  EXPECT_EQ(ls.items,
            (std::map<std::string, std::string>{{"pelunix:Rondasf", "i:7"},
                                                {"pelunix:j1", "s:<img src=x onerror=alert(1)>"}}));
  WebPreferenceStore again(ls, nullptr);
  EXPECT_EQ(again.getInt("Rondasf"), 7);
  EXPECT_EQ(again.getString("j1"), "<img src=x onerror=alert(1)>");
}

// A frame lands whole or not at all: a roster add whose name does not fit must not leave
// the new high-water mark and count behind it (the next game would seat nameless players).
// A frame that does not fit is undone in the storage, never half kept, and waits with the
// frames after it (the store never holds a later frame without an earlier one); the player
// hears it once; once there is room the next commit stores them all, in order.
TEST(WebPreferences, AFrameThatDoesNotFitWaitsWholeAndGoesWithTheNextCommitThatFits) {
  FakeLocalStorage ls;
  WebPreferenceStore store(ls);
  int told = 0;
  store.whenNotSavedYet([&] { ++told; });
  store.setString("j1", "Ana");
  store.setInt("playerb", 1);
  store.setInt("playercount", 1);
  store.setString("old", "gone soon");
  store.commit();
  const auto before = ls.items;
  size_t used = 0;
  for (const auto& [k, v] : ls.items) used += k.size() + v.size();
  ls.quota = used + 20;
  store.setInt("playerb", 2);                    // fits
  store.remove("old");                           // frees room
  store.setInt("playercount", 2);                // fits
  store.setString("j2", std::string(100, 'x'));  // does not
  store.commit();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(ls.items, before);
  EXPECT_TRUE(store.waiting());
  EXPECT_EQ(store.getInt("playerb"), 2);  // the game plays on with what it has
  store.setInt("Rondasf", 10);            // a later frame that would fit alone waits behind it
  store.commit();
  for (int frame = 0; frame < 300; ++frame) store.commit();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(ls.items, before);

  ls.quota = SIZE_MAX;
  store.setInt("Rondasf", 11);
  store.commit();
  EXPECT_FALSE(store.waiting());
  EXPECT_EQ(ls.items.at("pelunix:Rondasf"), "i:11");
  EXPECT_EQ(ls.items.at("pelunix:playerb"), "i:2");
  EXPECT_EQ(ls.items.at("pelunix:j2"), "s:" + std::string(100, 'x'));
  EXPECT_FALSE(ls.items.count("pelunix:old"));
}

// A 200-entry import refused by a full storage, then one more truth once there is room: the
// storage ends with every entry, and marks and counts that are its filled slots.
TEST(WebPreferences, ARefusedImportIsStoredWithTheNextAddOnceThereIsRoom) {
  FakeLocalStorage ls;
  WebPreferenceStore store(ls);
  appendSlot(store, kTruthFamily, "mine 1");
  appendSlot(store, kTruthFamily, "mine 2");
  store.commit();
  ls.quota = 200;  // full
  for (int n = 1; n <= 200; ++n)
    appendSlot(store, n % 2 ? kTruthFamily : kDareFamily, "imported " + std::to_string(n));
  store.commit();
  EXPECT_TRUE(store.waiting());
  EXPECT_FALSE(ls.items.count("pelunix:V3"));
  // A retry without room between frames changes nothing.
  for (int frame = 0; frame < 130; ++frame) store.commit();
  ls.quota = SIZE_MAX;
  appendSlot(store, kTruthFamily, "later");
  store.commit();
  WebPreferenceStore reopened(ls);
  const auto truths = filledTexts(reopened, "V", reopened.getInt("countVreal"));
  ASSERT_EQ(truths.size(), 103u);
  EXPECT_EQ(truths.back(), "later");
  EXPECT_EQ(reopened.getInt("countVreal"), 103);
  EXPECT_EQ(reopened.getInt("verdacount"), 103);
  EXPECT_EQ(filledTexts(reopened, "R", reopened.getInt("countRreal")).size(), 100u);
  EXPECT_EQ(reopened.getInt("retocount"), 100);
}

// Two tabs on one storage, adding in turn: each append takes its slot from what is stored
// then, so neither writes over the other; what one removes, the other hears through the
// page's storage event, unless it has its own write of that key still to store.
TEST(WebPreferences, TwoTabsOnOneStorageKeepEachOthersEntries) {
  FakeLocalStorage ls;
  WebPreferenceStore a(ls, nullptr), b(ls, nullptr);
  for (const char* n : {"1", "2", "3"}) {
    appendSlot(a, kTruthFamily, std::string("A") + n);
    a.commit();
    appendSlot(b, kTruthFamily, std::string("B") + n);
    b.commit();
  }
  appendSlot(a, kDareFamily, "imported dare");
  a.commit();
  appendSlot(b, kDareFamily, "B dare");
  b.commit();
  WebPreferenceStore third(ls, nullptr);
  EXPECT_EQ(filledTexts(third, "V", third.getInt("countVreal")),
            (std::vector<std::string>{"A1", "B1", "A2", "B2", "A3", "B3"}));
  EXPECT_EQ(filledTexts(third, "R", third.getInt("countRreal")),
            (std::vector<std::string>{"imported dare", "B dare"}));
  EXPECT_EQ(third.getInt("verdacount"), 6);
  EXPECT_EQ(third.getInt("retocount"), 2);

  a.remove("V1");
  a.setInt("Rondasf", 20);
  a.commit();
  b.setInt("Rondasf", 30);  // b's own write, not stored yet
  b.changedInBackend("pelunix:V1", std::nullopt);
  b.changedInBackend("pelunix:Rondasf", "i:20");
  b.changedInBackend("other:x", "s:not ours");
  EXPECT_FALSE(b.has("V1"));
  EXPECT_EQ(b.getInt("Rondasf"), 30);
  b.commit();
  EXPECT_EQ(ls.items.at("pelunix:Rondasf"), "i:30");
  b.clearedInBackend();
  EXPECT_FALSE(b.has("V2"));
}

// Any length loads; a value far longer than any input allows is dropped with a log line.
TEST(WebPreferences, AValueTooLongForAnyInputIsDroppedWithALogLine) {
  FakeLocalStorage ls;
  const std::string longest(kLongestStoredText, 'a');
  ls.items = {{"pelunix:j1", "s:" + longest},
              {"pelunix:j2", "s:" + longest + "b"},
              {"pelunix:j3", "s:Eva"}};
  std::vector<std::string> logs;
  WebPreferenceStore store(ls, [&](const std::string& l) { logs.push_back(l); });
  EXPECT_EQ(store.getString("j1"), longest);
  EXPECT_FALSE(store.has("j2"));
  EXPECT_EQ(store.getString("j3"), "Eva");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("pelunix:j2"), std::string::npos);
}

}  // namespace
}  // namespace pelunix

// The bottle game kept in the store while it is under way: what a later launch takes back,
// and the damaged or stale saved games it must ignore.
#include "bottle/saved_game.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "platform/preferences.h"

namespace pelunix {
namespace {

SavedGame threePlayers() {
  SavedGame g;
  g.mode = 1;
  g.rounds = 2;
  g.limit = 5;
  g.seat = 0;
  g.lastSeat = 0;
  g.truthsInRow = 1;
  g.names = {"Ana", "Bruno", "Carla"};
  g.points = {-1, 2, 0};
  return g;
}

const char* const kGood = "P1 g 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla";

TEST(SavedGame, ComesBackAsItWasWrittenWhateverTheNamesHold) {
  EXPECT_EQ(encodeSavedGame(threePlayers()), kGood);
  EXPECT_EQ(decodeSavedGame(kGood), threePlayers());

  SavedGame g = threePlayers();
  g.toContinue = true;
  g.extended = 1;
  g.limit = 55;
  g.rounds = 50;
  g.truthsInRow = 2;
  g.seat = 2;
  g.lastSeat = 2;
  // Names as groups type them: blanks, the format's own signs, other scripts, emoji.
  g.names = {"Ana María", "3:Bea 4:", "Александра", "🙋‍♀️ Zoë"};
  g.points = {-100, 100, 0, 7};
  EXPECT_EQ(decodeSavedGame(encodeSavedGame(g)), g);

  // Dealt with fair turns: the pass under way comes back with the game.
  g.turns = {4, 1, 12};
  EXPECT_EQ(encodeSavedGame(g).substr(encodeSavedGame(g).size() - 9), " t 4 1 12");
  EXPECT_EQ(decodeSavedGame(encodeSavedGame(g)), g);
  g.turns = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 2147483647};
  EXPECT_EQ(decodeSavedGame(encodeSavedGame(g)), g);
}

TEST(SavedGame, AnyDamagedOrImpossibleTextIsNoGame) {
  const char* const cases[] = {
      "",
      "P1",
      "P2 g 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla",        // another version
      "P1 x 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla",        // neither under way nor to go on
      "P1 g 9 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla",        // no such mode
      "P1 g -1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla",       // no such mode
      "P1 g 1 0 5 0 0 0 1 3 0 0 0 3:Ana 5:Bruno 5:Carla",         // no turn played
      "P1 g 1 5 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla",        // no round left: it ended
      "P1 g 1 2 1001 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla",     // beyond any limit
      "P1 g 1 2 5 2 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla",        // a second extension
      "P1 g 1 2 5 0 3 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla",        // a seat past the table
      "P1 g 1 2 5 0 0 -1 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla",       // no such seat
      "P1 g 1 2 5 0 0 0 3 3 -1 2 0 3:Ana 5:Bruno 5:Carla",        // three truths in a row
      "P1 g 1 2 5 0 0 0 1 1 0 3:Ana",                             // one player
      "P1 g 1 2 5 0 0 0 1 16 -1 2 0 3:Ana 5:Bruno 5:Carla",       // more seats than a table
      "P1 g 1 2 5 0 0 0 1 3 -1 5 0 3:Ana 5:Bruno 5:Carla",        // 5 points in 2 turns
      "P1 g 1 2 5 0 0 0 1 3 -1 2 3:Ana 5:Bruno 5:Carla",          // a score short
      "P1 g 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno",                // a name short
      "P1 g 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla 3:Dan",  // a name too many
      "P1 g 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 9:Carla",        // cut short
      "P1 g 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 4:Carla",        // a length that lies
      "P1 g 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 0: 5:Carla",             // an empty name
      "P1 g 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla ",       // a blank after the end
      "P1 g 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carlax",       // more after the end
      "P1 g  1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla",       // two blanks
      "P1 g 1 2 5 0 0 0 1 3 -1 +2 0 3:Ana 5:Bruno 5:Carla",       // a sign where none is written
      "P1 g 1 2 5 0 0 0 1 3 -1 2a 0 3:Ana 5:Bruno 5:Carla",       // not a number
      "P1 g 1 99999999999 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla",  // past the int range
      "P1 g 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Ca\xff\xfe"
      "a",                                                         // not UTF-8
      "P1 g 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 99999999:Carla",  // a huge length
      "P1 g 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla t",       // a pass without players
      "P1 g 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla t 0",     // no such slot
      "P1 g 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla t 2 x",   // not a slot
      "P1 g 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla t 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16",
      "P1 g 1 2 5 0 0 0 1 3 -1 2 0 3:Ana 5:Bruno 5:Carla x 2",  // another field
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(decodeSavedGame(text).has_value());
  }
}

// The store's roster for three players, with names on.
void rosterOfThree(PreferenceStore& prefs) {
  prefs.setString("j1", "Ana");
  prefs.setString("j3", "Bruno");  // a hole at j2, as a removed player leaves
  prefs.setString("j4", "Carla");
  prefs.setInt(keys::kPlayerb, 4);
  prefs.setInt(keys::kPlayercount, 3);
  prefs.setInt(keys::kConName, 1);
}

TEST(SavedGame, IsTakenBackOnlyWhileItFitsTheRosterAndAGameWithNames) {
  struct Case {
    const char* why;
    void (*change)(PreferenceStore&);
    bool kept;
  };
  const Case cases[] = {
      {"the same roster", [](PreferenceStore&) {}, true},
      {"names off since", [](PreferenceStore& p) { p.setInt(keys::kConName, 0); }, false},
      {"a player renamed", [](PreferenceStore& p) { p.setString("j3", "Bea"); }, false},
      {"a player more",
       [](PreferenceStore& p) {
         p.setString("j5", "Dan");
         p.setInt(keys::kPlayerb, 5);
         p.setInt(keys::kPlayercount, 4);
       },
       false},
      {"the order changed",
       [](PreferenceStore& p) {
         p.setString("j1", "Bruno");
         p.setString("j3", "Ana");
       },
       false},
      {"the text damaged", [](PreferenceStore& p) { p.setString(keys::kPartida, "P1 g 1 2"); },
       false},
      {"an int in its place", [](PreferenceStore& p) { p.setInt(keys::kPartida, 7); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    MemoryPreferenceStore prefs;
    rosterOfThree(prefs);
    prefs.setString(keys::kPartida, kGood);
    c.change(prefs);
    const auto game = loadSavedGame(prefs);
    EXPECT_EQ(game.has_value(), c.kept);
    // What is not taken back is gone from the store, never offered again.
    EXPECT_EQ(prefs.getString(keys::kPartida).empty(), !c.kept);
  }
  MemoryPreferenceStore empty;
  EXPECT_FALSE(loadSavedGame(empty).has_value());
}

}  // namespace
}  // namespace pelunix

// Fair turns: with the setting on, a game with names draws the seat from a deck of the
// players, so that everyone has a turn before anyone has a second one; off, the draw is the
// game's plain one, number for number.
#include "bottle/fair_turns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "bottle/saved_game.h"
#include "bottle_table_rig.h"
#include "core/slots.h"

namespace pelunix {
namespace {

using testing::BottleTable;
using testing::Roster;

std::vector<std::string> names(int players) {
  std::vector<std::string> out;
  for (int i = 1; i <= players; ++i) out.push_back("P" + std::to_string(i));
  return out;
}

void press(BottleTable& t, const std::string& name) {
  ScreenObject& b = t.object(name);
  ASSERT_TRUE(b.activeInHierarchy() && b.button && b.button->interactable) << name;
  t.engine.press(b);
}

// One turn as a group plays it: spin, the wait, a dare and its verdict. Returns the seat
// drawn at the stop.
int playTurn(BottleTable& t, bool fulfilled) {
  press(t, "ObjGiro.girarButton");
  while (t.giro().Ongiro) t.frame();
  const int seat = t.giro().positionPlayer;
  // The wait after the stop draws nothing: long frames get through it sooner.
  const double until = t.engine.time() + 15.1;
  while (t.engine.time() < until) t.frame(1, 0.25);
  press(t, "Boton Reto");
  press(t, fulfilled ? "Cumplido Reto" : "No cumplido Reto");
  t.frame();
  return seat;
}

// Plays `games` whole games on the real screen, each to its end and then "play again", and
// returns the seats drawn, game by game.
std::vector<std::vector<int>> playGames(BottleTable& t, int games) {
  std::vector<std::vector<int>> out(static_cast<size_t>(games));
  for (auto& game : out) {
    for (int turn = 0; turn < 200; ++turn) {
      game.push_back(playTurn(t, turn % 3 != 1));
      if (t.shown("finRondas.panelFinrondasCon")) break;
      press(t, "Siguiente Reto");
      t.frame();
    }
    press(t, "panelFinrondasCon.again");
    t.frame(2);
  }
  return out;
}

std::string seatsText(const std::vector<std::vector<int>>& games) {
  std::string out;
  for (const auto& game : games) {
    if (!out.empty()) out += '|';
    for (int seat : game) out += "0123456789abcdef"[seat];
  }
  return out;
}

// The seats the game drew with the setting off, before fair turns existed: the same seed
// must still draw them, since the seeded generator is shared by every draw of the game.
// 2 players, seeds 1 to 40.
const char* const kPlain2[] = {
    "110011100101010|1111011110|1001111111", "1111010011|1000101011|1101110101",
    "110011101010010|0110110010|0010001001", "0111000100|0010001111|011101110011010",
    "0011011011|1101101011|0001000000",      "1101111010|0110001100|0110000111",
    "1101100100|1001100100|0000010000",      "0010001010|0100101111|0110000010",
    "1011010101|1111011000|0110100011",      "0110111011|1111010111|0010110100",
    "1111011001|1110111100|110100011110010", "0011010110|000100001001001|0100001010",
    "0110101100|1110001001|0101101111",      "1000100010|0110100010|0011000010",
    "1000110100|0001000000|0110000001",      "100110011110100|100010001111100|0001010111",
    "001011100000111|1111100011|1110010001", "001110111001011|0000001110|1000010011",
    "0101101111|0001011000|1110101101",      "110111011100000|0001100001|1001010111",
    "0111111100|0111001010|0100111010",      "111111000010010|1100110111|0110010100",
    "0000111011|1110000100|010101001000101", "111010100110100|0111001001|1000110101",
    "0110100001|0101100111|010011101111101", "0111011010|0100001010|0001111011",
    "1010001001|1110100000|1000011010",      "1111111010|1100010110|1011011010",
    "0100101111|1101101110|1000010111",      "110011100111110|0010010111|1100111110",
    "0110011010|1100100010|0110101110",      "0111101101|1111111000|0100011101",
    "000011100110101|1100001011|0011011110", "0101001000|000100001001111|0111101000",
    "000111000101010|0110000111|0001000101", "100000000111101|111010100101111|1101010111",
    "1000010111|0101111110|1010011001",      "1011001011|101000011000010|1010100011",
    "0111110100|1110100100|111110111001101", "101011110011110|101110110001000|1000010100",
};
// 3 players, seeds 1 to 40.
const char* const kPlain3[] = {
    "210120202010202|1210202010|101210120212020",
    "202120210101210|2101201201|1010212021",
    "1012102021|202102101012120|201012021201021",
    "1212021020|1010201010|212020212021021",
    "102020201201212|2120202012|2012021020",
    "1010121012|101201020120212|1201010121",
    "120202120201212|121010120121212|2020120121",
    "101012020121201|210102121201212|202102021012121",
    "210101021201021|1020212010|2121020102",
    "202102020121212|1210201201|101201212120212",
    "120202021010202|2121202120|1012020212",
    "2120101201|210121212020212|121212010102120",
    "121212010120201|1010201020|2012020101",
    "120202012120120|1010202012|201021010212121",
    "1201201212|212020102012012|2012021020",
    "1021212101|2120212021|101012021210212",
    "101201021021212|2102121212|210102121012102",
    "121202120120210|121210202021202|2012021020",
    "1012020121|120121202101212|102101012010102",
    "1020210201|201021202012120|1210101012",
    "2010102012|1210202102|1210212101",
    "121010202021020|1012020120|202020201020101",
    "1201012021|1212101021|1202021201",
    "210212020212102|2012102120|202021012012012",
    "102010101010210|212120120212012|201210120201202",
    "1010210201|201210121010121|1202102120",
    "1012012102|102021210120101|2121012121",
    "121212012101010|101010120212102|102021210202102",
    "2021201021|121212010201020|2021012121",
    "2121021010|2012021210|201202012020210",
    "120212101212101|1201020212|202020210102101",
    "1020212010|2020121202|1012020102",
    "2121212012|101021201020210|1012102120",
    "101012020210210|1010210121|120202102020201",
    "101010201021021|121021202121010|121010202012120",
    "2121021212|1010201212|2012021210",
    "201201010101210|210101021210202|120202021021210",
    "1021201201|201010120102102|1210210201",
    "101020212021201|210210210101201|2120120121",
    "1210101021|102121010201201|120202012012010",
};
// 15 players, seeds 1 to 40.
const char* const kPlain15[] = {
    "e7602c10353d60a|e16c47cdb480bca|6cac623ad79e0ec",
    "6a1d2808b15ba26|13ae7b0cbaba143|67d575bd946308e",
    "107457c29410510|b4a706b9e6b4746|7be95d0917051e3",
    "ad8484e29ca97b3|756c9ac6edec6eb|6b54c2b75bd3ce4",
    "16809570302dea7|4631c8b5b01ca86|d89c104b03c95bd",
    "35d090984392813|5e4ce0486a370b5|6075ca5a537d978",
    "4562094db203a70|124c5079e579c05|295ba90da59d9b3",
    "4070c1cd1a081ec|7e3516ca8061a94|e7093c6e63e0b54",
    "96471c81c5129d0|5ae198d8d234c98|75deba9d62e56d0",
    "5c968d083bcb374|41e2ad417bcda5d|5e89b159583d540",
    "a23bc0c7e175a91|b38eb28b27e9d6b|507808c2479e708",
    "b4e63c9c82ba953|9752b5cad3e83e9|7e5360d613914a8",
    "1b1580eb935d6d0|e191793a26c6b5c|1c98c921056979b",
    "1a91260eb2a39d2|1ced8d5b160a513|d358b104a8a3a2d",
    "726756a85a05bd0|b640297b2a9426d|20bd6592be47046",
    "acbe68769a9b816|e32064a8ab60638|1b2a651b75ec3b4",
    "96a0a873e73c140|285495a27a84bea|370b57e4d3606ac",
    "69eab19d89cacba|3b24ba5ece3e14d|369d219ed6cea36",
    "d185e9e6ae28cd4|ec282c0a0127e67|32160e42a23c493",
    "4ce53b1c5e8cde9|30e783296ad5d76|4ed3d763d7d1497",
    "e9ac40290d1b864|24b76e10bd2a5c9|9705cd8d547a75d",
    "784914ad1e63704|84cd89bc1865302|3ec583a0ec39395",
    "d8391c0835d0240|49cec58da563d56|2361e3a407436a6",
    "c1d63978c7c04ca|8d905a601a59cd8|9b5a2ed8504d736",
    "986ec6207058d36|7a408b798252e2c|c0575e64b1ad30b",
    "a3dce40291a9bd8|eca519a4eab1030|c828be692586a54",
    "10db6a5a6519b06|6bd3ca54343e140|e9a1e8950256821",
    "620cd4d5dc323ab|e898b03401acad7|87ae4e09b931cb1",
    "9768496c20a4307|a76de6397468263|5a18c1cd1025bcb",
    "e15acbe2e42ea9a|7c6b606b647d9b8|b530cbade5ab948",
    "c52c5a7db1e52c2|1890c8e02bea756|7d923ead0ae4b37",
    "a095ac526a963b3|d5e0652906c23b0|4c32db75098ab25",
    "8a8d5d4b3de9b57|c51826a15ba85a7|3642ace201052ea",
    "404314c5295b8e4|a03b046e215a5d6|896921b5c6bc3bc",
    "94e587d4349ba1d|1912705e40457d9|946515da213cd83",
    "9580cac203091ed|31e801ac76e123b|6bc648a16c8b056",
    "5ecba896b6546d2|1bc2710b6d85b65|3ce6a5791c8e74d",
    "67d0c261741bde7|b90416158d40486|c7179e28190696e",
    "d1364ec87d27e48|c76a70e1d58a679|a801a1a1aede69a",
    "6b3871e384a1601|2b43d62ca59d327|5abe4bc237507ca",
};
const std::vector<std::string> plainDraws(int players) {
  switch (players) {
    case 2:
      return {std::begin(kPlain2), std::end(kPlain2)};
    case 3:
      return {std::begin(kPlain3), std::end(kPlain3)};
    default:
      return {std::begin(kPlain15), std::end(kPlain15)};
  }
}

class FairTurnsTable : public ::testing::TestWithParam<int> {};

TEST_P(FairTurnsTable, OffTheSeedsDrawTheSeatsTheyDrewBefore) {
  const int players = GetParam();
  const auto expected = plainDraws(players);
  for (uint64_t seed = 1; seed <= expected.size(); ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    BottleTable t({.names = names(players)}, seed);
    EXPECT_EQ(seatsText(playGames(t, 3)), expected[seed - 1]);
    EXPECT_FALSE(t.store.has(keys::kTurnosDados));
  }
}

TEST_P(FairTurnsTable, OnEverySeatComesOncePerPassAndNeverTwiceInARow) {
  const int players = GetParam();
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    BottleTable t({.names = names(players)}, seed);
    t.store.setInt(keys::kTurnosJustos, 1);
    t.engine.loadScreen(2);
    t.frame(2);
    // The deck outlives a game: the passes run on from one game into the next.
    std::vector<int> turns;
    for (const auto& game : playGames(t, 3)) turns.insert(turns.end(), game.begin(), game.end());
    ASSERT_GE(turns.size(), 30u);
    for (size_t i = 1; i < turns.size(); ++i) ASSERT_NE(turns[i], turns[i - 1]) << "turn " << i;
    for (size_t pass = 0; pass < turns.size(); pass += static_cast<size_t>(players)) {
      const auto end = std::min(turns.size(), pass + static_cast<size_t>(players));
      const std::set<int> seats(turns.begin() + static_cast<long>(pass),
                                turns.begin() + static_cast<long>(end));
      ASSERT_EQ(seats.size(), end - pass) << "a seat twice in the pass from turn " << pass;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Players, FairTurnsTable, ::testing::Values(2, 3, 15));

TEST(FairTurns, TheDeckSkipsWhoHadATurnAvoidsTheLastAtANewPassAndFollowsTheRoster) {
  struct Case {
    const char* why;
    std::vector<int32_t> seatSlots, drawn;
    std::vector<int32_t> seats, pass;  // what may be drawn, and the pass it joins
  };
  const Case cases[] = {
      {"a first turn: anyone", {1, 2, 3}, {}, {0, 1, 2}, {}},
      {"who had a turn waits", {1, 2, 3, 4}, {3, 1}, {1, 3}, {3, 1}},
      {"the pass used up: all but the last", {1, 2, 3}, {2, 3, 1}, {1, 2}, {}},
      {"two players take turns", {4, 9}, {9}, {0}, {9}},
      {"two players, a new pass", {4, 9}, {9, 4}, {1}, {}},
      // Between games the roster changed: slot 3 left, slot 7 joined.
      {"a new player joins the pass", {1, 2, 7}, {1, 3}, {1, 2}, {1}},
      {"a player who left no longer counts", {1, 2, 7}, {1, 2, 3}, {2}, {1, 2}},
      // Who had the last turn left: a new pass may start with anyone.
      {"the last player left", {1, 2}, {1, 2, 5}, {0, 1}, {}},
      {"an altered record repeats slots", {1, 2, 3}, {2, 2, 1, 2}, {2}, {2, 1}},
      {"a single seat still draws", {6}, {6}, {0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const FairChoice got = fairChoice(c.seatSlots, c.drawn);
    EXPECT_EQ(got.seats, c.seats);
    EXPECT_EQ(got.pass, c.pass);
  }
}

TEST(FairTurns, APlayerAddedOrRemovedBetweenGamesChangesTheDeckAtTheNextGame) {
  // Ana, Bea, Cleo, Dani on slots 1 to 4; this pass Ana and Bea had their turns, Bea last.
  BottleTable t({.names = {"Ana", "Bea", "Cleo", "Dani"}}, 5);
  t.store.setInt(keys::kTurnosJustos, 1);
  t.store.setString(keys::kTurnosDados, "1 2");
  // Between games Cleo leaves and Eva joins, on slot 5: the seats are Ana, Bea, Dani, Eva.
  t.store.remove("j3");
  t.store.setString("j5", "Eva");
  t.store.setInt(keys::kPlayerb, 5);
  t.engine.loadScreen(2);
  t.frame(2);
  std::vector<std::string> drawn;
  for (int turn = 0; turn < 6; ++turn) {
    const int seat = playTurn(t, true);
    drawn.push_back(t.seat(seat).playerName);
    press(t, "Siguiente Reto");
    t.frame();
  }
  // Dani and Eva finish the pass; then a new one with all four, which does not start with
  // whoever came last, and Cleo never comes.
  EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.begin() + 2),
            (std::set<std::string>{"Dani", "Eva"}));
  EXPECT_NE(drawn[2], drawn[1]);
  EXPECT_EQ(std::set<std::string>(drawn.begin() + 2, drawn.end()),
            (std::set<std::string>{"Ana", "Bea", "Dani", "Eva"}));
  EXPECT_EQ(recordedSlots(t.store, keys::kTurnosDados).size(), 4u);
}

TEST(FairTurns, WithoutNamesOrWithTheSettingOffTheDeckIsLeftAlone) {
  for (const bool withNames : {false, true}) {
    SCOPED_TRACE(withNames);
    BottleTable t({.names = names(4), .withNames = withNames}, 3);
    t.store.setInt(keys::kTurnosJustos, withNames ? 0 : 1);
    t.store.setString(keys::kTurnosDados, "2");
    t.engine.loadScreen(2);
    t.frame(2);
    for (int turn = 0; turn < 4; ++turn) t.spinToStop();
    EXPECT_EQ(t.store.getString(keys::kTurnosDados), "2");
  }
}

TEST(FairTurns, AContinuedGameDealsOnFromItsLastVerdict) {
  BottleTable t({.names = names(5)}, 11);
  t.store.setInt(keys::kTurnosJustos, 1);
  t.engine.loadScreen(2);
  t.frame(2);
  std::vector<int> judged;
  for (int turn = 0; turn < 3; ++turn) {
    judged.push_back(playTurn(t, true));
    press(t, "Siguiente Reto");
    t.frame();
  }
  const std::string deckAtVerdict = t.store.getString(keys::kTurnosDados);
  const auto saved = decodeSavedGame(t.store.getString(keys::kPartida));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->turns, recordedSlots(t.store, keys::kTurnosDados));
  // One more spin, and the tab is lost before its verdict: that turn never happened.
  t.spinToStop();
  EXPECT_NE(t.store.getString(keys::kTurnosDados), deckAtVerdict);
  auto toContinue = *saved;
  toContinue.toContinue = true;
  t.store.setString(keys::kPartida, encodeSavedGame(toContinue));
  t.engine.loadScreen(2);
  t.frame(2);
  EXPECT_EQ(t.store.getString(keys::kTurnosDados), deckAtVerdict);
  // The two players left in the pass come next, and none of the three judged.
  std::set<int> next;
  for (int turn = 0; turn < 2; ++turn) {
    next.insert(playTurn(t, true));
    press(t, "Siguiente Reto");
    t.frame();
  }
  for (int seat : judged) EXPECT_FALSE(next.count(seat)) << seat;
  EXPECT_EQ(next.size(), 2u);
}

}  // namespace
}  // namespace pelunix

// The final standings: the sorted points mapped back to the seats, one row per player, every
// player level at the top a winner.
#include <gtest/gtest.h>

#include "bottle_end_rig.h"
#include "config/links.h"

namespace pelunix {
namespace {

using testing::EndOfGameRig;
using testing::TableSetup;

// Ends a game on these points; the extension is spent, so level players are ranked too.
EndOfGameRig& endOn(EndOfGameRig& r) {
  r.rounds->replay = 1;
  r.verdictOfTurn(10);
  return r;
}

struct Placed {
  std::string name;
  int32_t points;
  bool winner;
};

std::vector<Placed> standingsOf(const EndOfGameRig& r) {
  std::vector<Placed> out;
  for (int i = 0; i < r.players; ++i) {
    const winerdata& row = r.row(i);
    EXPECT_EQ(row.uitext->text, row.playerName);
    EXPECT_EQ(row.uiPuntos->text, std::to_string(row.puntos));
    // Exactly one of the two marks on every written row.
    EXPECT_NE(row.emojiWin->activeSelf(), row.emojiLose->activeSelf()) << "row " << i;
    out.push_back({row.playerName, row.puntos, row.emojiWin->activeSelf()});
  }
  return out;
}

bool operator==(const Placed& a, const Placed& b) {
  return a.name == b.name && a.points == b.points && a.winner == b.winner;
}
void PrintTo(const Placed& p, std::ostream* os) {
  *os << p.name << " " << p.points << (p.winner ? " (winner)" : "");
}

TEST(Standings, RowsRunFromTheHighestPointsDownLevelPlayersInSeatOrderTheTopWinsTogether) {
  struct Case {
    const char* what;
    std::vector<int32_t> points;
    std::vector<Placed> rows;
    const char* title;  // the winners, as the title, the shared text and picture name them
  };
  const Case cases[] = {
      {"3 5 3", {3, 5, 3}, {{"P1", 5, true}, {"P0", 3, false}, {"P2", 3, false}}, "P1"},
      {"all level",
       {2, 2, 2, 2},
       {{"P0", 2, true}, {"P1", 2, true}, {"P2", 2, true}, {"P3", 2, true}},
       "P0, P1, P2, P3"},
      {"two level at the top",
       {1, 4, 0, 4},
       {{"P1", 4, true}, {"P3", 4, true}, {"P0", 1, false}, {"P2", 0, false}},
       "P1, P3"},
      {"level below the top",
       {-2, 7, -2},
       {{"P1", 7, true}, {"P0", -2, false}, {"P2", -2, false}},
       "P1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EndOfGameRig r({.points = c.points});
    endOn(r);
    EXPECT_EQ(standingsOf(r), c.rows);
    EXPECT_EQ(r.object("finRinstante.winerTitulo").label->text, c.title);
    // The heading says when the win is shared.
    const bool joint = c.rows[1].winner;
    EXPECT_EQ(r.shown("panelFinrondasCon.titleJoint"), joint);
    EXPECT_EQ(r.shown("panelFinrondasCon.title"), !joint);
    EXPECT_EQ(r.rounds->creador->incre, static_cast<int32_t>(c.points.size()));
    // Only the layout of this player count is shown.
    for (int n = kMinSeats; n <= kMaxSeats; ++n)
      EXPECT_EQ(r.shown("finRinstante.objP" + std::to_string(n)), n == r.players) << n;
  }
}

// "Share winner" shares the standings as text: the heading with the winners, then every player
// with the points in place order (level players share a place), then the game's link.
TEST(Standings, TheSharedTextHoldsTheWholeStandings) {
  const struct {
    std::vector<int32_t> points;
    const char* language;
    const char* text;
  } cases[] = {
      {{3, 5, 3}, "en", "Winner: P1\n1. P1 — 5\n2. P0 — 3\n2. P2 — 3"},
      {{1, 4, 0, 4}, "en", "Joint winners: P1, P3\n1. P1 — 4\n1. P3 — 4\n3. P0 — 1\n4. P2 — 0"},
      {{-2, 7, -2}, "es", "Primer puesto: P1\n1. P1 — 7\n2. P0 — -2\n2. P2 — -2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EndOfGameRig r({.points = c.points, .language = c.language});
    endOn(r);
    r.engine.press(r.object("panelFinrondasCon.shareText"));
    const auto shared = r.phone.all<sim::record::ShareText>();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].headline, "Pelunix");
    EXPECT_EQ(shared[0].subject, "");
    EXPECT_EQ(shared[0].text, std::string(c.text) + "\n" + std::string(config::kStorePage));
  }
}

TEST(Standings, FifteenPlayersFillAllFifteenRows) {
  std::vector<int32_t> points;
  for (int i = 0; i < 15; ++i) points.push_back((i * 7) % 5 - 2);  // -2 .. 2, each three times
  EndOfGameRig r({.points = points});
  endOn(r);
  const auto rows = standingsOf(r);
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_TRUE(rows[0].winner);
  for (size_t i = 1; i < rows.size(); ++i) {
    // The three on 2 points share the win.
    EXPECT_EQ(rows[i].winner, i < 3) << i;
    EXPECT_GE(rows[i - 1].points, rows[i].points);
    // Level players keep seat order: P<seat> names sort by seat number.
    if (rows[i - 1].points == rows[i].points) {
      EXPECT_LT(std::stoi(rows[i - 1].name.substr(1)), std::stoi(rows[i].name.substr(1)));
    }
  }
  EXPECT_EQ(rows[0].points, 2);
  EXPECT_EQ(rows[14].points, -2);
}

TEST(Standings, ALaterEndCheckRewritesNoRow) {
  EndOfGameRig r({.points = {4, 1}});
  endOn(r);
  r.seats[1]->puntos = 9;
  r.verdictOfTurn(11);
  EXPECT_EQ(standingsOf(r), (std::vector<Placed>{{"P0", 4, true}, {"P1", 1, false}}));
}

TEST(Standings, ThePlacingEndsWhenTheSeatsNoLongerMatchTheSortedPoints) {
  EndOfGameRig r({.points = {3, 5, 3}});
  finRinstante& builder = *r.rounds->creador;
  // Values no seat holds, and more copies of a value than seats hold it.
  builder.puntosOrd = {9, 5, 5, 3, 1};
  builder.EncontrarParecido();
  EXPECT_EQ(builder.incre, 5);
  const auto rows = standingsOf(r);
  EXPECT_EQ(rows[0], (Placed{"P1", 5, true}));
  EXPECT_EQ(r.object("finRinstante.winerTitulo").label->text, "P1");
}

TEST(Standings, RowsShowTheirPointsWhenFirstShown) {
  EndOfGameRig r({.points = {0, 0}});
  ScreenObject& row = r.object("finRinstante.players2[0]");
  row.get<winerdata>()->puntos = 6;
  r.object("finRondas.panelFinrondasCon").setActive(true);
  r.object("finRinstante.objP2").setActive(true);
  EXPECT_EQ(row.get<winerdata>()->uiPuntos->text, "6");
}

}  // namespace
}  // namespace pelunix

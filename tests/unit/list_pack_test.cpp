// The list pack of a shared link: what goes in comes out, in every script the game speaks;
// every way a link can go wrong is told apart and carries nothing into the lists; the part of
// a list that fits in a link.
#include "lists/list_pack.h"

#include <gtest/gtest.h>

#include "platform/random.h"
#include "platform/utf8.h"

namespace pelunix::lists {
namespace {

// Pieces of text in the scripts of the eight languages, with emoji (a flag, a skin tone, a
// family joined by ZWJ) and what a browser must never read as markup.
const std::vector<std::string> kPieces = {"¿Verdad o reto?",
                                          "¡Baila ñandú!",
                                          "coração ação",
                                          "ça, où, naïve, œuvre",
                                          "perché è così",
                                          "Größe, Straße",
                                          "Apa kabar, teman?",
                                          "Съешь же ещё этих",
                                          "ЁЖИК ёжик",
                                          "🇪🇸",
                                          "👍🏽",
                                          "👨‍👩‍👧‍👦",
                                          "😀🎉🔥",
                                          "<b>x</b>",
                                          "\"quotes\" & 'más'",
                                          " ",
                                          "a",
                                          "\\n\\t",
                                          "ß",
                                          "é"};

std::string randomEntry(Random& rng) {
  std::string e;
  // The upper bound of range is exclusive, as its use as an index into kPieces shows, so this
  // joins 1 to 11 pieces.
  const int pieces = rng.range(1, 12);
  for (int i = 0; i < pieces; ++i) {
    const std::string& p = kPieces[static_cast<size_t>(rng.range(0, int(kPieces.size())))];
    // The count is taken on the joined text before the piece is added, so an entry can reach
    // kPackMostCharacters but not pass it; one character more would make the whole pack decode as
    // TooLong.
    if (characterCount(e + p) > kPackMostCharacters) break;
    e += p;
  }
  // An empty entry would be refused by decodePack as Empty, so the helper falls back to one
  // letter.
  return e.empty() ? "x" : e;
}

TEST(ListPack, RandomListsInEveryScriptComeBackAsTheyWent) {
  // Each seed drives its own generator, so a failing list can be rebuilt from the seed in the
  // trace.
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    Random rng(seed);
    SharedList list;
    // Seeds divisible by 7, 42 of the 300, build a full pack; the others hold 1 to 59 entries.
    const int total = seed % 7 == 0 ? int(kPackMostEntries) : rng.range(1, 60);
    // The + 1 lets the split reach total, so a list of truths alone can come up as well as one of
    // dares alone.
    const int truths = rng.range(0, total + 1);
    for (int i = 0; i < total; ++i)
      (i < truths ? list.truths : list.dares).push_back(randomEntry(rng));
    const std::string fragment = encodePack(list);
    // The alphabet has no '=', so a fragment with padding would fail here too.
    EXPECT_EQ(fragment.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    // encodePack returns the bare code and the caller puts kPackFragment in front; decodePack
    // takes both forms, as the tests below pass the code without it.
    const PackResult back = decodePack(std::string(kPackFragment) + fragment);
    ASSERT_EQ(back.error, PackError::None);
    EXPECT_EQ(back.list, list);
  }
}

TEST(ListPack, EntriesAtTheLimitsGoThrough) {
  std::string longest;
  for (size_t i = 0; i < kPackMostCharacters; ++i) longest += "👍";  // 140 characters, 560 bytes
  // 140 characters as the player sees them: Arabic letters with their harakat, family emoji.
  std::string vocalised, families;
  // Both appends belong to the loop through the comma. A round adds one letter with two marks (6
  // bytes) and one family of three joined by ZWJ (18 bytes), each a single character, so the
  // families entry alone is 140 * 18 = 2520 bytes and the byte limit has to leave room for it.
  for (size_t i = 0; i < kPackMostCharacters; ++i)
    vocalised += "بَّ", families += "👨‍👩‍👧";
  // Three long truths and kPackMostEntries - 3 dares fill the pack to exactly its entry limit.
  SharedList list{{longest, vocalised, families},
                  std::vector<std::string>(kPackMostEntries - 3, "d")};
  const PackResult back = decodePack(encodePack(list));
  ASSERT_EQ(back.error, PackError::None);
  EXPECT_EQ(back.list, list);
  // One character more is too long, and so is one letter under more marks than a link holds.
  std::string marked = "a";
  while (marked.size() <= kPackMostEntryBytes) marked += "\u0301";
  // The first truth has 141 characters and the second is a single letter with too many bytes, so
  // only longest is kept and two are counted as left out.
  const FittedList fitted = fitForSharing({vocalised + "ب", marked, longest}, {});
  EXPECT_EQ(fitted.list.truths.size(), 1u);
  EXPECT_EQ(fitted.leftOut, 2u);
  // encodePack does not enforce the limits; the refusal comes from decodePack, which is what lets
  // the tests build over-long links with the real encoder.
  EXPECT_EQ(decodePack(encodePack({{marked}, {}})).error, PackError::TooLong);
}

// A frame as bytes, for links no game would make.
std::string frame(std::initializer_list<int> bytes, std::string tail = "") {
  // The bytes are a version, the number of truths, the number of dares, then a length before each
  // text. So {1, 1, 0, 9} with "abc" promises nine bytes and delivers three.
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return base64urlEncode(out + tail);
}

TEST(ListPack, EveryBadLinkSaysWhatIsWrongAndCarriesNothing) {
  const std::string good = encodePack({{"una verdad", "otra"}, {"un reto"}});
  std::string tooLong;
  // The <= makes one character more than the limit.
  for (size_t i = 0; i <= kPackMostCharacters; ++i) tooLong += "ж";
  struct Case {
    const char* what;
    std::string fragment;
    PackError error;
  };
  // A first byte of 2, 15, 0x81 or 0x82 is told as another version, while 0, 16 and 0xc7 are
  // damage. Likewise a code cut to 4n + 1 characters is Truncated, but one stray character after a
  // complete list is Damaged.
  const Case cases[] = {
      {"not base64url", "pack=<b>hola</b>", PackError::Damaged},
      {"a stray character", good.substr(0, 6) + "." + good.substr(7), PackError::Damaged},
      {"an impossible length", good + "A", PackError::Damaged},
      {"bytes after the list", frame({1, 1, 0, 1}, "ab"), PackError::Damaged},
      {"an entry that is not UTF-8", frame({1, 1, 0, 2}, "\xC3\x28"), PackError::Damaged},
      {"a count that never ends", frame({1, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f}),
       PackError::Damaged},
      {"nothing at all", "pack=", PackError::Truncated},
      {"cut in the counts", frame({1, 2}), PackError::Truncated},
      {"cut in an entry", good.substr(0, good.size() - 4), PackError::Truncated},
      {"cut anywhere", good.substr(0, good.size() - 1), PackError::Truncated},
      {"cut inside a character", good.substr(0, (good.size() - 1) / 4 * 4 + 1),
       PackError::Truncated},
      {"an entry longer than what is left", frame({1, 1, 0, 9}, "abc"), PackError::Truncated},
      {"201 entries",
       encodePack({std::vector<std::string>(150, "t"), std::vector<std::string>(51, "d")}),
       PackError::TooMany},
      {"a huge count", frame({1, 0xff, 0xff, 0x7f, 0}), PackError::TooMany},
      {"141 characters", encodePack({{"ok", tooLong}, {}}), PackError::TooLong},
      {"version 2", frame({2, 1, 0, 1}, "a"), PackError::Version},
      {"version 2 deflated", frame({0x82, 1, 0, 1}, "a"), PackError::Version},
      {"version 15", frame({15, 1, 0, 1}, "a"), PackError::Version},
      {"a first byte of 0", frame({0, 1, 0, 1}, "a"), PackError::Damaged},
      {"a first byte of 16", frame({16, 1, 0, 1}, "a"), PackError::Damaged},
      {"a first byte of 0xc7", frame({0xc7, 0x13, 0x55}), PackError::Damaged},
      {"still deflated", frame({0x81, 1, 0, 1}, "a"), PackError::Version},
      {"no entries", frame({1, 0, 0}), PackError::Empty},
      {"an empty entry", frame({1, 2, 0, 1}, std::string("a") + '\0'), PackError::Empty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PackResult r = decodePack(c.fragment);
    EXPECT_EQ(r.error, c.error);
    // Entries read before the error must not come back, or a caller could add half of a bad link.
    EXPECT_TRUE(r.list.truths.empty() && r.list.dares.empty());
    EXPECT_FALSE(packErrorKey(r.error).empty());
  }
}

TEST(ListPack, Base64urlFollowsTheStandardWithoutPadding) {
  // One, two and three bytes give two, three and four characters. The bytes fb ff split into the
  // values 62, 63 and 60, which are '-', '_' and '8', so both characters special to this alphabet
  // are covered.
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},           {"f", "Zg"},         {"fo", "Zm8"},           {"foo", "Zm9v"},
      {"foob", "Zm9vYg"}, {"\xfb\xff", "-_8"}, {"\xff\xfe\xfd", "__79"}};
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(base64urlEncode(bytes), text);
    EXPECT_EQ(base64urlDecode(text), bytes);
  }
  EXPECT_EQ(base64urlDecode("Zm8="), "fo");  // padding added by a chat app is fine
  EXPECT_EQ(base64urlDecode("Zm9v!"), std::nullopt);
  EXPECT_EQ(base64urlDecode("Zm+v"), std::nullopt);  // the other alphabet is not a link's
}

TEST(ListPack, ALinkTakesWhatFitsAndCountsWhatItLeavesOut) {
  const std::string over(kPackMostCharacters + 1, 'x');
  struct Case {
    size_t truths, dares, longOnes;
    size_t keptTruths, keptDares, leftOut;
  };
  // With room for 200, each side is sure of 100 and may use what the other leaves: 150 and 150
  // keep 100 each, 30 and 250 keep 30 + 170, 250 and 10 keep 190 + 10.
  const Case cases[] = {
      {12, 8, 0, 12, 8, 0},      {150, 150, 0, 100, 100, 100}, {30, 250, 0, 30, 170, 80},
      {250, 10, 0, 190, 10, 60}, {3, 3, 2, 3, 3, 2},           {0, 0, 4, 0, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.truths << " truths, " << c.dares << " dares");
    std::vector<std::string> t, d;
    for (size_t i = 0; i < c.truths; ++i) t.push_back("t" + std::to_string(i));
    for (size_t i = 0; i < c.dares; ++i) d.push_back("d" + std::to_string(i));
    // Long entries go alternately to the front of the truths and of the dares, so keeping one
    // would push t0 from the first place.
    for (size_t i = 0; i < c.longOnes; ++i) (i % 2 ? d : t).insert((i % 2 ? d : t).begin(), over);
    const FittedList f = fitForSharing(t, d);
    EXPECT_EQ(f.list.truths.size(), c.keptTruths);
    EXPECT_EQ(f.list.dares.size(), c.keptDares);
    EXPECT_EQ(f.leftOut, c.leftOut);
    // The case made only of long entries keeps nothing, and front() on an empty vector is
    // undefined.
    if (!f.list.truths.empty()) {
      EXPECT_EQ(f.list.truths.front(), "t0");  // in list order
      EXPECT_EQ(decodePack(encodePack(f.list)).error, PackError::None);
    }
  }
}

}  // namespace
}  // namespace pelunix::lists

#pragma once
// A list of truths and dares packed into a link's fragment ("#pack=…"), so that a group can
// pass its own list to another phone with nothing but the link or its QR code.
//
// The fragment value is base64url (no padding) of one frame: a version byte, then the body.
// Version 1's body is a varint count of truths, a varint count of dares, then every entry as
// a varint byte length and its UTF-8 text, truths first. The version byte's top bit marks a
// body that the page has deflated (deflate-raw) to shorten the link; the page inflates it
// again before the game reads the frame, so the game itself only ever reads plain bodies.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelunix {

inline constexpr uint8_t kPackVersion = 1;
inline constexpr uint8_t kPackDeflated = 0x80;
// The first byte of a link that a later game may make: a version up to this one (with or
// without kPackDeflated) asks for an update; any other byte is damage.
inline constexpr uint8_t kPackLatestReadable = 15;
inline constexpr size_t kPackMostEntries = 200;     // truths and dares together
inline constexpr size_t kPackMostCharacters = 140;  // in one entry, as the player sees them
inline constexpr std::string_view kPackFragment = "pack=";
// An entry's bytes at most: a character as the player sees it may be a letter with its marks
// or an emoji sequence, up to eight code points of four bytes each here; past that the
// entry counts as too long, so that a link's size stays bounded.
inline constexpr size_t kPackMostEntryBytes = kPackMostCharacters * 8 * 4;
// The largest plain body a frame this game reads can hold: each entry at its longest behind
// its two-byte varint length, the two counts and room to spare. The page inflates a deflated
// link's body no further than this.
inline constexpr size_t kPackMostBodyBytes = kPackMostEntries * (kPackMostEntryBytes + 2) + 16;
static_assert(kPackMostEntryBytes < 1 << 14, "an entry's length fits a two-byte varint");

struct SharedList {
  std::vector<std::string> truths;
  std::vector<std::string> dares;
  bool operator==(const SharedList&) const = default;
};

enum class PackError {
  None,
  Damaged,    // not base64url, a bad length, text that is not UTF-8, bytes after the list
  Truncated,  // the list stops before its counts say it ends
  TooMany,    // more than kPackMostEntries
  TooLong,    // an entry over kPackMostCharacters (or kPackMostEntryBytes)
  Version,    // a version this game does not read, or a body still deflated
  Empty,      // no entry at all, or an empty one
};

struct PackResult {
  PackError error = PackError::None;
  SharedList list;
};

// The part of the list that a link carries: entries of at most kPackMostCharacters, and at
// most kPackMostEntries of them, shared fairly between truths and dares, each in list order.
struct FittedList {
  SharedList list;
  size_t leftOut = 0;  // entries too long or past the limit
};
FittedList fitForSharing(const std::vector<std::string>& truths,
                         const std::vector<std::string>& dares);

// The fragment value for a list that fits (see fitForSharing).
std::string encodePack(const SharedList& list);
// Reads a fragment value ("pack=" in front is allowed) and checks every limit.
PackResult decodePack(std::string_view fragment);

std::string base64urlEncode(std::string_view bytes);
std::optional<std::string> base64urlDecode(std::string_view text);

// The interface text that tells the player what is wrong with a pack.
std::string_view packErrorKey(PackError e);

}  // namespace pelunix

#include "lists/list_pack.h"

#include <algorithm>

#include "platform/utf8.h"

namespace pelunix {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

void putVarint(std::string& out, uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<char>((v & 0x7f) | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<char>(v));
}

// A reader over the frame that tells a list cut short from one that is malformed.
struct Reader {
  std::string_view bytes;
  size_t at = 0;
  PackError error = PackError::None;

  std::optional<uint64_t> varint() {
    uint64_t v = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      if (at >= bytes.size()) {
        error = PackError::Truncated;
        return std::nullopt;
      }
      const auto b = static_cast<uint8_t>(bytes[at++]);
      v |= static_cast<uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
    error = PackError::Damaged;  // longer than any count or length of a list
    return std::nullopt;
  }
};

bool entryFits(const std::string& e) {
  return !e.empty() && isValidUtf8(e) && e.size() <= kPackMostEntryBytes &&
         visibleCharacterCount(e) <= kPackMostCharacters;
}

}  // namespace

FittedList fitForSharing(const std::vector<std::string>& truths,
                         const std::vector<std::string>& dares) {
  FittedList out;
  std::vector<std::string> t, d;
  for (const auto& e : truths) (entryFits(e) ? t : out.list.truths).push_back(e);
  for (const auto& e : dares) (entryFits(e) ? d : out.list.dares).push_back(e);
  out.leftOut = out.list.truths.size() + out.list.dares.size();
  // Past the limit each kind keeps at least half of it, and takes what the other leaves.
  const size_t half = kPackMostEntries / 2;
  const size_t keepT =
      std::min(t.size(), std::max(half, kPackMostEntries - std::min(d.size(), kPackMostEntries)));
  const size_t keepD = std::min(d.size(), kPackMostEntries - keepT);
  out.leftOut += (t.size() - keepT) + (d.size() - keepD);
  t.resize(keepT);
  d.resize(keepD);
  out.list.truths = std::move(t);
  out.list.dares = std::move(d);
  return out;
}

std::string encodePack(const SharedList& list) {
  std::string frame(1, static_cast<char>(kPackVersion));
  putVarint(frame, list.truths.size());
  putVarint(frame, list.dares.size());
  for (const auto* kind : {&list.truths, &list.dares}) {
    for (const auto& e : *kind) {
      putVarint(frame, e.size());
      frame += e;
    }
  }
  return base64urlEncode(frame);
}

PackResult decodePack(std::string_view fragment) {
  if (fragment.starts_with(kPackFragment)) fragment.remove_prefix(kPackFragment.size());
  // A length no base64url text has: cut inside a character, or one too many. Without its
  // last character the frame then either stops short (cut) or is whole (damaged).
  const bool oddLength = fragment.size() % 4 == 1;
  if (oddLength) fragment.remove_suffix(1);
  const auto frame = base64urlDecode(fragment);
  if (!frame) return {PackError::Damaged, {}};
  if (oddLength) {
    PackResult r = decodePack(fragment);
    return {r.error == PackError::None ? PackError::Damaged : r.error, {}};
  }
  if (frame->empty()) return {PackError::Truncated, {}};
  if (const auto first = static_cast<uint8_t>((*frame)[0]); first != kPackVersion) {
    // A later game numbers its formats on from this one, a few at most: any other first byte
    // (0, or far past ours) is a damaged link, not a newer one.
    const int version = first & ~kPackDeflated;
    const bool later = version > kPackVersion && version <= kPackLatestReadable;
    const bool stillDeflated = version == kPackVersion;
    return {later || stillDeflated ? PackError::Version : PackError::Damaged, {}};
  }

  Reader r{*frame, 1};
  const auto truths = r.varint();
  const auto dares = truths ? r.varint() : std::nullopt;
  if (!dares) return {r.error, {}};
  if (*truths + *dares > kPackMostEntries) return {PackError::TooMany, {}};
  if (*truths + *dares == 0) return {PackError::Empty, {}};

  PackResult out;
  PackError entryError = PackError::None;  // reported once the whole frame has been read
  for (uint64_t i = 0; i < *truths + *dares; ++i) {
    const auto length = r.varint();
    if (!length) return {r.error, {}};
    if (*length > frame->size() - r.at) return {PackError::Truncated, {}};
    std::string e = frame->substr(r.at, *length);
    r.at += *length;
    // Text that is not UTF-8 says the link was damaged, whatever else is wrong.
    if (!isValidUtf8(e)) {
      entryError = PackError::Damaged;
    } else if (entryError == PackError::None && e.empty()) {
      entryError = PackError::Empty;
    } else if (entryError == PackError::None &&
               (e.size() > kPackMostEntryBytes || visibleCharacterCount(e) > kPackMostCharacters)) {
      entryError = PackError::TooLong;
    }
    (i < *truths ? out.list.truths : out.list.dares).push_back(std::move(e));
  }
  if (r.at != frame->size()) return {PackError::Damaged, {}};
  if (entryError != PackError::None) return {entryError, {}};
  return out;
}

std::string base64urlEncode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() * 4 + 2) / 3);
  uint32_t acc = 0;
  int bits = 0;
  for (char c : bytes) {
    acc = (acc << 8) | static_cast<uint8_t>(c);
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out.push_back(kAlphabet[(acc >> bits) & 0x3f]);
    }
  }
  if (bits > 0) out.push_back(kAlphabet[(acc << (6 - bits)) & 0x3f]);
  return out;
}

std::optional<std::string> base64urlDecode(std::string_view text) {
  // Padding is not part of the link, but a copy through a chat app may add it.
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  if (text.size() % 4 == 1) return std::nullopt;
  std::string out;
  out.reserve(text.size() * 3 / 4);
  uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    const size_t v = kAlphabet.find(c);
    if (v == std::string_view::npos) return std::nullopt;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 0xff));
    }
  }
  // The bits left over only pad the last character: a link cut short keeps whatever they
  // were, and the list's own counts then tell that it was cut.
  return out;
}

std::string_view packErrorKey(PackError e) {
  switch (e) {
    case PackError::None:
      return "";
    case PackError::Damaged:
      return "import.damaged";
    case PackError::Truncated:
      return "import.truncated";
    case PackError::TooMany:
      return "import.tooMany";
    case PackError::TooLong:
      return "import.tooLong";
    case PackError::Version:
      return "import.version";
    case PackError::Empty:
      return "import.empty";
  }
  return "import.damaged";
}

}  // namespace pelunix

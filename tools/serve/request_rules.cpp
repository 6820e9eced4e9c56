/*
 * Reads the parts of a request that need care: the path, the Range header and Accept-Encoding.
 * Ranges pass through three steps that share one form, a pair of first and last byte in which -1
 * marks an end left out. parseRanges checks the syntax, keepSaneRanges empties a list that is too
 * long or overlaps, and resolveRange fits one pair to the file's size.
 */
#include "request_rules.h"

#include <algorithm>
#include <charconv>

#include "hex_digit.h"

namespace pelunix::serve {

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A whole number of digits only, or -1 for none; nullopt when it is not one.
std::optional<long long> number(std::string_view s) {
  // -1 cannot be mistaken for a parsed number, because negative ones are refused below. So are
  // trailing characters ("10x") and numbers too large for long long.
  if (s.empty()) return -1;
  long long v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < 0) return std::nullopt;
  return v;
}
}  // namespace

std::optional<std::string> decodedPath(std::string_view target) {
  // The query is cut off before decoding, so an escaped "%3F" stays in the path as a question
  // mark.
  target = target.substr(0, target.find('?'));
  if (target.empty() || target.front() != '/') return std::nullopt;
  std::string out;
  out.reserve(target.size());
  for (std::size_t i = 0; i < target.size(); ++i) {
    if (target[i] != '%') {
      out += target[i];
      continue;
    }
    if (i + 2 >= target.size() || hexValue(target[i + 1]) < 0 || hexValue(target[i + 2]) < 0)
      return std::nullopt;
    // Decoded once only: "%2541" gives "%41". Escaped slashes, dots and control bytes come out as
    // themselves, so checks on the path belong after this step.
    out += static_cast<char>(hexValue(target[i + 1]) * 16 + hexValue(target[i + 2]));
    i += 2;
  }
  return out;
}

bool hasControlCharacter(std::string_view path) {
  return std::any_of(path.begin(), path.end(), [](char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as below 0x20.
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7f;
  });
}

std::optional<Ranges> parseRanges(std::string_view header) {
  header = trimmed(header);
  if (header.substr(0, 6) != "bytes=") return std::nullopt;
  header.remove_prefix(6);
  // "bytes=0-99,500-,-20" gives (0, 99), (500, -1) and (-1, 20). One malformed part, even an empty
  // one after a final comma, refuses the whole header.
  Ranges out;
  for (;;) {
    const std::size_t comma = std::min(header.find(','), header.size());
    const std::string_view part = trimmed(header.substr(0, comma));
    const std::size_t dash = part.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto first = number(part.substr(0, dash));
    const auto last = number(part.substr(dash + 1));
    if (!first || !last || (*first < 0 && *last < 0)) return std::nullopt;
    if (*first >= 0 && *last >= 0 && *last < *first) return std::nullopt;
    out.emplace_back(*first, *last);
    // A header of thousands of parts is not worth reading further: it gets the whole file.
    if (out.size() > kMaxRanges) return out;
    if (comma == header.size()) return out;
    header.remove_prefix(comma + 1);
  }
}

void keepSaneRanges(Ranges& ranges) {
  // A single range cannot overlap another, so it may keep an open end or be a suffix.
  if (ranges.size() <= 1) return;
  if (ranges.size() > kMaxRanges) {
    ranges.clear();
    return;
  }
  // Several parts must each name both ends ("10-20"): an open end ("500-") or a suffix
  // ("-500") could reach any other part once the file's size is known.
  Ranges sorted = ranges;
  for (const auto& [first, last] : sorted) {
    // An open end has `last` -1, so the second test catches it too.
    if (first < 0 || last < first) {
      ranges.clear();
      return;
    }
  }
  // Sorting makes comparing neighbours enough: 0-9 with 10-20 stays, 0-9 with 5-20 clears the
  // list. Only the copy is sorted, so the caller keeps the order asked for.
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    if (sorted[i].first <= sorted[i - 1].second) {
      ranges.clear();
      return;
    }
  }
}

std::optional<std::pair<long long, long long>> resolveRange(std::pair<long long, long long> part,
                                                            long long size) {
  auto [first, last] = part;
  if (first < 0) {  // the last `last` bytes
    if (last == 0 || size == 0) return std::nullopt;
    // Of 1000 bytes, "-500" gives 500 to 999, and "-5000" is cut to 0 to 999.
    first = std::max(0LL, size - last);
    last = size - 1;
  } else {
    // A start past the end has nothing to send, which covers every start in an empty file; an end
    // past it is merely shortened.
    if (first >= size) return std::nullopt;
    if (last < 0 || last >= size) last = size - 1;
  }
  return std::make_pair(first, last);
}

}  // namespace pelunix::serve

namespace pelunix::serve {

// `coding` must be lower case, as only the header's names are lowered.
bool acceptsEncoding(std::string_view header, std::string_view coding) {
  bool star = false;
  for (;;) {
    const std::size_t comma = std::min(header.find(','), header.size());
    std::string_view item = header.substr(0, comma);
    // Without a ";" this is the item's size, and the parameters below start there and are empty;
    // one further, substr would throw.
    const std::size_t semi = std::min(item.find(';'), item.size());
    std::string name(trimmed(item.substr(0, semi)));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "q=0" (or 0.0, 0.000) refuses the coding.
    std::string_view params = trimmed(item.substr(semi == item.size() ? semi : semi + 1));
    bool refused = false;
    if (params.substr(0, 2) == "q=" || params.substr(0, 2) == "Q=") {
      const std::string_view q = trimmed(params.substr(2));
      refused = !q.empty() && q.find_first_not_of("0.") == std::string_view::npos;
    }
    // An entry that names the coding decides at once, while "*" waits for the end of the header:
    // "*, gzip;q=0" refuses gzip but accepts br.
    if (name == coding) return !refused;
    if (name == "*") star = !refused;
    if (comma == header.size()) return star;
    header.remove_prefix(comma + 1);
  }
}

}  // namespace pelunix::serve

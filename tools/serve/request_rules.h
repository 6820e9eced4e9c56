#pragma once
// What the server refuses or simplifies in a request before it looks for a file.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelunix::serve {

// The path of a request target ("/js/app.js?v=2" gives "/js/app.js"), %XX decoded; none when
// the target is not a path from the root, or a "%" is not followed by two hex digits.
std::optional<std::string> decodedPath(std::string_view target);

// A byte below 0x20 or DEL in the decoded path: no file of the game is named so, and a NUL
// would cut the name where the system opens the file while the type still came from the
// part after it.
bool hasControlCharacter(std::string_view path);

// The parts of a Range header ("bytes=0-9,20-"), each as (first, last) with -1 for an end
// that is not given ("500-" is (500, -1), "-500" the last 500 bytes, (-1, 500)). None when
// the header is not a byte range the server understands: it is then ignored.
using Ranges = std::vector<std::pair<long long, long long>>;
std::optional<Ranges> parseRanges(std::string_view header);

// At most this many ranges in one request.
inline constexpr std::size_t kMaxRanges = 4;

// Keeps a Range request only when it asks for a few parts that do not overlap; otherwise
// the ranges are dropped and the whole file goes out, once. Many or overlapping ranges
// would make one request answer with the same bytes again and again.
void keepSaneRanges(Ranges& ranges);

// One part resolved against a file of `size` bytes: [first, last], or none when the part
// lies past the end.
std::optional<std::pair<long long, long long>> resolveRange(std::pair<long long, long long> part,
                                                            long long size);

}  // namespace pelunix::serve

namespace pelunix::serve {

// True when an Accept-Encoding header takes `coding` ("gzip"): by name or "*", with a
// quality above 0.
bool acceptsEncoding(std::string_view header, std::string_view coding);

}  // namespace pelunix::serve

#pragma once
// What the server refuses or simplifies in a request before it looks for a file.
#include <httplib.h>

#include <string_view>

namespace pelunix::serve {

// A byte below 0x20 or DEL in the decoded path: no file of the game is named so, and a NUL
// would cut the name where the system opens the file while the type still came from the
// part after it.
bool hasControlCharacter(std::string_view path);

// At most this many ranges in one request.
inline constexpr std::size_t kMaxRanges = 4;

// Keeps a Range request only when it asks for a few parts that do not overlap; otherwise
// the ranges are dropped and the whole file goes out, once. Many or overlapping ranges
// would make one request answer with the same bytes again and again.
void keepSaneRanges(httplib::Ranges& ranges);

}  // namespace pelunix::serve

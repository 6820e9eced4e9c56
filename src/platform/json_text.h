#pragma once
// JSON text pieces shared by everything that writes JSON: the view's change feed and the
// simulator's output lines.
#include <string>
#include <string_view>

namespace pelunix::json {

// A JSON string: quotes, backslashes and control characters escaped; UTF-8 kept as is.
void appendQuoted(std::string& out, std::string_view s);
// A number: integers print as integers, others with at most three decimals, so every build
// prints the same figures; "-0" prints as 0 and a value that is not finite as 0.
void appendNumber(std::string& out, double v);

}  // namespace pelunix::json

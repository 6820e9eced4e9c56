#pragma once
// Form bodies as a web form expects them (application/x-www-form-urlencoded). Every value is
// escaped, so whatever a player types stays inside its own field.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelunix {

inline constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";

// Letters, digits and "*-._" as they are, a space as "+", every other byte as %XX.
std::string formEncode(std::string_view text);
// "name=value&name=value", both sides encoded, in the given order.
std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace pelunix

#pragma once
// A name typed into a roster (the players, the couples' women or men): refused with a short
// message when the roster is full, the name is only blanks, or the roster has it already.
#include <string>
#include <string_view>
#include <vector>

namespace pelunix {

class Device;

// True when the name may not join `roster`; the player has been told why.
bool refusedName(Device& device, std::string_view name, const std::vector<std::string>& roster,
                 bool full);

}  // namespace pelunix

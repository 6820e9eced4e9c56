#pragma once
// How the quick add stores a truth or dare in the own list: its slot number, ".- ", the text
// and a line break ("4.- Sing\n"). The list keeps that form and shows it; whatever leaves the
// phone or is compared across editors uses the plain text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/slots.h"

namespace pelunix {

std::string quickAddForm(int32_t slot, std::string_view text);

// The entry without the quick add's number and line break; any other text as it is.
std::string plainEntry(std::string_view stored);
std::vector<std::string> plainEntries(const std::vector<std::string>& stored);

// What appending a batch of texts to a list family did.
struct Appended {
  int32_t added = 0;    // texts now in the list
  int32_t already = 0;  // texts the list held already (as plain texts), or twice in the batch
};

// Appends, in order, each text the family does not hold yet, to its next free slots.
Appended appendNewEntries(PreferenceStore& prefs, const SlotFamily& family,
                          const std::vector<std::string>& texts);

}  // namespace pelunix

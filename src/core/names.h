#pragma once
// The names a group types for its players: a name that is only blanks is no name, and two
// names that differ only in case or accents ("anna", "Änna", "ANNA ") are the same player.
#include <string>
#include <string_view>
#include <vector>

namespace pelunix {

// True when the name holds nothing but blanks (spaces, tabs, line breaks, no-break spaces).
bool isBlankName(std::string_view name);

// The form two names are compared in: outer blanks dropped, Latin and Cyrillic letters in
// lower case without their accents (ё as е, ı and İ as i), full-width Latin as plain, Arabic
// without its harakat and tatweel and with one alef.
std::string nameKey(std::string_view name);

// Why a name cannot join a roster, if it cannot.
enum class NameRefusal { None, Full, Blank, Taken };

// A roster `full` takes no name; otherwise an empty name is nothing to refuse (None, and the
// caller adds nothing), a blank one is refused, and so is one equal to a name in `roster`.
NameRefusal refuseName(std::string_view name, const std::vector<std::string>& roster, bool full);

// The interface text that tells the player why ("names.full", "names.blank", "names.taken").
std::string_view refusalTextKey(NameRefusal why);

}  // namespace pelunix

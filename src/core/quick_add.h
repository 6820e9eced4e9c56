#pragma once
// What the two quick-add editors (the own list's truths and dares, the couples roster's women
// and men) do with each of their two kinds: append what was typed to a family that other
// editors write too, record the slot so the editor's clear removes only its own entries, and
// count what was typed since that clear.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/keys.h"
#include "core/slots.h"
#include "platform/preferences.h"
#include "platform/screen_object.h"

namespace pelunix {

struct QuickAddKind {
  SlotFamily family;
  std::string_view record;  // the slots appended here since the clear: "xslotsV"
  std::string_view typed;   // how many were typed here since the clear: "xprefV"
};

inline constexpr QuickAddKind kQuickTruths{kTruthFamily, keys::kXslotsV, keys::kXprefV};
inline constexpr QuickAddKind kQuickDares{kDareFamily, keys::kXslotsR, keys::kXprefR};
inline constexpr QuickAddKind kQuickWomen{kWomanFamily, keys::kXslotsM, keys::kXprefM};
inline constexpr QuickAddKind kQuickMen{kManFamily, keys::kXslotsH, keys::kXprefH};

struct QuickAdded {
  int32_t slot = 0;   // 0: no slot number was left, and nothing changed
  int32_t typed = 0;  // the kind's count after the append
};

// How an entry is stored, from its slot number and the text typed.
using QuickStoredForm = std::function<std::string(int32_t slot, const std::string& text)>;

// Appends the input's text (an empty one too) to the kind's family in its next free slot,
// as `stored` writes it, records the slot, counts it and empties the input.
QuickAdded quickAdd(PreferenceStore& prefs, const QuickAddKind& kind, ScreenObject* input,
                    const QuickStoredForm& stored);

// The kind's family as it is played, whichever editor typed it, in slot order.
std::vector<std::string> quickListed(const PreferenceStore& prefs, const QuickAddKind& kind);

// Removes the entries typed here and sets the count back to 0.
void quickClear(PreferenceStore& prefs, const QuickAddKind& kind);

}  // namespace pelunix

/*
 * Builds one kind's append, list and clear on the numbered-slot functions, which keep the family's
 * mark and count. Beside them it keeps the typed counter, which goes up with an append and returns
 * to 0 with the clear.
 */
#include "core/quick_add.h"

#include "platform/component.h"

namespace pelunix {

QuickAdded quickAdd(PreferenceStore& prefs, const QuickAddKind& kind, ScreenObject* input,
                    const QuickStoredForm& stored) {
  const std::string text = input && input->input ? input->input->text : "";
  const int32_t n = nextFreeSlot(prefs, kind.family);
  // The stored form may depend on the slot number, so the number is worked out before the append.
  if (n == 0 || appendSlot(prefs, kind.family, stored(n, text)) != n) return {};
  recordSlot(prefs, kind.record, n);
  const int32_t typed = plusOne(prefs.getInt(kind.typed));
  prefs.setInt(kind.typed, typed);
  // The next entry starts in an empty field, as in the full editors.
  if (input && input->input) input->input->text.clear();
  return {n, typed};
}

std::vector<std::string> quickListed(const PreferenceStore& prefs, const QuickAddKind& kind) {
  std::vector<std::string> out;
  // Entries above the high-water mark are not listed.
  for (auto& slot : filledSlots(prefs, kind.family.prefix, prefs.getInt(kind.family.highest)))
    out.push_back(std::move(slot.text));
  return out;
}

void quickClear(PreferenceStore& prefs, const QuickAddKind& kind) {
  removeRecordedSlots(prefs, kind.family, kind.record);
  prefs.setInt(kind.typed, 0);
}

}  // namespace pelunix

#pragma once
// Numbered key families ("j1", "V2", "M3", ...): walked up to their high-water mark in
// index order, holes skipped, and counted without ever leaving the int range.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/keys.h"
#include "platform/preferences.h"

namespace pelunix {

struct FilledSlot {
  int32_t index;     // n of prefix+n
  std::string text;  // never empty
};

// The non-empty slots prefix+1 .. prefix+highest, in index order. Only stored keys are
// visited, so a high-water mark damaged to a huge value costs no more than the store holds.
std::vector<FilledSlot> filledSlots(const PreferenceStore& prefs, std::string_view prefix,
                                    int32_t highest);

// The texts of those slots, in index order.
std::vector<std::string> filledTexts(const PreferenceStore& prefs, std::string_view prefix,
                                     int32_t highest);

// The slot number of a key of the family ("M12" -> 12), or 0 when it is not one.
int32_t slotIndex(std::string_view key, std::string_view prefix);

// The next index after a high-water mark: a mark below 0 counts as 0, and a mark already
// at the largest index has no next (0).
int32_t nextSlot(int32_t highest);

// A list family of the store: its slots, the highest slot ever assigned, and the count of
// filled slots that the editors and the game read.
struct SlotFamily {
  std::string_view highest;  // "countVreal"
  std::string_view prefix;   // "V"
  std::string_view count;    // "verdacount"
};

// The families that more than one editor writes: the custom truths and dares, the couples
// roster's women and men.
inline constexpr SlotFamily kTruthFamily{keys::kCountVreal, keys::kTruthSlot, keys::kVerdacount};
inline constexpr SlotFamily kDareFamily{keys::kCountRreal, keys::kDareSlot, keys::kRetocount};
inline constexpr SlotFamily kWomanFamily{keys::kCountMreal, keys::kWomanSlot, keys::kMcount};
inline constexpr SlotFamily kManFamily{keys::kCountHreal, keys::kManSlot, keys::kHcount};

// Sets the family's count to its filled slots, as the medium holds them with this copy's own
// writes, and returns it.
int32_t recountSlots(PreferenceStore& prefs, const SlotFamily& family);

// The family's next free slot: after the high-water mark and after every slot that holds
// text, or 0 when no slot number is left. The family is first read again from the medium
// (once a frame), so a slot another copy of the game filled is never taken.
int32_t nextFreeSlot(PreferenceStore& prefs, const SlotFamily& family);

// Stores text in the family's next free slot: after the high-water mark and after every
// slot that holds text (also one above the mark), so nothing stored is written over. Raises
// the mark, recounts, and returns the slot number, or 0 when no slot number is left.
int32_t appendSlot(PreferenceStore& prefs, const SlotFamily& family, const std::string& text);

// The slots an editor appended to a shared family, kept under a key of its own as decimal
// slot numbers separated by spaces ("3 7 9"), so that its clear removes its own entries and
// no other editor's.
std::vector<int32_t> recordedSlots(const PreferenceStore& prefs, std::string_view record);
void recordSlot(PreferenceStore& prefs, std::string_view record, int32_t slot);
// Writes the whole record: the slots in the order given.
void writeRecordedSlots(PreferenceStore& prefs, std::string_view record,
                        const std::vector<int32_t>& slots);
// Removes every recorded slot of the family, forgets the record and recounts the family.
void removeRecordedSlots(PreferenceStore& prefs, const SlotFamily& family, std::string_view record);

// Counters that a damaged store cannot push past the int range.
int32_t plus(int32_t v, int32_t n);
int32_t plusOne(int32_t v);
int32_t minusOne(int32_t v);

}  // namespace pelunix

/*
 * Reads and writes numbered key families in the preference store. Reading goes through one scan
 * that parses the number out of each key, drops unusable slots and sorts the rest. Writing finds a
 * free number, stores the text, raises the mark and then recounts, in that order. An editor's
 * record is a separate string of slot numbers, which the removal reads back to know which keys to
 * delete.
 */
#include "core/slots.h"

#include <algorithm>
#include <limits>
#include <variant>

#include "core/keys.h"

namespace pelunix {

int32_t slotIndex(std::string_view key, std::string_view prefix) {
  if (!key.starts_with(prefix)) return 0;
  // Ten digits are enough for the int range and cannot overflow the 64-bit sum. "2147483648"
  // passes this check and is turned into 0 by the final range test.
  const std::string_view digits = key.substr(prefix.size());
  // Decimal, from 1, no leading zeros, within the int range.
  if (digits.empty() || digits.size() > 10 || digits.front() == '0') return 0;
  int64_t n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n > std::numeric_limits<int32_t>::max() ? 0 : static_cast<int32_t>(n);
}

std::vector<FilledSlot> filledSlots(const PreferenceStore& prefs, std::string_view prefix,
                                    int32_t highest) {
  std::vector<FilledSlot> out;
  const auto& all = prefs.all();
  // Keys with the same prefix stand together in the ordered store, so the scan can stop at the
  // first one without it.
  for (auto it = all.lower_bound(prefix); it != all.end() && it->first.starts_with(prefix); ++it) {
    const int32_t n = slotIndex(it->first, prefix);
    // Keys that share the prefix but have no valid number give 0 and are skipped here.
    if (n < 1 || n > highest) continue;
    const auto* text = std::get_if<std::string>(&it->second);
    if (text && !text->empty()) out.push_back({n, *text});
  }
  // The store orders keys as text ("M10" before "M2"); families read by index.
  std::sort(out.begin(), out.end(),
            [](const FilledSlot& a, const FilledSlot& b) { return a.index < b.index; });
  return out;
}

std::vector<std::string> filledTexts(const PreferenceStore& prefs, std::string_view prefix,
                                     int32_t highest) {
  std::vector<std::string> out;
  for (auto& slot : filledSlots(prefs, prefix, highest)) out.push_back(std::move(slot.text));
  return out;
}

int32_t nextSlot(int32_t highest) {
  // Adding 1 to the largest index would overflow, so 0 reports that no number is left.
  if (highest == std::numeric_limits<int32_t>::max()) return 0;
  return std::max(highest, 0) + 1;
}

int32_t recountSlots(PreferenceStore& prefs, const SlotFamily& family) {
  prefs.refreshFamily(family.prefix, family.highest);
  const auto count =
      static_cast<int32_t>(filledSlots(prefs, family.prefix, prefs.getInt(family.highest)).size());
  prefs.setInt(family.count, count);
  return count;
}

int32_t nextFreeSlot(PreferenceStore& prefs, const SlotFamily& family) {
  prefs.refreshFamily(family.prefix, family.highest);
  int32_t last = prefs.getInt(family.highest);
  const auto stored = filledSlots(prefs, family.prefix, std::numeric_limits<int32_t>::max());
  // With the mark at 3 and text stored in slot 7, last becomes 7 and the next slot is 8.
  if (!stored.empty()) last = std::max(last, stored.back().index);
  return nextSlot(last);
}

int32_t appendSlot(PreferenceStore& prefs, const SlotFamily& family, const std::string& text) {
  const int32_t n = nextFreeSlot(prefs, family);
  if (n == 0) return 0;
  prefs.setString(keys::numbered(family.prefix, n), text);
  // The mark must go up before the recount, which looks no further than the mark and would miss
  // the new slot.
  prefs.setInt(family.highest, n);
  recountSlots(prefs, family);
  return n;
}

std::vector<int32_t> recordedSlots(const PreferenceStore& prefs, std::string_view record) {
  std::vector<int32_t> out;
  const std::string text = prefs.getString(record);
  size_t at = 0;
  while (at < text.size()) {
    // Without another space, find gives npos and min cuts it to the text's end, so the last number
    // is read and the loop ends.
    const size_t end = std::min(text.find(' ', at), text.size());
    // A damaged record keeps only what reads as slot numbers.
    if (const int32_t n = slotIndex(std::string_view(text).substr(at, end - at), ""); n > 0)
      out.push_back(n);
    at = end + 1;
  }
  return out;
}

void recordSlot(PreferenceStore& prefs, std::string_view record, int32_t slot) {
  std::string text = prefs.getString(record);
  if (!text.empty()) text += ' ';
  text += std::to_string(slot);
  prefs.setString(record, text);
}

void writeRecordedSlots(PreferenceStore& prefs, std::string_view record,
                        const std::vector<int32_t>& slots) {
  std::string text;
  for (const int32_t n : slots) {
    if (!text.empty()) text += ' ';
    text += std::to_string(n);
  }
  prefs.setString(record, text);
}

void removeRecordedSlots(PreferenceStore& prefs, const SlotFamily& family,
                         std::string_view record) {
  // The numbers are read before the record is removed. The mark is not lowered here, so the
  // removed slots stay behind as holes.
  for (const int32_t n : recordedSlots(prefs, record))
    prefs.remove(keys::numbered(family.prefix, n));
  prefs.remove(record);
  recountSlots(prefs, family);
}

int32_t plus(int32_t v, int32_t n) {
  // The sum is made in 64 bits, so it cannot overflow before the clamp: the largest int plus 1
  // stays the largest int.
  const int64_t sum = static_cast<int64_t>(v) + n;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int32_t plusOne(int32_t v) {
  return plus(v, 1);
}

int32_t minusOne(int32_t v) {
  return plus(v, -1);
}

}  // namespace pelunix

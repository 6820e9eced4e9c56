/*
 * Gives a quick-add entry its stored form and takes that form off again, so that entries compare
 * by their words alone. appendNewEntries uses the plain texts to skip what the list holds already.
 */
#include "core/entry_form.h"

#include <set>

namespace pelunix {

std::string quickAddForm(int32_t slot, std::string_view text) {
  return std::to_string(slot) + ".- " + std::string(text) + "\n";
}

std::string plainEntry(std::string_view stored) {
  size_t digits = 0;
  while (digits < stored.size() && stored[digits] >= '0' && stored[digits] <= '9') ++digits;
  // For "4.- Sing\n" one digit is counted, ".- " follows it and "Sing" remains. A text such as "10
  // kisses" lacks the mark and stays whole.
  if (digits == 0 || stored.substr(digits, 3) != ".- ") return std::string(stored);
  std::string_view text = stored.substr(digits + 3);
  if (text.ends_with('\n')) text.remove_suffix(1);
  return std::string(text);
}

std::vector<std::string> plainEntries(const std::vector<std::string>& stored) {
  std::vector<std::string> out;
  out.reserve(stored.size());
  for (const auto& e : stored) out.push_back(plainEntry(e));
  return out;
}

Appended appendNewEntries(PreferenceStore& prefs, const SlotFamily& family,
                          const std::vector<std::string>& texts) {
  const auto stored = plainEntries(filledTexts(prefs, family.prefix, prefs.getInt(family.highest)));
  std::set<std::string, std::less<>> seen(stored.begin(), stored.end());
  Appended out;
  for (const auto& text : texts) {
    // The insert is also the test, so a text repeated in the batch counts as `already`. One for
    // which appendSlot returns 0 enters neither count.
    if (!seen.insert(plainEntry(text)).second) {
      ++out.already;
    } else if (appendSlot(prefs, family, text) != 0) {
      ++out.added;
    }
  }
  return out;
}

}  // namespace pelunix

/*
 * Holds the steps that pages of numbered slots share: showing rows by a count, moving texts
 * between inputs and preferences, and treating presets. Array position i stands for key number i +
 * 1 throughout, and null entries in the spans are allowed. filledTexts is the gate for a save:
 * saveFilled writes nothing until it has accepted all of the first n inputs.
 */
#include "presets/slot_pages.h"

#include "core/keys.h"

namespace pelunix {

namespace {
std::string textOf(const ScreenObject* o) {
  // A null object or one without an input reads as empty, so filledTexts refuses a page that
  // counts it, and savePreset takes it as nothing typed.
  return o && o->input ? o->input->text : std::string();
}
}  // namespace

void showRows(std::span<ScreenObject* const> rows, int32_t n) {
  // A count past the end shows all rows, and zero or less hides them all.
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i]) rows[i]->setActive(static_cast<int32_t>(i) < n);
}

void keepRows(PreferenceStore& prefs, std::span<ScreenObject* const> rows, int32_t n,
              std::string_view key) {
  showRows(rows, n);
  prefs.setInt(key, n);
}

int32_t keptCount(const PreferenceStore& prefs, std::string_view key, int32_t fallback,
                  CountRange range) {
  // has() tells a missing key from a stored 0: the first gives the fallback, the second gives the
  // low end of a range that starts above 0.
  return range.bound(prefs.has(key) ? prefs.getInt(key) : fallback);
}

void fillInputs(const PreferenceStore& prefs, std::span<ScreenObject* const> inputs,
                std::string_view prefix) {
  for (size_t i = 0; i < inputs.size(); ++i)
    if (inputs[i] && inputs[i]->input)
      inputs[i]->input->text = prefs.getString(keys::numbered(prefix, static_cast<int>(i) + 1));
}

void showCount(Label* label, ScreenObject* minus, ScreenObject* plus, int32_t n, CountRange range) {
  if (label) label->text = std::to_string(n) + "/" + std::to_string(range.high);
  if (minus) minus->setActive(n > range.low);
  if (plus) plus->setActive(n < range.high);
}

std::optional<std::vector<std::string>> filledTexts(std::span<ScreenObject* const> inputs,
                                                    int32_t n) {
  // The sign is tested first because a negative n would turn into a huge size_t. An n of 0 passes
  // and gives an empty list, which is not the same as none.
  if (n < 0 || static_cast<size_t>(n) > inputs.size()) return std::nullopt;
  std::vector<std::string> out;
  for (int32_t i = 0; i < n; ++i) {
    std::string t = textOf(inputs[static_cast<size_t>(i)]);
    // Only a text of length zero counts as empty; a single space passes.
    if (t.empty()) return std::nullopt;
    out.push_back(std::move(t));
  }
  return out;
}

bool saveFilled(PreferenceStore& prefs, std::span<ScreenObject* const> inputs, int32_t n,
                std::string_view prefix) {
  const auto texts = filledTexts(inputs, n);
  if (!texts) return false;
  // Keys past n are not removed: saving 3 slots after 5 leaves numbers 4 and 5 stored.
  for (size_t i = 0; i < texts->size(); ++i)
    prefs.setString(keys::numbered(prefix, static_cast<int>(i) + 1), (*texts)[i]);
  return true;
}

void showPresets(const PreferenceStore& prefs, std::span<Label* const> labels,
                 std::string_view prefix, const Presets& defaults) {
  for (size_t i = 0; i < labels.size() && i < defaults.size(); ++i)
    if (labels[i])
      labels[i]->text = shownPreset(prefs, prefix, static_cast<int>(i) + 1, defaults[i]);
}

void savePresets(PreferenceStore& prefs, std::span<ScreenObject* const> inputs,
                 std::string_view prefix, const Presets& defaults) {
  for (size_t i = 0; i < inputs.size() && i < defaults.size(); ++i)
    savePreset(prefs, prefix, static_cast<int>(i) + 1, textOf(inputs[i]), defaults[i]);
}

void storeDefaults(PreferenceStore& prefs, std::string_view prefix, const Presets& defaults) {
  // Passing "" as the typed text leads savePreset to write only where the key is empty, so a
  // stored preset stays and an empty default writes nothing.
  for (size_t i = 0; i < defaults.size(); ++i)
    savePreset(prefs, prefix, static_cast<int>(i) + 1, "", defaults[i]);
}

}  // namespace pelunix

#pragma once
// What the two fixed-slot editors share: slot rows shown by a count, a count label with its
// plus and minus buttons, saving a page of slots only when each is filled, and the presets.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/preferences.h"
#include "platform/screen_object.h"
#include "presets/preset_texts.h"

namespace pelunix {

// The first n rows shown, the others hidden.
void showRows(std::span<ScreenObject* const> rows, int32_t n);
// Shows the first n rows and keeps n under `key`, the count the next visit starts from.
void keepRows(PreferenceStore& prefs, std::span<ScreenObject* const> rows, int32_t n,
              std::string_view key);
// The count the last visit kept under `key`, or `fallback` where none is kept, within range
// whatever the store holds.
int32_t keptCount(const PreferenceStore& prefs, std::string_view key, int32_t fallback,
                  CountRange range);

// Each input shows what is stored under prefix+1, prefix+2, ...
void fillInputs(const PreferenceStore& prefs, std::span<ScreenObject* const> inputs,
                std::string_view prefix);

// "4/10"; minus is hidden at the lowest count, plus at the highest.
void showCount(Label* label, ScreenObject* minus, ScreenObject* plus, int32_t n, CountRange range);

// The text of the first n inputs, or none when one of them is empty.
std::optional<std::vector<std::string>> filledTexts(std::span<ScreenObject* const> inputs,
                                                    int32_t n);

// Stores the first n inputs under prefix+1 .. prefix+n when each holds text; true if it did.
bool saveFilled(PreferenceStore& prefs, std::span<ScreenObject* const> inputs, int32_t n,
                std::string_view prefix);

// The presets: each label shows the stored preset or its default; a save stores what was
// typed, or the default where nothing is stored.
void showPresets(const PreferenceStore& prefs, std::span<Label* const> labels,
                 std::string_view prefix, const Presets& defaults);
void savePresets(PreferenceStore& prefs, std::span<ScreenObject* const> inputs,
                 std::string_view prefix, const Presets& defaults);
void storeDefaults(PreferenceStore& prefs, std::string_view prefix, const Presets& defaults);

}  // namespace pelunix

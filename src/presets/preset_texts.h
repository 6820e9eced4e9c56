#pragma once
// The preset truths and dares of the fixed-slot editors (data/presets/): 15 of each kind
// for the bottle modes Atrevido, Divertido and Sexuales and for both couples variants, in
// Spanish, English, Portuguese, French, Italian and German. A preset stored by an editor,
// typed or default, is kept: a default fills only a preset key that holds nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/catalogue.h"
#include "core/language.h"
#include "core/modes.h"
#include "platform/preferences.h"

namespace pelunix {

inline constexpr int kPresetCount = 15;
using Presets = std::array<std::string, kPresetCount>;

// The presets of a kind; all empty for another mode, variant or language.
Presets bottlePresets(content::PromptKind kind, GameMode mode, std::optional<Language> lang);
Presets couplePresets(content::PromptKind kind, CouplesMode variant, std::optional<Language> lang);

// Whether the bottle mode has presets at all (Atrevido, Divertido, Sexuales).
bool hasBottlePresets(GameMode mode);

// What preset i (1..15) under prefix+i shows: the stored text, else the default.
std::string shownPreset(const PreferenceStore& prefs, std::string_view prefix, int i,
                        const std::string& fallback);
// Saves preset i: a typed text replaces what is stored; without one, the default is stored
// only where nothing is.
void savePreset(PreferenceStore& prefs, std::string_view prefix, int i, const std::string& typed,
                const std::string& fallback);

// A slot count kept within its range, whatever was pressed or stored.
struct CountRange {
  int32_t low, high;
  int32_t bound(int32_t v) const { return v < low ? low : v > high ? high : v; }
};

}  // namespace pelunix

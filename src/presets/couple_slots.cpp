/*
 * Drives a two-page editor for the couples game whose name inputs edit the stored roster itself.
 * start() loads the presets and counts, and the names if they are not loaded yet; the plus and
 * minus handlers change only the counts, which update() draws, and GenerarLisHoM shows the rows
 * and stores the counts. womenSlots and menSlots tie each input to the roster index it was loaded
 * from, which is how saveNames tells an edited name from a new one. The page turns once HO and MU
 * are both true.
 */
#include "presets/couple_slots.h"

#include "core/keys.h"
#include "core/language.h"
#include "core/modes.h"
#include "core/slots.h"
#include "platform/engine.h"
#include "presets/slot_pages.h"

namespace pelunix {

namespace {
// The slots show the roster's first names, in list order.
void loadRoster(const PreferenceStore& prefs, const SlotFamily& family,
                std::span<ScreenObject* const> inputs, std::array<int32_t, kNameSlots>& slots) {
  // An input's position and its roster index may differ: if the entries found have indexes 2 and
  // 5, the first two inputs get slots 2 and 5, and the rest get slot 0 and an empty text.
  const auto filled = filledSlots(prefs, family.prefix, prefs.getInt(family.highest));
  for (size_t i = 0; i < inputs.size(); ++i) {
    const bool stored = i < filled.size();
    slots[i] = stored ? filled[i].index : 0;
    if (inputs[i] && inputs[i]->input) inputs[i]->input->text = stored ? filled[i].text : "";
  }
}

// Saves the first n name slots when each holds a name: a slot that shows a stored name
// writes to that name's own key, a new one takes the roster's next free slot; the roster's
// count is recounted. False when a slot is empty.
bool saveNames(PreferenceStore& prefs, const SlotFamily& family,
               std::span<ScreenObject* const> inputs, std::array<int32_t, kNameSlots>& slots,
               int32_t n) {
  // The check covers all n inputs before the first write, so one empty slot leaves the roster as
  // it was. Inputs past n are not looked at, and their stored names stay.
  const auto names = filledTexts(inputs, n);
  if (!names) return false;
  for (size_t i = 0; i < names->size(); ++i) {
    // For a slot of 0 this key belongs to no name; the test of slots[i] below keeps it from being
    // used.
    const std::string key = keys::numbered(family.prefix, slots[i]);
    // A name deleted on the roster since the slots were loaded is not brought back in its
    // old place: it comes after the roster like any new one.
    if (slots[i] > 0 && !prefs.getString(key).empty()) {
      if (prefs.getString(key) != (*names)[i]) prefs.setString(key, (*names)[i]);
    } else if (const int32_t at = appendSlot(prefs, family, (*names)[i]); at > 0) {
      // Remembering the new index lets a second save edit this entry instead of appending the name
      // again.
      slots[i] = at;
    }
  }
  recountSlots(prefs, family);
  return true;
}
}  // namespace

std::span<const Handler> InputPareja::handlers() const {
  // The table is static because the returned span only points at it and must stay valid after the
  // call.
  static const Handler table[] = {
      {"MasMujeres", handler<&InputPareja::MasMujeres>},
      {"MenosMujeres", handler<&InputPareja::MenosMujeres>},
      {"MasHombres", handler<&InputPareja::MasHombres>},
      {"MenosHombres", handler<&InputPareja::MenosHombres>},
      {"GenerarLisHoM", handler<&InputPareja::GenerarLisHoM>},
      {"AñadirMujeresHombres", handler<&InputPareja::AnadirMujeresHombres>},
      {"IniciarGameParejas", handler<&InputPareja::IniciarGameParejas>},
      {"SetPreParejaVyR", handler<&InputPareja::SetPreParejaVyR>},
      {"LoadScene", handler<&InputPareja::LoadScene>},
      {"ComproIDoyDificul", handler<&InputPareja::ComproIDoyDificul>},
      {"CargarNombres", handler<&InputPareja::CargarNombres>},
  };
  return table;
}

void InputPareja::start() {
  ComproIDoyDificul();
  // A stored 15 comes back as 10 and a stored 0 as 3; with nothing stored, the member's own value
  // is the fallback.
  Nmujeres = keptCount(prefs(), keys::kNmujeres, Nmujeres, kNameSlotRange);
  Nhombres = keptCount(prefs(), keys::kNhombres, Nhombres, kNameSlotRange);
  showRows(Mobj, Nmujeres);
  showRows(Hobj, Nhombres);
  if (!namesLoaded) CargarNombres();
}

void InputPareja::update() {
  showCount(NumMujer, ButtonMujeresMenos, ButtonMujeresMas, Nmujeres, kNameSlotRange);
  showCount(NumHombre, ButtonHombresMenos, ButtonHombresMas, Nhombres, kNameSlotRange);
}

void InputPareja::MasMujeres() {
  // A press at 10 is bounded back to 10, so the count does not outgrow the ten-slot arrays.
  Nmujeres = kNameSlotRange.bound(plusOne(Nmujeres));
}
void InputPareja::MenosMujeres() {
  Nmujeres = kNameSlotRange.bound(minusOne(Nmujeres));
}
void InputPareja::MasHombres() {
  Nhombres = kNameSlotRange.bound(plusOne(Nhombres));
}
void InputPareja::MenosHombres() {
  Nhombres = kNameSlotRange.bound(minusOne(Nhombres));
}

void InputPareja::GenerarLisHoM() {
  keepRows(prefs(), Mobj, Nmujeres, keys::kNmujeres);
  keepRows(prefs(), Hobj, Nhombres, keys::kNhombres);
}

void InputPareja::CargarNombres() {
  namesLoaded = true;
  // Each call refills all ten inputs of a list, also those past the current count, together with
  // its index array. Text and index must change as a pair, or a save would write a name over
  // another one's key.
  loadRoster(prefs(), kWomanFamily, M, womenSlots);
  loadRoster(prefs(), kManFamily, H, menSlots);
}

void InputPareja::AnadirMujeresHombres() {
  // The lists are saved independently: an empty man's slot leaves HO false, yet the women's names
  // are still stored. On a first press MU is still false at the first IniciarGameParejas call,
  // which then does nothing, and the second call can turn the page.
  HO = saveNames(prefs(), kManFamily, H, menSlots, Nhombres);
  IniciarGameParejas();
  MU = saveNames(prefs(), kWomanFamily, M, womenSlots, Nmujeres);
  IniciarGameParejas();
}

void InputPareja::IniciarGameParejas() {
  if (!HO || !MU) return;
  if (AnadirHombreMujer) AnadirHombreMujer->setActive(false);
  if (AnadirRyV) AnadirRyV->setActive(true);
}

void InputPareja::ComproIDoyDificul() {
  GetModPareja = prefs().getInt(keys::kModParejas);
  // Another stored value is not cast to the enum; R and V then keep what they held, and the labels
  // still show the stored presets.
  if (GetModPareja == 0 || GetModPareja == 1) {
    const auto variant = static_cast<CouplesMode>(GetModPareja);
    const auto lang = currentLanguage(device());
    R = couplePresets(content::PromptKind::Dare, variant, lang);
    V = couplePresets(content::PromptKind::Truth, variant, lang);
  }
  showPresets(prefs(), PRP, keys::kRetoPairPreset, R);
  showPresets(prefs(), PVP, keys::kVerdadPairPreset, V);
}

void InputPareja::SetPreParejaVyR() {
  // Saving comes before showing, so the labels read back what was just stored.
  savePresets(prefs(), iRP, keys::kRetoPairPreset, R);
  savePresets(prefs(), iVP, keys::kVerdadPairPreset, V);
  showPresets(prefs(), PRP, keys::kRetoPairPreset, R);
  showPresets(prefs(), PVP, keys::kVerdadPairPreset, V);
}

void InputPareja::LoadScene() {
  engine().loadScreen(screenIndex(ScreenId::BottleGame));
}

}  // namespace pelunix

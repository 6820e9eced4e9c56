/*
 * Drives a two-page editor, dares and then truths, whose slots and presets live in the
 * preferences. start() restores the counts and slot texts and calls SetDefoulRoV, which loads R
 * and V for the stored mode and schedules SeteoValue to show and store them. Each page's save goes
 * on only when its first Nretos or Nverdades slots are all filled, and then also feeds the own
 * list; the presets are saved either way.
 */
#include "presets/prompt_slots.h"

#include "content/ui_texts.h"
#include "core/entry_form.h"
#include "core/keys.h"
#include "core/language.h"
#include "core/modes.h"
#include "core/slots.h"
#include "core/text_template.h"
#include "platform/engine.h"
#include "presets/slot_pages.h"

namespace pelunix {

namespace {
constexpr double kPresetDelay = 6.0;
}  // namespace

std::span<const Handler> InputData::handlers() const {
  static const Handler table[] = {
      {"MasRetos", handler<&InputData::MasRetos>},
      {"MenosRetos", handler<&InputData::MenosRetos>},
      {"MasVerdades", handler<&InputData::MasVerdades>},
      {"MenosVerdades", handler<&InputData::MenosVerdades>},
      {"GenerarLisVoR", handler<&InputData::GenerarLisVoR>},
      {"AñadirRetos", handler<&InputData::AnadirRetos>},
      {"AñdirVerdades", handler<&InputData::AndirVerdades>},
      {"SetDefoulRoV", handler<&InputData::SetDefoulRoV>},
      {"SeteoValue", handler<&InputData::SeteoValue>},
  };
  return table;
}

void InputData::awake() {
  // This is only a first reading: start() may still write the mode, and SetDefoulRoV reads it
  // again.
  GetMod = prefs().getInt(keys::kModo);
}

void InputData::start() {
  IniCountF = prefs().getInt(keys::kPlaycount);
  // A play count of 0 is taken as the first run. Storing 2 keeps the next start from resetting the
  // mode, as long as nothing sets the count back to 0. The mode must be written before
  // SetDefoulRoV below, which picks the presets by it.
  if (IniCountF == 0) {
    prefs().setInt(keys::kModo, modeValue(GameMode::Divertido));
    prefs().setInt(keys::kPlaycount, 2);
  }
  // The counts of the last visit, within their range whatever the store holds.
  Nretos = keptCount(prefs(), keys::kNretos, Nretos, kPromptSlotRange);
  // In the range 1 to 10 a stored 0 becomes 1 and a stored 14 becomes 10.
  Nverdades = keptCount(prefs(), keys::kNverdades, Nverdades, kPromptSlotRange);
  showRows(Robj, Nretos);
  showRows(Vobj, Nverdades);
  // The hidden rows are filled too, so raising the count brings back texts stored on an earlier
  // visit.
  fillInputs(prefs(), iR, keys::kRetoSlot);
  fillInputs(prefs(), iV, keys::kVetoSlot);
  SetDefoulRoV();
}

void InputData::update() {
  showCount(NumeroRetos, ButtonRetosMenos, ButtonRetosMas, Nretos, kPromptSlotRange);
  showCount(NumeroVerdades, ButtonVerdadesMenos, ButtonVerdadesMas, Nverdades, kPromptSlotRange);
}

void InputData::MasRetos() {
  Nretos = kPromptSlotRange.bound(plusOne(Nretos));
}
void InputData::MenosRetos() {
  Nretos = kPromptSlotRange.bound(minusOne(Nretos));
}
void InputData::MasVerdades() {
  Nverdades = kPromptSlotRange.bound(plusOne(Nverdades));
}
void InputData::MenosVerdades() {
  Nverdades = kPromptSlotRange.bound(minusOne(Nverdades));
}

void InputData::GenerarLisVoR() {
  // Until this runs, a changed count lives only in its member, and the next visit would start from
  // the old one.
  keepRows(prefs(), Robj, Nretos, keys::kNretos);
  keepRows(prefs(), Vobj, Nverdades, keys::kNverdades);
}

void InputData::AnadirRetos() {
  if (saveFilled(prefs(), iR, Nretos, keys::kRetoSlot)) {
    keepInOwnList(kDareFamily, iR, Nretos);
    if (RetoInterfa) RetoInterfa->setActive(false);
    if (VerdaInterfa) VerdaInterfa->setActive(true);
  }
  // This stands outside the test, so presets typed on a page with an empty slot are still kept.
  savePresets(prefs(), iRP, keys::kRetoPreset, R);
}

void InputData::AndirVerdades() {
  const bool saved = saveFilled(prefs(), iV, Nverdades, keys::kVetoSlot);
  if (saved) keepInOwnList(kTruthFamily, iV, Nverdades);
  savePresets(prefs(), iVP, keys::kVerdadPreset, V);
  // The screen changes last, after the writes that read this page's inputs.
  if (saved) engine().loadScreen(screenIndex(ScreenId::MainMenu));
}

void InputData::keepInOwnList(const SlotFamily& family, std::span<ScreenObject* const> inputs,
                              int32_t n) {
  // The slots are the own list's entries too, so the game plays them; a line says what the
  // list took.
  const auto texts = filledTexts(inputs, n);
  if (!texts) return;
  const Appended kept = appendNewEntries(prefs(), family, *texts);
  // With 3 texts added and 2 already there, the line is "slots.addedSome" with {n} as 3 and {m} as
  // 2.
  const std::string_view line = content::uiText(kept.already == 0 ? "slots.added"
                                                : kept.added == 0 ? "slots.allThere"
                                                                  : "slots.addedSome",
                                                device());
  device().toast(fillTemplate(line, {{"{n}", std::to_string(kept.added)},
                                     {"{m}", std::to_string(kept.already)}}),
                 3, "top");
}

void InputData::SetDefoulRoV() {
  GetMod = prefs().getInt(keys::kModo);
  const auto mode = gameModeFrom(GetMod);
  // Returning here also skips the timer, so for such a mode neither the preset labels nor the
  // stored presets are touched.
  if (!mode || !hasBottlePresets(*mode)) return;
  const auto lang = currentLanguage(device());
  R = bottlePresets(content::PromptKind::Dare, *mode, lang);
  V = bottlePresets(content::PromptKind::Truth, *mode, lang);
  log(*mode == GameMode::Sexuales    ? "Sexuales Enviado"
      : *mode == GameMode::Divertido ? "Facil Enviado"
                                     : "Dificil Enviado");
  // R and V are already set while the timer runs, so a page saved before it fires can store these
  // defaults.
  invokeAfter(kPresetDelay, [this] { SeteoValue(); });
}

void InputData::SeteoValue() {
  // A preset the player typed stays; a default goes only where nothing is stored.
  showPresets(prefs(), PRP, keys::kRetoPreset, R);
  showPresets(prefs(), PVP, keys::kVerdadPreset, V);
  // From here on a default counts as stored, so a later change of mode or language does not
  // replace it.
  storeDefaults(prefs(), keys::kRetoPreset, R);
  storeDefaults(prefs(), keys::kVerdadPreset, V);
}

}  // namespace pelunix

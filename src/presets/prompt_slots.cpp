#include "presets/prompt_slots.h"

#include "content/ui_texts.h"
#include "core/entry_form.h"
#include "core/keys.h"
#include "core/language.h"
#include "core/modes.h"
#include "core/slots.h"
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
  GetMod = prefs().getInt(keys::kModo);
}

void InputData::start() {
  IniCountF = prefs().getInt(keys::kPlaycount);
  if (IniCountF == 0) {
    prefs().setInt(keys::kModo, modeValue(GameMode::Divertido));
    prefs().setInt(keys::kPlaycount, 2);
  }
  // The counts of the last visit, within their range whatever the store holds.
  Nretos =
      kPromptSlotRange.bound(prefs().has(keys::kNretos) ? prefs().getInt(keys::kNretos) : Nretos);
  Nverdades = kPromptSlotRange.bound(
      prefs().has(keys::kNverdades) ? prefs().getInt(keys::kNverdades) : Nverdades);
  fixed::showRows(Robj, Nretos);
  fixed::showRows(Vobj, Nverdades);
  fixed::fillInputs(prefs(), iR, keys::kRetoSlot);
  fixed::fillInputs(prefs(), iV, keys::kVetoSlot);
  SetDefoulRoV();
}

void InputData::update() {
  fixed::showCount(NumeroRetos, ButtonRetosMenos, ButtonRetosMas, Nretos, kPromptSlotRange);
  fixed::showCount(NumeroVerdades, ButtonVerdadesMenos, ButtonVerdadesMas, Nverdades,
                   kPromptSlotRange);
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
  fixed::showRows(Robj, Nretos);
  fixed::showRows(Vobj, Nverdades);
  prefs().setInt(keys::kNretos, Nretos);
  prefs().setInt(keys::kNverdades, Nverdades);
}

void InputData::AnadirRetos() {
  if (fixed::saveFilled(prefs(), iR, Nretos, keys::kRetoSlot)) {
    keepInOwnList(kDareFamily, iR, Nretos);
    if (RetoInterfa) RetoInterfa->setActive(false);
    if (VerdaInterfa) VerdaInterfa->setActive(true);
  }
  fixed::savePresets(prefs(), iRP, keys::kRetoPreset, R);
}

void InputData::AndirVerdades() {
  const bool saved = fixed::saveFilled(prefs(), iV, Nverdades, keys::kVetoSlot);
  if (saved) keepInOwnList(kTruthFamily, iV, Nverdades);
  fixed::savePresets(prefs(), iVP, keys::kVerdadPreset, V);
  if (saved) engine().loadScreen(screenIndex(ScreenId::MainMenu));
}

void InputData::keepInOwnList(const SlotFamily& family, std::span<ScreenObject* const> inputs,
                              int32_t n) {
  // The slots are the own list's entries too, so the game plays them; a line says what the
  // list took.
  const auto texts = fixed::filledTexts(inputs, n);
  if (!texts) return;
  const Appended kept = appendNewEntries(prefs(), family, *texts);
  std::string line(content::uiText(kept.already == 0 ? "slots.added"
                                   : kept.added == 0 ? "slots.allThere"
                                                     : "slots.addedSome",
                                   device()));
  for (const auto& [mark, value] : {std::pair{"{n}", kept.added}, std::pair{"{m}", kept.already}})
    if (const size_t at = line.find(mark); at != std::string::npos)
      line.replace(at, 3, std::to_string(value));
  device().toast(line, 3, "top");
}

void InputData::SetDefoulRoV() {
  GetMod = prefs().getInt(keys::kModo);
  const auto mode = gameModeFrom(GetMod);
  if (!mode || !presets::hasBottlePresets(*mode)) return;
  const auto lang = currentLanguage(device());
  R = presets::bottlePresets(content::PromptKind::Dare, *mode, lang);
  V = presets::bottlePresets(content::PromptKind::Truth, *mode, lang);
  log(*mode == GameMode::Sexuales    ? "Sexuales Enviado"
      : *mode == GameMode::Divertido ? "Facil Enviado"
                                     : "Dificil Enviado");
  invokeAfter(kPresetDelay, [this] { SeteoValue(); });
}

void InputData::SeteoValue() {
  // A preset the player typed stays; a default goes only where nothing is stored.
  fixed::showPresets(prefs(), PRP, keys::kRetoPreset, R);
  fixed::showPresets(prefs(), PVP, keys::kVerdadPreset, V);
  fixed::storeDefaults(prefs(), keys::kRetoPreset, R);
  fixed::storeDefaults(prefs(), keys::kVerdadPreset, V);
}

}  // namespace pelunix

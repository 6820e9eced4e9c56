#include "couples/compact_couples_editor.h"

#include "core/keys.h"
#include "core/modes.h"
#include "core/quick_add.h"
#include "core/slots.h"
#include "lists/name_entry.h"
#include "platform/engine.h"

namespace pelunix {

namespace {
constexpr double kRecheckDelay = 10.0;
constexpr double kLoadDelay = 6.0;

void setText(Label* l, const std::string& text) {
  if (l) l->text = text;
}
}  // namespace

std::span<const Handler> AnadirHyM::handlers() const {
  static const Handler table[] = {
      {"CambiarAMujer", handler<&AnadirHyM::CambiarAMujer>},
      {"CambiarAHombre", handler<&AnadirHyM::CambiarAHombre>},
      {"AñadeMoH", handler<&AnadirHyM::AnadeMoH>},
      {"AñadeMoHExtremo", handler<&AnadirHyM::AnadeMoHExtremo>},
      {"MosMyHCreados", handler<&AnadirHyM::MosMyHCreados>},
      {"EliminarMyH", handler<&AnadirHyM::EliminarMyH>},
      {"CheckIni", handler<&AnadirHyM::CheckIni>},
      {"ComproStado", handler<&AnadirHyM::ComproStado>},
      {"LoadSceneDivertido", handler<&AnadirHyM::LoadSceneDivertido>},
      {"LoadSceneSexuales", handler<&AnadirHyM::LoadSceneSexuales>},
      {"Jugar", handler<&AnadirHyM::Jugar>},
  };
  return table;
}

void AnadirHyM::start() {
  // Only the selection is set. The look and the list wait for ComproStado or for one of the switch
  // buttons.
  HyM = true;
}

void AnadirHyM::applyLook() {
  playOrStop(botonHombre, !HyM, kSwitchChosenState);
  playOrStop(botonMujer, HyM, kSwitchChosenState);
  setPictureAsset(fondoInput, HyM ? inputMu : inputHom);
  setPictureAsset(fondoLista, HyM ? panelMu : panelHom);
}

void AnadirHyM::CambiarAMujer() {
  // Pressing the side already chosen skips the look but still refreshes the list below, which
  // brings in names appended since.
  if (!HyM) {
    HyM = true;
    applyLook();
  }
  MosMyHCreados();
}

void AnadirHyM::CambiarAHombre() {
  if (HyM) {
    HyM = false;
    applyLook();
  }
  MosMyHCreados();
}

void AnadirHyM::ComproStado() {
  applyLook();
  MosMyHCreados();
}

void AnadirHyM::CheckIni() {
  invokeAfter(kRecheckDelay, [this] { ComproStado(); });
}

void AnadirHyM::append(ScreenObject* from) {
  // An empty text is stored too, and counts. The name takes the roster's next free slot and
  // keeps the roster's counts, so the roster panel and the couples game see it.
  const QuickAddKind& kind = HyM ? kQuickWomen : kQuickMen;
  // A name of blanks, or one the side has already, is refused as on the roster panel.
  const std::string text = from && from->input ? from->input->text : "";
  if (!text.empty() &&
      refusedName(device(), text,
                  filledTexts(prefs(), kind.family.prefix, prefs().getInt(kind.family.highest)),
                  false))
    return;
  const QuickAdded added =
      quickAdd(prefs(), kind, from, [](int32_t, const std::string& text) { return text; });
  if (added.slot == 0) return;  // no slot number left
  const std::string key = keys::numbered(kind.family.prefix, added.slot);
  if (HyM) {
    xpresfM = added.typed;
    av = key;
  } else {
    xpresfH = added.typed;
    ar = key;
  }
}

void AnadirHyM::AnadeMoH() {
  append(inputextHyM);
}

void AnadirHyM::AnadeMoHExtremo() {
  append(inputextHyMExtremo);
}

void AnadirHyM::MosMyHCreados() {
  if (textInput && textInput->label) textInput->label->text.clear();
  setText(showTxt, "");
  setText(showtxtExtreme, "");
  xpresfM = prefs().getInt(kQuickWomen.typed);
  xpresfH = prefs().getInt(kQuickMen.typed);
  // The counts and names of the roster itself, whichever editor typed them.
  const int32_t women = recountSlots(prefs(), kWomanFamily);
  const int32_t men = recountSlots(prefs(), kManFamily);
  setText(totalMujerNormal, std::to_string(women));
  setText(totalMujerExtremoP, std::to_string(women));
  setText(totalHombreNormal, std::to_string(men));
  setText(totalHombreExtremoP, std::to_string(men));
  std::string listed;
  for (const auto& text : quickListed(prefs(), HyM ? kQuickWomen : kQuickMen)) {
    infiString = text;
    listed += "\n" + text;
  }
  setText(showTxt, listed);
  setText(showtxtExtreme, listed);
}

void AnadirHyM::EliminarMyH() {
  // Only the names typed here go; the roster's own stay, and its counts stay true.
  quickClear(prefs(), kQuickWomen);
  quickClear(prefs(), kQuickMen);
}

void AnadirHyM::LoadSceneDivertido() {
  // The variant is stored when the delay runs out, not at the press.
  invokeAfter(kLoadDelay, [this] { DelayDivertido(); });
}

void AnadirHyM::LoadSceneSexuales() {
  invokeAfter(kLoadDelay, [this] { DelaySexuales(); });
}

void AnadirHyM::DelayDivertido() {
  // The variant goes into the store before the screen loads, since code that reads it once in
  // start, as Game2 does, would otherwise get the previous one.
  prefs().setInt(keys::kModParejas, static_cast<int32_t>(CouplesMode::Normales));
  engine().loadScreen(screenIndex(ScreenId::BottleGame));
}

void AnadirHyM::DelaySexuales() {
  prefs().setInt(keys::kModParejas, static_cast<int32_t>(CouplesMode::Atrevidos));
  engine().loadScreen(screenIndex(ScreenId::BottleGame));
}

void AnadirHyM::Jugar() {}

}  // namespace pelunix

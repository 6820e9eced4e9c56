#include "couples/compact_couples_editor.h"

#include "core/keys.h"
#include "core/modes.h"
#include "core/slots.h"
#include "platform/engine.h"

namespace pelunix {

namespace {
constexpr double kRecheckDelay = 10.0;
constexpr double kLoadDelay = 6.0;

void playOrStop(ScreenObject* o, bool play) {
  if (!o || !o->animator) return;
  if (play) {
    o->animator->play(std::string(kSwitchChosenState));
  } else {
    o->animator->stop();
  }
}

void setPicture(ScreenObject* o, const std::string& asset) {
  if (o && o->picture) o->picture->asset = asset;
}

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

void AnadirHyM::remap(const ObjectMap& map) {
  remapRef(map, inputextHyM);
  remapRef(map, inputextHyMExtremo);
  for (ScreenObject** ref : {&botonHombre, &botonMujer, &fondoInput, &fondoLista, &textInput})
    remapRef(map, *ref);
}

void AnadirHyM::start() {
  HyM = true;
}

void AnadirHyM::applyLook() {
  playOrStop(botonHombre, !HyM);
  playOrStop(botonMujer, HyM);
  setPicture(fondoInput, HyM ? inputMu : inputHom);
  setPicture(fondoLista, HyM ? panelMu : panelHom);
}

void AnadirHyM::CambiarAMujer() {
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

void AnadirHyM::append(const ScreenObject* from) {
  // An empty text is stored too, and counts.
  const std::string text = from && from->input ? from->input->text : "";
  const std::string_view counter = HyM ? keys::kXprefM : keys::kXprefH;
  const int32_t n = nextSlot(prefs().getInt(counter));
  if (n == 0) return;  // no index left after the counter
  const std::string key = keys::numbered(HyM ? keys::kWomanSlot : keys::kManSlot, n);
  prefs().setInt(counter, n);
  prefs().setString(key, text);
  if (HyM) {
    xpresfM = n;
    av = key;
  } else {
    xpresfH = n;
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
  xpresfM = prefs().getInt(keys::kXprefM);
  xpresfH = prefs().getInt(keys::kXprefH);
  setText(totalMujerNormal, std::to_string(xpresfM));
  setText(totalMujerExtremoP, std::to_string(xpresfM));
  setText(totalHombreNormal, std::to_string(xpresfH));
  setText(totalHombreExtremoP, std::to_string(xpresfH));
  std::string listed;
  for (const auto& slot :
       filledSlots(prefs(), HyM ? keys::kWomanSlot : keys::kManSlot, HyM ? xpresfM : xpresfH)) {
    infiString = slot.text;
    listed += "\n" + slot.text;
  }
  setText(showTxt, listed);
  setText(showtxtExtreme, listed);
}

void AnadirHyM::EliminarMyH() {
  // Every name this editor's counters reach reads empty afterwards. Only slots that hold a
  // name are written, so a damaged counter cannot make the clear write without end.
  const int32_t women = prefs().getInt(keys::kXprefM);
  const int32_t men = prefs().getInt(keys::kXprefH);
  for (const auto& slot : filledSlots(prefs(), keys::kWomanSlot, women))
    prefs().setString(keys::numbered(keys::kWomanSlot, slot.index), "");
  for (const auto& slot : filledSlots(prefs(), keys::kManSlot, men))
    prefs().setString(keys::numbered(keys::kManSlot, slot.index), "");
  prefs().setInt(keys::kXprefM, 0);
  prefs().setInt(keys::kXprefH, 0);
}

void AnadirHyM::LoadSceneDivertido() {
  invokeAfter(kLoadDelay, [this] { DelayDivertido(); });
}

void AnadirHyM::LoadSceneSexuales() {
  invokeAfter(kLoadDelay, [this] { DelaySexuales(); });
}

void AnadirHyM::DelayDivertido() {
  prefs().setInt(keys::kModParejas, static_cast<int32_t>(CouplesMode::Normales));
  engine().loadScreen(screenIndex(ScreenId::BottleGame));
}

void AnadirHyM::DelaySexuales() {
  prefs().setInt(keys::kModParejas, static_cast<int32_t>(CouplesMode::Atrevidos));
  engine().loadScreen(screenIndex(ScreenId::BottleGame));
}

void AnadirHyM::Jugar() {}

}  // namespace pelunix

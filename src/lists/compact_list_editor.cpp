#include "lists/compact_list_editor.h"

#include "core/entry_form.h"
#include "core/keys.h"
#include "core/modes.h"
#include "core/slots.h"
#include "platform/engine.h"

namespace pelunix {

namespace {
constexpr double kRecheckDelay = 10.0;
// The animation state of the switch's chosen side, and the one of a refused start.
constexpr std::string_view kChosenState = "Seleccionado";
constexpr std::string_view kRefusedState = "Fallo";
}  // namespace

std::span<const Handler> AnadirVoR::handlers() const {
  static const Handler table[] = {
      {"CambiarAVerdad", handler<&AnadirVoR::CambiarAVerdad>},
      {"CambiarAReto", handler<&AnadirVoR::CambiarAReto>},
      {"AñadeVoR", handler<&AnadirVoR::AnadeVoR>},
      {"MosVoRCreados", handler<&AnadirVoR::MosVoRCreados>},
      {"EliminarV", handler<&AnadirVoR::EliminarV>},
      {"CheckIni", handler<&AnadirVoR::CheckIni>},
      {"ComproStad", handler<&AnadirVoR::ComproStad>},
      {"Jugar", handler<&AnadirVoR::Jugar>},
  };
  return table;
}

void AnadirVoR::start() {
  VoR = true;
}

void AnadirVoR::applyLook() {
  playOrStop(botonReto, !VoR, kChosenState);
  playOrStop(botonVerdad, VoR, kChosenState);
  setPictureAsset(fondoInput, VoR ? inputVerdad : inputReto);
  setPictureAsset(fondoLista, VoR ? panelVerd : panelReto);
}

void AnadirVoR::CambiarAVerdad() {
  if (!VoR) {
    VoR = true;
    applyLook();
  }
  MosVoRCreados();
}

void AnadirVoR::CambiarAReto() {
  if (VoR) {
    VoR = false;
    applyLook();
  }
  MosVoRCreados();
}

void AnadirVoR::ComproStad() {
  applyLook();
  MosVoRCreados();
}

void AnadirVoR::CheckIni() {
  invokeAfter(kRecheckDelay, [this] { ComproStad(); });
}

void AnadirVoR::AnadeVoR() {
  // An empty input still makes an entry: its number and mark are never empty.
  const std::string text = inputext && inputext->input ? inputext->input->text : "";
  const SlotFamily& list = VoR ? kTruthFamily : kDareFamily;
  const int32_t n = nextFreeSlot(prefs(), list);
  if (n == 0 || appendSlot(prefs(), list, quickAddForm(n, text)) != n) return;
  recordSlot(prefs(), VoR ? keys::kXslotsV : keys::kXslotsR, n);
  const std::string_view counter = VoR ? keys::kXprefV : keys::kXprefR;
  const int32_t typed = plusOne(prefs().getInt(counter));
  prefs().setInt(counter, typed);
  if (VoR) {
    xpresfV = typed;
    av = keys::numbered(list.prefix, n);
    log("añadio verdades");
  } else {
    xpresfR = typed;
    ar = keys::numbered(list.prefix, n);
  }
  log("toco añadir");
  // The next entry starts in an empty field, as in the list editor.
  if (inputext && inputext->input) inputext->input->text.clear();
}

void AnadirVoR::MosVoRCreados() {
  if (textInput && textInput->label) textInput->label->text.clear();
  xpresfV = prefs().getInt(keys::kXprefV);
  xpresfR = prefs().getInt(keys::kXprefR);
  // The whole list as it is played, whichever editor typed it: one entry a line.
  const SlotFamily& list = VoR ? kTruthFamily : kDareFamily;
  std::string listed;
  for (const auto& slot : filledSlots(prefs(), list.prefix, prefs().getInt(list.highest))) {
    infiString = slot.text;
    listed += slot.text;
    if (!slot.text.ends_with('\n')) listed += '\n';
  }
  if (showTxt) showTxt->text = listed;
}

void AnadirVoR::EliminarV() {
  removeRecordedSlots(prefs(), kTruthFamily, keys::kXslotsV);
  removeRecordedSlots(prefs(), kDareFamily, keys::kXslotsR);
  prefs().setInt(keys::kXprefV, 0);
  prefs().setInt(keys::kXprefR, 0);
}

void AnadirVoR::Jugar() {}

std::span<const Handler> ComproVoRNum::handlers() const {
  static const Handler table[] = {{"ComproGame", handler<&ComproVoRNum::ComproGame>}};
  return table;
}

void ComproVoRNum::ComproGame() {
  Verdad = prefs().getInt(keys::kXprefV);
  Reto = prefs().getInt(keys::kXprefR);
  if (Verdad >= 2 && Reto >= 2) {
    // The mode is kept and the menu comes back; its Play starts the game.
    prefs().setInt(keys::kModo, modeValue(GameMode::Anadir));
    engine().loadScreen(screenIndex(ScreenId::MainMenu));
  } else if (inputFiel) {
    inputFiel->play(std::string(kRefusedState));
  }
}

}  // namespace pelunix

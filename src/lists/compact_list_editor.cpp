/*
 * Edits the quick truths and dares through one input and one list, with the flag VoR choosing
 * which kind is shown and added to. Switching sides changes the flag, then the look, then the
 * listed text, which is read back from storage. ComproVoRNum separately checks the stored counts
 * before it sets the game mode and leaves for the main menu.
 */
#include "lists/compact_list_editor.h"

#include "core/entry_form.h"
#include "core/keys.h"
#include "core/modes.h"
#include "core/quick_add.h"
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

// Sets the flag only; the look and the list wait for ComproStad or a switch of side.
void AnadirVoR::start() {
  VoR = true;
}

void AnadirVoR::applyLook() {
  playOrStop(botonReto, !VoR, kChosenState);
  playOrStop(botonVerdad, VoR, kChosenState);
  setPictureAsset(fondoInput, VoR ? inputVerdad : inputReto);
  setPictureAsset(fondoLista, VoR ? panelVerd : panelReto);
}

// The look changes only on a real switch, but the list is read again even when truths are already
// chosen.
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

// The refresh comes 10 seconds after the call and uses the side chosen by then.
void AnadirVoR::CheckIni() {
  invokeAfter(kRecheckDelay, [this] { ComproStad(); });
}

void AnadirVoR::AnadeVoR() {
  // An empty input still makes an entry: its number and mark are never empty.
  const QuickAddKind& kind = VoR ? kQuickTruths : kQuickDares;
  const QuickAdded added = quickAdd(prefs(), kind, inputext,
                                     [](int32_t slot, const std::string& text) { return quickAddForm(slot, text); });
  // Slot 0 means no entry was added, so the remembered text and key keep their earlier values.
  if (added.slot == 0) return;
  if (VoR) {
    xpresfV = added.typed;
    av = keys::numbered(kind.family.prefix, added.slot);
    log("añadio verdades");
  } else {
    xpresfR = added.typed;
    ar = keys::numbered(kind.family.prefix, added.slot);
  }
  log("toco añadir");
}

// Entries that already end in a line break get no second one: "a\n" and "b" are listed as
// "a\nb\n". The input's label is cleared on each call.
void AnadirVoR::MosVoRCreados() {
  if (textInput && textInput->label) textInput->label->text.clear();
  xpresfV = prefs().getInt(kQuickTruths.typed);
  xpresfR = prefs().getInt(kQuickDares.typed);
  // The whole list as it is played, whichever editor typed it: one entry a line.
  std::string listed;
  for (const auto& text : quickListed(prefs(), VoR ? kQuickTruths : kQuickDares)) {
    infiString = text;
    listed += text;
    if (!text.ends_with('\n')) listed += '\n';
  }
  if (showTxt) showTxt->text = listed;
}

// Clears both kinds whatever side is chosen. The text on screen stays until MosVoRCreados runs
// again.
void AnadirVoR::EliminarV() {
  quickClear(prefs(), kQuickTruths);
  quickClear(prefs(), kQuickDares);
}

void AnadirVoR::Jugar() {}

std::span<const Handler> ComproVoRNum::handlers() const {
  static const Handler table[] = {{"ComproGame", handler<&ComproVoRNum::ComproGame>}};
  return table;
}

void ComproVoRNum::ComproGame() {
  Verdad = prefs().getInt(keys::kXprefV);
  Reto = prefs().getInt(keys::kXprefR);
  // Both kinds need two entries: 5 truths and 1 dare are refused, and the stored mode is left as
  // it was.
  if (Verdad >= 2 && Reto >= 2) {
    // The mode is kept and the menu comes back; its Play starts the game.
    prefs().setInt(keys::kModo, modeValue(GameMode::Anadir));
    engine().loadScreen(screenIndex(ScreenId::MainMenu));
  } else if (inputFiel) {
    inputFiel->play(std::string(kRefusedState));
  }
}

}  // namespace pelunix

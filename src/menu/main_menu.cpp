/*
 * Takes the group from the start button to a loaded game. Play may first ask about names, then
 * startPlay runs the exit animation and opens the mode selection two seconds later. There a mode's
 * handler enters playChain, which stores the mode and then loads the game screen. Choices pass
 * between these steps and on to the game through the stored preferences, so each must be written
 * before the screen changes. The remaining handlers play tab animations, switch panels or call on
 * the device.
 */
#include "menu/main_menu.h"

#include "config/links.h"
#include "core/keys.h"
#include "core/slots.h"
#include "platform/engine.h"
#include "services/store_page.h"

namespace pelunix {

std::span<const Handler> FuncioButt::handlers() const {
  // The keys are separate from the C++ names: "Añadir" keeps its ñ while the method is spelled
  // Anadir, so renaming a method must leave its key as it is.
  static const Handler table[] = {
      {"Play", handler<&FuncioButt::Play>},
      {"NombresSi", handler<&FuncioButt::NombresSi>},
      {"NombresNo", handler<&FuncioButt::NombresNo>},
      {"SaltoSelectMod", handler<&FuncioButt::SaltoSelectMod>},
      {"ModSelectionDivertidoButton", handler<&FuncioButt::ModSelectionDivertidoButton>},
      {"CancelDivertido", handler<&FuncioButt::CancelDivertido>},
      {"ModSelectionAtrevidoButton", handler<&FuncioButt::ModSelectionAtrevidoButton>},
      {"CancelAtrevido", handler<&FuncioButt::CancelAtrevido>},
      {"CancelCaliente", handler<&FuncioButt::CancelCaliente>},
      {"CancelSexu", handler<&FuncioButt::CancelSexu>},
      {"ModSelectionParejasdoButton", handler<&FuncioButt::ModSelectionParejasdoButton>},
      {"CancelPareja", handler<&FuncioButt::CancelPareja>},
      {"ModSelectionNormalButton", handler<&FuncioButt::ModSelectionNormalButton>},
      {"JugarDivertido", handler<&FuncioButt::JugarDivertido>},
      {"JugarAtrevido", handler<&FuncioButt::JugarAtrevido>},
      {"JugarLocos", handler<&FuncioButt::JugarLocos>},
      {"JugarSuaves", handler<&FuncioButt::JugarSuaves>},
      {"JugarPicantes", handler<&FuncioButt::JugarPicantes>},
      {"JugarMix", handler<&FuncioButt::JugarMix>},
      {"JugarCaliente", handler<&FuncioButt::JugarCaliente>},
      {"PlaySexu", handler<&FuncioButt::PlaySexu>},
      {"Añadir", handler<&FuncioButt::Anadir>},
      {"DesactModSele", handler<&FuncioButt::DesactModSele>},
      {"AñadirJugar", handler<&FuncioButt::AnadirJugar>},
      {"OpenUrl", handler<&FuncioButt::OpenUrl>},
      {"SalirJuego", handler<&FuncioButt::SalirJuego>},
      {"OnConNOmbre", handler<&FuncioButt::OnConNOmbre>},
      {"OfSInNombre", handler<&FuncioButt::OfSInNombre>},
      {"Calificar", handler<&FuncioButt::Calificar>},
      {"LoadScene", handler<&FuncioButt::LoadScene>},
  };
  return table;
}

void FuncioButt::awake() {
  // First run: the settings the games read get their defaults before anything starts.
  if (prefs().getInt(keys::kIniCount) == 0) {
    prefs().setInt(keys::kRondasf, 10);
    prefs().setInt(keys::kVivrate, 1);
    // Marks the defaults as given, so later runs keep whatever values the player has set since.
    prefs().setInt(keys::kIniCount, 1);
  }
}

void FuncioButt::start() {
  device().keepAwake();
  // The rate button stays hidden once kCalifi holds anything but 0.
  if (rateButton) rateButton->setActive(prefs().getInt(keys::kCalifi) == 0);
  for (ScreenObject* b : {buttonPlaySexu, buttonPlayCaliente, buttonPlayExtremopareja})
    if (b) b->setActive(true);
}

void FuncioButt::Play() {
  // Two or more names typed while the game is set to play without them: ask, once.
  const auto names = filledSlots(prefs(), keys::kPlayerSlot, prefs().getInt(keys::kPlayerb));
  // Anything but 1 in kConName counts as names off, so a player who has not chosen yet is asked
  // too. With no question panel set, play goes straight on.
  if (!namesAsked_ && preguntaNombres && prefs().getInt(keys::kConName) != 1 && names.size() >= 2) {
    // Held in the object and not in the preferences, so the question can come again when the menu
    // is built anew.
    namesAsked_ = true;
    preguntaNombres->setActive(true);
    return;
  }
  startPlay();
}

void FuncioButt::NombresSi() {
  // Names are switched on before play starts, so the game finds the setting already stored.
  OnConNOmbre();
  if (preguntaNombres) preguntaNombres->setActive(false);
  startPlay();
}

void FuncioButt::NombresNo() {
  if (preguntaNombres) preguntaNombres->setActive(false);
  startPlay();
}

void FuncioButt::startPlay() {
  if (BtIni) BtIni->setBool("Salida False", true);
  // Leaves the start group two seconds to animate out before the mode selection covers the menu.
  invokeAfter(2.0, [this] { SaltoSelectMod(); });
}

void FuncioButt::SaltoSelectMod() {
  if (ModSelct) ModSelct->setActive(true);
}

namespace {
// Lets the tab handlers run in a layout that sets no animator.
void playState(Animator* a, const char* state) {
  if (a) a->play(state);
}
}  // namespace

void FuncioButt::ModSelectionDivertidoButton() {
  playState(ModosAni, "selec_Divertido");
}
void FuncioButt::CancelDivertido() {
  playState(ModosAni, "selec_Divertido_Cancel");
}
void FuncioButt::ModSelectionAtrevidoButton() {
  playState(ModosAni, "Selec_Atrevido");
}
void FuncioButt::CancelAtrevido() {
  playState(ModosAni, "Selec_Atrevido_Cancel");
}
void FuncioButt::CancelCaliente() {
  playState(ModosAni, "Selec_Caliente_Cancel");
}
void FuncioButt::CancelSexu() {
  playState(ModosAni, "Slec_Sexuales_Cancel");
}
void FuncioButt::ModSelectionParejasdoButton() {
  playState(ModosAni, "Slec_Parejas");
}
void FuncioButt::CancelPareja() {
  playState(ModosAni, "Slec_Parejas_Cancel");
}

void FuncioButt::storeMode(GameMode mode) {
  prefs().setInt(keys::kModo, modeValue(mode));
}

void FuncioButt::playChain(double wait, GameMode mode) {
  // `mode` is captured by value because the timer may run this long after playChain has returned.
  // With a wait of 10 the mode is stored at 10 s and the game loads at 11 s; with 0 it is stored
  // at once and the game loads at 1 s.
  auto storeAndLoad = [this, mode] {
    storeMode(mode);
    invokeAfter(1.0, [this] { LoadScene(); });
  };
  if (wait > 0) {
    // Shown only on the waiting path; a chain without a wait goes on without it.
    if (esperaPanel) esperaPanel->setActive(true);
    invokeAfter(wait, storeAndLoad);
  } else {
    storeAndLoad();
  }
}

// Ends in the same mode as JugarDivertido, but also sets the animator flag that moves the
// selection on.
void FuncioButt::ModSelectionNormalButton() {
  if (SelectMod) SelectMod->setBool("SelectMod", true);
  playChain(10.0, GameMode::Divertido);
}
void FuncioButt::JugarDivertido() {
  playChain(10.0, GameMode::Divertido);
}
void FuncioButt::JugarAtrevido() {
  playChain(10.0, GameMode::Atrevido);
}
void FuncioButt::JugarLocos() {
  playChain(10.0, GameMode::Locos);
}
void FuncioButt::JugarSuaves() {
  playChain(10.0, GameMode::Suaves);
}
void FuncioButt::JugarPicantes() {
  playChain(10.0, GameMode::Picantes);
}
void FuncioButt::JugarMix() {
  playChain(10.0, GameMode::Mix);
}
// This mode and the two after it pass 0, so they skip the waiting panel and load after one second.
void FuncioButt::JugarCaliente() {
  playChain(0, GameMode::Caliente);
}
void FuncioButt::PlaySexu() {
  playChain(0, GameMode::Sexuales);
}
void FuncioButt::AnadirJugar() {
  playChain(0, GameMode::Anadir);
}

void FuncioButt::Anadir() {
  // The mode selection gives way to NumeroVoR after two seconds, both switched in the same call so
  // they don't overlap.
  invokeAfter(2.0, [this] { DesactModSele(); });
}

void FuncioButt::DesactModSele() {
  if (DesacModSelection) DesacModSelection->setActive(false);
  if (NumeroVoR) NumeroVoR->setActive(true);
}

void FuncioButt::OpenUrl() {
  device().openUrl(std::string(config::kWebDocument));
}
void FuncioButt::SalirJuego() {
  device().quit();
}
void FuncioButt::OnConNOmbre() {
  // 1 is the value Play tests for, so once this is stored the names question is no longer asked.
  prefs().setInt(keys::kConName, 1);
}
void FuncioButt::OfSInNombre() {
  prefs().setInt(keys::kConName, 0);
}

void FuncioButt::Calificar() {
  openStorePageToRate(device(), prefs());
}

void FuncioButt::LoadScene() {
  // Takes no mode: the same screen serves every chain, and storeMode has already put the choice in
  // kModo.
  engine().loadScreen(screenIndex(ScreenId::BottleGame));
}

}  // namespace pelunix

#include "bottle/in_game_modes.h"

#include "core/keys.h"
#include "platform/engine.h"

namespace pelunix {

std::span<const Handler> FbuttonGame::handlers() const {
  static const Handler table[] = {
      {"ModoATrevido", handler<&FbuttonGame::ModoATrevido>},
      {"ModoDivertido", handler<&FbuttonGame::ModoDivertido>},
      {"ModoCaliente", handler<&FbuttonGame::ModoCaliente>},
      {"ModoSexuales", handler<&FbuttonGame::ModoSexuales>},
      {"ModoSuave", handler<&FbuttonGame::ModoSuave>},
      {"ModoPicante", handler<&FbuttonGame::ModoPicante>},
      {"ModoLoco", handler<&FbuttonGame::ModoLoco>},
      {"ModoMix", handler<&FbuttonGame::ModoMix>},
      {"PanelMesse", handler<&FbuttonGame::PanelMesse>},
      {"DesacPanel", handler<&FbuttonGame::DesacPanel>},
  };
  return table;
}

// The bottle's spin counts frames, so the game holds the screen at 30 frames per second
// for the rest of the run.
void FbuttonGame::start() {
  engine().setTargetFrameRate(30);
}

void FbuttonGame::switchTo(GameMode mode) {
  prefs().setInt(keys::kModo, modeValue(mode));
  engine().loadScreen(screenIndex(ScreenId::BottleGame));
}

void FbuttonGame::ModoATrevido() {
  switchTo(GameMode::Atrevido);
}
void FbuttonGame::ModoDivertido() {
  switchTo(GameMode::Divertido);
}
void FbuttonGame::ModoCaliente() {
  switchTo(GameMode::Caliente);
}
void FbuttonGame::ModoSexuales() {
  switchTo(GameMode::Sexuales);
}
void FbuttonGame::ModoSuave() {
  switchTo(GameMode::Suaves);
}
void FbuttonGame::ModoPicante() {
  switchTo(GameMode::Picantes);
}
void FbuttonGame::ModoLoco() {
  switchTo(GameMode::Locos);
}
void FbuttonGame::ModoMix() {
  switchTo(GameMode::Mix);
}

void FbuttonGame::PanelMesse() {
  // The hide switches the panel off, so every showing switches it on again first.
  if (PanelMensaje) PanelMensaje->setActive(true);
  if (PanelMess) PanelMess->setBool("PanelMess", true);
  invokeAfter(4.0, [this] { DesacPanel(); });
}

void FbuttonGame::DesacPanel() {
  if (PanelMensaje) PanelMensaje->setActive(false);
}

}  // namespace pelunix

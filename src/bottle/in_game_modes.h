#pragma once
// The bottle game's own mode buttons and its message panel. A mode button stores the new
// game mode and reloads the bottle game at once, which starts a new game with the same
// roster and settings.
#include "core/modes.h"
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class FbuttonGame : public Behaviour<FbuttonGame> {
 public:
  std::string_view typeName() const override { return "FbuttonGame"; }
  void fields(FieldVisitor& v) override {
    v.add("PanelMess", PanelMess);
    v.add("PanelMensaje", PanelMensaje);
  }
  std::span<const Handler> handlers() const override;
  void start() override;

  void ModoATrevido();
  void ModoDivertido();
  void ModoCaliente();
  void ModoSexuales();
  void ModoSuave();
  void ModoPicante();
  void ModoLoco();
  void ModoMix();
  // Shows the message panel and hides it again 4 s later.
  void PanelMesse();
  void DesacPanel();

  Animator* PanelMess = nullptr;
  ScreenObject* PanelMensaje = nullptr;

 private:
  void switchTo(GameMode mode);
};

}  // namespace pelunix

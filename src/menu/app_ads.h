#pragma once
// The panel that tells seasoned players about our other game, Zorbatine, when the build
// names its store page (config/links.h): once a game has been played to its end and from the
// sixth round played it shows at every menu start, when no other first-run panel shows,
// covers the mode selector for 24 s, and never
// comes back once its download button has been used.
#include <string>

#include "core/panel_turns.h"
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class AppAds : public Behaviour<AppAds> {
 public:
  static constexpr int32_t kRoundsBeforePanel = 6;
  static constexpr double kShownFor = 24.0;
  static constexpr double kSoundAfter = 1.0;

  std::string_view typeName() const override { return "AppAds"; }
  void fields(FieldVisitor& v) override {
    v.add("PanelGameDowload", PanelGameDowload);
    v.add("Particulas", Particulas);
    v.add("selectorModo", selectorModo);
    v.add("Fondodescar", Fondodescar);
    v.add("Sonido", Sonido);
    v.add("turno", turno);
  }
  std::span<const Handler> handlers() const override;
  void start() override;
  void update() override;  // shows the panel when its turn comes

  void Descargar();
  void DesactivarPanelDescarga();
  void SonidoDelay();

  ScreenObject* PanelGameDowload = nullptr;
  ScreenObject* Particulas = nullptr;
  ScreenObject* selectorModo = nullptr;
  ScreenObject* Fondodescar = nullptr;
  int32_t RondasConta = 0;
  int32_t Descargado = 0;
  ScreenObject* Sonido = nullptr;
  TurnoPaneles* turno = nullptr;
  std::string enlace;  // the store page it opens; empty: no panel (set by the layout)

 private:
  void show();
  bool pendiente_ = false;
};

}  // namespace pelunix

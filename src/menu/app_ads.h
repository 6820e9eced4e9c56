#pragma once
// The panel that tells seasoned players about our other game, Zorbatine: from the sixth
// round played it shows at every menu start, covers the mode selector for 24 s, and never
// comes back once its download button has been used.
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class AppAds : public Behaviour<AppAds> {
 public:
  static constexpr int32_t kRoundsBeforePanel = 6;
  static constexpr double kShownFor = 24.0;
  static constexpr double kSoundAfter = 1.0;

  std::string_view typeName() const override { return "AppAds"; }
  void references(FieldRefs& refs) const override {
    refs.add("PanelGameDowload", PanelGameDowload);
    refs.add("Particulas", Particulas);
    refs.add("selectorModo", selectorModo);
    refs.add("Fondodescar", Fondodescar);
    refs.add("Sonido", Sonido);
  }
  std::span<const Handler> handlers() const override;
  void remap(const ObjectMap& map) override;
  void start() override;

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
};

}  // namespace pelunix

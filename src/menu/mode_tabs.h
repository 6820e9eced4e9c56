#pragma once
// The mode tabs of the mode selection: each swaps the background of "PanelesModo" for its
// mode's picture, plays the tab row's click and lights its own sparkles. A touch on a tab
// always vibrates, whatever the vibration setting.
#include <string>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class changeFon : public Behaviour<changeFon> {
 public:
  static constexpr std::string_view kBackground = "PanelesModo";
  static constexpr int32_t kTouchMs = 50;

  std::string_view typeName() const override { return "changeFon"; }
  void fields(FieldVisitor& v) override {
    v.add("clicAniButtonModos", clicAniButtonModos);
    v.add("ParDivertido", ParDivertido);
    v.add("ParAtrevido", ParAtrevido);
    v.add("ParCaliente", ParCaliente);
    v.add("ParSexu", ParSexu);
    v.add("ParPareja", ParPareja);
    v.add("fondo", fondo);
  }
  std::span<const Handler> handlers() const override;

  void ClickInicio();
  void ClickDivertido();
  void ClickAtrevido();
  void ClickCaliente();
  void ClickSexuales();
  void ClickParejas();
  void DesactivarBackgroundIni();
  void TouchVibration();

  std::string inicio;
  std::string divertidos;
  std::string atrevidos;
  std::string calientes;
  std::string sexuales;
  std::string parejas;
  Animator* clicAniButtonModos = nullptr;
  ScreenObject* ParDivertido = nullptr;
  ScreenObject* ParAtrevido = nullptr;
  ScreenObject* ParCaliente = nullptr;
  ScreenObject* ParSexu = nullptr;
  ScreenObject* ParPareja = nullptr;
  ScreenObject* fondo = nullptr;  // the background picture "PanelesModo", set by the layout

 private:
  // Sets the background, plays the click and shows `sparkles` alone among the five.
  void select(const std::string& picture, ScreenObject* sparkles);
};

}  // namespace pelunix

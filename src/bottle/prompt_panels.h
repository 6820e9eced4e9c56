#pragma once
// `PanelesPrueba`: how the turn's panels close. A verdict swaps the verdict buttons for the
// "next" button, so a prompt is judged once; "next" closes the prompt panels and the
// countdown's message for the following spin.
#include <vector>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class PanelesPrueba : public Behaviour<PanelesPrueba> {
 public:
  std::string_view typeName() const override { return "PanelesPrueba"; }
  void fields(FieldVisitor& v) override {
    v.add("paneles", paneles);
    v.add("veredictos", veredictos);
    v.add("siguiente", siguiente);
  }
  std::span<const Handler> handlers() const override;

  void Juzgado();  // after a verdict
  void Cerrar();   // the turn is over

  std::vector<ScreenObject*> paneles;     // closed by Cerrar
  std::vector<ScreenObject*> veredictos;  // the verdict buttons, shown until a verdict
  std::vector<ScreenObject*> siguiente;   // the "next" buttons, shown after a verdict
};

}  // namespace pelunix

#pragma once
// The feedback form: an e-mail address and a description posted to the game's web form.
// Without a connection the no-connection panel shows and nothing is sent; without a
// description the form says the message is missing and nothing is sent; otherwise the sent
// panel shows at once, without waiting for the answer.
#include <string>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class Reporte : public Behaviour<Reporte> {
 public:
  Reporte();
  std::string_view typeName() const override { return "Reporte"; }
  void references(FieldRefs& refs) const override {
    refs.add("correo", correo);
    refs.add("descirpcion", descirpcion);
    refs.add("PanelInternet", PanelInternet);
    refs.add("enviadoPanel", enviadoPanel);
    refs.add("faltaMensaje", faltaMensaje);
  }
  std::span<const Handler> handlers() const override;
  void remap(const ObjectMap& map) override;

  void Enviar();
  void CheckPanel();

  ScreenObject* correo = nullptr;
  ScreenObject* descirpcion = nullptr;
  std::string txtcorreo;
  std::string txtdescri;
  ScreenObject* PanelInternet = nullptr;
  ScreenObject* enviadoPanel = nullptr;
  const std::string Base_Url;
  // The line that says the message is missing; shown while the last press found none.
  ScreenObject* faltaMensaje = nullptr;

 private:
  bool CheckedInternet();
  void Post(const std::string& Corre, const std::string& desC);
};

}  // namespace pelunix

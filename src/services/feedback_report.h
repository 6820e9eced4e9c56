#pragma once
// The feedback form: an e-mail address and a description posted to the game's web form.
// Without a connection the no-connection panel shows and nothing is sent; without a
// description the form says the message is missing, and with an e-mail that is no address
// it says so, and nothing is sent. Otherwise the report goes and the form waits for the
// site's answer: only a report that arrived is thanked for (and the form cleared); a refusal
// or a failed network says what happened under the form and keeps the texts for another try.
#include <array>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class Reporte : public Behaviour<Reporte> {
 public:
  Reporte();
  std::string_view typeName() const override { return "Reporte"; }
  void fields(FieldVisitor& v) override {
    v.add("correo", correo);
    v.add("descirpcion", descirpcion);
    v.add("PanelInternet", PanelInternet);
    v.add("enviadoPanel", enviadoPanel);
    v.add("faltaMensaje", faltaMensaje);
    v.add("enviando", enviando);
    v.add("correoMalo", correoMalo);
    v.add("muyLargo", muyLargo);
    v.add("demasiados", demasiados);
    v.add("ocupado", ocupado);
    v.add("sinRed", sinRed);
    v.add("noLlego", noLlego);
  }
  std::span<const Handler> handlers() const override;

  void update() override;  // takes the site's answer once it has come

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
  // The other lines under the form, at most one shown: the report is on its way; the e-mail
  // is no address; the site refused it as too long (413), as too many at once (429) or as
  // busy (503); the network failed; any other answer.
  ScreenObject* enviando = nullptr;
  ScreenObject* correoMalo = nullptr;
  ScreenObject* muyLargo = nullptr;
  ScreenObject* demasiados = nullptr;
  ScreenObject* ocupado = nullptr;
  ScreenObject* sinRed = nullptr;
  ScreenObject* noLlego = nullptr;

  // The post waiting for its answer (0: none). A press meanwhile sends nothing more.
  int32_t pendiente = 0;

 private:
  bool CheckedInternet();
  int32_t Post(const std::string& Corre, const std::string& desC);
  void heard(int32_t status);
  // Shows `line` (null: none) and hides the other lines under the form.
  void say(ScreenObject* line);
  std::array<ScreenObject**, 8> lines();
};

// Whether `email` reads as an address: one "@" with a name before it and a domain with a dot
// after it, no spaces, no empty part.
bool looksLikeEmail(std::string_view email);

}  // namespace pelunix

#include "services/feedback_report.h"

#include "config/links.h"
#include "platform/device.h"
#include "services/form_encoding.h"

namespace pelunix {

namespace {
std::string inputText(const ScreenObject* holder) {
  return holder && holder->input ? holder->input->text : std::string();
}
// Spaces and line breaks alone are no message.
bool blank(const std::string& s) {
  return s.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}
}  // namespace

Reporte::Reporte() : Base_Url(config::kFeedbackEndpoint) {}

std::span<const Handler> Reporte::handlers() const {
  static const Handler kHandlers[] = {
      {"Enviar", handler<&Reporte::Enviar>},
      {"CheckPanel", handler<&Reporte::CheckPanel>},
  };
  return kHandlers;
}

void Reporte::remap(const ObjectMap& map) {
  for (ScreenObject** o : {&correo, &descirpcion, &PanelInternet, &enviadoPanel, &faltaMensaje})
    remapRef(map, *o);
}

bool Reporte::CheckedInternet() {
  return device().reachability() != Reachability::None;
}

void Reporte::CheckPanel() {
  setShown(PanelInternet, !CheckedInternet());
}

void Reporte::Enviar() {
  if (!CheckedInternet()) {
    setShown(PanelInternet, true);
    return;
  }
  const std::string description = inputText(descirpcion);
  // An empty report would reach nobody useful: it is not sent, and not thanked for.
  setShown(faltaMensaje, blank(description));
  if (blank(description)) return;
  txtcorreo = inputText(correo);
  txtdescri = description;
  Post(txtcorreo, txtdescri);
  setShown(enviadoPanel, true);
}

void Reporte::Post(const std::string& Corre, const std::string& desC) {
  // The answer, its status and any network error are not looked at.
  const std::string body = formBody({{std::string(config::kFeedbackEmailField), Corre},
                                     {std::string(config::kFeedbackDescriptionField), desC}});
  device().post(Base_Url, std::string(kFormContentType), body);
}

}  // namespace pelunix

/*
 * Checks the feedback form, posts it and turns the answer into one line under the form or the
 * thank-you panel. Enviar stops at the first problem it finds; otherwise Post starts the request
 * and its number is kept in pendiente. update polls that number and passes the status to heard,
 * which also handles a post that could not start.
 */
#include "services/feedback_report.h"

#include "config/links.h"
#include "platform/device.h"
#include "services/form_encoding.h"

namespace pelunix {

namespace {
// A missing holder, or one without an input, reads as empty text: no message, or no address given.
std::string inputText(const ScreenObject* holder) {
  return holder && holder->input ? holder->input->text : std::string();
}
// Spaces and line breaks alone are no message.
bool blank(const std::string& s) {
  return s.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}
constexpr std::string_view kSpaces = " \t\r\n\f\v";
std::string trimmed(const std::string& s) {
  const size_t from = s.find_first_not_of(kSpaces);
  if (from == std::string::npos) return {};
  return s.substr(from, s.find_last_not_of(kSpaces) - from + 1);
}
bool thanked(int32_t status) {
  return status == kPostUnread || (status >= 200 && status < 300);
}
}  // namespace

bool looksLikeEmail(std::string_view email) {
  const size_t at = email.find('@');
  if (at == 0 || at == std::string_view::npos || email.find('@', at + 1) != std::string_view::npos)
    return false;
  // The bytes are read as unsigned, so those of non-ASCII letters are above 0x7f and pass; as
  // negative values they would count as control characters.
  for (unsigned char c : email)
    if (c <= ' ' || c == 0x7f) return false;
  const std::string_view domain = email.substr(at + 1);
  const size_t dot = domain.rfind('.');
  return dot != std::string_view::npos && dot > 0 && dot + 1 < domain.size() &&
         domain.front() != '.' && domain.find("..") == std::string_view::npos &&
         email.substr(0, at).back() != '.' && email.front() != '.';
}

Reporte::Reporte() : Base_Url(config::kFeedbackEndpoint) {}

std::span<const Handler> Reporte::handlers() const {
  static const Handler kHandlers[] = {
      {"Enviar", handler<&Reporte::Enviar>},
      {"CheckPanel", handler<&Reporte::CheckPanel>},
  };
  return kHandlers;
}

// Addresses of the members, so say reads their current values. A new line under the form has to be
// added here too, or say will not hide it.
std::array<ScreenObject**, 8> Reporte::lines() {
  return {&faltaMensaje, &enviando, &correoMalo, &muyLargo,
          &demasiados,   &ocupado,  &sinRed,     &noLlego};
}

void Reporte::say(ScreenObject* line) {
  for (ScreenObject** o : lines())
    if (*o != line) setShown(*o, false);
  setShown(line, true);
}

bool Reporte::CheckedInternet() {
  return device().reachability() != Reachability::None;
}

void Reporte::CheckPanel() {
  setShown(PanelInternet, !CheckedInternet());
}

void Reporte::Enviar() {
  if (pendiente) return;  // one report on its way at a time
  if (!CheckedInternet()) {
    setShown(PanelInternet, true);
    return;
  }
  const std::string description = inputText(descirpcion);
  // An empty report would reach nobody useful: it is not sent, and not thanked for.
  if (blank(description)) {
    say(faltaMensaje);
    return;
  }
  // The address is optional; one that could not be answered is pointed out before it goes.
  const std::string email = trimmed(inputText(correo));
  if (!email.empty() && !looksLikeEmail(email)) {
    say(correoMalo);
    return;
  }
  txtcorreo = email;
  txtdescri = description;
  // Post gives 0 when nothing could be started, which is also the value for no post waiting.
  pendiente = Post(txtcorreo, txtdescri);
  if (pendiente) {
    say(enviando);
  } else {
    heard(kPostFailed);  // a device that cannot send
  }
}

void Reporte::update() {
  if (!pendiente) return;
  if (const auto status = device().answer(pendiente)) {
    // Cleared before the result is shown, so the form already accepts another press and this
    // answer is not asked for again.
    pendiente = 0;
    heard(*status);
  }
}

// Successes leave first, so the switch sees only refusals and failures: 204 clears the form, 413
// shows muyLargo, 500 falls to noLlego.
void Reporte::heard(int32_t status) {
  if (thanked(status)) {
    say(nullptr);
    for (ScreenObject* field : {correo, descirpcion})
      if (field && field->input) field->input->text.clear();
    setShown(enviadoPanel, true);
    return;
  }
  // Refused or lost: the texts stay for another try.
  switch (status) {
    case 413:
      return say(muyLargo);
    case 429:
      return say(demasiados);
    case 503:
      return say(ocupado);
    case kPostFailed:
      return say(sinRed);
    default:
      return say(noLlego);
  }
}

int32_t Reporte::Post(const std::string& Corre, const std::string& desC) {
  const std::string body = formBody({{std::string(config::kFeedbackEmailField), Corre},
                                     {std::string(config::kFeedbackDescriptionField), desC}});
  return device().post(Base_Url, std::string(kFormContentType), body);
}

}  // namespace pelunix

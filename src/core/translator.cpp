#include "core/translator.h"

#include "core/keys.h"
#include "platform/engine.h"

namespace pelunix {

void TraductorMult::setAll(const std::array<std::string, kLanguageCount>& t) {
  Españols = t[0];
  Ingless = t[1];
  Portugues = t[2];
  Frances = t[3];
  Italiano = t[4];
  Indonesio = t[5];
  Ruso = t[6];
  Aleman = t[7];
  Turco = t[8];
  Polaco = t[9];
  Japones = t[10];
  Arabe = t[11];
}

const std::string& TraductorMult::textFor(std::optional<Language> l) const {
  if (!l) return Ingless;
  switch (*l) {
    case Language::Spanish:
      return Españols;
    case Language::English:
      return Ingless;
    case Language::Portuguese:
      return Portugues;
    case Language::French:
      return Frances;
    case Language::Italian:
      return Italiano;
    case Language::Indonesian:
      return Indonesio;
    case Language::Russian:
      return Ruso;
    case Language::German:
      return Aleman;
    case Language::Turkish:
      return Turco;
    case Language::Polish:
      return Polaco;
    case Language::Japanese:
      return Japones;
    case Language::Arabic:
      return Arabe;
  }
  return Ingless;
}

void TraductorMult::start() {
  if (object().label) TextGeneral = &*object().label;
  if (TextGeneral) TextGeneral->text = textFor(currentLanguage(device()));
}

std::span<const Handler> Idimascrit::handlers() const {
  static const Handler table[] = {
      {"Español", handler<&Idimascrit::Espanol>},
      {"Ingles", handler<&Idimascrit::Ingles>},
  };
  return table;
}

void Idimascrit::start() {
  IdimaStado = prefs().getInt(keys::kIdiomaIni);
  if (IdimaStado == 0) {
    pendiente_ = true;
    prefs().setInt(keys::kIdiomaIni, 1);
  }
}

void Idimascrit::update() {
  if (!pendiente_ || (turno && !turno->libre())) return;
  pendiente_ = false;
  if (PanelIdioma) PanelIdioma->setActive(true);
}

void Idimascrit::Espanol() {
  prefs().setInt(keys::kIdioma, 0);
}
void Idimascrit::Ingles() {
  prefs().setInt(keys::kIdioma, 1);
}

}  // namespace pelunix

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
      {"Portugues", handler<&Idimascrit::Portugues>},
      {"Frances", handler<&Idimascrit::Frances>},
      {"Italiano", handler<&Idimascrit::Italiano>},
      {"Indonesio", handler<&Idimascrit::Indonesio>},
      {"Ruso", handler<&Idimascrit::Ruso>},
      {"Aleman", handler<&Idimascrit::Aleman>},
      {"Turco", handler<&Idimascrit::Turco>},
      {"Polaco", handler<&Idimascrit::Polaco>},
      {"Japones", handler<&Idimascrit::Japones>},
      {"Arabe", handler<&Idimascrit::Arabe>},
  };
  return table;
}

std::string_view Idimascrit::handlerFor(Language l) {
  static constexpr std::array<std::string_view, kLanguageCount> names = {
      "Español", "Ingles", "Portugues", "Frances", "Italiano", "Indonesio",
      "Ruso",    "Aleman", "Turco",     "Polaco",  "Japones",  "Arabe"};
  return names[static_cast<size_t>(l)];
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

void Idimascrit::elegir(Language l) {
  prefs().setInt(keys::kIdioma, static_cast<int32_t>(l));
}
void Idimascrit::Espanol() {
  elegir(Language::Spanish);
}
void Idimascrit::Ingles() {
  elegir(Language::English);
}
void Idimascrit::Portugues() {
  elegir(Language::Portuguese);
}
void Idimascrit::Frances() {
  elegir(Language::French);
}
void Idimascrit::Italiano() {
  elegir(Language::Italian);
}
void Idimascrit::Indonesio() {
  elegir(Language::Indonesian);
}
void Idimascrit::Ruso() {
  elegir(Language::Russian);
}
void Idimascrit::Aleman() {
  elegir(Language::German);
}
void Idimascrit::Turco() {
  elegir(Language::Turkish);
}
void Idimascrit::Polaco() {
  elegir(Language::Polish);
}
void Idimascrit::Japones() {
  elegir(Language::Japanese);
}
void Idimascrit::Arabe() {
  elegir(Language::Arabic);
}

}  // namespace pelunix

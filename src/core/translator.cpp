/*
 * Sets label texts by the device language and runs the language panel of the first start. A label
 * picks its string once, in start. The panel works in two steps: start notes that it is due, and
 * update opens it when the other panels leave room. The language buttons all end in one function
 * that stores the chosen value.
 */
#include "core/translator.h"

#include "core/keys.h"
#include "platform/engine.h"

namespace pelunix {

namespace {
// Each language's field, in the order of the Language values.
using TextField = std::string TraductorMult::*;
// The table is indexed by the Language value, both when the texts are set and when one is read, so
// a changed order would show texts in the wrong language.
constexpr std::array<TextField, kLanguageCount> kTextFields = {
    &TraductorMult::Españols, &TraductorMult::Ingless,  &TraductorMult::Portugues,
    &TraductorMult::Frances,  &TraductorMult::Italiano, &TraductorMult::Indonesio,
    &TraductorMult::Ruso,     &TraductorMult::Aleman,   &TraductorMult::Turco,
    &TraductorMult::Polaco,   &TraductorMult::Japones,  &TraductorMult::Arabe};
}  // namespace

void TraductorMult::setAll(const std::array<std::string, kLanguageCount>& t) {
  for (size_t i = 0; i < kLanguageCount; ++i) this->*kTextFields[i] = t[i];
}

const std::string& TraductorMult::textFor(std::optional<Language> l) const {
  // An unknown device language falls back to English.
  return this->*kTextFields[static_cast<size_t>(l.value_or(Language::English))];
}

void TraductorMult::start() {
  // A label on the component's own object takes precedence over one wired in through the field.
  if (object().label) TextGeneral = &*object().label;
  if (TextGeneral) TextGeneral->text = textFor(currentLanguage(device()));
}

// The table is static because the returned span only points to it. Its names must match those in
// handlerFor, or a button would ask for a handler that is not listed.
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
  // The stored 1 is written as soon as the panel is due, not when it shows, so the next start
  // finds it and does not ask again. IdimaStado keeps the 0 that was read.
  if (IdimaStado == 0) {
    pendiente_ = true;
    prefs().setInt(keys::kIdiomaIni, 1);
  }
}

void Idimascrit::update() {
  // With no turn object wired, the panel opens at the first update.
  if (!pendiente_ || (turno && !turno->libre())) return;
  // Cleared before the panel opens, so later updates do not open it again after the player closes
  // it.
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

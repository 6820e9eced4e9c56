#include "services/read_aloud.h"

#include "core/keys.h"
#include "core/language.h"
#include "platform/engine.h"

namespace pelunix {

namespace {
// While it reads, the button shows the stop sign instead of its speaker.
constexpr const char* kStopSign = "■";
}  // namespace

LeerEnVoz::~LeerEnVoz() {
  // The screen goes (the group left the game): so does its reading.
  if (leyendo_) device().stopSpeaking();
}

std::span<const Handler> LeerEnVoz::handlers() const {
  static const Handler table[] = {{"Leer", handler<&LeerEnVoz::Leer>}};
  return table;
}

void LeerEnVoz::start() {
  siempre = prefs().getInt(keys::kLeerSiempre) == 1;
  setShown(boton, false);
  if (boton && boton->picture) altavoz_ = boton->picture->asset;
  if (estado) estado->text.clear();
}

// The prompt is in the game's language: the device's own tag when it is that language (its
// regional voice), else the language's code.
std::string LeerEnVoz::language() const {
  const std::string tag = device().systemLanguage();
  const auto lang = currentLanguage(device());
  if (lang && languageFromTag(tag) == lang) return tag;
  return std::string(languageCode(lang.value_or(Language::English)));
}

void LeerEnVoz::update() {
  const bool open = tarjeta && tarjeta->activeInHierarchy();
  if (!open) {
    if (open_) closed();
    return;
  }
  if (!open_) opened();
  // Only a prompt can be read.
  setShown(boton, voice_ && texto && !texto->text.empty());
  if (leyendo_ && !device().speaking()) show(false);
  if (pending_ && texto && !texto->text.empty()) {
    pending_ = false;
    Leer();
  }
}

void LeerEnVoz::opened() {
  open_ = true;
  voice_ = device().canSpeak(language());
  show(false);
  if (estado) estado->text.clear();
  pending_ = siempre && voice_;
}

void LeerEnVoz::closed() {
  open_ = false;
  pending_ = false;
  if (leyendo_) device().stopSpeaking();
  leyendo_ = false;
  if (estado) estado->text.clear();
}

void LeerEnVoz::Leer() {
  if (!open_) return;
  if (leyendo_) {
    device().stopSpeaking();
    show(false);
    return;
  }
  if (!texto || texto->text.empty() || !device().canSpeak(language())) return;
  device().speak(texto->text, language());
  show(true);
}

void LeerEnVoz::show(bool reading) {
  leyendo_ = reading;
  if (estado) estado->text = reading ? textoLeyendo : textoParado;
  if (boton && boton->label) boton->label->text = reading ? kStopSign : "";
  if (boton && boton->picture) boton->picture->asset = reading ? "" : altavoz_;
  if (boton && boton->button) boton->button->spoken = reading ? nombreParar : nombreLeer;
}

}  // namespace pelunix

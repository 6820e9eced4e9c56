#pragma once
// A label that shows one of its fixed strings (one a language) by the device language, and the
// first-run language panel.
#include <array>
#include <string>

#include "core/language.h"
#include "core/panel_turns.h"
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class TraductorMult : public Behaviour<TraductorMult> {
 public:
  std::string_view typeName() const override { return "TraductorMult"; }
  void fields(FieldVisitor& v) override { v.add("TextGeneral", TextGeneral); }
  void start() override;

  // The label's text in each language, in the order of the Language values.
  std::string Españols, Ingless, Portugues, Frances, Italiano, Indonesio, Ruso, Aleman, Turco,
      Polaco, Japones, Arabe;
  Label* TextGeneral = nullptr;

  void setAll(const std::array<std::string, kLanguageCount>& texts);
  const std::string& textFor(std::optional<Language> l) const;
};

class Idimascrit : public Behaviour<Idimascrit> {
 public:
  std::string_view typeName() const override { return "Idimascrit"; }
  void fields(FieldVisitor& v) override {
    v.add("PanelIdioma", PanelIdioma);
    v.add("turno", turno);
  }
  std::span<const Handler> handlers() const override;
  void start() override;
  void update() override;  // the panel of the first start, when its turn comes

  // Each language's button stores its index (idioma); nothing reads it for the texts, which
  // follow the device.
  void Espanol();
  void Ingles();
  void Portugues();
  void Frances();
  void Italiano();
  void Indonesio();
  void Ruso();
  void Aleman();
  void Turco();
  void Polaco();
  void Japones();
  void Arabe();
  // The handler name of each language's button, in the order of the Language values.
  static std::string_view handlerFor(Language l);

  int32_t IdimaStado = 0;
  ScreenObject* PanelIdioma = nullptr;
  TurnoPaneles* turno = nullptr;  // the menu's first-run panels, shown one at a time

 private:
  bool pendiente_ = false;
  void elegir(Language l);
};

}  // namespace pelunix

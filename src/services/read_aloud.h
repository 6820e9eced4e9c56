#pragma once
// Read aloud (`LeerEnVoz`), on a prompt card: a button that reads the card's prompt in the
// device language with the phone's own voice, shown only while the phone has a voice for
// that language. Pressed again, or when the card closes, the reading stops. A line of the
// card says whether it is reading; with the setting "read prompts aloud" on, every prompt
// is read as its card opens.
#include <string>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class LeerEnVoz : public Behaviour<LeerEnVoz> {
 public:
  ~LeerEnVoz() override;
  std::string_view typeName() const override { return "LeerEnVoz"; }
  void fields(FieldVisitor& v) override {
    v.add("tarjeta", tarjeta);
    v.add("texto", texto);
    v.add("boton", boton);
    v.add("estado", estado);
  }
  std::span<const Handler> handlers() const override;
  void start() override;
  void update() override;

  // The button: reads the prompt, or stops the reading under way.
  void Leer();

  bool leyendo() const { return leyendo_; }

  ScreenObject* tarjeta = nullptr;  // the card: reading stops when it closes
  Label* texto = nullptr;           // the prompt
  ScreenObject* boton = nullptr;
  Label* estado = nullptr;  // "reading aloud" / "reading stopped", for screen readers too
  // The words, in the device language, set by the layout.
  std::string nombreLeer, nombreParar, textoLeyendo, textoParado;
  bool siempre = false;  // "leerSiempre", read at start

 private:
  std::string language() const;
  void opened();
  void closed();
  void show(bool reading);

  std::string altavoz_;  // the button's picture, a speaker: the stop sign takes its place
  bool open_ = false;
  bool voice_ = false;  // the phone has a voice for the prompt's language
  bool leyendo_ = false;
  bool pending_ = false;  // to read as soon as the card holds its prompt
};

}  // namespace pelunix

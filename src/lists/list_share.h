#pragma once
// Passing the custom truths and dares to another phone: the Share panel makes a link to the
// game with the list in its fragment and shows it as a QR code; the import panel, on the
// phone that opens such a link, asks before adding the list to the one already stored.
#include <string>
#include <vector>

#include "core/panel_turns.h"
#include "lists/list_pack.h"
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class AddVoR;

// The Share control of the custom list panel and the panel it opens.
class CompartirLista : public Behaviour<CompartirLista> {
 public:
  std::string_view typeName() const override { return "CompartirLista"; }
  void fields(FieldVisitor& v) override {
    v.add("panel", panel);
    v.add("code", code);
    v.add("resumen", resumen);
    v.add("fuera", fuera);
  }
  std::span<const Handler> handlers() const override;

  void Compartir();     // packs the stored list and opens the panel with its code
  void EnviarEnlace();  // the link through the device's share sheet, else the clipboard

  ScreenObject* panel = nullptr;
  ScreenObject* code = nullptr;   // where the device draws the QR code
  Label* resumen = nullptr;       // how many truths and dares the link carries
  ScreenObject* fuera = nullptr;  // shown when some entries could not go in the link
  std::string fragment;           // "pack=…" of the list last packed

 private:
  std::string text(std::string_view key) const;
};

// The import panel of the menu: shown when the game was opened with a list in its link.
class ImportarLista : public Behaviour<ImportarLista> {
 public:
  static constexpr size_t kPreviewRows = 4;

  std::string_view typeName() const override { return "ImportarLista"; }
  void fields(FieldVisitor& v) override;
  std::span<const Handler> handlers() const override;
  void start() override;  // a link the game was opened with holds the other panels back
  void update() override;

  void Agregar();   // appends the new entries to the stored lists
  void Cancelar();  // leaves everything as it was

  ScreenObject* panel = nullptr;
  Label* pregunta = nullptr;  // the question, or what is wrong with the link
  Label* resumen = nullptr;   // the counts of new truths and dares
  std::vector<Label*> vista;  // the first few new entries
  Label* mas = nullptr;       // how many more there are
  ScreenObject* addButton = nullptr;
  ScreenObject* cancelButton = nullptr;
  ScreenObject* okButton = nullptr;  // the only way out when there is nothing to add
  AddVoR* editor = nullptr;          // the list editor, set by the layout: shows what was added
  TurnoPaneles* turno = nullptr;     // the menu's first-run panels, which it goes before

  // The entries of the link not yet in the lists, in list order.
  SharedList nuevas;

 private:
  bool linkWaits() const;  // a list link not yet asked about
  void open(const std::string& fragment);
  void close();
  std::string text(std::string_view key) const;
  std::string current_;  // the fragment the panel shows
  std::string handled_;  // the fragment last added or cancelled
};

// "Truths: 12 · Dares: 8" in the device language.
std::string listCounts(std::string_view pattern, size_t truths, size_t dares);

}  // namespace pelunix

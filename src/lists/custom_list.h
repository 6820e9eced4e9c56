#pragma once
// The custom truths and dares editor on the main menu. Truths live in "V1", "V2", ... up to
// "countVreal", dares in "R1", ... up to "countRreal"; a deleted entry leaves a hole for
// good. "verdacount" and "retocount" hold the non-empty slots and are recounted after
// every change. The Play control (the menu's AñadirJugar) is usable only while both lists
// hold at least two entries.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/slots.h"
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

// The editor's list area, which scripts and tests address.
inline constexpr std::string_view kListArea = "Content Ui Retos";

// The list editor, on the list area "Content Ui Retos".
class AddVoR : public Behaviour<AddVoR> {
 public:
  std::string_view typeName() const override { return "AddVoR"; }
  void fields(FieldVisitor& v) override {
    v.add("inputVerdad", inputVerdad);
    v.add("inputReto", inputReto);
    v.add("verdadRowTemplate", verdadRowTemplate);
    v.add("retoRowTemplate", retoRowTemplate);
    v.add("totalVerdades", totalVerdades);
    v.add("totalRetos", totalRetos);
    v.add("playButton", playButton);
  }
  std::span<const Handler> handlers() const override;
  void start() override;  // the first time the editor is shown

  void AnadirVerdad();  // "AñadirVerdad"
  void AnadirRetos();   // "AñadirRetos"
  void SoloMostrarVerdades();
  void SoloMostrarRetos();
  void MostrarPlayersCreados();  // the rows of both lists from the store

  // The rows on screen: truths, then dares, each in list order.
  std::vector<ScreenObject*> truthRows() const;
  std::vector<ScreenObject*> dareRows() const;

  int32_t incremtVerdad = 0;
  int32_t incremtReto = 0;
  std::string verdakey;
  std::string retoKey;
  ScreenObject* inputVerdad = nullptr;
  ScreenObject* inputReto = nullptr;
  std::string getVerdades;
  ScreenObject* verdadRowTemplate = nullptr;  // hidden; carries an AddVdata
  ScreenObject* retoRowTemplate = nullptr;    // hidden; carries an AddRdata
  int32_t itemCount = 1;
  int32_t columnCount = 1;
  Label* totalVerdades = nullptr;
  Label* totalRetos = nullptr;
  ScreenObject* playButton = nullptr;

 private:
  void refreshPlay();
  void layOut();
  template <class Row>
  bool addEntry(const SlotFamily& list, ScreenObject* input, int32_t& incremt, std::string& key,
                const ScreenObject* rowTemplate, std::string Row::*textField);
};

// One truth row.
class AddVdata : public Behaviour<AddVdata> {
 public:
  std::string_view typeName() const override { return "AddVdata"; }
  void fields(FieldVisitor& v) override {
    v.add("verdaUI", verdaUI);
    v.add("editor", editor);
  }
  std::span<const Handler> handlers() const override;

  void EliminarVerdad();
  void AplicarNombre();

  ScreenObject* verdaUI = nullptr;  // carries the row's text label
  std::string vDataStri;
  std::string slotKey;       // "V3"
  AddVoR* editor = nullptr;  // recounts after a delete; set by the layout
};

// One dare row.
class AddRdata : public Behaviour<AddRdata> {
 public:
  std::string_view typeName() const override { return "AddRdata"; }
  void fields(FieldVisitor& v) override {
    v.add("retoUI", retoUI);
    v.add("editor", editor);
  }
  std::span<const Handler> handlers() const override;

  void EliminarReto();
  void AplicarNombre();

  ScreenObject* retoUI = nullptr;  // carries the row's text label
  std::string rDataStri;
  std::string slotKey;       // "R3"
  AddVoR* editor = nullptr;  // recounts after a delete; set by the layout
};

}  // namespace pelunix

#pragma once
// The couples roster panel on the main menu: a name input and an Add button for the women
// and for the men, one row per stored name with its delete button, the two counts and the
// start buttons, usable only while both lists hold a name. Women live in "M1", "M2", ... up
// to "countMreal", men in "H1", ... up to "countHreal"; a deleted name leaves a hole for
// good, and "mcount" / "hcount" are recounted after every change.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

inline constexpr std::string_view kCouplesListContainer = "Content Ui Parejas";

// The roster editor, on the list container "Content Ui Parejas". The rows of both lists are
// children of the container: the women in the left half of the grid, the men in the right,
// row k of each list on the same line.
class AddMyH : public Behaviour<AddMyH> {
 public:
  std::string_view typeName() const override { return "AddMyH"; }
  void fields(FieldVisitor& v) override {
    v.add("inputM", inputM);
    v.add("inputH", inputH);
    v.add("rowTemplateM", rowTemplateM);
    v.add("rowTemplateH", rowTemplateH);
    v.add("totalM", totalM);
    v.add("totalH", totalH);
    v.add("playButton", playButton);
    v.add("playButtonExtremo", playButtonExtremo);
  }
  std::span<const Handler> handlers() const override;
  void start() override;  // the first time the panel is shown

  void AnadirM();  // "AñadirM": adds the woman typed in inputM
  void AnadirH();  // "AñadirH": adds the man typed in inputH
  void MostrarPlayersCreados();
  void SoloMostrarM();
  void SoloMostrarH();
  void Comprobador();  // the start buttons follow the two counts

  // The rows on screen, in list order.
  std::vector<ScreenObject*> womenRows() const;
  std::vector<ScreenObject*> menRows() const;
  // Lays both lists out again; a deleted row's line closes up.
  void layOut();

  int32_t incremtM = 0;
  int32_t incremtH = 0;
  std::string Mkey;
  std::string HKey;
  ScreenObject* inputM = nullptr;
  ScreenObject* inputH = nullptr;
  std::string getInfo;
  ScreenObject* rowTemplateM = nullptr;  // hidden; carries a dataMbutton; sizes both lists
  ScreenObject* rowTemplateH = nullptr;  // hidden; carries a dataHbutton
  int32_t itemCount = 1;
  int32_t columnCount = 1;
  Label* totalM = nullptr;
  Label* totalH = nullptr;
  ScreenObject* playButton = nullptr;
  // The daring start: it follows the same rule as playButton.
  ScreenObject* playButtonExtremo = nullptr;

 private:
  void setPlay(bool on);
};

// One woman's row.
class dataMbutton : public Behaviour<dataMbutton> {
 public:
  std::string_view typeName() const override { return "dataMbutton"; }
  void fields(FieldVisitor& v) override {
    v.add("MUI", MUI);
    v.add("roster", roster);
  }
  std::span<const Handler> handlers() const override;

  void AplicarNombre();
  void EliminarM();  // the row's delete button

  ScreenObject* MUI = nullptr;  // carries the row's name label
  std::string mDataStri;
  std::string slotKey;       // "M4"
  AddMyH* roster = nullptr;  // recounts and lays out after a delete; set by the layout
};

// One man's row.
class dataHbutton : public Behaviour<dataHbutton> {
 public:
  std::string_view typeName() const override { return "dataHbutton"; }
  void fields(FieldVisitor& v) override {
    v.add("HUI", HUI);
    v.add("roster", roster);
  }
  std::span<const Handler> handlers() const override;

  void AplicarNombre();
  void EliminarH();  // the row's delete button

  ScreenObject* HUI = nullptr;  // carries the row's name label
  std::string hDataStri;
  std::string slotKey;       // "H4"
  AddMyH* roster = nullptr;  // recounts and lays out after a delete; set by the layout
};

}  // namespace pelunix

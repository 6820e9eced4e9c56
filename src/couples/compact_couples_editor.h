#pragma once
// The compact couples editor `AñadirHyM`: one text input with a women/men switch that
// appends names to the couples roster ("M"+n, "H"+n) and lists the selected gender's names
// in two multi-line labels (its normal and its extreme panel). An append takes the roster's
// next free slot and keeps its counts, so the roster panel and the couples game see every
// name typed here; "xprefM" and "xprefH" count the names typed here since the clear, and
// "xslotsM" and "xslotsH" record their slots so that the clear removes only those.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

// The game's names of the objects the layout wires into the editor.
inline constexpr std::string_view kChangeToManButton = "Button Change Hombre";
inline constexpr std::string_view kChangeToWomanButton = "Button Change Mujer";
inline constexpr std::string_view kCompactInputBack = "InputField General HyM";
inline constexpr std::string_view kCompactListBack = "Combo Tex view HyM";
inline constexpr std::string_view kCompactTextInput = "Text Input";
// The animation state of the switch's chosen side.
inline constexpr std::string_view kSwitchChosenState = "Seleccionado";

class AnadirHyM : public Behaviour<AnadirHyM> {
 public:
  std::string_view typeName() const override { return "AñadirHyM"; }
  void fields(FieldVisitor& v) override {
    v.add("inputextHyM", inputextHyM);
    v.add("inputextHyMExtremo", inputextHyMExtremo);
    v.add("showTxt", showTxt);
    v.add("showtxtExtreme", showtxtExtreme);
    v.add("totalMujerNormal", totalMujerNormal);
    v.add("totalHombreNormal", totalHombreNormal);
    v.add("totalMujerExtremoP", totalMujerExtremoP);
    v.add("totalHombreExtremoP", totalHombreExtremoP);
    v.add("botonHombre", botonHombre);
    v.add("botonMujer", botonMujer);
    v.add("fondoInput", fondoInput);
    v.add("fondoLista", fondoLista);
    v.add("textInput", textInput);
  }
  std::span<const Handler> handlers() const override;
  void start() override;  // women selected

  void CambiarAMujer();
  void CambiarAHombre();
  void AnadeMoH();         // "AñadeMoH": appends the normal panel's text
  void AnadeMoHExtremo();  // "AñadeMoHExtremo": appends the extreme panel's text
  void MosMyHCreados();    // the counts and the selected gender's names
  void EliminarMyH();      // clears both lists
  void CheckIni();         // 10 s later, ComproStado
  void ComproStado();      // the switch's look for the selection, then a refresh
  void LoadSceneDivertido();
  void LoadSceneSexuales();
  void DelayDivertido();
  void DelaySexuales();
  void Jugar();

  int32_t xpresfH = 0;
  int32_t xpresfM = 0;
  std::string av = "M ";
  std::string ar = "H ";
  ScreenObject* inputextHyM = nullptr;
  ScreenObject* inputextHyMExtremo = nullptr;
  std::string infiString;
  bool HyM = true;
  Label* showTxt = nullptr;
  Label* showtxtExtreme = nullptr;
  std::string inputMu;  // picture assets of the switch's two looks
  std::string inputHom;
  std::string panelMu;
  std::string panelHom;
  Label* totalMujerNormal = nullptr;
  Label* totalHombreNormal = nullptr;
  Label* totalMujerExtremoP = nullptr;
  Label* totalHombreExtremoP = nullptr;
  // Set by the layout: the switch's two sides (animated), the backgrounds of the input and
  // of the list (their pictures follow the selection), and the shared text input.
  ScreenObject* botonHombre = nullptr;  // "Button Change Hombre"
  ScreenObject* botonMujer = nullptr;   // "Button Change Mujer"
  ScreenObject* fondoInput = nullptr;   // "InputField General HyM"
  ScreenObject* fondoLista = nullptr;   // "Combo Tex view HyM"
  ScreenObject* textInput = nullptr;    // "Text Input"

 private:
  void applyLook();
  void append(ScreenObject* from);
};

}  // namespace pelunix

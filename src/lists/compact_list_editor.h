#pragma once
// The quick-add editor for the custom truths and dares `AñadirVoR`: one text input with a
// truths/dares switch, appending to the same lists as the list editor ("V"+n, "R"+n) and
// listing the selected kind in one multi-line label. An entry typed here is stored as its
// slot number, ".- ", the text and a line break ("4.- Sing\n"). Every append takes the next
// free slot of the shared list and keeps the list's counts true, so what is typed here is
// shown by the list editor too and is played; the clear removes only the entries this
// editor wrote ("xslotsV", "xslotsR" record their slots). `ComproVoRNum` is its start check.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

// Objects the editor finds by name.
inline constexpr std::string_view kChangeToDareButton = "Button Change Reto";
inline constexpr std::string_view kChangeToTruthButton = "Button Change Verdad";
inline constexpr std::string_view kQuickInputBack = "InputField General";
inline constexpr std::string_view kQuickListBack = "Combo Tex view VoR";

class AnadirVoR : public Behaviour<AnadirVoR> {
 public:
  std::string_view typeName() const override { return "AñadirVoR"; }
  void fields(FieldVisitor& v) override {
    v.add("inputext", inputext);
    v.add("showTxt", showTxt);
    v.add("botonReto", botonReto);
    v.add("botonVerdad", botonVerdad);
    v.add("fondoInput", fondoInput);
    v.add("fondoLista", fondoLista);
    v.add("textInput", textInput);
  }
  std::span<const Handler> handlers() const override;
  void start() override;  // truths selected

  void CambiarAVerdad();
  void CambiarAReto();
  void AnadeVoR();       // "AñadeVoR": appends the typed text to the selected kind
  void MosVoRCreados();  // lists the selected kind
  void EliminarV();      // removes the entries typed here, of both kinds
  void CheckIni();       // 10 s later, ComproStad
  void ComproStad();     // the switch's look for the selection, then a refresh
  void Jugar();

  int32_t xpresfR = 0;
  int32_t xpresfV = 0;
  std::string av = "V ";
  std::string ar = "R ";
  ScreenObject* inputext = nullptr;
  std::string infiString;
  bool VoR = true;
  Label* showTxt = nullptr;
  std::string inputVerdad;  // picture assets of the switch's two looks
  std::string inputReto;
  std::string panelVerd;
  std::string panelReto;
  // Set by the layout: the switch's two sides and the backgrounds its look changes.
  ScreenObject* botonReto = nullptr;    // "Button Change Reto"
  ScreenObject* botonVerdad = nullptr;  // "Button Change Verdad"
  ScreenObject* fondoInput = nullptr;   // "InputField General"
  ScreenObject* fondoLista = nullptr;   // "Combo Tex view VoR"
  ScreenObject* textInput = nullptr;    // "Text Input", cleared at a refresh where placed

 private:
  void applyLook();
};

// The start check: with at least two truths and two dares typed in the quick-add editor it
// stores the own-list mode and reloads the menu, where Play starts it.
class ComproVoRNum : public Behaviour<ComproVoRNum> {
 public:
  std::string_view typeName() const override { return "ComproVoRNum"; }
  void fields(FieldVisitor& v) override { v.add("inputFiel", inputFiel); }
  std::span<const Handler> handlers() const override;

  void ComproGame();

  int32_t Verdad = 0;
  int32_t Reto = 0;
  Animator* inputFiel = nullptr;
};

}  // namespace pelunix

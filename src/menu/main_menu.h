#pragma once
// The main menu's handlers: first-run defaults, the start group, the mode entries and
// their play chains, the exit panel.
#include "core/modes.h"
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class FuncioButt : public Behaviour<FuncioButt> {
 public:
  std::string_view typeName() const override { return "FuncioButt"; }
  void fields(FieldVisitor& v) override {
    v.add("BtIni", BtIni);
    v.add("ModosAni", ModosAni);
    v.add("ModSelct", ModSelct);
    v.add("SelectMod", SelectMod);
    v.add("DesacModSelection", DesacModSelection);
    v.add("NumeroVoR", NumeroVoR);
    v.add("buttonPlaySexu", buttonPlaySexu);
    v.add("buttonPlayCaliente", buttonPlayCaliente);
    v.add("buttonPlayExtremopareja", buttonPlayExtremopareja);
    v.add("salirPanel", salirPanel);
    v.add("rateButton", rateButton);
    v.add("esperaPanel", esperaPanel);
    v.add("preguntaNombres", preguntaNombres);
  }
  std::span<const Handler> handlers() const override;
  void awake() override;
  void start() override;

  void Play();       // asks "Play with these names?" first when names are typed but off
  void NombresSi();  // the question's Yes: names on, then Play
  void NombresNo();  // its No: Play without names
  void SaltoSelectMod();
  void ModSelectionDivertidoButton();
  void CancelDivertido();
  void ModSelectionAtrevidoButton();
  void CancelAtrevido();
  void CancelCaliente();
  void CancelSexu();
  void ModSelectionParejasdoButton();
  void CancelPareja();
  void ModSelectionNormalButton();
  void JugarDivertido();
  void JugarAtrevido();
  void JugarLocos();
  void JugarSuaves();
  void JugarPicantes();
  void JugarMix();
  void JugarCaliente();
  void PlaySexu();
  void Anadir();
  void DesactModSele();
  void AnadirJugar();
  void OpenUrl();
  void SalirJuego();
  void OnConNOmbre();
  void OfSInNombre();
  void Calificar();
  void LoadScene();

  Animator* BtIni = nullptr;
  Animator* ModosAni = nullptr;
  ScreenObject* ModSelct = nullptr;
  Animator* SelectMod = nullptr;
  ScreenObject* DesacModSelection = nullptr;
  ScreenObject* NumeroVoR = nullptr;
  ScreenObject* buttonPlaySexu = nullptr;
  ScreenObject* buttonPlayCaliente = nullptr;
  ScreenObject* buttonPlayExtremopareja = nullptr;
  ScreenObject* salirPanel = nullptr;
  ScreenObject* rateButton = nullptr;
  // Shown while a play chain waits, so the group sees the game is on its way.
  ScreenObject* esperaPanel = nullptr;
  // "Play with these names?", asked once a menu visit.
  ScreenObject* preguntaNombres = nullptr;

 private:
  void startPlay();
  bool namesAsked_ = false;
  // Waits `wait` seconds (none when 0), stores the mode, and loads the game 1 s later.
  void playChain(double wait, GameMode mode);
  void storeMode(GameMode mode);
};

}  // namespace pelunix

#pragma once
// `InputData`, the fixed-slot editor of truths and dares: 1 to 10 dare slots and 1 to 10
// truth slots ("Reto1".., "Veto1"..), which a save also appends to the own list that the game
// plays, and 15 preset dares and truths by game mode and
// language ("RetoP1".., "VerdadP1"..) that the player may type over. Two pages: the dares,
// then the truths, whose save leads back to the menu. A preset the player typed is kept
// across starts; the defaults fill only presets that hold nothing.
#include <array>
#include <cstdint>
#include <string>

#include "core/slots.h"
#include "platform/component.h"
#include "platform/screen_object.h"
#include "presets/preset_texts.h"

namespace pelunix {

inline constexpr int kPromptSlots = 10;
inline constexpr CountRange kPromptSlotRange{1, kPromptSlots};

class InputData : public Behaviour<InputData> {
 public:
  std::string_view typeName() const override { return "InputData"; }
  void fields(FieldVisitor& v) override {
    v.add("RetoInterfa", RetoInterfa);
    v.add("VerdaInterfa", VerdaInterfa);
    v.add("NumeroRetos", NumeroRetos);
    v.add("NumeroVerdades", NumeroVerdades);
    v.add("Robj", Robj);
    v.add("Vobj", Vobj);
    v.add("iR", iR);
    v.add("iRP", iRP);
    v.add("PRP", PRP);
    v.add("iV", iV);
    v.add("iVP", iVP);
    v.add("PVP", PVP);
    v.add("ButtonRetosMenos", ButtonRetosMenos);
    v.add("ButtonRetosMas", ButtonRetosMas);
    v.add("ButtonVerdadesMenos", ButtonVerdadesMenos);
    v.add("ButtonVerdadesMas", ButtonVerdadesMas);
  }
  std::span<const Handler> handlers() const override;
  void awake() override;   // reads the game mode
  void start() override;   // the first-run step, the stored counts, the presets
  void update() override;  // the counts and their buttons

  void MasRetos();
  void MenosRetos();
  void MasVerdades();
  void MenosVerdades();
  void GenerarLisVoR();  // shows the chosen slots and stores the counts
  void AnadirRetos();    // "AñadirRetos": saves the dares, then the truth page
  void AndirVerdades();  // "AñdirVerdades": saves the truths, then the menu
  void SetDefoulRoV();   // the default presets of the mode and language, shown 6 s later
  void SeteoValue();     // shows the presets and stores the defaults where none is stored

  ScreenObject* RetoInterfa = nullptr;
  ScreenObject* VerdaInterfa = nullptr;
  Label* NumeroRetos = nullptr;
  Label* NumeroVerdades = nullptr;
  std::array<ScreenObject*, kPromptSlots> Robj{};  // R1obj .. R10obj: the slot rows
  std::array<ScreenObject*, kPromptSlots> Vobj{};  // V1obj .. V10obj
  std::array<ScreenObject*, kPromptSlots> iR{};    // dare inputs
  std::array<ScreenObject*, kPresetCount> iRP{};   // preset dare inputs
  Presets R;                                       // default preset dares
  std::array<Label*, kPresetCount> PRP{};          // the preset dares shown
  std::array<ScreenObject*, kPromptSlots> iV{};
  std::array<ScreenObject*, kPresetCount> iVP{};
  Presets V;
  std::array<Label*, kPresetCount> PVP{};
  int32_t Nretos = 1;
  ScreenObject* ButtonRetosMenos = nullptr;
  ScreenObject* ButtonRetosMas = nullptr;
  int32_t Nverdades = 1;
  ScreenObject* ButtonVerdadesMenos = nullptr;
  ScreenObject* ButtonVerdadesMas = nullptr;
  int32_t GetMod = 0;
  int32_t IniCountF = 0;

 private:
  // Appends the first n slots to the own list's family, skipping what it holds, and says so.
  void keepInOwnList(const SlotFamily& family, std::span<ScreenObject* const> inputs, int32_t n);
};

}  // namespace pelunix

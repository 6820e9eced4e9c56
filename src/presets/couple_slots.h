#pragma once
// `InputPareja`, the fixed-slot editor of the couples game: 3 to 10 women's and men's name
// slots, and 15 preset couple dares and truths by variant and language ("RetoPA1"..,
// "VerdadPA1"..). The name slots edit the couples roster itself: they show the roster's
// first names, a save writes a changed name back to its own slot and a new one after the
// roster, and the roster's counts stay true, so no name is lost that the player did not
// change. Two pages: the names, then the presets.
#include <array>
#include <cstdint>

#include "platform/component.h"
#include "platform/screen_object.h"
#include "presets/preset_texts.h"

namespace pelunix {

inline constexpr int kNameSlots = 10;
inline constexpr CountRange kNameSlotRange{3, kNameSlots};

class InputPareja : public Behaviour<InputPareja> {
 public:
  std::string_view typeName() const override { return "InputPareja"; }
  void fields(FieldVisitor& v) override {
    v.add("AnadirHombreMujer", AnadirHombreMujer);
    v.add("AnadirRyV", AnadirRyV);
    v.add("NumMujer", NumMujer);
    v.add("NumHombre", NumHombre);
    v.add("Mobj", Mobj);
    v.add("Hobj", Hobj);
    v.add("M", M);
    v.add("H", H);
    v.add("ButtonMujeresMenos", ButtonMujeresMenos);
    v.add("ButtonMujeresMas", ButtonMujeresMas);
    v.add("ButtonHombresMenos", ButtonHombresMenos);
    v.add("ButtonHombresMas", ButtonHombresMas);
    v.add("iRP", iRP);
    v.add("PRP", PRP);
    v.add("iVP", iVP);
    v.add("PVP", PVP);
  }
  std::span<const Handler> handlers() const override;
  void start() override;   // the presets, the stored counts and the roster's names
  void update() override;  // the counts and their buttons

  void MasMujeres();
  void MenosMujeres();
  void MasHombres();
  void MenosHombres();
  void GenerarLisHoM();         // shows the chosen slots and stores the counts
  void AnadirMujeresHombres();  // "AñadirMujeresHombres": saves the names
  void IniciarGameParejas();    // the presets page once both lists are saved
  void SetPreParejaVyR();       // saves the presets
  void LoadScene();             // the bottle game
  void ComproIDoyDificul();     // the default presets of the variant and language
  void CargarNombres();         // the slots show the roster as it is stored

  ScreenObject* AnadirHombreMujer = nullptr;  // "AñadirHombreMujer": the names page
  ScreenObject* AnadirRyV = nullptr;          // "AñadirRyV": the presets page
  Label* NumMujer = nullptr;
  Label* NumHombre = nullptr;
  std::array<ScreenObject*, kNameSlots> Mobj{};  // M1obj .. M10obj: the slot rows
  std::array<ScreenObject*, kNameSlots> Hobj{};
  Presets R;                                  // default couple dares
  Presets V;                                  // default couple truths (VI1, V2 .. V15)
  std::array<ScreenObject*, kNameSlots> M{};  // name inputs
  std::array<ScreenObject*, kNameSlots> H{};
  int32_t Nmujeres = 3;
  ScreenObject* ButtonMujeresMenos = nullptr;
  ScreenObject* ButtonMujeresMas = nullptr;
  int32_t Nhombres = 3;
  ScreenObject* ButtonHombresMenos = nullptr;
  ScreenObject* ButtonHombresMas = nullptr;
  std::array<ScreenObject*, kPresetCount> iRP{};
  std::array<Label*, kPresetCount> PRP{};
  std::array<ScreenObject*, kPresetCount> iVP{};
  std::array<Label*, kPresetCount> PVP{};
  int32_t GetModPareja = 0;
  bool HO = false;
  bool MU = false;
  // Whether the slots show the roster already: the opener loads it as the panel shows, and
  // what is typed before the panel's first frame must not be loaded over.
  bool namesLoaded = false;

  // The roster slot each name slot shows (0: none yet, a save appends it).
  std::array<int32_t, kNameSlots> womenSlots{};
  std::array<int32_t, kNameSlots> menSlots{};
};

}  // namespace pelunix

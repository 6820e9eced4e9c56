#pragma once
// The bottle game's roster panel on the main menu: a name input, an Add button, one row
// per stored player, the count over 15 and the Play button. Names live in the numbered
// slots "j1", "j2", ... up to the high-water mark "playerb"; a deleted player leaves a hole.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

inline constexpr int32_t kRosterLimit = 15;
// The roster's list container, which scripts and tests address.
inline constexpr std::string_view kRosterContainer = "Content PlayersBotella";

// The roster editor, on the list container "Content PlayersBotella".
class playersBottle : public Behaviour<playersBottle> {
 public:
  std::string_view typeName() const override { return "playersBottle"; }
  void fields(FieldVisitor& v) override {
    v.add("inputPlayers", inputPlayers);
    v.add("rowTemplate", rowTemplate);
    v.add("totalPlayers", totalPlayers);
    v.add("addButton", addButton);
    v.add("playButton", playButton);
  }
  std::span<const Handler> handlers() const override;
  void start() override;

  void AnadirPLayersBotella();   // "AñadirPLayersBotella": the Add button
  void SoloMostrar();            // recount, store the count, refresh the label and buttons
  void MostrarPlayersCreados();  // one row per stored name; the recount follows 6 s later

  // The rows on screen, in list order.
  std::vector<ScreenObject*> rows() const;

  int32_t incremtplayer = 0;
  std::string namesPl;
  ScreenObject* inputPlayers = nullptr;
  std::string getname;
  ScreenObject* rowTemplate = nullptr;  // hidden; carries an itenData
  int32_t itemCount = 1;
  int32_t columnCount = 1;
  Label* totalPlayers = nullptr;
  ScreenObject* addButton = nullptr;
  ScreenObject* playButton = nullptr;
  int32_t playerLimite = kRosterLimit;

 private:
  void addRow(const std::string& name, const std::string& slotKey);
  void layOut();
};

// One roster row: the name it shows and the slot it came from.
class itenData : public Behaviour<itenData> {
 public:
  std::string_view typeName() const override { return "itenData"; }
  void fields(FieldVisitor& v) override {
    v.add("nameUI", nameUI);
    v.add("lista", lista);
  }
  std::span<const Handler> handlers() const override;

  void EliminarJugador();  // the row's delete button
  void AplicarNombre();    // the name label shows nameStri

  ScreenObject* nameUI = nullptr;  // carries the name label
  std::string nameStri;
  std::string slotKey;             // "j3"
  playersBottle* lista = nullptr;  // the roster that recounts after a delete; set by the layout
};

}  // namespace pelunix

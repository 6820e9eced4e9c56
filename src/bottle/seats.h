#pragma once
// The seats around the bottle, `GetbotteP` on "Obj sprite contenedor": one prepared layout
// for every player count from 2 to 15, of which the one for the stored count is shown and
// named from the roster when the game is played with names.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bottle/bottle_controller.h"
#include "platform/component.h"
#include "platform/preferences.h"
#include "platform/screen_object.h"

namespace pelunix {

inline constexpr std::string_view kSeatsObject = "Obj sprite contenedor";

// The names the seats take, seat by seat: the roster's names in slot order, holes skipped,
// as many as the stored player count (seats beyond the names stay unnamed); empty when the
// count selects no layout.
std::vector<std::string> seatNames(const PreferenceStore& prefs);
// The roster slot numbers behind those seats, seat by seat ("j3" -> 3); fewer than the
// count when the roster holds fewer names.
std::vector<int32_t> seatSlots(const PreferenceStore& prefs);

class GetbotteP : public Behaviour<GetbotteP> {
 public:
  std::string_view typeName() const override { return "GetbotteP"; }
  void fields(FieldVisitor& v) override {
    v.add("uitext", uitext);
    v.add("strinpla", strinpla);
    v.add("nameUiP", nameUiP);
    v.add("uiPunto", uiPunto);
    v.add("girarButon", girarButon);
  }
  void awake() override;  // the play style, before any start step
  void start() override;  // names the seats

  // Around a turn: the name and points displays of the layout in use.
  void DesactivarPlayersUi();
  void ActivarPlayersUi();

  // Per layout N (2..15): container, seats, name displays, points displays.
  std::array<ScreenObject*, kMaxSeats + 1> uitext{};
  std::array<std::vector<ScreenObject*>, kMaxSeats + 1> strinpla;
  std::array<std::vector<ScreenObject*>, kMaxSeats + 1> nameUiP;
  std::array<std::vector<ScreenObject*>, kMaxSeats + 1> uiPunto;
  ScreenObject* girarButon = nullptr;
  int32_t numplayer = 0;
  int32_t playernumReal = 0;
  std::string nombre;
  int32_t stadoplayers = 0;
  bool suichtplayers = false;

 private:
  // The layout in use, or 0 when none (played without names, or a count outside 2..15).
  int layoutInUse() const;
  void showDisplays(bool on);
};

}  // namespace pelunix

#pragma once
// The settings the bottle game reads when it starts: rounds, vibration, play with names.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

inline constexpr int32_t kFewestRounds = 5;
inline constexpr int32_t kMostRounds = 50;

// The settings panel: rounds per game and the vibration switch.
class setting : public Behaviour<setting> {
 public:
  std::string_view typeName() const override { return "setting"; }
  void fields(FieldVisitor& v) override {
    v.add("txtNum", txtNum);
    v.add("txtVibrate", txtVibrate);
    v.add("masbt", masbt);
    v.add("menosbt", menosbt);
    v.add("btvibrateM", btvibrateM);
    v.add("btvibrateN", btvibrateN);
  }
  std::span<const Handler> handlers() const override;
  void start() override;

  void AumentarRondas();
  void RestarRondas();
  void EnableDisableVibration();

  int32_t rondas = 0;
  Label* txtNum = nullptr;
  Label* txtVibrate = nullptr;
  ScreenObject* masbt = nullptr;
  ScreenObject* menosbt = nullptr;
  ScreenObject* btvibrateM = nullptr;  // usable while vibration is off: switches it on
  ScreenObject* btvibrateN = nullptr;  // usable while vibration is on: switches it off

 private:
  void showVibration(bool on);
};

// Marks which side of the names switch (FuncioButt.OnConNOmbre / OfSInNombre) is chosen.
class NombresSwitch : public Behaviour<NombresSwitch> {
 public:
  std::string_view typeName() const override { return "NombresSwitch"; }
  void fields(FieldVisitor& v) override {
    v.add("conNombre", conNombre);
    v.add("sinNombre", sinNombre);
  }
  std::span<const Handler> handlers() const override;
  void start() override { Mostrar(); }

  void Mostrar();

  ScreenObject* conNombre = nullptr;  // shown while playing with names
  ScreenObject* sinNombre = nullptr;  // shown while playing without names
};

}  // namespace pelunix

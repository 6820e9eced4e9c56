#pragma once
// The rating panel's stars. TouchRate covers each unpicked star with its own element;
// DinamiRate shows one picture per number of stars picked. The pick decides nothing else.
#include <array>
#include <string>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class TouchRate : public Behaviour<TouchRate> {
 public:
  std::string_view typeName() const override { return "TouchRate"; }
  void fields(FieldVisitor& v) override {
    v.add("Star1", Star1);
    v.add("Star2", Star2);
    v.add("Star3", Star3);
    v.add("Star4", Star4);
    v.add("Star5", Star5);
  }
  std::span<const Handler> handlers() const override;
  void start() override;

  void UnaStrella() { pick(1); }
  void DosStrella() { pick(2); }
  void TresStrellas() { pick(3); }
  void CuatroStrellas() { pick(4); }
  void CincoStrellas() { pick(5); }

  ScreenObject* Star1 = nullptr;
  ScreenObject* Star2 = nullptr;
  ScreenObject* Star3 = nullptr;
  ScreenObject* Star4 = nullptr;
  ScreenObject* Star5 = nullptr;

 private:
  // Hides the first `stars` elements and shows the rest.
  void pick(int stars);
};

class DinamiRate : public Behaviour<DinamiRate> {
 public:
  std::string_view typeName() const override { return "DinamiRate"; }
  void fields(FieldVisitor& v) override { v.add("imagen", imagen); }
  std::span<const Handler> handlers() const override;
  void start() override;

  void UnaStrella() { show(1); }
  void DosEstrellas() { show(2); }
  void TresEstrellas() { show(3); }
  void CuatroEstrellas() { show(4); }
  void CincoEstrellas() { show(5); }

  Picture* imagen = nullptr;
  std::array<std::string, 5> changeImages;

 private:
  void show(int stars);
};

}  // namespace pelunix

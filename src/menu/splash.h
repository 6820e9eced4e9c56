#pragma once
// The splash screen's controller: 8 s of intro, then the fade and, offObjeTime later, the menu.
#include <string>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class LogIni : public Behaviour<LogIni> {
 public:
  std::string_view typeName() const override { return "LogIni"; }
  void fields(FieldVisitor& v) override {
    v.add("objeto", objeto);
    v.add("fade", fade);
  }
  void start() override;
  void BackAnimation();

  Animator* objeto = nullptr;
  std::string nameAnimation = "Salida";
  float offObjeTime = 1.9f;
  ScreenObject* fade = nullptr;
};

// Closes a panel: plays its own animation, then hides offObject offObjeTime later.
class animatorPanel : public Behaviour<animatorPanel> {
 public:
  std::string_view typeName() const override { return "animatorPanel"; }
  void fields(FieldVisitor& v) override {
    v.add("objeto", objeto);
    v.add("offObject", offObject);
  }
  std::span<const Handler> handlers() const override;
  void start() override;
  void BackAnimation();

  Animator* objeto = nullptr;
  std::string nameAnimation = "Cerrar";
  ScreenObject* offObject = nullptr;
  float offObjeTime = 1.9f;
};

}  // namespace pelunix

#pragma once
// The menu's snapping carousel: released between pages it glides to the nearer one, the
// focused page grows to full size with its background and particles, the others shrink.
// The first menu start plays the carousel hint once.
#include <vector>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class MenuTransition : public Behaviour<MenuTransition> {
 public:
  std::string_view typeName() const override { return "MenuTransition"; }
  void fields(FieldVisitor& v) override {
    v.add("FondosBack", FondosBack);
    v.add("Particulas", Particulas);
    v.add("scrollbar", scrollbar);
    v.add("carrucel", carrucel);
  }
  void start() override;
  void update() override;

  std::vector<ScreenObject*> FondosBack;
  std::vector<ScreenObject*> Particulas;
  ScreenObject* scrollbar = nullptr;
  float scroll_pos = 0;
  std::vector<float> pos;
  Animator* carrucel = nullptr;
  // How far apart the pages stand, in logical units: the content slides by this much per
  // page as the scroll bar moves.
  float pageWidth = 1080;
};

}  // namespace pelunix

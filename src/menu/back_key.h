#pragma once
// The phone's back key, as players expect it: it closes the panel or popup on top, as its
// close button would, and only on a screen with nothing open does it ask to leave.
#include <vector>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

// On a panel or popup that the back key closes: back presses the first of `cerrar` that
// shows (a panel whose close button is not shown yet holds the key). A panel closing, by
// back or by a touch on one of those buttons, no longer counts as open.
class ClosesOnBack : public Behaviour<ClosesOnBack> {
 public:
  // How long a closing panel takes to go (its close animation).
  static constexpr double kClosing = 0.6;

  std::string_view typeName() const override { return "ClosesOnBack"; }
  void fields(FieldVisitor& v) override { v.add("cerrar", cerrar); }
  std::span<const Handler> handlers() const override;

  // Bound to each of `cerrar`: the panel is on its way out.
  void Cerrando();
  bool closing() const;
  // The button back presses now, or null.
  ScreenObject* shownCloser() const;

  std::vector<ScreenObject*> cerrar;

 private:
  double closedAt_ = -1;
};

// One a screen: each frame the back key was pressed, closes the topmost open panel (the last
// one in scene order, a panel inside another lying over it); with none open, shows
// `alDejar`: the exit question on the menu, the leave question in a game.
class BackKey : public Behaviour<BackKey> {
 public:
  std::string_view typeName() const override { return "BackKey"; }
  void fields(FieldVisitor& v) override { v.add("alDejar", alDejar); }
  void update() override;

  ScreenObject* alDejar = nullptr;
};

}  // namespace pelunix

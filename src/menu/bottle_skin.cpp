/*
 * Draws the bottle from a stored number: start shows the picture for the saved value, and
 * ChangeBottle moves to the next one and saves it.
 */
#include "menu/bottle_skin.h"

#include "core/keys.h"
#include "core/slots.h"
#include "platform/engine.h"

namespace pelunix {

// ---- BottleCgange ----

std::span<const Handler> BottleCgange::handlers() const {
  static const Handler table[] = {{"ChangeBottle", handler<&BottleCgange::ChangeBottle>}};
  return table;
}

void BottleCgange::show(const std::string& asset) {
  // An element without a picture gets one first; an existing picture keeps its other settings.
  if (!object().picture) object().picture = Picture{};
  object().picture->asset = asset;
}

void BottleCgange::start() {
  switch (prefs().getInt(keys::kBottle)) {
    case 0:
      show(clasica);
      break;
    case 1:
      show(vino);
      break;
    case 2:
      show(cola);
      break;
    default:
      break;  // an altered value keeps the layout's picture
  }
}

// Steps 0, 1, 2 and back to 0. A value above 2 also restarts at 0, while -2 and below leave both
// picture and stored value alone.
void BottleCgange::ChangeBottle() {
  const int32_t v = prefs().getInt(keys::kBottle);
  count = plusOne(v);
  if (v <= -2) return;
  if (v == -1) {
    show(clasica);
    prefs().setInt(keys::kBottle, count);
  } else if (v == 0) {
    show(vino);
    prefs().setInt(keys::kBottle, 1);
  } else if (v == 1) {
    show(cola);
    prefs().setInt(keys::kBottle, 2);
  } else {
    prefs().setInt(keys::kBottle, 0);
    show(clasica);
  }
}

}  // namespace pelunix

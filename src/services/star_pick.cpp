/*
 * Shows a star rating in two ways: TouchRate switches five cover elements on or off, and
 * DinamiRate swaps the asset of one picture. Each star count has its own named handler, which
 * passes the number to pick or show.
 */
#include "services/star_pick.h"

namespace pelunix {

std::span<const Handler> TouchRate::handlers() const {
  static const Handler kHandlers[] = {
      {"UnaStrella", handler<&TouchRate::UnaStrella>},
      {"DosStrella", handler<&TouchRate::DosStrella>},
      {"TresStrellas", handler<&TouchRate::TresStrellas>},
      {"CuatroStrellas", handler<&TouchRate::CuatroStrellas>},
      {"CincoStrellas", handler<&TouchRate::CincoStrellas>},
  };
  return kHandlers;
}

void TouchRate::start() {
  pick(0);
}

void TouchRate::pick(int stars) {
  int i = 0;
  for (ScreenObject* s : {Star1, Star2, Star3, Star4, Star5}) {
    // pick(3) hides positions 0 to 2 and shows 3 and 4; pick(0) shows them all. A missing star
    // still uses up its position.
    if (s) s->setActive(i >= stars);
    ++i;
  }
}

std::span<const Handler> DinamiRate::handlers() const {
  static const Handler kHandlers[] = {
      {"UnaStrella", handler<&DinamiRate::UnaStrella>},
      {"DosEstrellas", handler<&DinamiRate::DosEstrellas>},
      {"TresEstrellas", handler<&DinamiRate::TresEstrellas>},
      {"CuatroEstrellas", handler<&DinamiRate::CuatroEstrellas>},
      {"CincoEstrellas", handler<&DinamiRate::CincoEstrellas>},
  };
  return kHandlers;
}

// It sits on its picture.
void DinamiRate::start() {
  if (!object().picture) object().picture = Picture{};
  imagen = &*object().picture;
}

void DinamiRate::show(int stars) {
  if (!imagen && object().picture) imagen = &*object().picture;
  // Needs stars from 1 to 5, since 1 maps to index 0.
  if (imagen) imagen->asset = changeImages[static_cast<size_t>(stars - 1)];
}

}  // namespace pelunix

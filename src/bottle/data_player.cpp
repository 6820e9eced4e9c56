/*
 * Copies a seat's name and points into whichever labels are wired.
 */
#include "bottle/data_player.h"

namespace pelunix {

void DataPlayer::AplicarValores() {
  if (uitext) uitext->text = playerName;
}

void DataPlayer::Aplipuntos() {
  if (uiPuntos) uiPuntos->text = std::to_string(puntos);
}

}  // namespace pelunix

/*
 * Fills small reward displays from stored values or on a timer. RewardWnier and RoundRewards read
 * the preferences once in start(), so a value stored later does not change what they show. AniTxt
 * and Gift register a repeating call there instead and keep their place in tempI between calls.
 * The four share no state with each other.
 */
#include "rewards/rewards.h"

#include "core/keys.h"
#include "core/modes.h"
#include "platform/engine.h"

namespace pelunix {

// --- RewardWnier ---

std::array<std::vector<ScreenObject*>*, 7> RewardWnier::pools() {
  // Pointers to this object's own members, so they hold only as long as it lives.
  return {&textDivertido, &textAtrevido, &textLocos,   &textSuaves,
          &textPicantes,  &textCaliente, &textSexuales};
}

void RewardWnier::start() {
  ChoseRewars();
}

std::vector<ScreenObject*>* RewardWnier::ModoAnadirRando() {
  switch (random().range(0, 5)) {
    case 0:
      return &textAtrevido;
    case 1:
      return &textDivertido;
    case 2:
      return &textLocos;
    case 3:
      return &textPicantes;
    // The upper bound is exclusive, so this is the draw of 4.
    default:
      return &textSuaves;
  }
}

std::vector<ScreenObject*>* RewardWnier::ModoMixRando() {
  switch (random().range(0, 8)) {
    case 0:
      return &textAtrevido;
    case 1:
      return &textDivertido;
    case 2:
      return &textCaliente;
    case 3:
      return &textSexuales;
    case 4:
      // A second draw among five pools: with even draws each of those gets 1/8 + 1/40 = 15%,
      // Caliente and Sexuales 12.5%.
      return ModoAnadirRando();
    case 5:
      return &textSuaves;
    case 6:
      return &textPicantes;
    default:
      return &textLocos;
  }
}

void RewardWnier::ChoseRewars() {
  const auto mode = gameModeFrom(prefs().getInt(keys::kModo));
  if (!mode) return;
  std::vector<ScreenObject*>* pool = nullptr;
  switch (*mode) {
    case GameMode::Atrevido:
      pool = &textAtrevido;
      break;
    case GameMode::Divertido:
      pool = &textDivertido;
      break;
    case GameMode::Caliente:
      pool = &textCaliente;
      break;
    case GameMode::Sexuales:
      pool = &textSexuales;
      break;
    case GameMode::Anadir:
      pool = ModoAnadirRando();
      break;
    case GameMode::Suaves:
      pool = &textSuaves;
      break;
    case GameMode::Picantes:
      pool = &textPicantes;
      break;
    case GameMode::Locos:
      pool = &textLocos;
      break;
    case GameMode::Mix:
      pool = ModoMixRando();
      break;
  }
  // Every shipped pool has texts; an empty one simply shows nothing.
  if (pool->empty()) return;
  ScreenObject* shown =
      (*pool)[static_cast<size_t>(random().range(0, static_cast<int32_t>(pool->size())))];
  if (shown) shown->setActive(true);
}

// --- RoundRewards ---

void RoundRewards::start() {
  Rondas = prefs().getInt(keys::kRounds);
  // Strictly above the mark: 300 still reads "300 / 300" with the icon, 301 reads just "301".
  const bool passed = Rondas > kMark;
  if (wifiIco) wifiIco->setActive(!passed);
  if (!RondaText) return;
  RondaText->text = std::to_string(Rondas);
  if (!passed) RondaText->text += " / " + std::to_string(kMark);
}

// --- AniTxt ---

void AniTxt::start() {
  invokeRepeating(25.0, 20.0, [this] { Next(); });
}

void AniTxt::Next() {
  const auto count = static_cast<int32_t>(Texts.size());
  // Steps before showing, so three texts appear as 1, 2, 0. An empty list leaves 0, which the
  // bounds check below turns into the logged error.
  tempI = tempI < count - 1 ? tempI + 1 : 0;
  for (ScreenObject* t : Texts)
    if (t) t->setActive(false);
  ScreenObject* shown = tempI < count ? Texts[static_cast<size_t>(tempI)] : nullptr;
  if (!shown) {
    log("Error" + std::to_string(tempI));
    return;
  }
  shown->setActive(true);
}

// --- Gift ---

void Gift::start() {
  // Replaces whatever the field held with the object's own picture, or null if it has none.
  image = object().picture ? &*object().picture : nullptr;
  invokeRepeating(3.0, 2.0, [this] { Tick(); });
}

void Gift::Tick() {
  if (tempI < static_cast<int32_t>(changeImage.size())) {
    if (image) image->asset = changeImage[static_cast<size_t>(tempI)];
    ++tempI;
  } else {
    // This tick only rewinds: three pictures change at 3, 5 and 7 s, and the first returns at 11
    // s.
    tempI = 0;
  }
}

}  // namespace pelunix

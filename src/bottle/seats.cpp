/*
 * Seats the stored roster around the bottle and switches the displays of the layout in use. awake
 * reads whether names are in play, start then takes the player count and names the seats, and the
 * turn methods rely on the count start left in numplayer. seatNames and seatSlots draw on one
 * clipped slot list, so their entries line up.
 */
#include "bottle/seats.h"

#include "bottle/data_player.h"
#include "core/keys.h"
#include "core/slots.h"
#include "platform/preferences.h"

namespace pelunix {

void GetbotteP::awake() {
  stadoplayers = prefs().getInt(keys::kConName);
  suichtplayers = stadoplayers == 1;
}

void GetbotteP::start() {
  if (!suichtplayers) return;
  numplayer = prefs().getInt(keys::kPlayercount);
  playernumReal = prefs().getInt(keys::kPlayerb);
  // The count indexes the layout arrays below, so it must be in range first.
  if (numplayer < kMinSeats || numplayer > kMaxSeats) return;
  const int n = numplayer;

  if (uitext[n]) uitext[n]->setActive(true);
  const std::vector<std::string> names = seatNames(prefs());
  for (const auto& name : names)
    if (!name.empty()) nombre = name;
  const auto& seats = strinpla[n];
  for (size_t i = 0; i < seats.size() && i < names.size(); ++i) {
    if (!seats[i]) continue;
    seats[i]->setActive(true);
    if (auto* seat = seats[i]->get<DataPlayer>()) {
      seat->playerName = names[i];
      seat->AplicarValores();
    }
  }
}

namespace {
// The first slots of the roster, one a seat of the stored count's layout (none without one).
std::vector<FilledSlot> seatedSlots(const PreferenceStore& prefs) {
  const int32_t n = prefs.getInt(keys::kPlayercount);
  if (n < kMinSeats || n > kMaxSeats) return {};
  // Only stored names are visited: an altered "playerb" costs no more than the roster holds.
  auto slots = filledSlots(prefs, keys::kPlayerSlot, prefs.getInt(keys::kPlayerb));
  // With a count of 3 and five names, the first three slots keep their seats.
  if (slots.size() > static_cast<size_t>(n)) slots.resize(static_cast<size_t>(n));
  return slots;
}
}  // namespace

std::vector<std::string> seatNames(const PreferenceStore& prefs) {
  const int32_t n = prefs.getInt(keys::kPlayercount);
  if (n < kMinSeats || n > kMaxSeats) return {};
  std::vector<std::string> names(static_cast<size_t>(n));
  size_t next = 0;
  // seatedSlots returns at most n entries, so next stays in bounds; a count of 4 with two names
  // leaves two empty strings at the end.
  for (auto& slot : seatedSlots(prefs)) names[next++] = std::move(slot.text);
  return names;
}

std::vector<int32_t> seatSlots(const PreferenceStore& prefs) {
  std::vector<int32_t> out;
  for (const auto& slot : seatedSlots(prefs)) out.push_back(slot.index);
  return out;
}

int GetbotteP::layoutInUse() const {
  // Without names start returns before reading the count, so numplayer is still 0 and no display
  // is touched.
  return numplayer >= kMinSeats && numplayer <= kMaxSeats ? numplayer : 0;
}

void GetbotteP::showDisplays(bool on) {
  const int n = layoutInUse();
  if (n == 0) return;
  for (auto* list : {&nameUiP[n], &uiPunto[n]})
    for (size_t i = 0; i < list->size() && i < static_cast<size_t>(n); ++i)
      if ((*list)[i]) (*list)[i]->setActive(on);
}

void GetbotteP::DesactivarPlayersUi() {
  showDisplays(false);
}

void GetbotteP::ActivarPlayersUi() {
  // The button comes back even when no layout is in use.
  if (girarButon) girarButon->setActive(true);
  showDisplays(true);
}

}  // namespace pelunix

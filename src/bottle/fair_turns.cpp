#include "bottle/fair_turns.h"

#include <algorithm>

namespace pelunix {

FairChoice fairChoice(const std::vector<int32_t>& seatSlots, const std::vector<int32_t>& drawn) {
  const auto seated = [&](int32_t slot) {
    return std::find(seatSlots.begin(), seatSlots.end(), slot) != seatSlots.end();
  };
  const auto inPass = [](const std::vector<int32_t>& pass, int32_t slot) {
    return std::find(pass.begin(), pass.end(), slot) != pass.end();
  };
  const int32_t last = drawn.empty() ? 0 : drawn.back();
  FairChoice c;
  // Players no longer at the table leave the pass.
  for (int32_t slot : drawn)
    if (seated(slot) && !inPass(c.pass, slot)) c.pass.push_back(slot);
  for (int32_t i = 0; i < static_cast<int32_t>(seatSlots.size()); ++i)
    if (!inPass(c.pass, seatSlots[static_cast<size_t>(i)]) &&
        seatSlots[static_cast<size_t>(i)] != last)
      c.seats.push_back(i);
  if (!c.seats.empty()) return c;
  // Everyone has had a turn: a new pass, in which the last player does not go first.
  c.pass.clear();
  for (int32_t i = 0; i < static_cast<int32_t>(seatSlots.size()); ++i)
    if (seatSlots[static_cast<size_t>(i)] != last || seatSlots.size() == 1) c.seats.push_back(i);
  return c;
}

}  // namespace pelunix

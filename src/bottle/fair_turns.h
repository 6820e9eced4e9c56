#pragma once
// Fair turns: the seat of each turn dealt from a deck of the players, so that everyone has a
// turn before anyone has a second one. The deck is the pass under way, kept in the store as
// the roster slots already drawn, in order (keys::kTurnosDados): a player added since joins
// the pass, a player removed leaves it, and a used-up pass starts again without the player
// who had the last turn.
#include <cstdint>
#include <vector>

namespace pelunix {

struct FairChoice {
  std::vector<int32_t> seats;  // the seats the next turn is drawn from, in seat order
  std::vector<int32_t> pass;   // the pass to which the drawn seat's slot is added
};

// `seatSlots`: the roster slot of each seat; `drawn`: the slots drawn in the pass so far.
// With two seats or more, `seats` is never empty and never holds the last drawn player.
FairChoice fairChoice(const std::vector<int32_t>& seatSlots, const std::vector<int32_t>& drawn);

}  // namespace pelunix

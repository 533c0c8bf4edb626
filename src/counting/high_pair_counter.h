#pragma once
// The draw counters of the high-pair games, whose one pair pays from the
// high-pair rank Module1::HighPair (see PayingPairs_HighPair) instead of the
// pair flags:
// - AB, games 41 "Aces or Better" and 43 "Xs or Better": the base counter's
//   categories (quads by rank group under F_BonusQuads, trips by rank group
//   under F_Ranked3K, the wheel straight flush under F_WheelSF);
// - XB, games 42 "Ranked 3K Aces+" and 44 "Ranked 3K Xs+": the kicker-bonus
//   counter's categories (quads split by kicker, two pair with jacks or
//   better).
// Each family's members are reached through its DrawCounter and are called
// in the fixed order of the dead-card protocol by Seek_Strategy.
#include "counting/seek_strategy.h"

namespace Module_Count {

// Module1::Description_XB and the AB members.
extern const DrawCounter kHighPairCounter;
// Module1::Description_XB and the XB members.
extern const DrawCounter kHighPairKickerCounter;

// Values all 32 holds of the deal in Module1::D_cards with the AB counter
// (games 41, 43).
void Seek_Strategy_AB();
// The same with the XB counter (games 42, 44).
void Seek_Strategy_XB();

}  // namespace Module_Count

#pragma once
// Weights of the enumeration phases of the ordinary whole-game analysis: the
// number of deals each representative deal of a phase stands for.
#include <array>

#include "platform/types.h"

namespace Module_Count {

// The weight of each phase, the one table that the enumeration, the phase
// fold and the writers read: phases 1..11 of the 52-card suit-class
// enumeration, 12..21 the further phases of the one-joker enumeration (the
// deals holding the joker). Element 0 is unused.
inline constexpr Integer kPhasesNatural = 11;
inline constexpr Integer kPhasesOneJoker = 21;
inline constexpr std::array<Integer, kPhasesOneJoker + 1> kPhaseWeight = {
    0, 4, 12, 12, 12, 24, 12, 24, 24, 4, 12, 24,  // 52 cards
    4, 12, 6, 12, 24, 1, 4, 6, 12, 24};           // one joker

// Fills n_phase_multiplier: phases 1..11 of the 52-card suit-class
// enumeration, 12..21 the further phases of the one-joker enumeration; every
// other element is 0.
void Set_Phase_Multiplier();

}  // namespace Module_Count

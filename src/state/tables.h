#pragma once
// Game-independent counting tables, filled once at start-up.
#include "platform/arrays.h"
#include "platform/types.h"

namespace Module_Count {

inline Arr2<Integer, 13, 13> CombinB;     // C(n, k) for 1 <= k <= n <= 13, else 0
inline Arr<Integer, 32> C_Variation;      // draws of each hold pattern, 52-card deck
inline Arr2<Integer, 13, 13> K_SF;        // straight-flush windows avoiding two ranks
inline Arr2<Integer, 13, 13> K_SF_J;      // the one-joker form
inline Arr<Integer, 40> n_phase_multiplier;  // weight of each enumeration phase

}  // namespace Module_Count

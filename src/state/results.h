#pragma once
// Per-hold results of the deal last valued (hold pattern index 0..31;
// element 32 is never written).
#include "platform/arrays.h"
#include "platform/types.h"
#include "state/game_state.h"

namespace Module_Count {

// C_Count(h, c): draws of hold h ending in engine category c (or, after an
// array-method evaluation, in result index c = 1..N x blocks).
inline Arr2<Integer, 32, Module1::kMaxRow> C_Count;
inline Arr<Double, 32> C_EV;          // expected return per unit bet
inline Arr<Double, 32> C_Hit;         // probability of a paying result
inline Arr<Double, 32> C_Mom;         // sum over rows of row x probability
inline Arr<String, 32> C_Hands;       // hold text: kept rank letters, "-" elsewhere
inline Arr<Integer, 32> Order;        // holds by EV, highest first
inline Arr<Boolean, 5> Hold_EVstrategy;  // positions kept by the last converted pattern
inline Integer maxEVstrategy = 0;     // the best hold of the deal last valued

// One-joker games: draws per hold and row, all and those using the joker.
inline Arr2<Integer, 32, Module1::kMaxRow> C_Count_T;
inline Arr2<Integer, 32, Module1::kMaxRow> C_Count_Multi;
// Deal holding the joker: for each hold that keeps it, the row of
// Module_Count_J::C_Count_J holding its draws; 32 for a hold that throws it away.
inline Arr<Integer, 32> Comp_JW;

}  // namespace Module_Count

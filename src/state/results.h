#pragma once
// Per-hold results of the deal last valued (hold pattern index 0..31;
// element 32 is never written), one copy per thread (thread_local): a worker
// of a game run values its deals into its own, the hand window into the GUI
// thread's.
#include "platform/arrays.h"
#include "platform/types.h"
#include "state/game_state.h"

namespace Module_Count {

// C_Count(h, c): draws of hold h ending in engine category c (or, after an
// array-method evaluation, in result index c = 1..N x blocks).
inline thread_local Arr2<Integer, 32, Module1::kMaxRow> C_Count;
inline thread_local Arr<Double, 32> C_EV;          // expected return per unit bet
inline thread_local Arr<Double, 32> C_Hit;         // probability of a paying result
inline thread_local Arr<Double, 32> C_Mom;         // sum over rows of row x probability
inline thread_local Arr<String, 32> C_Hands;       // hold text: kept rank letters, "-" elsewhere
inline thread_local Arr<Integer, 32> Order;        // holds by EV, highest first
inline thread_local Arr<Boolean, 5> Hold_EVstrategy;  // positions kept by the last converted pattern
inline thread_local Integer maxEVstrategy = 0;     // the best hold of the deal last valued

// One-joker games: draws per hold and row, all and those using the joker.
inline thread_local Arr2<Integer, 32, Module1::kMaxRow> C_Count_T;
inline thread_local Arr2<Integer, 32, Module1::kMaxRow> C_Count_Multi;
// Deal holding the joker: for each hold that keeps it, the row of
// Module_Count_J::C_Count_J holding its draws; 32 for a hold that throws it away.
inline thread_local Arr<Integer, 32> Comp_JW;

}  // namespace Module_Count

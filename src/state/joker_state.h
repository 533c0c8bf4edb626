#pragma once
// State of the decks with jokers: draws per hold pattern for one, two and
// three jokers, and the one-joker counter's category map and count table.
// Built by joker/joker_tables.h.
#include "platform/arrays.h"
#include "platform/types.h"
#include "state/game_state.h"

namespace Module_Count_J {

inline Arr<Double, 32> C_Variation_J;    // C(48, 5 - kept)
// Joker category of each paytable row, 0 where no hand with the joker reaches
// the row. Sized for the largest paytable, as every row-indexed array.
inline Arr<Integer, Module1::kMaxRow> Inv_C_J;
// Per-deal scratch of the joker counter, one copy per thread (thread_local)
// like the rest of the per-deal state.
inline thread_local Arr2<Integer, 32, 30> C_Count_J;  // (counter row, joker category)
inline thread_local Arr<Integer, 5> ND;               // kept natural ranks, ascending
inline Integer V_Showstatus = 0;         // 0 all draws, 1 without the joker, 2 with it

}  // namespace Module_Count_J

namespace Module_Count_2J {

inline Arr<Integer, 32> C_Variation_2J;  // C(49, 5 - kept)
inline Arr<Integer, 32> C_Variation_3J;  // C(50, 5 - kept)

}  // namespace Module_Count_2J

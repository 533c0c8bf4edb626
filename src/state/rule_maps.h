#pragma once
// Game state kept by the counting module: the game number, the engine
// category of each paytable row and the qualified ranks and power cards.
#include "platform/arrays.h"
#include "platform/types.h"
#include "state/game_state.h"

namespace Module_Count {

inline Integer gamekind = 0;          // the current game number (0: none loaded yet)
// Engine category counted for paytable row r. Sized for the largest
// paytable with result blocks, though the ordinary method uses rows 1..N.
inline Arr<Integer, Module1::kMaxRow> Inv_C;
inline Arr<Integer, 4> qualifiedquads;      // 1..3: ranks X, Y, Z
inline Arr<Integer, 4> qualifiedpowercard;  // 1..2: card numbers of the qualified power cards

}  // namespace Module_Count

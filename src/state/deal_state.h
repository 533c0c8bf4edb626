#pragma once
// Per-deal scratch of the ordinary method: the deal under evaluation and its
// dead-card matrix. Kept apart from the shared tables so that a future split
// of a whole-game analysis across cores can give each worker its own copy.
#include "platform/arrays.h"
#include "platform/types.h"

namespace Module_Count {

inline Arr<Integer, 5> D;             // rank of the card at each position (joker 1..3)
inline Arr<Integer, 5> E;             // suit of the card at each position (5 = joker)
inline Arr<Integer, 5> XJoker;        // 1 where the card at the position is wild
// Dead-card matrix, ranks 0..13 by suits 0..5: 1 marks a dealt card thrown
// away by the hold being counted; row 0 counts per suit, column 0 per rank,
// cell (0,0) the cards to draw, column 5 the joker.
inline Arr2<Integer, 13, 5> Discards;
inline Arr<Integer, 5> prehand;       // positions kept by the previous counter call
inline Arr<Integer, 10> prehand_D;    // ranks of the deal last entered into Discards
inline Arr<Integer, 10> prehand_E;    // suits of the same cards
inline Arr<Integer, 5> ND;            // kept ranks, ascending (counters keeping 3 or 4)
inline Arr<Integer, 5> NE;            // kept suits (work array)

}  // namespace Module_Count

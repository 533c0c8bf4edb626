#pragma once
// Per-deal scratch of the ordinary method: the deal under evaluation and its
// dead-card matrix, one copy per thread (thread_local), so that the workers
// of a game run each count their deals on their own.
#include "platform/arrays.h"
#include "platform/types.h"

namespace Module_Count {

inline thread_local Arr<Integer, 5> D;       // rank of the card at each position (joker 1..3)
inline thread_local Arr<Integer, 5> E;       // suit of the card at each position (5 = joker)
inline thread_local Arr<Integer, 5> XJoker;  // 1 where the card at the position is wild
// Dead-card matrix, ranks 0..13 by suits 0..5: 1 marks a dealt card thrown
// away by the hold being counted; row 0 counts per suit, column 0 per rank,
// cell (0,0) the cards to draw, column 5 the joker.
inline thread_local Arr2<Integer, 13, 5> Discards;
inline thread_local Arr<Integer, 5> prehand;     // positions kept by the previous counter call
inline thread_local Arr<Integer, 10> prehand_D;  // ranks of the deal last entered into Discards
inline thread_local Arr<Integer, 10> prehand_E;  // suits of the same cards
inline thread_local Arr<Integer, 5> ND;          // kept ranks, ascending (counters keeping 3 or 4)
inline thread_local Arr<Integer, 5> NE;          // kept suits (work array)

}  // namespace Module_Count

#pragma once
// Straight-flush windows of one suit: the nine rank windows A-5 .. 9-K (the
// royal is a hand of its own and never counted here). The discard-all
// counters read K_SF(r, 0) and K_SF_J(r, 0) for a suit with one dead card of
// rank r instead of scanning the suit.
#include "platform/arrays.h"
#include "platform/types.h"

namespace Module_Investigating {

// A dead-card matrix shaped like Module_Count::Discards; the counts read only
// the suit-1 column, where 1 marks a dead rank.
using DeadCards = Arr2<Integer, 13, 5>;

// Windows of suit 1 that hold no marked rank.
Integer Countup_SF_hold0(const DeadCards& dead);
// Pairs (window, joker place among the window's four upper ranks) such that
// every marked rank in the window is the joker place itself.
Integer Countup_SF_hold0_J(const DeadCards& dead);

// Fill Module_Count::K_SF / K_SF_J for (0,0), (i,0) with i = 1..13 and
// (i,j) with 1 <= i < j <= 13; every other entry is 0. The counts are made on
// a scratch matrix of their own, so the shared dead-card matrix is untouched.
void Set_K_SF();
void Set_K_SF_J();

}  // namespace Module_Investigating

#pragma once
// The base draw counter: for one hold of the deal entered in the dead-card
// matrix, the draws ending in each of its engine categories (1-14, 19, 25,
// 26, 28; 10 the remainder). The driver calls the members in the fixed order
// of the dead-card protocol, with Discards(0, 0) set to the dealt natural
// cards the hold throws away.
#include "counting/draw_counting.h"
#include "counting/seek_strategy.h"
#include "platform/types.h"

namespace Module_Count {

// Counts hold h, k cards kept at positions[0..k-1] and already out of the
// matrix, into the base counter's categories, category 9 holding one pair of
// a rank of `paying`.
void CountHold_Base(Integer h, Integer k, const Integer* positions, RankSet paying);

void Count_Hold0_BP();                                   // hold 0: discard all
void Count_Hold1_BP(Integer p);                          // hold p: keep position p
void Count_Hold2_BP(Integer n, Integer p1, Integer p2);  // hold 5 + n
void Count_Hold3_BP(Integer n, Integer p1, Integer p2, Integer p3);              // hold 15 + n
void Count_Hold4_BP(Integer n, Integer p1, Integer p2, Integer p3, Integer p4);  // hold 25 + n

// The family: Module1::Description_DB0 and the five members above.
extern const DrawCounter kBaseCounter;

// Values all 32 holds of the deal in Module1::D_cards with the base counter
// (games 1-3).
void Seek_Strategy_BP();

}  // namespace Module_Count

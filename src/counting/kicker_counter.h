#pragma once
// The kicker-bonus draw counter: the base counter's categories with four of a
// kind split by rank group and kicker (15-18, 20-24, 29, 30 carved out of
// 11-14 as the kicker flags say) and two pair with a pair of aces, jacks,
// queens or kings (27, carved out of 8 under F_2PwJB). Category 3 keeps every
// four of a kind. The members are called in the fixed order of the dead-card
// protocol, with Discards(0, 0) set to the dealt natural cards the hold
// throws away.
#include "counting/draw_counting.h"
#include "counting/seek_strategy.h"
#include "platform/types.h"

namespace Module_Count {

void Count_Hold0_DB();                                   // hold 0: discard all
void Count_Hold1_DB(Integer p);                          // hold p: keep position p
void Count_Hold2_DB(Integer n, Integer p1, Integer p2);  // hold 5 + n
void Count_Hold3_DB(Integer n, Integer p1, Integer p2, Integer p3);              // hold 15 + n
void Count_Hold4_DB(Integer n, Integer p1, Integer p2, Integer p3, Integer p4);  // hold 25 + n

// The category of four of rank x with a kicker of rank y under F_BonusQuads
// and the kicker flags (F_LowKicker, F_HighKicker, F_AceKicker,
// F_QuadsDetail): one of 11-18, 20-24, 29, 30.
Integer QuadsKickerCategory_DB(Integer x, Integer y);
// The category of two pair of ranks x and y: 27 under F_2PwJB when either
// rank is an ace, jack, queen or king, else 8.
Integer TwoPairCategory_DB(Integer x, Integer y);

// The splits above, for the families built on this counter.
extern const RankSplits kKickerBonusSplits;

// Counts hold h, k cards kept at positions[0..k-1] and already out of the
// matrix, into the kicker-bonus categories, category 9 holding one pair of a
// rank of `paying`.
void CountHold_KickerBonus(Integer h, Integer k, const Integer* positions, RankSet paying);

// The family: Module1::Description_DB0 and the five members above.
extern const DrawCounter kKickerBonusCounter;

// Values all 32 holds of the deal in Module1::D_cards with the kicker-bonus
// counter (games 1-9).
void Seek_Strategy_DB();

}  // namespace Module_Count

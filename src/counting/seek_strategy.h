#pragma once
// The per-deal drivers of the ordinary method for natural cards. Every family
// values a deal the same way and differs only in its hand evaluator and its
// five draw counters, so one body serves them all.
#include "platform/types.h"

namespace Module_Count {

// A family of draw counters: its hand evaluator and its members for keeping
// 0..4 cards (keeping all five is Count_Hold5_DB for every family).
struct DrawCounter {
    void (*Describe)();
    void (*Hold0)();
    void (*Hold1)(Integer p);
    void (*Hold2)(Integer n, Integer p1, Integer p2);
    void (*Hold3)(Integer n, Integer p1, Integer p2, Integer p3);
    void (*Hold4)(Integer n, Integer p1, Integer p2, Integer p3, Integer p4);
};

// Counts holds 0..31 of the deal entered in the matrix (the discard-all
// state): the family's members in the fixed order of the dead-card protocol,
// each size after setting Discards(0, 0) to the cards it throws away, then
// the keep-all count. Yields after every counter call.
void Count_All_Holds(const DrawCounter& family);
// The same without the keep-all count: holds 0..30 only, the last quadruple's
// four cards left out of the matrix and listed in prehand(1..4).
void Count_Holds_Below_31(const DrawCounter& family);

// Values all 32 holds of the five natural cards in Module1::D_cards(1..5):
// the family's evaluator classifies the deal, Prepare_DB enters it, the
// counters count every hold, Calc_EV values them and the best hold goes to
// maxEVstrategy. Writes the calling thread's per-deal state and nothing
// shared, so workers may value deals side by side.
// Precondition: Initialize_Discards has run on this thread since the start
// of the run.
void Value_Holds(const DrawCounter& family);
// Value_Holds of one family, as a plain function.
template <const DrawCounter& Family>
void Value_Holds_Of() {
    Value_Holds(Family);
}

// Value_Holds, then the best hold's row probabilities added to F_Count.
void Seek_Strategy(const DrawCounter& family);

}  // namespace Module_Count

#pragma once
// The five members of a natural-card family whose holds are all counted by
// one routine once the kept cards are out of the matrix: each member takes
// the first steps of the dead-card protocol for its kept cards, then calls
// Count(h, k, positions) for its hold pattern h, k cards kept at
// positions[0..k-1].
#include "counting/draw_counting.h"
#include "counting/hold_core.h"
#include "platform/types.h"

namespace Module_Count {

// What a natural-card family states about its categories: the ranks whose
// lone pair pays (read at each hold), its rank splits, and the straight-flush
// windows it pays apart in 19 under F_WheelSF.
struct FamilyHooks {
    RankSet (*paying)();
    RankSplits splits;
    WindowSet apart = kWheelWindow;
};

// Counts hold h, k cards kept at positions[0..k-1] and already out of the
// matrix, into the family's categories, the remainder 10 last.
template <const FamilyHooks& Family>
void CountFamilyHold(Integer h, Integer k, const Integer* positions) {
    const DrawSource s = ReadDrawSource(k, positions, Family.splits.namedCards);
    CountSuitsAndRuns(h, s, Family.apart);
    CountRanks(h, s, Family.paying(), Family.splits);
    SetRemainder(h);
}

template <void (*Count)(Integer h, Integer k, const Integer* positions)>
struct HoldMembers {
    // Hold 0: discard all.
    static void Hold0() { Count(0, 0, nullptr); }
    // Hold p: keep position p.
    static void Hold1(Integer p) {
        EnterKeptCards(1, p, &p);
        Count(p, 1, &p);
    }
    // Hold 5 + n: keep p1 < p2.
    static void Hold2(Integer n, Integer p1, Integer p2) {
        const Integer kept[] = {p1, p2};
        EnterKeptCards(2, n, kept);
        Count(5 + n, 2, kept);
    }
    // Hold 15 + n: keep p1 < p2 < p3.
    static void Hold3(Integer n, Integer p1, Integer p2, Integer p3) {
        const Integer kept[] = {p1, p2, p3};
        EnterKeptCards(3, n, kept);
        Count(15 + n, 3, kept);
    }
    // Hold 25 + n: keep p1 < p2 < p3 < p4.
    static void Hold4(Integer n, Integer p1, Integer p2, Integer p3, Integer p4) {
        const Integer kept[] = {p1, p2, p3, p4};
        EnterKeptCards(4, n, kept);
        Count(25 + n, 4, kept);
    }
};

}  // namespace Module_Count

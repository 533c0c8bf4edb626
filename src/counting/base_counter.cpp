/*
 * Counts one hold for the base family. CountHold_Base reads the hold's draw source from the
 * dead-card matrix, fills the suit and run categories, then the rank categories, then the
 * remainder. CountHold_BP fixes the paying pairs to the jacks-or-better ranks. HoldMembers turns
 * it into the five per-hold members, which kBaseCounter bundles with its description for
 * Seek_Strategy.
 */
#include "counting/base_counter.h"

#include "counting/draw_counting.h"
#include "counting/hold_core.h"
#include "counting/hold_members.h"
#include "rules/evaluators.h"
#include "state/results.h"

namespace Module_Count {

void CountHold_Base(Integer h, Integer k, const Integer* positions, RankSet paying) {
    const DrawSource s = ReadDrawSource(k, positions);
    CountSuitsAndRuns(h, s);
    CountRanks(h, s, paying);
    // The keep-three member also clears the two-pair split of the kicker
    // family, so a row that names it reads 0 there.
    if (k == 3) C_Count(h, 27) = 0;
    // The remainder comes last because it is what the categories above leave of the hold's draws.
    SetRemainder(h);
}

namespace {

void CountHold_BP(Integer h, Integer k, const Integer* positions) { CountHold_Base(h, k, positions, PayingPairs_JB()); }

using Members = HoldMembers<CountHold_BP>;

}  // namespace

void Count_Hold0_BP() { Members::Hold0(); }
void Count_Hold1_BP(Integer p) { Members::Hold1(p); }
void Count_Hold2_BP(Integer n, Integer p1, Integer p2) { Members::Hold2(n, p1, p2); }
void Count_Hold3_BP(Integer n, Integer p1, Integer p2, Integer p3) { Members::Hold3(n, p1, p2, p3); }
void Count_Hold4_BP(Integer n, Integer p1, Integer p2, Integer p3, Integer p4) { Members::Hold4(n, p1, p2, p3, p4); }

const DrawCounter kBaseCounter = {Module1::Description_DB0, Count_Hold0_BP, Count_Hold1_BP,
                                  Count_Hold2_BP,           Count_Hold3_BP, Count_Hold4_BP};

void Seek_Strategy_BP() { Seek_Strategy(kBaseCounter); }

}  // namespace Module_Count

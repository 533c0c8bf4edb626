#include "counting/base_counter.h"

#include "counting/draw_counting.h"
#include "counting/hold_core.h"
#include "counting/results.h"
#include "rules/evaluators.h"

namespace Module_Count {

namespace {

// Counts hold h, whose kept cards are already out of the matrix.
void CountHold_BP(Integer h, Integer k, const Integer* positions) {
    const DrawSource s = ReadDrawSource(k, positions);
    CountSuitsAndRuns(h, s);
    CountRanks(h, s, PayingPairs_JB());
    // The keep-three member also clears the two-pair split of the kicker
    // family, so a row that names it reads 0 there.
    if (k == 3) C_Count(h, 27) = 0;
    SetRemainder(h);
}

}  // namespace

void Count_Hold0_BP() { CountHold_BP(0, 0, nullptr); }

void Count_Hold1_BP(Integer p) {
    EnterKeptCards(1, p, &p);
    CountHold_BP(p, 1, &p);
}

void Count_Hold2_BP(Integer n, Integer p1, Integer p2) {
    const Integer kept[] = {p1, p2};
    EnterKeptCards(2, n, kept);
    CountHold_BP(5 + n, 2, kept);
}

void Count_Hold3_BP(Integer n, Integer p1, Integer p2, Integer p3) {
    const Integer kept[] = {p1, p2, p3};
    EnterKeptCards(3, n, kept);
    CountHold_BP(15 + n, 3, kept);
}

void Count_Hold4_BP(Integer n, Integer p1, Integer p2, Integer p3, Integer p4) {
    const Integer kept[] = {p1, p2, p3, p4};
    EnterKeptCards(4, n, kept);
    CountHold_BP(25 + n, 4, kept);
}

const DrawCounter kBaseCounter = {Module1::Description_DB0, Count_Hold0_BP, Count_Hold1_BP,
                                  Count_Hold2_BP,           Count_Hold3_BP, Count_Hold4_BP};

void Seek_Strategy_BP() { Seek_Strategy(kBaseCounter); }

}  // namespace Module_Count

#include "counting/qualified_counter.h"

#include "counting/hold_core.h"
#include "counting/hold_members.h"
#include "counting/kicker_counter.h"
#include "rules/evaluators.h"
#include "state/game_state.h"
#include "state/rule_maps.h"

namespace Module_Count {

namespace {

Integer X() { return qualifiedquads(1); }
Integer Y() { return qualifiedquads(2); }
Integer Z() { return qualifiedquads(3); }

bool IsXOrY(Integer r) { return r == X() || r == Y(); }

// A qualified rank as a rank set; empty outside 1..13, where it names no card.
RankSet QualifiedBit(Integer r) { return r >= 1 && r <= 13 ? RankBit(r) : RankSet{0}; }

const RankSplits kQualifiedSplits = {.quadsKicker = QuadsKickerCategory_96,
                                     .twoPair = TwoPairCategory_DB,
                                     .fullHouse = FullHouseCategory_96,
                                     .quadsLeaveThree = true};

// Counts hold h, whose kept cards are already out of the matrix.
void CountHold_96(Integer h, Integer k, const Integer* positions) {
    const DrawSource s = ReadDrawSource(k, positions);
    CountSuitsAndRuns(h, s);
    CountRanks(h, s, PayingPairs_96(), kQualifiedSplits);
    SetRemainder(h);
}

using Members = HoldMembers<CountHold_96>;

}  // namespace

Integer QuadsKickerCategory_96(Integer x, Integer y) {
    if (IsXOrY(x)) return Module1::F_HighKicker && y != x && IsXOrY(y) ? 17 : 11;
    return x == Z() ? 12 : 3;
}

Integer FullHouseCategory_96(Integer x, Integer y) { return x != y && IsXOrY(x) && IsXOrY(y) ? 15 : 4; }

RankSet PayingPairs_96() {
    if (Module1::F_JacksorBetter) return PayingPairs_JB();
    return QualifiedBit(X()) | QualifiedBit(Y());
}

void Count_Hold0_96() { Members::Hold0(); }
void Count_Hold1_96(Integer p) { Members::Hold1(p); }
void Count_Hold2_96(Integer n, Integer p1, Integer p2) { Members::Hold2(n, p1, p2); }
void Count_Hold3_96(Integer n, Integer p1, Integer p2, Integer p3) { Members::Hold3(n, p1, p2, p3); }
void Count_Hold4_96(Integer n, Integer p1, Integer p2, Integer p3, Integer p4) { Members::Hold4(n, p1, p2, p3, p4); }

const DrawCounter kQualifiedQuadsCounter = {Module1::Description_96, Count_Hold0_96, Count_Hold1_96,
                                            Count_Hold2_96,          Count_Hold3_96, Count_Hold4_96};

void Seek_Strategy_96() { Seek_Strategy(kQualifiedQuadsCounter); }

}  // namespace Module_Count

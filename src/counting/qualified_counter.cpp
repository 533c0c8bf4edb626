/*
 * Builds the three qualified-quads families by plugging category functions into CountFamilyHold
 * hooks, expanding each hook set into the five hold members through HoldMembers, and pairing those
 * members with a Module1 evaluator in a DrawCounter that the shared Seek_Strategy driver runs. The
 * category functions read qualifiedquads and the rule flags at each call, so they follow whatever
 * game state is current when the counters run.
 */
#include "counting/qualified_counter.h"

#include "counting/hold_core.h"
#include "counting/hold_members.h"
#include "counting/kicker_counter.h"
#include "rules/evaluators.h"
#include "state/game_state.h"
#include "state/rule_maps.h"

namespace Module_Count {

namespace {

// Reread from qualifiedquads on every call; nothing is cached.
Integer X() { return qualifiedquads(1); }
Integer Y() { return qualifiedquads(2); }
Integer Z() { return qualifiedquads(3); }

bool IsXOrY(Integer r) { return r == X() || r == Y(); }

// A qualified rank as a rank set; empty outside 1..13, where it names no card.
RankSet QualifiedBit(Integer r) { return r >= 1 && r <= 13 ? RankBit(r) : RankSet{0}; }

// No trips hook is named here, unlike the other two families; all three families set
// quadsLeaveThree.
const FamilyHooks kQualified = {PayingPairs_96,
                                {.quadsKicker = QuadsKickerCategory_96,
                                 .twoPair = TwoPairCategory_DB,
                                 .fullHouse = FullHouseCategory_96,
                                 .quadsLeaveThree = true}};

// Differs from kQualified in its two-pair and trips hooks and in the kFiveToTenWindows argument.
const FamilyHooks kSixesNinesBonus = {PayingPairs_96,
                                      {.quadsKicker = QuadsKickerCategory_96,
                                       .twoPair = TwoPairCategory_96B,
                                       .fullHouse = FullHouseCategory_96,
                                       .trips = TripsCategory_96B,
                                       .quadsLeaveThree = true},
                                      kFiveToTenWindows};

const FamilyHooks kAcesKingsBonus = {PayingPairs_96,
                                     {.quadsKicker = QuadsKickerCategory_96D,
                                      .twoPair = TwoPairCategory_96B,
                                      .fullHouse = FullHouseCategory_96,
                                      .trips = TripsCategory_96B,
                                      .quadsLeaveThree = true}};

using Members = HoldMembers<CountFamilyHold<kQualified>>;
using Members_96B = HoldMembers<CountFamilyHold<kSixesNinesBonus>>;
using Members_96D = HoldMembers<CountFamilyHold<kAcesKingsBonus>>;

}  // namespace

// The X/Y test comes first, so a rank that is also Z still scores as X or Y. Example with X=1,
// Y=13 under F_HighKicker: four aces with a king give 17, four aces with a five give 11.
Integer QuadsKickerCategory_96(Integer x, Integer y) {
    if (IsXOrY(x)) return Module1::F_HighKicker && y != x && IsXOrY(y) ? 17 : 11;
    return x == Z() ? 12 : 3;
}

// Example with X=1, Y=13: three aces and two kings give 15, three aces and two fives give 4.
Integer FullHouseCategory_96(Integer x, Integer y) { return x != y && IsXOrY(x) && IsXOrY(y) ? 15 : 4; }

RankSet PayingPairs_96() {
    if (Module1::F_JacksorBetter) return PayingPairs_JB();
    return QualifiedBit(X()) | QualifiedBit(Y());
}

// Plain-function wrappers, so the templated members fit DrawCounter's function pointers.
void Count_Hold0_96() { Members::Hold0(); }
void Count_Hold1_96(Integer p) { Members::Hold1(p); }
void Count_Hold2_96(Integer n, Integer p1, Integer p2) { Members::Hold2(n, p1, p2); }
void Count_Hold3_96(Integer n, Integer p1, Integer p2, Integer p3) { Members::Hold3(n, p1, p2, p3); }
void Count_Hold4_96(Integer n, Integer p1, Integer p2, Integer p3, Integer p4) { Members::Hold4(n, p1, p2, p3, p4); }

// Field order follows DrawCounter: the evaluator, then the members for keeping 0 to 4 cards.
const DrawCounter kQualifiedQuadsCounter = {Module1::Description_96, Count_Hold0_96, Count_Hold1_96,
                                            Count_Hold2_96,          Count_Hold3_96, Count_Hold4_96};

void Seek_Strategy_96() { Seek_Strategy(kQualifiedQuadsCounter); }

// Example with X=6, Y=9 under F_Ranked3K: three sixes give 25, three nines 26, and three fours 7
// unless four is Z.
Integer TripsCategory_96B(Integer x) {
    if (!Module1::F_Ranked3K) return 7;
    return x == X() ? 25 : x == Y() ? 26 : x == Z() ? 28 : 7;
}

// Compares the literal ranks 6 and 9, not X and Y; with x=9, y=6 it returns 8.
Integer TwoPairCategory_96B(Integer x, Integer y) { return Module1::F_2PwJB && x == 6 && y == 9 ? 27 : 8; }

void Count_Hold0_96B() { Members_96B::Hold0(); }
void Count_Hold1_96B(Integer p) { Members_96B::Hold1(p); }
void Count_Hold2_96B(Integer n, Integer p1, Integer p2) { Members_96B::Hold2(n, p1, p2); }
void Count_Hold3_96B(Integer n, Integer p1, Integer p2, Integer p3) { Members_96B::Hold3(n, p1, p2, p3); }
void Count_Hold4_96B(Integer n, Integer p1, Integer p2, Integer p3, Integer p4) {
    Members_96B::Hold4(n, p1, p2, p3, p4);
}

const DrawCounter kSixesNinesBonusCounter = {Module1::Description_96B, Count_Hold0_96B, Count_Hold1_96B,
                                             Count_Hold2_96B,          Count_Hold3_96B, Count_Hold4_96B};

void Seek_Strategy_96B() { Seek_Strategy(kSixesNinesBonusCounter); }

// Example with X=1, Y=13 and F_HighKicker set: four aces and a king give 17, four kings and an ace
// 14, four kings and a five 13.
Integer QuadsKickerCategory_96D(Integer x, Integer y) {
    const bool hk = Module1::F_HighKicker;
    if (x == X()) return hk && y == Y() ? 17 : 11;
    if (x == Y()) return hk && y == X() ? 14 : 13;
    return x == Z() ? 12 : 3;
}

void Count_Hold0_96D() { Members_96D::Hold0(); }
void Count_Hold1_96D(Integer p) { Members_96D::Hold1(p); }
void Count_Hold2_96D(Integer n, Integer p1, Integer p2) { Members_96D::Hold2(n, p1, p2); }
void Count_Hold3_96D(Integer n, Integer p1, Integer p2, Integer p3) { Members_96D::Hold3(n, p1, p2, p3); }
void Count_Hold4_96D(Integer n, Integer p1, Integer p2, Integer p3, Integer p4) {
    Members_96D::Hold4(n, p1, p2, p3, p4);
}

const DrawCounter kAcesKingsBonusCounter = {Module1::Description_96D, Count_Hold0_96D, Count_Hold1_96D,
                                            Count_Hold2_96D,          Count_Hold3_96D, Count_Hold4_96D};

void Seek_Strategy_96D() { Seek_Strategy(kAcesKingsBonusCounter); }

}  // namespace Module_Count

/*
 * Plugs black-jack kicker rules into the shared hold counter: Members runs the hold counting on
 * the kBlackJack hooks, the five wrappers forward to it, and kBlackJackCounter bundles them with
 * Description_BJB for Seek_Strategy.
 */
#include "counting/xbjb_counter.h"

#include "counting/hold_members.h"
#include "counting/kicker_counter.h"
#include "rules/evaluators.h"

namespace Module_Count {

namespace {

const FamilyHooks kBlackJack = {PayingPairs_HighPair,
                                {.quadsKicker = QuadsKickerCategory_XBJB,
                                 .twoPair = TwoPairCategory_DB,
                                 .namedKicker = BlackJackKickerCategory_XBJB,
                                 .namedCards = kBlackJacks}};

using Members = HoldMembers<CountFamilyHold<kBlackJack>>;

}  // namespace

// The fifth card's rank is ignored; four jacks (x = 11) go to 20 before any rank grouping.
Integer QuadsKickerCategory_XBJB(Integer x, Integer) { return x == 11 ? 20 : QuadsGroup(x); }

Integer BlackJackKickerCategory_XBJB(Integer x) {
    // Zero keeps four jacks out of the black-jack split, so they stay at 20.
    if (x == 11) return 0;
    // Example: four sevens with a black jack give x = 7, past 4 and within 10, so 17.
    return x == 1 ? 15 : x <= 4 ? 16 : x <= 10 ? 17 : 18;
}

void Count_Hold0_XBJB() { Members::Hold0(); }
void Count_Hold1_XBJB(Integer p) { Members::Hold1(p); }
void Count_Hold2_XBJB(Integer n, Integer p1, Integer p2) { Members::Hold2(n, p1, p2); }
void Count_Hold3_XBJB(Integer n, Integer p1, Integer p2, Integer p3) { Members::Hold3(n, p1, p2, p3); }
void Count_Hold4_XBJB(Integer n, Integer p1, Integer p2, Integer p3, Integer p4) { Members::Hold4(n, p1, p2, p3, p4); }

const DrawCounter kBlackJackCounter = {Module1::Description_BJB, Count_Hold0_XBJB, Count_Hold1_XBJB,
                                       Count_Hold2_XBJB,         Count_Hold3_XBJB, Count_Hold4_XBJB};

void Seek_Strategy_XBJB() { Seek_Strategy(kBlackJackCounter); }

}  // namespace Module_Count

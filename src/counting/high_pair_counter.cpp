/*
 * Builds the two high-pair draw counters from the shared hold members. One routine counts each
 * hold with the base counter and the other with the kicker-bonus counter, and both pass the
 * high-pair paying ranks. Each Seek_Strategy entry hands its counter to Seek_Strategy.
 */
#include "counting/high_pair_counter.h"

#include "counting/base_counter.h"
#include "counting/draw_counting.h"
#include "counting/hold_members.h"
#include "counting/kicker_counter.h"
#include "rules/evaluators.h"

namespace Module_Count {

namespace {

// PayingPairs_HighPair() is called on every hold, so the paying ranks are those it returns at that
// call.
void CountHold_AB(Integer h, Integer k, const Integer* positions) {
    CountHold_Base(h, k, positions, PayingPairs_HighPair());
}

void CountHold_XB(Integer h, Integer k, const Integer* positions) {
    CountHold_KickerBonus(h, k, positions, PayingPairs_HighPair());
}

using Members_AB = HoldMembers<CountHold_AB>;
using Members_XB = HoldMembers<CountHold_XB>;

}  // namespace

const DrawCounter kHighPairCounter = {Module1::Description_XB, Members_AB::Hold0, Members_AB::Hold1,
                                      Members_AB::Hold2,       Members_AB::Hold3, Members_AB::Hold4};

const DrawCounter kHighPairKickerCounter = {Module1::Description_XB, Members_XB::Hold0, Members_XB::Hold1,
                                            Members_XB::Hold2,       Members_XB::Hold3, Members_XB::Hold4};

void Seek_Strategy_AB() { Seek_Strategy(kHighPairCounter); }

void Seek_Strategy_XB() { Seek_Strategy(kHighPairKickerCounter); }

}  // namespace Module_Count

#pragma once
// Steps the draw counter tests share: the start-up tables a counter reads,
// deals written as text or drawn at random, and the comparison of every
// hold's paytable rows with brute force.
#include <functional>
#include <string>

#include "support/deal_tally.h"
#include "support/oracle.h"

namespace TestSupport {

// Fills the tables the counters read (binomials, draw totals, straight-flush
// windows), clears the dead-card matrix for a new run and every count a
// previous test left in C_Count.
void StartCountingRun();

// Puts a hand written "As Ks 5d 7c 9h" into D_cards; false if it is no hand.
bool DealHand(const std::string& hand);
// Puts a random hand of Platform::Rnd's generator into D_cards.
void DealRandomHand();
// The hand in D_cards as text.
std::string DealText();

// After a per-deal driver has valued the deal in D_cards: compares, for holds
// firstHold..lastHold and every paytable row, the draws C_Count(h,
// Inv_C(row)) with brute force by the game's evaluator. Returns the first
// difference as text, empty when every row agrees.
std::string FirstDifferenceFromBruteForce(const GameEvaluator& game, int firstHold = 0, int lastHold = 31);

// After a per-deal driver has valued a deal: the first hold whose paytable
// rows hold a negative count or do not share out exactly the hold's draws
// C_Variation(h), as text; empty when every hold's rows add up.
std::string FirstHoldNotAddingUp();

// After a per-deal driver has valued a deal: the first of holds 0..30 whose
// four-of-a-kind splits (11-18, 20-24, 29, 30) hold a negative count or do
// not add up to category 3 (to 0 with F_BonusQuads clear), or whose category
// c = 1..30 holds draws although switchedOn(c) is false, as text; empty when
// there is none. Keeping all five writes only the rows' categories, so hold
// 31 is left out.
std::string FirstHoldWithStrayCounts(const std::function<bool(int)>& switchedOn);

// After a one-joker driver has valued the deal: every hold's composed rows
// against the tally, all draws (C_Count_T) and those with the joker
// (C_Count_Multi); every row count at least 0, the joker part within it, and
// the rows adding up to C(48, 5 - kept). The first difference as text, empty
// when every hold agrees.
std::string FirstJokerHoldDifference(const DealTally& tally);

}  // namespace TestSupport

#pragma once
// The ordinary method's per-deal driver of the one-joker games: every hold
// counted twice, the draws whose final hand lacks the joker by the game's
// natural counter and those holding it by the joker counter, both joined
// into counts per paytable row.
#include "counting/seek_strategy.h"
#include "platform/types.h"

namespace Module_Count {

// Values all 32 holds of the deal in Module1::D_cards(1..5), with at most
// one joker, from the 53-card deck. `natural` counts the draws without the
// joker (its Describe is not used: Module1::Description classifies the
// deal), `joker` those with it (its members write rows of C_Count_J).
// Without the joker dealt, every hold h < 31 is counted by both; with it, a
// hold that throws the joker away by the natural counter, its remainder
// widened to the 48 unseen naturals, and a hold that keeps it by the joker
// counter of its naturals, into the row Comp_JW(h) names. Then the counts
// are composed keeping the draws `show` selects (see Compose_Results_JW) and
// the best hold goes to maxEVstrategy. Writes the calling thread's per-deal
// state and nothing shared.
// Precondition: Initialize_Discards has run on this thread since the start
// of the run.
void Value_Holds_OneJoker(const DrawCounter& natural, const DrawCounter& joker, Integer show = 0);
// The best hold's row probabilities over the 53-card deck, C_Count_T over
// C_Variation_J, added to F_Count, and the part made with the joker,
// C_Count_Multi, to F_Count_J.
void Accumulate_F_Count_OneJoker();
// Value_Holds_OneJoker, then Accumulate_F_Count_OneJoker.
void Seek_Strategy_OneJoker(const DrawCounter& natural, const DrawCounter& joker, Integer show = 0);

// The members' valuations alone (all draws composed), for the run frames.
void Value_Holds_JW();
void Value_Holds_JK();
void Value_Holds_JX();

// The members, composing all draws (whole-game runs, strategy builds):
// game 14 "Joker Wild": the base counter and the joker counter's base member;
void Seek_Strategy_JW();
// game 15 "Joker Wild Deluxe": the base counter and the JK joker member;
void Seek_Strategy_JK();
// game 16 "Joker Ranked 3K": the kicker-bonus counter and the JX joker member.
void Seek_Strategy_JX();
// The same for the hand window, composing the draws its list shows
// (Module_Count_J::V_Showstatus).
void Seek_Strategy_JW_Shown();
void Seek_Strategy_JK_Shown();
void Seek_Strategy_JX_Shown();

// Joins C_Count (through Inv_C) and C_Count_J (through Inv_C_J, and Comp_JW
// when the joker was dealt) into C_Count_T and C_Count_Multi for rows 1..N of
// every hold, keeping the draws `show` selects (0 all, 1 those without the
// joker, 2 those with it), then sets C_EV, C_Hit and C_Mom over
// C_Variation_J; a final hand with the joker is paid Module1::JokerRowPay.
void Compose_Results_JW(Integer show);

}  // namespace Module_Count

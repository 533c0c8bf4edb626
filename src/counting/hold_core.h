#pragma once
// What every per-deal driver of the ordinary method shares: the dead-card
// protocol between consecutive counter calls, the remainder category, the
// keep-all count, EV / hit / moment, the best-hold scan, the whole-game
// accumulation, hold sorting and the cooperative pause.
#include "platform/types.h"

namespace Module_Count {

// ---- dead-card protocol ----
// Puts the dealt card at position q back among the dead cards / takes it out.
void PutBack(Integer q);
void TakeOut(Integer q);
// How many positions a counter that keeps k cards, with running number n
// (the position for k = 1), puts back from prehand before it takes its own
// cards out: what the call before it in the fixed order kept.
Integer KeptByPreviousCall(Integer k, Integer n);
// The first steps of a counter that keeps the k cards at positions[0..k-1]
// (ascending), n being its running number among the holds of its size (for
// k = 1, n is the position): put back what the previous call kept, record and
// take out its own cards, and for k = 3, 4 fill ND(1..k) with the kept ranks
// ascending.
void EnterKeptCards(Integer k, Integer n, const Integer* positions);

// ---- counting ----
// Category 10 of hold h: the hold's draws less the draws of the categories
// that paytable rows 1..N-1 name. Each category is subtracted once, however
// many rows name it; category 0 (no counter writes it) and 10 itself never.
void SetRemainder(Integer h);
// Hold 31 keeps the dealt hand: one draw, in the category of the row that
// pays it (category 10 when no row above the last does).
void Count_Hold5_DB();

// ---- results ----
void Calc_EV();
// The best hold: highest EV, ties to the highest hold pattern index. The scan
// starts below every value, so some hold is chosen for any paytable.
void Choose_Best_Hold();
// Adds the best hold's probability of each paytable row to F_Count.
void Accumulate_F_Count();
// Order(0..31): holds by descending EV, equal EVs by descending index.
void Sort_EV();

// ---- progress ----
// Called once per block of deals or elements. With background jobs allowed it
// publishes the progress percentage and honours pause and abort requests;
// otherwise it polls the keyboard (Control-P pauses with a message,
// Control-period breaks the run and quits the application).
void Pause();
// The percentage Pause publishes: 0 for a total of 0 or less, else
// handcount / total x 100 truncated and held within 0..100.
Integer ProgressPercent(Integer done, Integer total);

}  // namespace Module_Count

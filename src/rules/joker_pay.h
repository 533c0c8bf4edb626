#pragma once
// The multiplier of a hand made with one joker, and the pay of a final hand
// that holds the joker as the ordinary method prices it.
//
// Two variables hold that multiplier: J_PayMulti(1), by which both methods
// price a hand made with one joker, and the row multipliers RHOM(1..N), which
// the charts write ("Joker Multiplier:", and whether the multiplier lines are
// written at all). They are one rule, so every road that sets it (its
// dialog, a chart header) goes through SetJokerMultiplier, a batch job
// restores both as it was queued with them, and a rule load writes both
// from the game's defaults.
#include "platform/types.h"

namespace Module1 {

// The pay of paytable row `row` (1..N) in joker block k (1..3) as the plain
// layout prices it: the row's pay times J_PayMulti(k). The array method's
// block rules, the full layout switched on and a chart's check of the joker
// blocks it lists all take this one product, so their pays compare exactly.
Double DerivedJokerPay(Integer row, Integer k);

// J_PayMulti(1) and RHOM(1..N) := value. The joker blocks of the full
// paytable keep the pays entered in them.
void SetJokerMultiplier(Double value);

// The pay of paytable row `row` (1..N) for a final hand that holds the
// joker, in a one-joker game, as the array method pays its block 1: the
// row's pay times the one-joker multiplier J_PayMulti(1), or, in the full
// paytable layout, the pay entered in joker block 1. The ordinary method
// asks this wherever it prices such a hand: hold values, returns, the payout
// list, the charts' wild tables and the detail file. (The row multipliers
// hold the same multiplier; the charts write it from them.)
Double JokerRowPay(Integer row);

}  // namespace Module1

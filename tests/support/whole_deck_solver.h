#pragma once
// An independent whole-deck solver: the return of the current game with every
// deal of the deck played by its best hold, from the game's own evaluator
// alone. Every final hand of the deck is classified once and its pay added to
// the pay sum of each of its 32 subsets; the pay sum of a hold of a deal is
// then, by inclusion-exclusion over the subsets of the deal that contain the
// hold, the pays of the final hands that keep the hold and none of the cards
// it throws away. No draw counter is involved.
#include "platform/types.h"
#include "support/oracle.h"

namespace TestSupport {

// The expected pay per deal (1.0 = 100 %) under the rules, pays and joker
// multipliers loaded now: a final hand is paid RHO of the row its hand id
// maps to, times RHOM of that row when it holds a joker. Over the
// C(52 + jokers, 5) deals, each played by the hold of the highest EV; each
// hold's draws come from the 47 + jokers cards not dealt.
double WholeDeckReturn(const GameEvaluator& game, Integer jokers);

}  // namespace TestSupport

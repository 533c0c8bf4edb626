// The members of the card-specific kicker games: a four of a kind whose fifth
// card is the spade or the club of the game's special rank is a hand of its
// own, and so is four of that rank. The three games differ only in that rank
// and in their paying pair.
#include "rules/evaluator_core.h"
#include "rules/evaluators.h"

namespace {

using EvalCore::Hand;

struct SpecialKickerRules : EvalCore::BaseRules {
    Integer special;     // the special rank (11 jacks, 12 queens, 13 kings)
    bool highPairChain;  // the paying pair by the high-pair rank (queens game)

    Integer OnePair(const Hand& h) const {
        return highPairChain ? EvalCore::PayingPairChain(h, 0) : BaseRules::OnePair(h);
    }
    // 70-73 for four of a rank group with a special kicker card, 78 for four
    // of the special rank; the kicker flags play no part.
    Integer Quads(const Hand& h) const {
        if (!Module1::F_BonusQuads) return 7;
        // The four cards of rank r are r, r + 13, r + 26 and r + 39.
        const Integer kicker = h.cardSum - 4 * h.r - 78;
        const bool specialKicker = kicker == special || kicker == special + 26;  // spade or club
        if (h.r == special) return 78;
        switch (EvalCore::Group(h.r)) {
            case 0: return specialKicker ? 70 : 18;
            case 1: return specialKicker ? 73 : 26;
            case 2: return specialKicker ? 72 : 27;
            default: return specialKicker ? 71 : 29;
        }
    }
};

}  // namespace

namespace Module1 {

void Description_BJB() { EvalCore::Classify(SpecialKickerRules{{}, 11, false}); }
void Description_BKB() { EvalCore::Classify(SpecialKickerRules{{}, 13, false}); }
void Description_BQB() { EvalCore::Classify(SpecialKickerRules{{}, 12, true}); }

}  // namespace Module1

// The base evaluator and the members for per-kicker quads, aces full, the
// games without suits, qualified power cards and the high-pair rank.
#include "rules/evaluators.h"

#include "rules/evaluator_core.h"

namespace {

using EvalCore::Hand;

// Per-kicker quads: 100 + 13 (q - 1) + k for every four of a kind, whatever
// the bonus flags say; the paying pair by the cumulative high-pair rule, in
// which the later test wins and a pair of aces is always 21.
struct PerKickerRules : EvalCore::BaseRules {
    Integer OnePair(const Hand& h) const {
        Integer id = 1;
        if (Module1::F_JacksorBetter && h.HighMark()) id = 11;
        if (Module1::F_KingsorBetter && h.AcesOrKings()) id = 16;
        if (Module1::F_AcesorBetter && h.r == 1) id = 17;
        if (h.r >= Module1::HighPair || h.r == 1) id = 21;
        return id;
    }
    Integer Quads(const Hand& h) const { return 13 * h.r + 87 + h.Kicker(); }
};

// Three aces with any pair are the qualified full house.
struct AcesFullRules : EvalCore::BaseRules {
    Integer FullHouse(const Hand& h) const { return h.TripsOfFullHouse() == 1 ? 56 : 6; }
};

// No suits: no flush of any kind, A-K-Q-J-T is a hand of its own (97), and
// the high-pair rank picks the paying pair's id.
struct NonSuitRules : EvalCore::BaseRules {
    Integer NoPair(const Hand& h) const {
        if (h.m == 1 && h.S == 47) return 97;
        return h.M == h.m + 4 ? 4 : 0;
    }
    Integer OnePair(const Hand& h) const {
        if (const Integer id = EvalCore::PairByFirstFlag(h)) return id;
        const Integer hp = Module1::HighPair;
        switch (hp) {
            case 0: return 1;
            case 1: return h.r == 1 ? 17 : 1;
            case 11: return h.HighMark() ? 11 : 1;
            case 13: return h.AcesOrKings() ? 16 : 1;
            default: return h.r == 1 || h.r >= hp ? 21 : 1;
        }
    }
};

// The paying pair from the pair flags, else from the high-pair rank.
struct HighPairRules : EvalCore::BaseRules {
    Integer OnePair(const Hand& h) const { return EvalCore::PayingPairChain(h, 0); }
};

// Game 45: the high-pair rules, and three of the rank of the first qualified
// power card with any pair as the qualified full house (with the ace of
// spades as that card, three aces with any pair, as in the aces-full games).
struct PowerCardRules : HighPairRules {
    Integer qualifiedRank;  // 0 when the first card is no natural card
    Integer FullHouse(const Hand& h) const { return h.TripsOfFullHouse() == qualifiedRank ? 56 : 6; }
};

}  // namespace

namespace Module1 {

void Description_DB0() { EvalCore::ClassifyCounting(EvalCore::BaseRules{}, 1, 27); }
void Description_DB0_BMH() { EvalCore::Classify(PerKickerRules{}); }
void Description_DB0_PA() { EvalCore::ClassifyCounting(AcesFullRules{}, 1, 27); }
void Description_DB0_QC() { EvalCore::ClassifyCounting(NonSuitRules{}, 1, 27); }
void Description_XB() { EvalCore::Classify(HighPairRules{}); }

void Description_DB0_PQ(Integer a, Integer b) {
    PowerCardRules rules;
    rules.qualifiedRank = a >= 1 && a <= 52 ? Cards::RankOf(a) : 0;
    EvalCore::ClassifyCounting(rules, a, b);
}

}  // namespace Module1

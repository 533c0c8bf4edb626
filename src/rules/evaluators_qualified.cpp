// The members of the qualified-rank games: ranks X, Y, Z
// (Module_Count::qualifiedquads(1..3)) have four of a kind, full house, three
// of a kind, two pair and one pair of their own. Where two of X, Y, Z are
// equal, the test of X comes first, then Y, then Z.
#include "rules/evaluator_core.h"
#include "rules/evaluators.h"

namespace {

using EvalCore::Hand;
using EvalCore::RankBit;

enum class NoPairRule { Wheel, SixesNines };
enum class QuadsRule { QXY, QXYGroups, Split, SplitKickers };
// Two pair paid apart (65) under F_2PwJB: none, pairs of X and Y, or sixes
// and nines whatever X and Y are.
enum class TwoPairRule { Plain, PairsXY, Pairs69 };

struct QualifiedRules : EvalCore::BaseRules {
    Integer X, Y, Z;
    unsigned xBit, yBit;  // pair marks: Y's only when Y differs from X
    NoPairRule noPair;
    QuadsRule quads;
    TwoPairRule twoPair;  // two pair apart (65)
    bool tripsXYZ;        // three X, Y, Z apart when ranked (62-64)
    bool q3k;             // ... and three X with a Y, three Y with an X (96)
    bool highPairChain;   // the paying pair by the high-pair rank

    QualifiedRules(NoPairRule np, QuadsRule qr, TwoPairRule twoPair, bool trips, bool q3, bool chain)
        : X(Module_Count::qualifiedquads(1)),
          Y(Module_Count::qualifiedquads(2)),
          Z(Module_Count::qualifiedquads(3)),
          xBit(RankBit(X)),
          yBit(Y == X ? 0u : RankBit(Y)),
          noPair(np),
          quads(qr),
          twoPair(twoPair),
          tripsXYZ(trips),
          q3k(q3),
          highPairChain(chain) {}

    // With the wheel rule as the base; the sixes-and-nines rule pays the
    // straight flushes 5-9 and 6-10 as 61 and keeps A-5 at 8.
    Integer NoPair(const Hand& h) const {
        if (noPair == NoPairRule::Wheel) return BaseRules::NoPair(h);
        return EvalCore::NoPair(h, Module1::F_WheelSF && (h.M == 9 || h.M == 10) ? 61 : 8);
    }
    // A pair of X or Y is 57 in the games without a jacks-or-better pair.
    Integer OnePair(const Hand& h) const {
        if (highPairChain) return EvalCore::PayingPairChain(h, xBit | yBit);
        Integer id = BaseRules::OnePair(h);
        if ((h.pairRanks & (xBit | yBit)) != 0 && !Module1::F_JacksorBetter) id = 57;
        return id;
    }
    Integer TwoPair(const Hand& h) const {
        if (twoPair == TwoPairRule::Plain) return BaseRules::TwoPair(h);
        const unsigned first = twoPair == TwoPairRule::PairsXY ? xBit : RankBit(6);
        const unsigned second = twoPair == TwoPairRule::PairsXY ? yBit : RankBit(9);
        return Module1::F_2PwJB && (h.pairRanks & first) != 0 && (h.pairRanks & second) != 0 ? 65 : 2;
    }
    Integer Trips(const Hand& h) const {
        if (!tripsXYZ) return BaseRules::Trips(h);
        Integer id = 3;
        if (Module1::F_ThreeJA && (h.r == 1 || h.r > 10)) id = 35;
        if (Module1::F_Ranked3K) {
            if (h.r == X) {
                id = 62;
                if (q3k && (h.ranks & RankBit(Y)) != 0) id = 96;
            } else if (h.r == Y) {
                id = 63;
                if (q3k && (h.ranks & RankBit(X)) != 0) id = 96;
            } else {
                id = h.r == Z ? 64 : 3;
            }
        }
        return id;
    }
    Integer FullHouse(const Hand& h) const { return (h.m == X && h.M == Y) || (h.m == Y && h.M == X) ? 56 : 6; }
    Integer Quads(const Hand& h) const {
        if (!Module1::F_BonusQuads) return 7;
        const Integer k = h.Kicker();
        const bool hk = Module1::F_HighKicker;
        if (quads == QuadsRule::QXY || quads == QuadsRule::QXYGroups) {
            if (h.r == X || h.r == Y) return hk && (k == X || k == Y) ? 54 : 55;
            if (h.r == Z) return 58;
            if (quads == QuadsRule::QXY) return 7;
            constexpr Integer byGroup[4] = {18, 26, 27, 29};
            return byGroup[EvalCore::Group(h.r)];
        }
        if (h.r == X) return hk && k == Y ? 74 : 76;
        if (h.r == Y) return hk && k == X ? 75 : 77;
        const bool kickers = quads == QuadsRule::SplitKickers && hk;
        const Integer plain = h.r == Z ? 58 : 7;
        if (kickers && k == X) return plain == 58 ? 85 : 87;
        if (kickers && k == Y) return plain == 58 ? 86 : 88;
        return plain;
    }
};

using enum NoPairRule;
using enum QuadsRule;
using enum TwoPairRule;

}  // namespace

namespace Module1 {

//                                                  no pair      quads         2P       3K XYZ Q3K    chain
void Description_96() { EvalCore::Classify(QualifiedRules(Wheel, QXY, Plain, false, false, false)); }
void Description_96B() { EvalCore::Classify(QualifiedRules(SixesNines, QXY, Pairs69, true, false, false)); }
void Description_96D() { EvalCore::Classify(QualifiedRules(Wheel, Split, Pairs69, true, false, false)); }
void Description_96S() { EvalCore::Classify(QualifiedRules(SixesNines, QXYGroups, PairsXY, true, true, false)); }
void Description_96Z() { EvalCore::Classify(QualifiedRules(Wheel, SplitKickers, PairsXY, true, false, false)); }
void Description_96X() { EvalCore::Classify(QualifiedRules(Wheel, Split, PairsXY, true, false, true)); }

void Description_96X_QFH(Integer a, Integer b) {
    EvalCore::ClassifyCounting(QualifiedRules(Wheel, Split, PairsXY, true, false, true), a, b);
}

}  // namespace Module1

// The joker evaluator, its bonus-flush twin and the member with two named
// wild cards, which reads hands as the joker evaluator does.
#include "rules/evaluators_wild.h"

#include "rules/wild_evaluator_core.h"

namespace {

using EvalCore::Hand;
using namespace WildCore;

// Four and five of a kind completed with jokers: low two to four, middle five
// to ten; with a joker beside four cards of different ranks a king or ace is
// looked at before the flush; two jokers make three of a kind of the group
// the rank order prefers.
struct JokerFamily {
    static constexpr int Group(Integer rank) { return EvalCore::Group(rank); }
    static constexpr bool kHighCardWithWild = true;
    static constexpr bool kFourPlusWild = false;
    static Integer TripsOfThree(const Naturals& nat) {
        return ByRankOrder(nat, Module1::RHO_Order_3K, kTripsOfGroup, 3);
    }
    static bool FourWildRankCards() { return false; }
    static Integer FourWildsKicker(Integer) { return 59; }
};

// Natural four of a kind by rank group, split by a high or low kicker.
struct JokerNatural : NaturalRules {
    Integer Quads(const Hand& h) const {
        if (!Module1::F_BonusQuads) return 7;
        const Integer k = h.Kicker();
        switch (EvalCore::Group(h.r)) {
            case 0: {
                Integer id = 18;
                if (Module1::F_HighKicker && k >= 11) id = 31;
                if (Module1::F_LowKicker && k <= 4) id = 33;
                return id;
            }
            case 1: return Module1::F_LowKicker && k <= 4 ? 32 : 26;
            case 2: return 27;
            default: return Module1::F_HighKicker && (k == 1 || k >= 11) ? 30 : 29;
        }
    }
};

// Three jokers and two natural cards of different ranks: four of a kind of
// the group the rank order prefers, or the straight flush or royal the two
// cards make when it pays at least as much.
Integer ThreeJokers(const Naturals& nat) {
    if (nat.P == 1) return Module1::F_BonusQuads ? kFiveIds[EvalCore::Group(nat.T / 2)] : 9;
    const Integer quads = Module1::F_BonusQuads ? ByRankOrder(nat, Module1::RHO_Order_4K, kQuadsOfGroup, 7) : 7;
    const int straight = SuitedPairReading(nat);
    if (straight < 0) return quads;
    return BetterPaid(quads, straight == 1 ? RoyalId() : 8);
}

// By the number of jokers; royal and flush are the ids of one joker's royal
// flush and flush. Four or five jokers come only from a repeated card number.
Integer JokerWild(const Naturals& nat, Integer royal, Integer flush) {
    switch (nat.W) {
        case 1: return OneWild<JokerFamily>(nat, royal, flush);
        case 2: return TwoWild<JokerFamily>(nat);
        case 3: return ThreeJokers(nat);
        case 4: return FourWild<JokerFamily>(nat);
        default: return 60;
    }
}

struct JokerMember {
    static constexpr bool kCountsNamed = false;
    JokerNatural natural;
    static int KindOf(Integer, Integer suit, Integer) { return suit == 5 ? kJoker : kNatural; }
    static Integer Wild(const Naturals& nat) { return JokerWild(nat, RoyalId(), 5); }
};

// A flush without jack, queen or king: 89, or 98 with the ace of spades.
constexpr Integer BonusFlush(bool faces, bool spadeAce) { return faces ? 5 : spadeAce ? 98 : 89; }

struct BonusFlushNatural : JokerNatural {
    Integer NoPair(const Hand& h) const {
        const Integer id = EvalCore::NoPair(h, 8);
        return id == 5 ? BonusFlush((h.ranks & kFaces) != 0, h.CountCards(1, 1) != 0) : id;
    }
};

struct BonusFlushMember : JokerMember {
    BonusFlushNatural natural;
    // The joker never counts as a face card; with two or more jokers there is
    // no bonus flush.
    static Integer Wild(const Naturals& nat) {
        return JokerWild(nat, RoyalId(), BonusFlush((nat.ranks & kFaces) != 0, nat.spadeAce));
    }
};

// Cards a and b wild by their card numbers; the other cards of their rank are
// natural.
struct NamedCardsMember {
    static constexpr bool kCountsNamed = true;
    JokerNatural natural;
    Integer a, b;
    int KindOf(Integer card, Integer, Integer) const { return card == a || card == b ? kNamed : kNatural; }
    // A royal flush made with one wild card is the natural royal when the
    // wild card is itself the missing card: a royal rank of the naturals'
    // suit.
    static Integer Wild(const Naturals& nat) {
        const bool ownCard = (nat.wildRank == 1 || nat.wildRank >= 10) && nat.wildSuit == nat.suit;
        return JokerWild(nat, nat.W == 1 && ownCard ? 10 : RoyalId(), 5);
    }
};

}  // namespace

namespace Module1 {

void Description() { WildCore::Classify(JokerMember{}); }
void Description_DB_BFL() { WildCore::Classify(BonusFlushMember{}); }

void Description_R7W(Integer a, Integer b) {
    NamedCardsMember member;
    member.a = a;
    member.b = b;
    WildCore::Classify(member);
}

}  // namespace Module1

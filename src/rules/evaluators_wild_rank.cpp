// The evaluators of the games with a wild rank (its four cards wild, and the
// joker where the deck has one): the sevens rank groups, the deuces rank
// groups, and the two deuces members that pay three wild cards apart.
#include "rules/evaluators_wild.h"

#include "platform/platform.h"
#include "rules/wild_evaluator_core.h"

namespace {

using EvalCore::Hand;
using namespace WildCore;

// Sevens games: low group two to four, middle five to ten. With one wild card
// no king or ace is looked at before the flush; four natural cards of a rank
// and a wild card are their own hands under F_QuadsDetail; two wild cards
// make three of a kind of the group of the highest natural card (aces first).
struct SevensFamily {
    static constexpr int Group(Integer rank) { return EvalCore::Group(rank); }
    static constexpr bool kHighCardWithWild = false;
    static constexpr bool kFourPlusWild = true;
    static Integer TripsOfThree(const Naturals& nat) { return EvalCore::RankedTrips(nat.s[0] == 1 ? 1 : nat.s[2]); }
    static bool FourWildRankCards() { return Module1::R_DucesWild || Module1::R_SevensWild; }
    static Integer FourWildsKicker(Integer r) { return kFourWildsIds[Group(r)]; }
};

// Deuces games: four and five of a kind in the groups three to five and six
// to ten; only deuces wild make the four wild-rank cards a hand of their own.
struct DeucesFamily : SevensFamily {
    static constexpr int Group(Integer rank) { return DeucesGroup(rank); }
    static bool FourWildRankCards() { return Module1::R_DucesWild; }
    static Integer FourWildsKicker(Integer r) { return r == 2 ? 59 : kFourWildsIds[Group(r)]; }
};

// Natural four of a kind by rank group and kicker; each group has two ids,
// chosen by the low-kicker rule when that flag is set and by the high-kicker
// rule otherwise (the other way round for jacks to kings).
struct SevensNatural : NaturalRules {
    Integer Quads(const Hand& h) const {
        if (!Module1::F_BonusQuads) return 7;
        const Integer k = h.Kicker();
        const bool lowKicker = k <= 4, highKicker = k == 1 || k >= 11;
        const bool low = Module1::F_LowKicker, high = Module1::F_HighKicker;
        switch (EvalCore::Group(h.r)) {
            case 0:
                if (low) return lowKicker ? 33 : 31;
                if (high) return k >= 11 ? 31 : 33;
                return 18;
            case 1:
                if (low) return lowKicker ? 32 : 47;
                if (high) return highKicker ? 47 : 32;
                return 26;
            case 2:
                if (low) return lowKicker ? 42 : 41;
                if (high) return highKicker ? 41 : 42;
                return 27;
            default:
                if (high) return highKicker ? 30 : 48;
                if (low) return lowKicker ? 48 : 30;
                return 29;
        }
    }
};

// Natural four of a kind by its rank alone. Natural deuces exist only under
// another wild rank, which no game plays: they have no group.
struct DeucesNatural : NaturalRules {
    Integer Quads(const Hand& h) const {
        if (!Module1::F_BonusQuads) return 7;
        if (h.r == 2) {
            Platform::MsgBox("Error in Description_DWD");
            return 7;
        }
        constexpr Integer ids[4] = {31, 47, 41, 30};
        return ids[DeucesGroup(h.r)];
    }
};

template <class Family, class Natural>
struct RankMember {
    static constexpr bool kCountsNamed = true;
    Natural natural;
    Integer w = 0;
    // The joker test comes first: a joker is never a card of the wild rank.
    int KindOf(Integer, Integer suit, Integer rank) const {
        return suit == 5 ? kJoker : rank == w ? kNamed : kNatural;
    }
    static Integer Wild(const Naturals& nat) {
        switch (nat.W) {
            case 1: return OneWild<Family>(nat, RoyalId(), 5);
            case 2: return TwoWild<Family>(nat);
            case 3: return ThreeWildByRank<Family>(nat);
            case 4: return FourWild<Family>(nat);
            default: return 60;
        }
    }
};

using SevensMember = RankMember<SevensFamily, SevensNatural>;
using DeucesMember = RankMember<DeucesFamily, DeucesNatural>;

// Exactly three deuces (the joker not counted) with F_4KwThreeDecues: four of
// a kind 66, straight flush 90, royal 91 and five of a kind 92-95; three wild
// cards of two different ranks are never split by rank group.
struct ThreeDeucesMember : DeucesMember {
    static Integer Wild(const Naturals& nat) {
        const bool three = Module1::F_4KwThreeDecues && nat.named == 3;
        const Integer royal = three && Module1::F_JokerRoyal ? 91 : RoyalId();
        if (nat.W == 3) {
            if (nat.P == 1) {
                if (!Module1::F_BonusQuads) return 9;
                const int g = DeucesGroup(nat.T / 2);
                return three ? kThreeDeuceFiveIds[g] : kFiveIds[g];
            }
            const int straight = SuitedPairReading(nat);
            if (straight == 1) return royal;
            if (straight == 0) return three ? 90 : 8;
            return three ? 66 : 7;
        }
        if (nat.W == 4 && three) {  // three deuces and the joker
            const Integer r = nat.s[0];
            const Integer five = Module1::F_BonusQuads ? kThreeDeuceFiveIds[DeucesGroup(r)] : 9;
            return r == 1 || r >= 10 ? BetterPaid(five, royal) : five;
        }
        return DeucesMember::Wild(nat);
    }
};

// Any three wild cards, deuces and jokers alike, make 66, 90, 91 or 92-95;
// three deuces and the joker make five of a kind 22-25 or the royal 40.
struct ThreeWildsMember : DeucesMember {
    static Integer Wild(const Naturals& nat) {
        if (nat.W == 3) {
            if (nat.P == 1) return Module1::F_BonusQuads ? kThreeDeuceFiveIds[DeucesGroup(nat.T / 2)] : 9;
            const int straight = SuitedPairReading(nat);
            if (straight == 1) return Module1::F_JokerRoyal ? 91 : 10;
            return straight == 0 ? 90 : 66;
        }
        if (nat.W == 4 && !(nat.named == 4 && Module1::R_DucesWild)) {
            const Integer r = nat.s[0];
            const bool threeDeuces = nat.named == 3;
            const Integer five = Module1::F_BonusQuads && threeDeuces ? kFourWildFiveIds[DeucesGroup(r)] : 9;
            if (r != 1 && r < 10) return five;
            return BetterPaid(five, !Module1::F_JokerRoyal ? 10 : threeDeuces ? 40 : 13);
        }
        return DeucesMember::Wild(nat);
    }
};

template <class Member>
void ClassifyWithRank(Integer w) {
    Member member;
    member.w = w;
    WildCore::Classify(member);
}

}  // namespace

namespace Module1 {

void Description_7W(Integer w) { ClassifyWithRank<SevensMember>(w); }
void Description_DWD(Integer w) { ClassifyWithRank<DeucesMember>(w); }
void Description_DWBD(Integer w) { ClassifyWithRank<ThreeDeucesMember>(w); }
void Description_DWBW(Integer w) { ClassifyWithRank<ThreeWildsMember>(w); }

}  // namespace Module1

#pragma once
// What the wild-card evaluators share. A hand is read as the natural-card
// evaluators read it (ranks and suits of the five positions); the member then
// says which cards are wild, and the natural cards left over give the
// pattern the hand is decided by: their pairs, their ranks in ascending order
// and whether they share a suit. Five natural cards are decided by the
// natural core with the member's rules; one to five wild cards by the steps
// below, one function per number of wild cards, with the member's family
// choosing the rank groups and the rules that differ between families.
//
// Everything here is inline and allocation-free: the array method classifies
// every hand of the deck with these members each time it fills its tables.
#include "rules/evaluator_core.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"

namespace WildCore {

using EvalCore::Hand;
using EvalCore::RankBit;

inline constexpr unsigned kAces = RankBit(1);
inline constexpr unsigned kAcesOrKings = RankBit(1) | RankBit(13);
inline constexpr unsigned kFaces = RankBit(11) | RankBit(12) | RankBit(13);
inline constexpr unsigned kMiddle = RankBit(5) | RankBit(6) | RankBit(7) | RankBit(8) | RankBit(9) | RankBit(10);
inline constexpr unsigned kLow = RankBit(2) | RankBit(3) | RankBit(4);

// Rank groups as an index: 0 aces, 1 low, 2 middle, 3 jacks to kings. The
// joker and sevens games put the fives in the middle group (low is two to
// four); the deuces games, for four and five of a kind, put them in the low
// group (three to five with deuces wild) and start the middle group at six.
constexpr int DeucesGroup(Integer rank) { return rank == 1 ? 0 : rank <= 5 ? 1 : rank <= 10 ? 2 : 3; }

// Ids by that group index.
inline constexpr Integer kFourIds[4] = {18, 26, 27, 29};            // four of a kind made with wild cards
inline constexpr Integer kFiveIds[4] = {50, 53, 52, 51};            // five of a kind
inline constexpr Integer kFourPlusWildIds[4] = {81, 84, 83, 82};    // four natural cards and a wild card
inline constexpr Integer kFourWildsIds[4] = {67, 69, 59, 68};       // the four wild-rank cards by the fifth
inline constexpr Integer kThreeDeuceFiveIds[4] = {92, 93, 94, 95};  // five of a kind with three deuces (wilds)
inline constexpr Integer kFourWildFiveIds[4] = {22, 25, 24, 23};    // five of a kind, three deuces and a joker

// The natural cards of a hand and what the wild cards left of it.
struct Naturals {
    Integer W = 0;        // wild cards
    Integer jokers = 0;   // of them jokers (suit 5)
    Integer named = 0;    // of them cards of the wild rank, or named wild cards
    Integer n = 0;        // natural cards, 5 - W
    Integer P = 0;        // pairs of natural cards of equal rank: 0, 1, 2, 3, 4 or 6
    Integer T = 0;        // sum of the ranks of the natural cards that pair
    Integer s[5] = {};    // natural ranks ascending, s[0 .. n-1]
    bool suited = true;   // every natural card of one suit
    Integer suit = 0;     // suit of the first natural card
    unsigned ranks = 0;   // RankBit of every natural rank
    Integer wildRank = 0; // own rank and suit of the last wild card
    Integer wildSuit = 0;
    bool spadeAce = false;  // the ace of spades among the natural cards
};

// What a card is to a member.
enum Kind : int { kNatural = 0, kJoker = 1, kNamed = 2 };

inline Integer RoyalId() { return Module1::F_JokerRoyal ? 13 : 10; }
// The pay of a hand id as block 0 of the current paytable has it.
inline Double PayOf(Integer id) { return Module1::RHO(Module1::InvRH(id)); }
// Reading b replaces reading a when it pays at least as much.
inline Integer BetterPaid(Integer a, Integer b) { return PayOf(b) >= PayOf(a) ? b : a; }

// Splits the hand that EvalCore::Read left in Module_Count::D and E into wild
// and natural cards (member.KindOf(card, suit, rank)), marks the wild
// positions in Module_Count::XJoker and works out the natural pattern.
template <class Member>
inline void Split(const Hand& h, const Member& member, Naturals& nat) {
    Integer rank[5], suit[5];
    Integer n = 0;
#pragma GCC unroll 5
    for (int p = 1; p <= 5; ++p) {
        const Integer e = Module_Count::E(p), d = Module_Count::D(p);
        const int kind = member.KindOf(h.card[p], e, d);
        Module_Count::XJoker(p) = kind != kNatural ? 1 : 0;
        if (kind == kNatural) {
            rank[n] = d;
            suit[n] = e;
            ++n;
            if (h.card[p] == 1) nat.spadeAce = true;
        } else {
            ++(kind == kJoker ? nat.jokers : nat.named);
            nat.wildRank = d;
            nat.wildSuit = e;
        }
    }
    nat.n = n;
    nat.W = 5 - n;
    nat.suit = n > 0 ? suit[0] : 0;
    bool paired[5] = {false, false, false, false, false};
    for (int i = 0; i < n; ++i) {
        nat.ranks |= RankBit(rank[i]);
        if (suit[i] != suit[0]) nat.suited = false;
        for (int j = i + 1; j < n; ++j) {
            if (rank[i] == rank[j]) {
                ++nat.P;
                paired[i] = paired[j] = true;
            }
        }
    }
    // Insertion sort of at most five ranks.
    for (int i = 0; i < n; ++i) {
        if (paired[i]) nat.T += rank[i];
        Integer v = rank[i];
        int j = i;
        for (; j > 0 && nat.s[j - 1] > v; --j) nat.s[j] = nat.s[j - 1];
        nat.s[j] = v;
    }
}

// ---- five natural cards ----

// The natural hands of the wild-card games: no ace-to-five straight flush of
// its own, no two-pair split, and the paying pair by the first pair flag
// whose pair it is. Families replace Quads.
struct NaturalRules : EvalCore::BaseRules {
    Integer NoPair(const Hand& h) const { return EvalCore::NoPair(h, 8); }
    Integer OnePair(const Hand& h) const {
        if (Module1::F_JacksorBetter && h.HighMark()) return 11;
        if (Module1::F_KingsorBetter && h.AcesOrKings()) return 16;
        if (Module1::F_AcesorBetter && h.r == 1) return 17;
        return 1;
    }
    Integer TwoPair(const Hand&) const { return 2; }
};

// ---- the rank group wild cards complete, by the current pays ----

// Three or four of a kind that wild cards make from natural cards of
// different ranks: of the groups the natural cards belong to, the one that
// stands first in order(1..4) (1 aces, 2 jacks to kings, 3 fives to tens,
// 4 deuces to fours); ids(g) is the group's id. An entry outside 1..4 is
// passed over; with none usable the hand keeps `none`.
inline Integer ByRankOrder(const Naturals& nat, const Arr<Integer, 4>& order, const Integer (&ids)[5],
                           Integer none) {
    const bool present[5] = {false, (nat.ranks & kAces) != 0, (nat.ranks & kFaces) != 0,
                             (nat.ranks & kMiddle) != 0, (nat.ranks & kLow) != 0};
    Integer id = none;
    for (int k = 4; k >= 1; --k) {
        const Integer g = order(k);
        if (g >= 1 && g <= 4 && present[g]) id = ids[g];
    }
    return id;
}

inline constexpr Integer kTripsOfGroup[5] = {0, 43, 46, 45, 44};
inline constexpr Integer kQuadsOfGroup[5] = {0, 18, 29, 27, 26};

// ---- wild cards, by their number ----

// Three of a kind from a natural pair of the given rank and a wild card.
inline Integer TripsOfPair(Integer rank) {
    if (Module1::F_ThreeJA && (rank == 1 || rank >= 11)) return 35;
    if (Module1::F_Ranked3K) return EvalCore::RankedTrips(rank);
    return 3;
}

// One wild card with four natural cards of different ranks that make nothing
// else: the natural card it pairs with, by the first pair flag that is set.
inline Integer PairWithWild(const Naturals& nat) {
    if (Module1::F_JacksorBetter) return (nat.ranks & EvalCore::kJacksOrBetter) != 0 ? 11 : 0;
    if (Module1::F_KingsorBetter) return (nat.ranks & kAcesOrKings) != 0 ? 16 : 0;
    if (Module1::F_AcesorBetter) return (nat.ranks & kAces) != 0 ? 17 : 0;
    return 0;
}

// One wild card (four natural cards). royal is the id of a royal flush it
// completes, flush the id of four suited cards that make no straight.
template <class Family>
Integer OneWild(const Naturals& nat, Integer royal, Integer flush) {
    switch (nat.P) {
        case 0: {
            Integer id = Module1::F_JokerAnything ? 12 : 0;
            if constexpr (Family::kHighCardWithWild) {
                if (Module1::F_KingsorBetter && (nat.ranks & kAcesOrKings) != 0)
                    id = 16;
                else if (Module1::F_AcesorBetter && (nat.ranks & kAces) != 0)
                    id = 17;
            }
            if (nat.suited) id = flush;
            const Integer* s = nat.s;
            if (s[0] == 1 && s[1] >= 10) id = nat.suited ? royal : 4;
            if (s[3] - s[0] == 3 || s[3] - s[0] == 4) id = !nat.suited ? 4 : s[0] >= 10 ? royal : 8;
            return id != 0 ? id : PairWithWild(nat);
        }
        case 1: return TripsOfPair(nat.T / 2);
        case 2: return 6;
        case 3: return Module1::F_BonusQuads ? kFourIds[Family::Group(nat.T / 3)] : 7;
        default: {  // four natural cards of one rank
            if (!Module1::F_BonusQuads) return 9;
            const int g = Family::Group(nat.T / 4);
            if constexpr (Family::kFourPlusWild) {
                if (Module1::F_QuadsDetail) return kFourPlusWildIds[g];
            }
            return kFiveIds[g];
        }
    }
}

// Two wild cards (three natural cards).
template <class Family>
Integer TwoWild(const Naturals& nat) {
    switch (nat.P) {
        case 0: {
            Integer id = 3;
            if (Module1::F_ThreeJA) {
                if ((nat.ranks & EvalCore::kJacksOrBetter) != 0) id = 35;
            } else if (Module1::F_Ranked3K) {
                id = Family::TripsOfThree(nat);
            }
            const Integer* s = nat.s;
            const Integer span = s[2] - s[0];
            const Integer royal = RoyalId();
            if (nat.suited) id = 5;
            if (span == 2 || span == 3) id = !nat.suited ? 4 : s[0] >= 10 ? royal : 8;
            if (span == 4) id = nat.suited ? 8 : 4;
            if (s[0] == 1 && s[1] >= 10) id = nat.suited ? royal : 4;
            return id;
        }
        case 1: return Module1::F_BonusQuads ? kFourIds[Family::Group(nat.T / 2)] : 7;
        default: return Module1::F_BonusQuads ? kFiveIds[Family::Group(nat.T / 3)] : 9;  // natural trips
    }
}

// Two suited natural cards of ranks a < b (ace 1) with three wild cards:
// 1 a royal flush, 0 a straight flush, -1 neither.
inline int SuitedPairReading(const Naturals& nat) {
    if (!nat.suited) return -1;
    const Integer a = nat.s[0], b = nat.s[1];
    if (a >= 10 || (a == 1 && b >= 10)) return 1;
    return b - a <= 4 ? 0 : -1;
}

// Three wild cards in the wild-rank games: natural pair to five of a kind;
// else four of a kind, 66 with three cards of the wild rank, by the group of
// the higher natural card under the bonus flag, unless the two natural cards
// make a straight flush or a royal. No pays are weighed.
template <class Family>
Integer ThreeWildByRank(const Naturals& nat) {
    if (nat.P == 1) return Module1::F_BonusQuads ? kFiveIds[Family::Group(nat.T / 2)] : 9;
    Integer id = Module1::F_4KwThreeDecues && nat.named == 3 ? 66 : 7;
    if (Module1::F_BonusQuads) id = nat.s[0] == 1 ? 18 : kFourIds[Family::Group(nat.s[1])];
    const int straight = SuitedPairReading(nat);
    if (straight == 0) id = 8;
    if (straight == 1) id = RoyalId();
    return id;
}

// Four wild cards and one natural card of rank r. The four cards of the wild
// rank are their own hand, by the fifth card under F_QuadsDetail; any other
// four wild cards make five of a kind, or the royal when r is an ace or ten
// to king and the royal pays at least as much.
template <class Family>
Integer FourWild(const Naturals& nat) {
    const Integer r = nat.s[0];
    if (nat.named == 4 && Family::FourWildRankCards())
        return Module1::F_QuadsDetail ? Family::FourWildsKicker(r) : 59;
    const Integer id = Module1::F_BonusQuads ? kFiveIds[Family::Group(r)] : 9;
    return r == 1 || r >= 10 ? BetterPaid(id, RoyalId()) : id;
}

// The whole call of a member: read the hand, split it, decide by the number
// of wild cards, store the id.
template <class Member>
void Classify(const Member& member) {
    Module1::HRank = 0;
    Hand h;
    EvalCore::Read(h);
    Naturals nat;
    Split(h, member, nat);
    Module1::HN_Jokers = nat.jokers;
    if constexpr (Member::kCountsNamed) Module1::HN_Deuces = nat.named;
    Module1::HRank = nat.W == 0 ? EvalCore::Decide(h, member.natural) : member.Wild(nat);
}

}  // namespace WildCore

#pragma once
// What every natural-card evaluator shares: reading the five cards into their
// ranks, suits and the figures derived from them, and the decision by the
// number of equal-rank pairs. A family member is a rules object whose
// functions replace those of BaseRules where its games classify differently;
// Decide calls the member's own function for each kind of hand.
//
// Everything here is inline and allocation-free: the array method and the
// brute-force checks call an evaluator once for every hand of the deck.
#include "platform/platform.h"
#include "platform/types.h"
#include "rules/cards.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/rule_maps.h"

namespace EvalCore {

// One bit per rank 1..13; a value outside that range matches nothing.
constexpr unsigned RankBit(Integer rank) { return rank >= 1 && rank <= 13 ? 1u << rank : 0u; }
inline constexpr unsigned kJacksOrBetter = RankBit(1) | RankBit(11) | RankBit(12) | RankBit(13);

// Rank group: 0 aces, 1 twos to fours, 2 fives to tens, 3 jacks to kings.
constexpr int Group(Integer rank) { return rank == 1 ? 0 : rank <= 4 ? 1 : rank <= 10 ? 2 : 3; }

struct Hand {
    Integer card[6];   // card numbers by position 1..5
    Integer S;         // rank sum
    Integer cardSum;   // sum of the card numbers
    Integer m, M;      // lowest and highest rank
    Integer P;         // equal-rank pairs: 0, 1, 2, 3 trips, 4 full house, 6 quads, 10 five of a rank
    Integer r;         // rank of the last equal pair found (of the set, for trips and quads)
    Integer F;         // neighbouring positions of equal suit; 4 is a flush
    unsigned pairRanks;  // RankBit of every rank that forms an equal pair
    unsigned ranks;      // RankBit of every rank present

    bool Flush() const { return F == 4; }
    // A pair (or more) of jacks, queens, kings or aces.
    bool HighMark() const { return (pairRanks & kJacksOrBetter) != 0; }
    bool AcesOrKings() const { return r == 1 || r == 13; }
    // The fifth card's rank of four of a kind.
    Integer Kicker() const { return S - 4 * r; }
    // The rank of the three of a full house.
    Integer TripsOfFullHouse() const { return S - 2 * M == 3 * m ? m : M; }
    // Positions whose card number is a or b (each position counts once).
    Integer CountCards(Integer a, Integer b) const {
        Integer n = 0;
        for (int i = 1; i <= 5; ++i) n += (card[i] == a || card[i] == b) ? 1 : 0;
        return n;
    }
};

// Reads D_cards(1..5), writes each position's suit and rank to
// Module_Count::E and Module_Count::D, and derives the hand's figures. The
// scan order is fixed, but every figure a member decides by is the same for
// any order of the five cards.
inline void Read(Hand& h) {
    Integer d[6], e[6];
    h.S = 0;
    h.cardSum = 0;
    h.ranks = 0;
    // Fully unrolled, so that the scratch arrays live in registers.
#pragma GCC unroll 5
    for (int i = 1; i <= 5; ++i) {
        const Integer c = Module1::D_cards(i);
        e[i] = Cards::SuitOf(c);
        d[i] = c - 13 * e[i] + 13;
        Module_Count::E(i) = e[i];
        Module_Count::D(i) = d[i];
        h.card[i] = c;
        h.S += d[i];
        h.cardSum += c;
        h.ranks |= RankBit(d[i]);
    }
    h.m = h.M = d[5];
    h.P = 0;
    h.r = 0;
    h.F = 0;
    h.pairRanks = 0;
#pragma GCC unroll 4
    for (int j = 1; j <= 4; ++j) {
#pragma GCC unroll 4
        for (int k = j + 1; k <= 5; ++k) {
            if (d[j] == d[k]) {
                ++h.P;
                h.r = d[j];
                h.pairRanks |= RankBit(d[j]);
            }
        }
        if (d[j] > h.M) h.M = d[j];
        if (d[j] < h.m) h.m = d[j];
        if (e[j] == e[j + 1]) ++h.F;
    }
}

// Five different ranks: flush, straights (A-2-3-4-5 and A-T-J-Q-K included,
// K-A-2-3-4 not) and the royal flush; straightFlush is the id of a straight
// flush other than the royal one.
inline Integer NoPair(const Hand& h, Integer straightFlush) {
    Integer id = h.Flush() ? 5 : 0;
    if (h.m == 1 && h.S == 47) id = h.Flush() ? 10 : 4;  // A, T, J, Q, K
    if (h.M == h.m + 4) id = h.Flush() ? straightFlush : 4;
    return id;
}

// A single pair under the first of the pair flags that is set (jacks or
// better 11, kings or aces 16, aces 17; 1 when the pair does not qualify);
// 0 when none of them is set.
inline Integer PairByFirstFlag(const Hand& h) {
    if (Module1::F_JacksorBetter) return h.HighMark() ? 11 : 1;
    if (Module1::F_KingsorBetter) return h.AcesOrKings() ? 16 : 1;
    if (Module1::F_AcesorBetter) return h.r == 1 ? 17 : 1;
    return 0;
}

// The paying pair of the high-pair games: the first pair flag set decides;
// with none, a pair of a qualified rank (qualified: RankBit set, 0 for none)
// is 57, and the high-pair rank h pays aces (h = 1) or aces and h..K (h > 1)
// as 21.
inline Integer PayingPairChain(const Hand& h, unsigned qualified) {
    if (const Integer id = PairByFirstFlag(h)) return id;
    Integer id = (h.pairRanks & qualified) != 0 ? 57 : 1;
    const Integer hp = Module1::HighPair;
    if (hp == 1 ? h.r == 1 : hp != 0 && (h.r == 1 || h.r >= hp)) id = 21;
    return id;
}

// Three of a kind by rank group: 43 aces, 44 twos to fours, 45 fives to tens,
// 46 jacks to kings.
constexpr Integer RankedTrips(Integer rank) {
    constexpr Integer ids[4] = {43, 44, 45, 46};
    return ids[Group(rank)];
}

// The rules of Jacks or Better and its bonus games; members derive from it
// and replace what their games classify differently.
struct BaseRules {
    Integer NoPair(const Hand& h) const { return EvalCore::NoPair(h, Module1::F_WheelSF && h.M == 5 ? 20 : 8); }
    Integer OnePair(const Hand& h) const {
        Integer id = 1;
        if (Module1::F_JacksorBetter && h.HighMark()) id = 11;
        if (Module1::F_KingsorBetter && h.AcesOrKings()) id = 16;
        return id;
    }
    Integer TwoPair(const Hand& h) const { return Module1::F_2PwJB && h.HighMark() ? 49 : 2; }
    Integer Trips(const Hand& h) const {
        Integer id = 3;
        if (Module1::F_ThreeJA && (h.r == 1 || h.r > 10)) id = 35;
        if (Module1::F_Ranked3K) id = RankedTrips(h.r);
        return id;
    }
    Integer FullHouse(const Hand&) const { return 6; }
    // Four of a kind by rank group and kicker; in each group the last test
    // that holds decides.
    Integer Quads(const Hand& h) const {
        if (!Module1::F_BonusQuads) return 7;
        const Integer k = h.Kicker();
        Integer id = 0;
        switch (Group(h.r)) {
            case 0:
                id = 18;
                if (Module1::F_HighKicker && k >= 11) id = 31;
                if (Module1::F_LowKicker && k <= 4) id = 33;
                break;
            case 1:
                id = 26;
                if (Module1::F_LowKicker && k <= 4) id = 32;
                if (Module1::F_AceKicker && k == 1) id = 36;
                if (Module1::F_QuadsDetail && k >= 11) id = 47;
                break;
            case 2:
                id = 27;
                if (Module1::F_AceKicker && k == 1) id = 37;
                if (Module1::F_LowKicker && k >= 2 && k <= 4) id = 42;
                if (Module1::F_HighKicker && k >= 11) id = 41;
                break;
            default:
                id = 29;
                if (Module1::F_HighKicker && (k == 1 || k >= 11)) id = 30;
                if (Module1::F_AceKicker && k == 1) id = 38;
                if (Module1::F_QuadsDetail && k >= 2 && k <= 4) id = 48;
                break;
        }
        return id;
    }
};

// The hand id by the number of equal-rank pairs, each kind of hand by the
// member's own rule. Five cards of one rank have no id: the message, and 0.
template <class Rules>
Integer Decide(const Hand& h, const Rules& rules) {
    switch (h.P) {
        case 0: return rules.NoPair(h);
        case 1: return rules.OnePair(h);
        case 2: return rules.TwoPair(h);
        case 3: return rules.Trips(h);
        case 4: return rules.FullHouse(h);
        case 6: return rules.Quads(h);
        default:
            Platform::MsgBox("Error in Hand Description");
            return 0;
    }
}

// A member's whole call: read the hand, decide, store the id.
template <class Rules>
void Classify(const Rules& rules) {
    Hand h;
    Read(h);
    Module1::HRank = Decide(h, rules);
}

// The same for the members that count power cards: the positions holding
// card a or b go to HN_BlackAces, stored before the decision so that the
// error path of five cards of one rank leaves it written too.
template <class Rules>
void ClassifyCounting(const Rules& rules, Integer a, Integer b) {
    Hand h;
    Read(h);
    Module1::HN_BlackAces = h.CountCards(a, b);
    Module1::HRank = Decide(h, rules);
}

}  // namespace EvalCore

#pragma once
// The closed-form counting shared by the ordinary draw counters. A counter
// that keeps k = 0..4 cards first moves the matrix to its hold (the dead-card
// protocol of hold_core.h), then reads what its draws are made from into a
// DrawSource, and counts every final hand from binomials of live cards per
// rank and suit. No draw is ever visited.
//
// The building blocks below count one final-hand shape for given ranks
// (four of a kind of x with a kicker of y, three of x and two of y, ...);
// a counter sums them into its own engine categories, so a family that splits
// a category (quads by kicker, two pair by rank, qualified ranks) only states
// the split.
#include <array>
#include <cstdint>

#include "platform/types.h"

namespace Module_Count {

// Bit r set for rank r (1 ace .. 13 king): a set of ranks.
using RankSet = std::uint16_t;
constexpr RankSet RankBit(Integer r) { return static_cast<RankSet>(1u << r); }
// The ranks of a royal flush: T, J, Q, K and the ace.
inline constexpr RankSet kRoyalRanks = RankBit(1) | RankBit(10) | RankBit(11) | RankBit(12) | RankBit(13);
// Straight window w = 1..9: the ranks w..w+4.
constexpr RankSet Window(Integer w) { return static_cast<RankSet>(0x1Fu << w); }
// Bit c set for card c (1..52, rank (c - 1) mod 13 + 1 of suit (c - 1) / 13 +
// 1): a set of particular cards, for pays that single out cards.
using CardSet = std::uint64_t;
constexpr CardSet CardBit(Integer c) { return CardSet{1} << c; }
// Bit w set for straight window w: a set of straight-flush windows.
using WindowSet = std::uint16_t;
constexpr WindowSet WindowBit(Integer w) { return static_cast<WindowSet>(1u << w); }
// The straight flushes a family pays apart under F_WheelSF (category 19):
// the wheel A-5, or 5-9 and 6-10 in the sixes-and-nines games.
inline constexpr WindowSet kWheelWindow = WindowBit(1);
inline constexpr WindowSet kFiveToTenWindows = WindowBit(5) | WindowBit(6);

// What the draws of the hold being counted are made from, as the matrix shows
// it after the counter's first steps.
struct DrawSource {
    Integer kept = 0;                 // cards kept, 0..4
    Integer live = 0;                 // live natural cards: 52 - kept - Discards(0, 0)
    std::array<Integer, 14> held{};   // kept cards of each rank (index 1..13)
    std::array<Integer, 14> avail{};  // live cards of each rank
    // Draws of the cards that make the kept cards of rank r up to two, three,
    // four of rank r (0 where more than that is kept).
    std::array<Integer, 14> toTwo{}, toThree{}, toFour{};
    Integer suit = 0;                 // the suit every kept card shares; 0 if none or nothing kept
    Integer low = 0, high = 0;        // lowest and highest kept rank, the ace low
    RankSet keptRanks = 0;            // ranks of the kept cards
    Integer distinctKept = 0;         // how many ranks are kept
    Integer singles = 0;              // ranks kept exactly once
    // Elementary symmetric sums of the live cards over the ranks nothing is
    // kept of: e[1] all such cards, e[2] two of different ranks, e[3] three.
    std::array<Integer, 4> e{};
    // The named cards of ReadDrawSource, of each rank: live and kept.
    std::array<Integer, 14> namedAvail{}, namedHeld{};
};

// Reads the source of the hold that keeps the dealt cards at positions[0..k-1],
// with the live and kept cards of `named` counted by rank.
DrawSource ReadDrawSource(Integer k, const Integer* positions, CardSet named = 0);

// C(m, j): 1 for j = 0, 0 for j < 0 or m < j.
Integer Bin(Integer m, Integer j);

// ---- what the shapes below are made of ----
// Ranks of the dead cards of suit f.
RankSet DeadOfSuit(Integer f);
// Draws that complete the rank set `ranks` around the kept cards: the live
// cards of each rank of the set nothing is kept of, multiplied.
Integer WindowDraws(const DrawSource& s, RankSet ranks);
// e[n] (n = 0..3) over the ranks nothing is kept of, rank x left out as well:
// draws of n cards of n different ranks, none kept and none of rank x.
Integer FreeSum(const DrawSource& s, Integer x, Integer n);
// The kept cards of ranks other than x, when each of them is alone of its
// rank; -1 when two of them share a rank.
Integer UnpairedOthers(const DrawSource& s, Integer x);

// ---- rank shapes: draws of the hold ending in exactly this final hand ----
// Four of rank x, any fifth card.
Integer QuadsDraws(const DrawSource& s, Integer x);
// Four of rank x with a fifth card of rank y (y != x).
Integer QuadsKickerDraws(const DrawSource& s, Integer x, Integer y);
// The part of QuadsKickerDraws(s, x, y) whose fifth card is a named card.
Integer NamedKickerDraws(const DrawSource& s, Integer x, Integer y);
// Three of rank x and two of rank y (y != x).
Integer FullHouseDraws(const DrawSource& s, Integer x, Integer y);
// Three of rank x and two cards of two other, different ranks.
Integer TripsDraws(const DrawSource& s, Integer x);
// Two of rank x, two of rank y (y != x) and a fifth card of a third rank.
Integer TwoPairDraws(const DrawSource& s, Integer x, Integer y);
// Two of rank x and three cards of three other, different ranks.
Integer PairDraws(const DrawSource& s, Integer x);

// ---- categories every family shares ----
// The engine category that four of a kind of rank r adds to besides 3, under
// F_BonusQuads: 11 aces, 12 twos to fours, 13 fives to tens, 14 jacks to kings.
Integer QuadsGroup(Integer r);
// The category of three of a kind of rank r: 7, or under F_Ranked3K 25 aces,
// 26 twos to fours, 7 fives to tens, 28 jacks to kings.
Integer TripsCategory(Integer r);
// Ranks whose pair pays in the jacks-or-better games: aces, jacks, queens,
// kings; aces and kings alone under F_KingsorBetter.
RankSet PayingPairs_JB();
// Ranks whose pair pays under the high-pair rank Module1::HighPair: none for
// 0 or below, aces alone for 1 or above 13, else aces and HighPair..king.
RankSet PayingPairs_HighPair();

// Royal flush (1), straight flush (2), the straight flushes of the windows
// `apart` (19, under F_WheelSF; the wheel unless the family names others),
// flush (5) and straight (6) of hold h. Flushes and straights count every
// suited or ranked completion less 1, 2 and 19.
void CountSuitsAndRuns(Integer h, const DrawSource& s, WindowSet apart = kWheelWindow);
// How a family splits the rank categories further than the base counter:
// the category of four of rank x with a kicker of rank y (under
// F_BonusQuads; in place of the rank group's 11-14), the category of two
// pair of ranks x < y (in place of 8), the category of a full house of
// three x and two y (in place of 4), and the category of three of a kind of
// rank x (in place of TripsCategory). A null member keeps the base split.
struct RankSplits {
    Integer (*quadsKicker)(Integer x, Integer y) = nullptr;
    Integer (*twoPair)(Integer x, Integer y) = nullptr;
    Integer (*fullHouse)(Integer x, Integer y) = nullptr;
    // Returns 7, 25, 26 or 28.
    Integer (*trips)(Integer x) = nullptr;
    // With F_BonusQuads and a quadsKicker split, category 3 holds only the
    // four of a kind the split names 3 for, the others having moved out of
    // it; otherwise category 3 keeps every four of a kind beside the split.
    bool quadsLeaveThree = false;
    // A kicker split by card: under F_BonusQuads with a quadsKicker split,
    // four of rank x whose fifth card is one of namedCards (of another rank)
    // goes to namedKicker(x) instead of quadsKicker's category; 0 keeps it
    // there. The hold's DrawSource is read with these namedCards.
    Integer (*namedKicker)(Integer x) = nullptr;
    CardSet namedCards = 0;
};
// The categories a quadsKicker or fullHouse split may name besides 3, 4 and
// 11-14.
inline constexpr std::array<Integer, 11> kKickerQuadsCategories = {15, 16, 17, 18, 20, 21, 22, 23, 24, 29, 30};

// Four of a kind (3, and 11-14 under F_BonusQuads), full house (4), three of
// a kind (7, 25, 26, 28, by TripsCategory or the family's trips split), two pair (8) and one pair of a rank in `paying` (9)
// of hold h. A family's splits share out the quads of 11-14 or the full
// houses of 4 (clearing kKickerQuadsCategories first) or the two pair of 8
// (clearing 27 first).
void CountRanks(Integer h, const DrawSource& s, RankSet paying, const RankSplits& splits = {});

}  // namespace Module_Count

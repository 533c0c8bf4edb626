#pragma once
// The suit classes of five cards from 52: deals that differ only by a
// renaming of the four suits share their best hold and their outcome counts
// in every game that treats the suits alike, so a whole-game analysis values
// one representative deal per class, 134,459 deals, each counted with the
// size of its class (its phase weight, 4, 12 or 24; together 2,598,960).
//
// The representatives come from thirteen loop nests in eleven phases, one per
// suit pattern and coincidence of ranks. The loops run upward; spades hold the
// first cards, then diamonds, clubs and hearts.
//
// With one joker (the 53-card deck) ten phases more, 12..21, visit the deals
// holding it: the joker at position 5 and four ascending naturals, one
// representative per suit class of the four, 19,435 deals standing for
// 270,725. Phase 14 takes both orders of two suited pairs, so the 3,003
// classes of two different rank pairs are visited twice, weight 6 each time.
//
// Decks of two and three jokers (cards 53, 54, 55) add the deals with two
// jokers in five phases 22..26 (jokers 53, 54 last, three naturals, one visit
// per class), and with three jokers the deals with all of them in phase 26
// once more (two spades) and phase 27 (a spade and a diamond, so the classes
// of two ranks in two suits are visited twice at half their size). A visit's
// weight is its class size times the ways to choose its jokers from the
// deck's: phases 12..21 weigh twice their one-joker weight with two jokers,
// three times with three, and so do phases 22..26 with three jokers.
#include <array>

#include "counting/phase_weights.h"
#include "platform/types.h"

namespace Module_Count {

inline constexpr Integer kSuitClassPhases = kPhasesNatural;
inline constexpr Integer kSuitClassDeals = 134459;
inline constexpr Integer kOneJokerDeals = 153894;
inline constexpr Integer kTwoJokerVisits = 155649;
inline constexpr Integer kThreeJokerVisits = 155896;
// Weight of phase 1..11 (element 0 unused), as the phase weight table has it.
inline constexpr std::array<Integer, 12> kSuitClassWeight = [] {
    std::array<Integer, 12> w{};
    for (std::size_t p = 0; p < w.size(); ++p) w[p] = kPhaseWeight[p];
    return w;
}();

// The deck whose deals are enumerated: 52 naturals (phases 1..11), with one
// joker as well (phases 1..21), two (1..26) or three (1..26, 26, 27).
enum class SuitClassDeck { Natural, OneJoker, TwoJokers, ThreeJokers };
Integer Jokers(SuitClassDeck deck);
// The visits of a run over the deck: 134,459, 153,894, 155,649 or 155,896.
Integer Suit_Class_Visits(SuitClassDeck deck);

// How a representative's five cards stand in the deal handed on.
enum class DealLayout {
    // In the order of the loops that own them (phase 7 as S(a), S(b), D(a),
    // D(y), C(z); the second and third nests of phase 8 interleave spades and
    // diamonds), so 26,026 deals are not in ascending order. Hold pattern
    // indexes, the tie rule and the first deal of a strategy element follow
    // these positions: the ordinary method uses this layout.
    Positional,
    // Sorted ascending (the array method).
    Ascending,
};

using Deal5 = std::array<Integer, 5>;

// What a run does at each step of the enumeration. Every hook has an empty
// default.
class SuitClassVisitor {
public:
    virtual ~SuitClassVisitor() = default;
    virtual void PhaseStart(Integer /*phase*/, Integer /*weight*/) {}
    virtual void Deal(const Deal5& /*cards*/) {}
    // After each pass of the loop at whose end the ordinary method pauses:
    // 4,021 times per run.
    virtual void BlockEnd(Integer /*phase*/) {}
    // After each value of the outermost loop of phases 3, 5, 7, 10 and 11,
    // and after the first and the second nest of phase 8: where the chart
    // analyses report their progress inside a phase (the natural games in 3,
    // 5, 8, 10 and 11, "Joker Wild Deluxe" in 3, 5, 7, 8 and 11). The joker
    // phases 12..27 have none.
    virtual void OuterPassEnd(Integer /*phase*/) {}
    virtual void PhaseEnd(Integer /*phase*/, Integer /*weight*/) {}
};

// Runs the phases of the deck in order, handing every representative deal to
// the visitor in the given layout.
void Enumerate_Suit_Classes(DealLayout layout, SuitClassVisitor& visitor,
                            SuitClassDeck deck = SuitClassDeck::Natural);

// Every deal of five cards from 52, for the games whose pays single out
// particular cards (where suit classes do not hold): one phase of weight 1,
// the deals c1 < c2 < c3 < c4 < c5 in ascending order (1-5 first, 48-52
// last), BlockEnd after each (c1, c2, c3), 19,600 times, and OuterPassEnd
// after each (c1, c2), 1,176 times.
// With the joker (card 53) a phase 2 of weight 1 follows: the deals
// c1 < c2 < c3 < c4 with the joker fifth, ascending (1-4 first, 49-52 last),
// BlockEnd after each (c1, c2), 1,225 times, OuterPassEnd after each c1.
inline constexpr Integer kAllDeals = 2598960;
inline constexpr Integer kAllDealsOneJoker = 2869685;
enum class AllDealsDeck { Natural, OneJoker };
void Enumerate_All_Deals(SuitClassVisitor& visitor, AllDealsDeck deck);
void Enumerate_All_Deals(SuitClassVisitor& visitor);  // the 52-card deck

}  // namespace Module_Count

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
#include <array>

#include "platform/types.h"

namespace Module_Count {

inline constexpr Integer kSuitClassPhases = 11;
inline constexpr Integer kSuitClassDeals = 134459;
// Weight of phase 1..11 (element 0 unused).
inline constexpr std::array<Integer, 12> kSuitClassWeight = {0, 4, 12, 12, 12, 24, 12, 24, 24, 4, 12, 24};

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
    // After each value of the outermost loop of phases 3, 5, 10 and 11, and
    // after the first and the second nest of phase 8: where the chart
    // analysis reports its progress inside a phase.
    virtual void OuterPassEnd(Integer /*phase*/) {}
    virtual void PhaseEnd(Integer /*phase*/, Integer /*weight*/) {}
};

// Runs the eleven phases in order, handing every representative deal to the
// visitor in the given layout.
void Enumerate_Suit_Classes(DealLayout layout, SuitClassVisitor& visitor);

// Every deal of five cards from 52, for the games whose pays single out
// particular cards (where suit classes do not hold): one phase of weight 1,
// the deals c1 < c2 < c3 < c4 < c5 in ascending order (1-5 first, 48-52
// last), BlockEnd after each (c1, c2, c3), 19,600 times, and OuterPassEnd
// after each (c1, c2), 1,176 times.
inline constexpr Integer kAllDeals = 2598960;
void Enumerate_All_Deals(SuitClassVisitor& visitor);

}  // namespace Module_Count

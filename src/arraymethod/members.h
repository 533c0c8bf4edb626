#pragma once
// The array method's member bindings, one data row per family: the games it
// serves, the hand evaluator with its arguments and the result-block shift.
// The table fill and the hold evaluator classify a hand through the same row,
// so a table cell and a final hand read alike. What the result blocks of a
// game stand for, and so which block rule table prepares them, is the game's
// row in the game table.
#include <span>

#include "platform/types.h"

namespace Module2 {

// What moves a hand into result block k: nothing (one block), the jokers of
// the hand (HN_Jokers) or its power cards (HN_BlackAces).
enum class Shift { None, Jokers, PowerCards };

struct Member {
    const char* name;
    void (*plain)() = nullptr;                  // evaluator without arguments
    void (*wild)(Integer) = nullptr;            // ... with a wild rank
    void (*twoCards)(Integer, Integer) = nullptr;  // ... with two cards
    Integer a = 0, b = 0;          // the fixed arguments
    bool qualifiedCards = false;   // the two cards are Module_Count::qualifiedpowercard(1..2)
    Shift shift = Shift::None;
};

// The member of a game under the switches in force (the power-aces games
// read "Power Aces"), or nullptr for a number without one.
const Member* MemberOfGame(Integer game);

// Classifies the five cards in Module1::D_cards(1..5) and returns the hand's
// block id: Module1::HRank plus 100 per joker or power card as the member
// shifts.
Integer ClassifyBlockId(const Member& member);

// The result block of the hand ClassifyBlockId last classified: its jokers or
// power cards as the member shifts, 0 for a member without a shift. The hand
// id is the block id less 100 per block (ids of some games pass 100).
Integer BlockOfHand(const Member& member);

}  // namespace Module2

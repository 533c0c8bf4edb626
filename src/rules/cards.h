#pragma once
// Card numbers: (suit - 1) x 13 + rank for the natural cards (rank 1 ace ..
// 13 king; suit 1 spades, 2 diamonds, 3 clubs, 4 hearts), 53..55 the jokers
// (suit 5). The current deck is 1..52 + Module1::N_Jokers.
#include "platform/types.h"

namespace Cards {

constexpr Integer SuitOf(Integer card) { return card > 0 ? (card + 12) / 13 : -((-card) / 13); }
constexpr Integer RankOf(Integer card) { return card - 13 * (SuitOf(card) - 1); }
constexpr Integer CardOf(Integer rank, Integer suit) { return (suit - 1) * 13 + rank; }

}  // namespace Cards

namespace Module1 {

// Prints D_cards(1..5) as Dealthand ("ATKW9") and Dealthand_long
// ("AsTdKhW 9s"), and leaves each position's rank and suit in
// Module_Count::D and Module_Count::E.
void Textize_5Cards();

// Parses a long hand text into D_cards(1..5); jokers become 53, 54, 55 from
// left to right. The empty text changes nothing. A text that is not five
// distinct cards of the current deck shows "Error in Inv_Textize_5Cards :"
// with the text, leaves D_cards as it was and returns false.
bool Inv_Textize_5Cards(const String& text);

// Deals five distinct random cards of the current deck into RowCards(0..4).
void Generate_5Cards();

}  // namespace Module1

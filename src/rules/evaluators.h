#pragma once
// The natural-card hand evaluators. Each classifies the five card numbers in
// D_cards(1..5) under the current rule flags: the hand id goes to HRank, the
// rank and suit of each position to Module_Count::D and Module_Count::E, and
// where a member says so the count of power cards to HN_BlackAces. The cards
// may stand in any order. Five cards of one rank (a repeated card number)
// show "Error in Hand Description" and give id 0.
#include "platform/types.h"

namespace Module1 {

// Jacks or Better and the bonus games (1-13). Counts the black aces (cards 1
// and 27) into HN_BlackAces.
void Description_DB0();
// Per-kicker quads ids 13q + 87 + k for every four of a kind; the paying pair
// by the cumulative rule of the high-pair rank (games 60, 91).
void Description_DB0_BMH();
// Three aces with any pair are 56 (games 10-13 in the array method).
void Description_DB0_PA();
// Suits play no part: no flush; A-K-Q-J-T is 97 (games 71, 72).
void Description_DB0_QC();
// Paying pair from the high-pair rank; HN_BlackAces counts the qualified
// power cards a and b; three of the rank of card a with any pair are 56
// (game 45).
void Description_DB0_PQ(Integer a, Integer b);
// Paying pair from the pair flags, else from the high-pair rank (41-44).
void Description_XB();

// Four of a kind with the spade or club of a special rank as kicker, and four
// of that rank (games 61, 62, 63: jacks, kings, queens).
void Description_BJB();
void Description_BKB();
void Description_BQB();

// The qualified-rank games, with X, Y, Z = Module_Count::qualifiedquads(1..3).
void Description_96();    // 51, 52 (ordinary method)
void Description_96B();   // 53; 51, 52 in the array method
void Description_96D();   // 54
void Description_96S();   // 55
void Description_96Z();   // 56
void Description_96X();   // 57
// 96X's ids; HN_BlackAces counts the qualified cards a and b (game 58).
void Description_96X_QFH(Integer a, Integer b);

}  // namespace Module1

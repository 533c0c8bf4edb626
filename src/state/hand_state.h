#pragma once
// The hand being classified or printed, and the random dealer's scratch.
#include "platform/arrays.h"
#include "platform/types.h"

namespace Module1 {

inline Arr<Integer, 54> D_cards;      // 1..5: the five card numbers of the hand
inline Integer HRank = 0;             // hand id of the hand last classified
inline Integer HN_Jokers = 0;         // jokers of the hand last classified
inline Integer HN_Deuces = 0;         // wild-rank cards of the hand last classified
inline Integer HN_BlackAces = 0;      // power cards of the hand last classified
inline String Dealthand;              // short text: five rank characters
inline String Dealthand_long;         // long text: rank and suit per card
inline Arr<Integer, 10> RowCards;     // 0..4: the last random deal, in order drawn
inline Arr<Integer, 55> UsedMark;     // 1 for a card number the dealer may not draw

}  // namespace Module1

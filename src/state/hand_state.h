#pragma once
// The hand being classified or printed, and the random dealer's scratch.
// The hand and what classifying it leaves are per-deal state, one copy per
// thread: the workers of a game run each value their deals on their own,
// while the hand window values its hand on the GUI thread's. The random
// dealer's scratch is one for the program.
#include "platform/arrays.h"
#include "platform/types.h"

namespace Module1 {

inline thread_local Arr<Integer, 54> D_cards;  // 1..5: the five card numbers of the hand
inline thread_local Integer HRank = 0;         // hand id of the hand last classified
inline thread_local Integer HN_Jokers = 0;     // jokers of the hand last classified
inline thread_local Integer HN_Deuces = 0;     // wild-rank cards of the hand last classified
inline thread_local Integer HN_BlackAces = 0;  // power cards of the hand last classified
inline thread_local String Dealthand;          // short text: five rank characters
inline thread_local String Dealthand_long;     // long text: rank and suit per card
inline Arr<Integer, 10> RowCards;     // 0..4: the last random deal, in order drawn
inline Arr<Integer, 55> UsedMark;     // 1 for a card number the dealer may not draw

}  // namespace Module1

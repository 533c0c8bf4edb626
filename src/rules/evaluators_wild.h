#pragma once
// The wild-card hand evaluators. Each classifies the five card numbers in
// D_cards(1..5) under the current rule flags, in any order of the cards: the
// hand id goes to HRank, the jokers of the hand to HN_Jokers, and the rank,
// suit and wild mark of each position to Module_Count::D, Module_Count::E and
// Module_Count::XJoker. The members with a wild rank or named wild cards also
// count those cards into HN_Deuces. Where a hand has two readings that the
// rules leave to the pays, the better-paid one wins by block 0 of the current
// paytable (RHO at InvRH of the plain id), ties to the straight flush or
// royal. No member keeps anything between calls.
#include "platform/types.h"

namespace Module1 {

// Jokers (cards 53-55) wild: games 14-18, 21-23 and 28. With two jokers the
// rank group of three of a kind follows RHO_Order_3K; with three jokers the
// four of a kind follows RHO_Order_4K and is weighed against a straight
// flush or royal by their pays. HN_Deuces is left as it is.
void Description();
// Description with the bonus flushes of game 19: a flush without jack, queen
// or king is 89, and 98 when it holds the ace of spades.
void Description_DB_BFL();
// The two cards a and b wild (game 25: 11 and 50, game 26: 20 and 46); a
// royal flush whose missing card is the wild card itself is the natural one.
// HN_Deuces counts a and b, HN_Jokers is 0.
void Description_R7W(Integer a, Integer b);
// The cards of rank w wild besides the jokers, rank groups of the sevens
// games (games 33 and 38 with w = 7, 35 with w = 2).
void Description_7W(Integer w);
// The same with the rank groups of the deuces games (31, 32, 37; w = 2).
void Description_DWD(Integer w);
// Description_DWD with hands of exactly three deuces paid apart (34, 39).
void Description_DWBD(Integer w);
// Description_DWD with any three wild cards paid apart, and three deuces with
// the joker as a class of their own (game 40).
void Description_DWBW(Integer w);

}  // namespace Module1

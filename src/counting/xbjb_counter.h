#pragma once
// The XBJB draw counter of game 61 "Js,Jc Bonus": the kicker-bonus counter's
// categories with four of a kind split by rank group and by its fifth card
// when that is a black jack (the jack of spades, card 11, or of clubs, 37):
// 11 aces, 12 twos to fours, 13 fives to tens, 14 queens and kings, and 15,
// 16, 17, 18 for the same groups with a black jack; four jacks go to 20
// whatever the fifth card. Category 3 keeps every four of a kind. Two pair
// with an ace, jack, queen or king is 27 under F_2PwJB, and one pair pays
// from the high-pair rank. The kicker flags are not read: the black-jack
// split is made whenever F_BonusQuads is set.
#include "counting/draw_counting.h"
#include "counting/seek_strategy.h"
#include "platform/types.h"

namespace Module_Count {

void Count_Hold0_XBJB();                                   // hold 0: discard all
void Count_Hold1_XBJB(Integer p);                          // hold p: keep position p
void Count_Hold2_XBJB(Integer n, Integer p1, Integer p2);  // hold 5 + n
void Count_Hold3_XBJB(Integer n, Integer p1, Integer p2, Integer p3);              // hold 15 + n
void Count_Hold4_XBJB(Integer n, Integer p1, Integer p2, Integer p3, Integer p4);  // hold 25 + n

// The jack of spades and the jack of clubs.
inline constexpr CardSet kBlackJacks = CardBit(11) | CardBit(37);

// The category of four of rank x with a fifth card of rank y that is no
// black jack: 20 for four jacks, else the rank group's 11-14.
Integer QuadsKickerCategory_XBJB(Integer x, Integer y);
// The category of four of rank x with a black jack: 15 aces, 16 twos to
// fours, 17 fives to tens, 18 queens and kings; 0 for four jacks (no split).
Integer BlackJackKickerCategory_XBJB(Integer x);

// Module1::Description_BJB and the five members above.
extern const DrawCounter kBlackJackCounter;

// Values all 32 holds of the deal in Module1::D_cards with the XBJB counter
// (game 61).
void Seek_Strategy_XBJB();

}  // namespace Module_Count

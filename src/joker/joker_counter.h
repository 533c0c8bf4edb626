#pragma once
// The one-joker draw counter, base member: for one hold of a deal of the
// 53-card deck, the draws whose final hand holds the joker (the kept natural
// cards, the joker and the drawn naturals), by joker category, counted in
// closed form from the dead-card matrix. Categories: 1 wild royal, 2
// straight flush, 3 four of a kind, 4 full house, 5 flush, 6 straight, 7
// three of a kind, 8 five of a kind, 10 the rest (the draws that make none of
// the categories paytable rows 1 .. N_HandswithReturn_J - 1 name).
//
// The JK member (game 15) and the JX member (game 16) are the same body with
// a rank-split policy: four and five of a kind by rank group (11-14, 15-18)
// under F_BonusQuads, and for JX three of a kind by rank group (19, 21, 7,
// 20) under F_Ranked3K.
//
// The members follow the dead-card protocol of the natural counters: the
// driver sets Discards(0, 0) to the dealt natural cards the hold throws away
// and calls them in the fixed order, each putting back what the previous
// call kept. The joker itself is marked only in its own cell (column 5),
// which no member reads: every member takes the joker to be in the final
// hand.
#include "platform/types.h"

namespace Module_Count_J {

// Enters the deal in Module_Count::D, E (as Module1::Description leaves
// them) into the dead-card matrix as the discard-all state; a dealt joker is
// marked at Discards(1, 5) and counted in Discards(0, 5) only.
void Prepare_J2();

// Draws of a hold that keeps k naturals (0..4) and the joker before any
// correction: C(47, 4 - k), the joker and 4 - k of the 47 naturals not dealt
// when no joker was dealt. With the joker dealt the hold draws from 48 and
// the driver adds the difference to category 10.
Integer JokerDrawTotal(Integer k);

// How a member files the joker draws that the pair pattern of the naturals
// decides: the category of five (four naturals of rank r), four (three of r)
// and three of a kind (a pair of r). A null member keeps the base category
// (8, 3, 7). The member writes categories 1-8 and 10..lastCategory on every
// call, 0 where its policy sends nothing, and never 9 or column 0.
struct JokerRankSplits {
    Integer (*fiveOfAKind)(Integer r) = nullptr;
    Integer (*fourOfAKind)(Integer r) = nullptr;
    Integer (*threeOfAKind)(Integer r) = nullptr;
    Integer lastCategory = 10;
};

// The base member's policy: no split (J2, game 14).
inline constexpr JokerRankSplits kNoJokerSplits{};
// JK: four and five of a kind by rank group under F_BonusQuads.
extern const JokerRankSplits kJokerSplitsJK;
// JX: as JK, and three of a kind by rank group under F_Ranked3K.
extern const JokerRankSplits kJokerSplitsJX;

// Counts into row `row` of C_Count_J the joker draws of the hold that keeps
// the k naturals at positions[0..k-1], already out of the matrix, filed by
// `splits`.
void CountJokerRow(Integer row, Integer k, const Integer* positions, const JokerRankSplits& splits = kNoJokerSplits);

void Count_Hold0_J2();                                   // row 0: no natural kept
void Count_Hold1_J2(Integer p);                          // row p: keep position p
void Count_Hold2_J2(Integer n, Integer p1, Integer p2);  // row 5 + n
void Count_Hold3_J2(Integer n, Integer p1, Integer p2, Integer p3);              // row 15 + n
void Count_Hold4_J2(Integer n, Integer p1, Integer p2, Integer p3, Integer p4);  // row 25 + n
// The JK and JX members: the same rows and protocol as the J2 members.
void Count_Hold0_JK();
void Count_Hold1_JK(Integer p);
void Count_Hold2_JK(Integer n, Integer p1, Integer p2);
void Count_Hold3_JK(Integer n, Integer p1, Integer p2, Integer p3);
void Count_Hold4_JK(Integer n, Integer p1, Integer p2, Integer p3, Integer p4);
void Count_Hold0_JX();
void Count_Hold1_JX(Integer p);
void Count_Hold2_JX(Integer n, Integer p1, Integer p2);
void Count_Hold3_JX(Integer n, Integer p1, Integer p2, Integer p3);
void Count_Hold4_JX(Integer n, Integer p1, Integer p2, Integer p3, Integer p4);

// Row 31: the dealt hand holding the joker, kept whole; one draw in the
// category of the row that pays the hand id Module1::HRank, 10 when none of
// rows 1 .. N_HandswithReturn_J - 1 does.
void Count_Hold5_J2();

}  // namespace Module_Count_J

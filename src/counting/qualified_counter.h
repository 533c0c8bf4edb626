#pragma once
// The qualified-quads draw counter of games 51 and 52: the ranks X, Y, Z =
// qualifiedquads(1..3) have four of a kind and a full house of their own.
// Under F_BonusQuads four X or four Y go to 11 (17 under F_HighKicker when
// the fifth card is the other of X and Y), four Z to 12, and category 3 keeps
// only the other ranks; three X and two Y, or three Y and two X, go to 15
// instead of 4; the paying pair is jacks or better under F_JacksorBetter,
// else a pair of X or Y. The members are called in the fixed order of the
// dead-card protocol, with Discards(0, 0) set to the dealt natural cards the
// hold throws away.
#include "counting/draw_counting.h"
#include "counting/seek_strategy.h"
#include "platform/types.h"

namespace Module_Count {

void Count_Hold0_96();                                   // hold 0: discard all
void Count_Hold1_96(Integer p);                          // hold p: keep position p
void Count_Hold2_96(Integer n, Integer p1, Integer p2);  // hold 5 + n
void Count_Hold3_96(Integer n, Integer p1, Integer p2, Integer p3);              // hold 15 + n
void Count_Hold4_96(Integer n, Integer p1, Integer p2, Integer p3, Integer p4);  // hold 25 + n

// The category of four of rank x with a fifth card of rank y under
// F_BonusQuads: 17, 11, 12 or 3. A rank that is Z and X or Y counts as X or Y.
Integer QuadsKickerCategory_96(Integer x, Integer y);
// The category of three of rank x and two of rank y: 15 when the two ranks
// are X and Y (never when X and Y are one rank), else 4.
Integer FullHouseCategory_96(Integer x, Integer y);
// The ranks whose lone pair pays: jacks or better (kings or better under
// F_KingsorBetter) with F_JacksorBetter, else X and Y. A qualified rank
// outside 1..13 names no card.
RankSet PayingPairs_96();

// The family: Module1::Description_96 and the five members above.
extern const DrawCounter kQualifiedQuadsCounter;

// Values all 32 holds of the deal in Module1::D_cards with the qualified-quads
// counter (games 51 and 52).
void Seek_Strategy_96();

// ---- game 53 "6's and 9's Bonus" ----
// The qualified-quads categories, with three changes: under F_WheelSF the
// straight flushes 5-9 and 6-10 go to 19 (the wheel stays in 2); under
// F_Ranked3K three X go to 25, three Y to 26, three Z to 28 (tested in that
// order), three of another rank to 7; under F_2PwJB two pair of sixes and
// nines go to 27, whatever X and Y are.
void Count_Hold0_96B();
void Count_Hold1_96B(Integer p);
void Count_Hold2_96B(Integer n, Integer p1, Integer p2);
void Count_Hold3_96B(Integer n, Integer p1, Integer p2, Integer p3);
void Count_Hold4_96B(Integer n, Integer p1, Integer p2, Integer p3, Integer p4);

// The category of three of rank x: 25 X, 26 Y, 28 Z under F_Ranked3K (in
// that order, so a rank that is two of them counts as the first), else 7.
Integer TripsCategory_96B(Integer x);
// The category of two pair of ranks x < y: 27 for sixes and nines under
// F_2PwJB, else 8.
Integer TwoPairCategory_96B(Integer x, Integer y);

// The family: Module1::Description_96B and the five members above.
extern const DrawCounter kSixesNinesBonusCounter;
void Seek_Strategy_96B();

// ---- game 54 "Aces and Kings Bonus" ----
// The 96B categories for trips and two pair, the wheel in 19, and four X and
// four Y apart under F_BonusQuads: four X in 11, or 17 with a Y as fifth
// card under F_HighKicker; four Y in 13, or 14 with an X; four Z in 12;
// other ranks in 3.
void Count_Hold0_96D();
void Count_Hold1_96D(Integer p);
void Count_Hold2_96D(Integer n, Integer p1, Integer p2);
void Count_Hold3_96D(Integer n, Integer p1, Integer p2, Integer p3);
void Count_Hold4_96D(Integer n, Integer p1, Integer p2, Integer p3, Integer p4);

// The category of four of rank x with a fifth card of rank y under
// F_BonusQuads: 17, 11, 14, 13, 12 or 3. A rank that is two of X, Y, Z counts
// as the first of them.
Integer QuadsKickerCategory_96D(Integer x, Integer y);

// The family: Module1::Description_96D and the five members above.
extern const DrawCounter kAcesKingsBonusCounter;
void Seek_Strategy_96D();

}  // namespace Module_Count

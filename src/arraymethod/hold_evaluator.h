#pragma once
// The array method's one hold evaluator core. For the five cards of a deal it
// takes the table cells of the deal's 32 card subsets per result index and
// subtracts supersets bit by bit over the five positions (80 subtractions):
// what is left for a subset is the number of final hands of the hold that
// keeps exactly those cards. A member (members.h) supplies the classifier of
// the dealt hand and its block shift; nothing else differs between games.
#include "arraymethod/members.h"
#include "platform/types.h"

namespace Module2 {

// The games whose holds the core values (those with a member row): the hand
// window and the analysers refuse the others.
bool EvaluatorServes(Integer game);

// Values the 32 holds of the deal in Module1::D_cards(1..5), cards ascending,
// on the tables prepared for the rules in force: fills C_Count(h, 1..Q),
// C_EV, C_Hit, C_Mom (times L), C_Best (the best hold: highest C_EV, ties to
// the highest hold index) and C_Dealt (the dealt hand's result index), and
// leaves Module1::HRank at the dealt hand's block id (its id plus 100 per
// joker or power card as the member shifts) and the classifier's other
// outputs as it set them for the dealt hand. With a
// weight above 0 the best hold's counts, times its factor and the weight, are
// added to F_Count and F_Count_d. Returns false (nothing valued) when the
// dealt hand has no result index. No checks of the pays (the preparation,
// Prepare_Genius, refuses pays CheckPays does not pass) and no yields
// inside.
bool Seek_Strategy_Genius(const Member& member, Int64 weight = 0);
// The same into the given evaluation, adding into the given sums (none:
// nothing added): what a worker of a parallel run values its deals with.
// Reads the dealt cards and leaves the classifier's outputs in the calling
// thread's hand state.
struct Evaluation;
struct GameSums;
bool Seek_Strategy_Genius(Evaluation& into, GameSums* sums, const Member& member, Int64 weight);

// An EV term on the scale L: the nearest integer of (count x pay) x factor,
// halves away from zero.
Int64 ValueTerm(Int64 count, Double pay, Int64 factor);

// "" when every pay of result indexes 1..Q is finite and |pay| x L < 2^53;
// else the message that refuses the paytable ("The pay of result <e> cannot
// be valued exactly."). Prepare_Genius refuses with it.
String CheckPays();

// Copies the last evaluation into the ordinary method's result arrays: the
// counts of the Q result indexes of the prepared tables, EV and hit divided
// by L, and the best hold.
void Trans2OrdianaryVariables();

}  // namespace Module2

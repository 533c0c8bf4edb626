#pragma once
// The hand window's roads through the engine, free of Qt: the ordinary
// method's road from five cards to 32 valued holds, the array method's, and
// the texts of the result list. The hand use cases (session/hand.h) run them
// and hand the window values.
#include <array>
#include <vector>

#include "arraymethod/members.h"
#include "platform/types.h"
#include "session/routes.h"

namespace Window1 {

// A per-deal driver of the ordinary method (from the route table,
// session/routes.h).
using HandDriver = Session::HandDriver;

// ---- the ordinary road ----

// What the window's labels show after an analysis.
struct HandSummary {
    String dealt;     // "As9sKd2cTh (NA) 1,9,26,28,49"
    String strategy;  // kept-cards label of the best hold
};

// Values the hand in Module1::D_cards(1..5), taken in the order given, with
// the driver: hand and hold texts, a cleared dead-card matrix, the driver's
// results, the label of the best hold and the holds sorted best first into
// Module_Count::Order. D_cards must hold five distinct cards of the current
// deck and the game's rules must be loaded.
HandSummary Value_Hand(HandDriver driver);

// ---- the array road ----

// Sorts the hand in Module1::D_cards(1..5) ascending, as the array method's
// tables take the cards of a hand; the cards stay so.
void SortHand();

// Values the sorted hand in Module1::D_cards(1..5) with the member on the
// tables prepared for the rules in force: hand and hold texts, the core's
// results handed over to the ordinary arrays, the label of the best hold and
// the holds sorted best first. False when the dealt hand has no result index.
bool Value_Hand_Genius(const Module2::Member& member, HandSummary& summary);

// ---- the result list ----

// Headings of the list for the current game: "Hold", "EV", "Hit",
// "Variation", then the short code of every paytable row whose code is not
// "-", in row order.
std::vector<String> ColumnHeadings();

// The EV and Hit cells: the first seven characters of the value's fixed-point
// form; an EV of 10 or more shows its whole form.
String EVText(Double ev);
String HitText(Double hit);

// Cell texts of list rows 0..31 from the ordinary method's results, best
// first (row r shows hold Module_Count::Order(r)): hold text, EV, hit,
// draws, then the draws ending in each paytable row 1..N. Decks with one
// joker read the composed counts and the one-joker draws per hold.
std::vector<std::vector<String>> OrdinaryRows();

// Cell texts of list rows 0..31 from the array method's results as handed
// over (Module_Count::C_Count per result index), best first. The row cells by
// the result blocks of the tables: three power-card blocks add up; joker
// blocks add up as Module_Count_J::V_Showstatus chooses (0 all, 1 block 0
// only, 2 the blocks with jokers); with one block the counts of rows without
// a column of their own ("-") go to the next row that has one.
std::vector<std::vector<String>> GeniusRows();

}  // namespace Window1

#pragma once
// What the game analysis window's result lists show, as rows of text, from
// the module-level results: the payout list (paytable rows by result block
// with frequency, probability, cycle and return, closed by "Total :"), the
// hold-detail list (final hands by cards kept, per block) and the thinned
// strategy list. The blocks are those of the results record of the totals,
// never the switches in force.
#include <array>
#include <vector>

#include "platform/types.h"

namespace Module_Count {

using PayoutRow = std::array<String, 6>;
using HoldDetailRow = std::array<String, 8>;

// The payout list: one heading row per block, then the names and pays of
// paytable rows 1..N; with withResults the four result columns of every
// filled row and a last "Total :" row (deals with "########.####", return
// in percent).
std::vector<PayoutRow> Payout_Rows(bool withResults);
// The status line after the results: the run's seconds and "sec." or, with
// the simulation chosen, "sec. (Simulation)".
String Payout_Status(bool simulate);

// The hold-detail list: per block a heading row and rows 1..N with the six
// counts by cards kept (five first) and their sum.
std::vector<HoldDetailRow> Hold_Detail_Rows();

// One row of the strategy list: entry e of the list or of the joker list.
struct StrategyRow {
    bool joker = false;
    Integer entry = 0;
};
// The strategy list then the joker list in rank order, thinned as the
// window chart text thins them; never an entry beyond the lists' arrays.
std::vector<StrategyRow> Strategy_Rows();
// Cell text of a strategy row: 0 the ten-character hand, 1 the kept
// pattern, 2 the kept-cards label, 3 the EV.
String Strategy_Cell(const StrategyRow& row, int column);

// The palette entry that colours a strategy row, from characters 2 and 3 of
// its kept-cards label (characters 8 and 9 for "Dealt ..." labels): 1 royal,
// 2 straight flush, 3 pairs and more of a kind, 5 flush, 6 straight, 19 any
// other label, a short one included.
Integer Strategy_Pen_Index(const String& label);

}  // namespace Module_Count

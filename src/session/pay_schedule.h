#pragma once
// The main window's pay schedule, free of Qt: which paytable entry each list
// row stands for, what it shows, how the typed pays go back into the
// paytable, the wild-card rank order derived from the pays, and which edits
// make the array method's subset-count tables stale.
//
// Plain layout: list row r is paytable row r + 1, rows 1..N - 1 (the last,
// non-paying row N is never listed). Full-paytable layout
// (Module2::F_SetFullPayTable): one block of N - 1 rows for each number of
// jokers k = 0..N_Jokers; list row r stands for row j = (r mod (N - 1)) + 1 of
// block k = r div (N - 1), whose pay is RHO(j + k * N).
#include <optional>
#include <vector>

#include "platform/types.h"
#include "session/refusal.h"

namespace Window_Main {

// A pay cell left with text that is no number, or one too large to compute
// with; the typed text follows.
inline constexpr const char* kInvalidPay = "Invalid value for a pay: ";

struct PayRow {
    Integer block = 0;  // k
    Integer row = 0;    // j, 1..N - 1
    Integer index = 0;  // result index j + k * N
};

Integer PayRowCount();
PayRow PayRowOf(Integer listRow);
String PayRowCaption(Integer listRow);  // hand name, plus k and "J" in the full layout
Double PayRowValue(Integer listRow);    // the pay shown: RHO of the row's index, as in force

// The rules, block 0's pays or the multipliers have been put in place as a
// whole (a rule load, the default pays, an import, the full layout switched
// on, new joker multipliers): in the full layout the joker blocks get the
// pays the plain layout prices them at (Module1::DerivedJokerPay, row
// multipliers 1), so a run, the hand window and the schedule all see the
// same pays, whether a schedule is shown or not. The plain layout derives
// them at every use.
void ResetFullPayBlocks();

// A restored batch job, or a chart opened, has written every block's pays
// of the full layout: the blocks' row multipliers and hand ids follow as when
// the list stores them.
void FullPayBlocksRestored();

// Writes the pays read from the list (one value per list row, in list order)
// into the paytable: RHO(1..N - 1) in the plain layout; in the full layout
// every block's pays, each block's last row paying 0, and blocks 1.. with
// multiplier 1 and the hand ids copied from block 0. Block 0's row
// multipliers (the joker multiplier in force) stay as they are.
void StorePays(const std::vector<Double>& listValues);

// Orders the rank groups (1 aces, 2 J-K, 3 5-10, 4 2-4) by the pays of the
// ranked three-of-a-kind rows 15..18 (games whose evaluator compares them:
// the two-joker games, games 25, 26 and 28) and, where it compares the
// ranked quads too (game 28), of the rows 8..11, highest first.
void Set_RHO_Order();

// Whether a pay typed into this list row can change how a wild-card hand
// evaluator reads a hand, so that the subset-count tables must be refilled.
bool PayEditMakesTablesStale(Integer listRow);

// Every path that changes pays calls this once the pays are in place (a cell
// edit, scaling, chart import, a batch job's restore, the default pays, a
// game change): it derives the rank orders again; the array-method tables'
// key then tells whether they still serve.
void PaysChanged();

}  // namespace Window_Main

// The pay schedule as the main window shows and edits it, in value types.
namespace Session {

// One list row: the hand's caption and the pay in force, also as the text
// that shows it to the last digit (a cell read back never changes it).
struct PayLine {
    String hand;
    Double pay = 0.0;
    String payText;
};

// "Set Full Paytable": every joker block listed, or block 0 only. Switched
// on, the joker blocks get the pays the plain layout prices them at (block
// 0's pays times the multipliers in force, as the array method derives
// them), so switching changes no pay; either way the rank orders are derived
// again from the pays now in force. Refused while a run is on
// (RuleChangeRefusal).
bool FullPaytable();
std::optional<Refusal> SetFullPaytable(bool on);

// The rows of the schedule in list order, as the pays in force hold them.
// Reads only: drawing a schedule never changes what a run uses.
std::vector<PayLine> PaySchedule();
// The pay in force of one list row.
Double PayOf(Integer row);
String PayTextOf(Integer row);

// The refusal of a typed pay that is no number or too large to compute with
// (kInvalidPay and the text, no beep), or none.
std::optional<Refusal> PayRefusal(const String& text);
// A pay typed into one list row: stored (the other rows keep the pays in
// force) and the rank orders derived again; refused as PayRefusal says,
// with nothing stored. Refused while a run is on (RuleChangeRefusal).
std::optional<Refusal> SetPay(Integer row, const String& text);
// Puts back the pay a row had before a refused typing began; refused while
// a run is on.
std::optional<Refusal> RestorePay(Integer row, Double pay);

// "To 10 times payoff" and "To 1/10 payoff": every pay times 10 or 0.1. A
// scaled pay past the limit refuses the whole scaling with kInvalidPay and
// that pay's text, nothing scaled; otherwise the pays are stored, the rank
// orders derived again, and the texts the cells now show come back. Refused
// while a run is on (RuleChangeRefusal).
struct ScaledPays {
    std::optional<Refusal> refusal;
    std::vector<String> texts;  // one per list row
};
ScaledPays ScalePays(bool tenTimes);

}  // namespace Session

#pragma once
// The files a whole-game chart analysis of the ordinary method leaves: the
// full chart and the phase check file. Both are plain text, fields separated
// by a Tab, and replace an earlier file of their name whole.
#include <array>

#include "analysis/analysis_setup.h"
#include "platform/types.h"

namespace Module_Count {

// The "Ave. Cycle" field of a result row: below 10^8 the plain decimals cut
// to 8 characters, else the whole default number form.
String Ave_Cycle_Text(double cycle);

// Thinning of a strategy list for display: an entry is shown unless its
// label and EV (compared exactly) both equal those of one of the last three
// entries shown. Starts as if three entries with an empty label and EV 0 had
// been shown.
class Strategy_Thinning {
public:
    // Whether the entry is shown; a shown entry becomes the latest remembered.
    bool Take(const String& label, double ev);

private:
    struct Shown {
        String label;
        double ev = 0;
    };
    std::array<Shown, 3> last_{};
};

// The full chart text from the module state: header line, column headings,
// result table(s), Total row, rule lines (in a joker game the joker
// multiplier, always), "Detail:" tables by cards kept, the strategy elements
// after "---" (with one joker a second "---" section of joker elements) and
// "//end".
String Chart_Full_Text();
// Writes Chart_Full_Text under `name` (a bare name lies in the application's
// folder). A file that cannot be written shows "<name> could not be saved."
// and the old file stays; returns false then.
bool Write_Chart_Full(const String& name);

// The strategy chart after a strategy build: header line, column headings,
// the result tables in the layout of what filled the totals (Totals_Record):
// one table, three power-card block tables, the one-joker natural and wild
// tables, or one table per joker block; the Total row with the game's
// return; multiplier or rule lines; "Detail:" tables by cards kept; the
// sorted strategy list after "---" (in games with jokers a second "---" and
// the joker list) and "//end".
//
// Both forms list every block the totals hold, state their return as the
// Total and write the rule lines that return depends on (the joker
// multipliers always, in games with jokers), so that a chart opened again
// puts those rules in force.
//
// The window form is the game analysis window's chart text: every line ends
// with a CR, numbers are unmasked except the block tables' frequencies,
// joker blocks headed "<k>Joker(s):", the lists thinned (Strategy_Thinning)
// and without weights, the joker list straight after the first one, and no
// end line.
enum class ChartForm { File, Window };
// The text; the game's return the Total row shows into gameReturn.
String Strategy_Chart_Text(ChartForm form, double* gameReturn = nullptr);
// Writes the file form under `name` and stores the game's return in
// Window2::r_totalpayout, also when the file could not be saved (the
// message "<name> could not be saved." is shown then and false returned).
bool Write_Chart(const String& name);

// The detail file after a re-rating or adoption: the game's name, the
// detail table by cards kept with plain numbers (with jokers a second one
// headed "<name> (w/ Wild)" from Total_Count_d_J), the Total line with the
// final hands and the return of every result block the totals hold, at the
// pays the run priced them (as the charts' Total), "---" and "//end".
String Detail_Text();
bool Write_Detail(const String& name);

// The final hands of blocks 0..lastBlock of Total_Count, and their return
// over `total` final hands at each block's pays RHO(row + N x block), added
// in block and row order. The detail file and the game window's return take
// these (an ordinary one-joker run prices its wild hands apart).
double Blocks_Total(Integer lastBlock);
double Blocks_Return(Integer lastBlock, double total);

// Replaces the file `name` (a bare name lies in the application's folder)
// with `text`; a file that cannot be written shows "<name> could not be
// saved." and returns false.
bool Save_Text(const String& name, const String& text);

// The phase check file "CheckWrite": the game's name, then per saved phase
// 1..nPhases its row probabilities with phase, weight and seconds, and its
// raw draw counts by cards kept (with jokers also the joker counts).
String Check_Write_Text(Integer nPhases, PhaseWeights weights = PhaseWeights::Table);
bool Check_Write(Integer nPhases, PhaseWeights weights = PhaseWeights::Table);

}  // namespace Module_Count

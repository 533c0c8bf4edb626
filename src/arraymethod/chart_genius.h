#pragma once
// The array method's full chart: header line, result rows per result block
// with the exact frequencies on the scale L, the Total row, the rule or
// constant lines of the block kind, the "Detail:" rows by cards kept, the
// strategy elements of the array store (deal text, weight, hold, EV x L)
// after "---", and "//end". One writer serves every block kind; what differs
// (block headings, constant lines) is data.
#include "platform/types.h"
#include "state/result_blocks.h"

namespace Module2 {

// How the results of the chart are split into result blocks: one block
// (games without jokers or power cards), one per number of jokers
// (k = 0..N_Jokers), by power aces (games 12, 13 with "Power Aces") or by
// qualified power cards (45, 58).
using ChartBlocks = Module_Count::ResultBlocks;

// The block kind of the game in force, from its row and its result blocks
// (Blocks()): the qualified-card chart in the qualified-card games, the joker
// chart in a deck with jokers, the power-ace chart for any other game of
// three blocks, else one block.
ChartBlocks Chart_Blocks_Of_Game();

// The chart text of that block kind from the module state (Total_Count,
// F_Count, F_Count_d, the paytable, the element store); the return it prints
// into gameReturn.
String Chart_Full_Genius_Text(ChartBlocks blocks, double* gameReturn = nullptr);

// Writes the chart under `name` (a bare name lies in the application's
// folder) and then stores its return in Window2::r_totalpayout. A file that
// cannot be written shows "<name> could not be saved." and keeps the old
// file; false then.
bool Write_Chart_Full_Genius_Blocks(ChartBlocks blocks, const String& name);
bool Write_Chart_Full_Genius(const String& name);       // one block
bool Write_Chart_Full_Genius_JW(const String& name);    // joker blocks
bool Write_Chart_Full_Genius_DBPA(const String& name);  // power-ace blocks
bool Write_Chart_Full_Genius_XBPQ(const String& name);  // qualified-card blocks
// The writer of the game in force (Chart_Blocks_Of_Game).
bool Write_Chart_Full_Genius_Of_Game(const String& name);

}  // namespace Module2

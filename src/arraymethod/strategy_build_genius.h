#pragma once
// The array method's strategy build and re-rating: every strategy element's
// first deal is valued again by the game's array-method hold evaluator,
// weighted by the element's count, which rebuilds the exact whole-game sums
// F_Count and F_Count_d; the best hold's kept cards are labelled by the
// labeller of the wild cards dealt, and the elements filed under a hold that
// keeps a card make the strategy list, sorted by EV. The files are written at
// the end only, so an aborted run changes no file.
#include "platform/types.h"

namespace Module2 {

// After an array-method chart run, on the tables and elements it left:
// replays the elements (holds 0..31, filed order), lists at most
// k_strategy_size of them (the stored EV / L, long hand text + Tab + kept
// pattern, label, weight; totalstrategycount = the entries made, the joker
// list emptied), sorts the list and writes the full chart of the game's
// block layout under fname_str_genius and the strategy chart under
// fname_str_elem. Total_Count stays the run's. Progress: "Building
// Strategy...(<done>/<all>)" per element, then "Sorting Strategy...(<entries>)".
void Build_Strategy_Genius();

// "Refurbish" with the array method, after Prepare_Genius and
// Read_Chart_Genius: replays the elements read under the paytable in force
// as the build does, then makes Total_Count and Total_Count_d of every
// result block the expected final hands over the deals the elements stand
// for (F_Count / L), records the totals, and writes "Strategy_Genius_R",
// "Elem_Strategy_R" and, with Window2::F_CreateRefurbishLog, the two-line log
// "RefurbishLog_Genius" (the game's name, a Tab and its number, then
// "//end"). Progress ends at -1.
void Build_Strategy_Refurbish_Genius();

}  // namespace Module2

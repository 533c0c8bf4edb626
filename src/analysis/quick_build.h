#pragma once
// The quick strategy: the strategy elements of the quick file valued again
// under the current paytable, listed by kept-cards label, and the plain
// quick chart text the quick-strategy window saves.
#include <vector>

#include "analysis/game_analysis.h"
#include "platform/types.h"

namespace Module_Count {

// Values every element of holds 0..31 (as Read_Quick left them) with
// `driver`, hold by hold and within a hold in filed order. Each element's EV
// becomes that of its deal's best hold; its weight times the best hold's row
// probabilities is added to Total_Count(1..N), which starts from 0. The
// elements filed under holds 1..31 get list entries in that order, at most
// kQuickListCap (and never past the list's arrays): EV, long hand text with
// Tab and kept pattern, label; no weight. handcount counts the elements
// valued, totalanalyzehand all of them, totalstrategycount the entries.
//
// F_Quick_Stop is read after every element (which always completes with its
// totals): when it is set the build stops there and the list stays in filed
// order; otherwise the list is ordered (Sort_Strategy). The flag is never
// cleared here.
void Build_Quick(const DealDriver& driver);

// The entries the quick list shows, in rank order: the first entry of each
// kept-cards label (letter case ignored); never an entry past the arrays.
std::vector<Integer> Quick_Listed();

// The quick chart text: the game's name, "Hand Rank<Tab>Payoff", one line
// per paytable row (hand name, pay), "---", then per listed entry the hand,
// kept pattern, label and EV separated by Tabs. Every line ends with a CR;
// there is no end line.
String Quick_Chart_Text(const std::vector<Integer>& listed);

}  // namespace Module_Count

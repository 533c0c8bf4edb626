#pragma once
// Picking a row of a strategy list: a click (or the space key) remembers the
// row's dealt hand, a double click (or the space key) analyses it in the hand
// window.
#include "platform/types.h"

class QTableView;

namespace Module_Count {

// Analyses the hand of the row picked last (Module_Count::temphandtext) in
// the hand window, opened and set up for the current game when needed.
// Nothing happens before a row was picked; during a game analysis the pick
// is refused with a beep; a text that is not five cards of the current deck
// is refused by the parse with its message.
void Analyze_thishand();

}  // namespace Module_Count

namespace Window2 {

// Makes a strategy list's rows pickable: a click on any column stores the
// row's column 0 in Module_Count::temphandtext, a double click analyses the
// row, the space key stores the first selected row and analyses it.
void ConnectStrategyRowPick(QTableView* list);

}  // namespace Window2

#pragma once
// Picking a row of a strategy list: a click (or the space key) remembers the
// row's dealt hand, a double click (or the space key) analyses it in the hand
// window.
#include "platform/types.h"

class QTableView;

namespace Window2 {

// Analyses the hand of the row picked last in the hand window, opened and
// set up for the current game when needed. Nothing happens before a row was
// picked; during a game analysis the pick is refused with a beep; a text
// that is not five cards of the current deck is refused by the reader with
// its message.
void Analyze_thishand();

// Makes a strategy list's rows pickable: a click on any column picks the
// row's dealt hand (its column 0), a double click analyses the row, the
// space key picks the first selected row and analyses it.
void ConnectStrategyRowPick(QTableView* list);

}  // namespace Window2

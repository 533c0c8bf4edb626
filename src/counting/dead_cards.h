#pragma once
// The dead-card matrix Module_Count::Discards (declared with the per-deal
// scratch): which dealt cards the hold being counted throws away, with their
// totals per rank (column 0) and per suit (row 0).
#include "platform/types.h"

namespace Module_Count {

// Clears the whole matrix and the record of the last deal entered
// (prehand_D, prehand_E); prehand is left alone. Run before the first deal
// of every run.
void Initialize_Discards();

// Enters the deal in D(1..5), E(1..5) as the discard-all state: clears the
// totals, cell (0, 0) and the five cells of the deal entered last, then marks
// each dealt card with its rank and suit totals and records it. A joker
// (suit 5) is marked in its own cell only: it is counted in no total, and
// the joker total Discards(0, 5) is not touched.
void Prepare_DB();

}  // namespace Module_Count

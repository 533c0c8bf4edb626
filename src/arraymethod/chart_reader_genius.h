#pragma once
// Reading the strategy elements of an array-method full chart back into the
// array method's element store, so that a strategy built earlier can be
// re-rated under the current paytable.
#include "platform/types.h"
#include "state/module2_state.h"

namespace Module2 {

// Reads the element sections of the chart `name` (a bare name lies in the
// application's folder; the build's chart name by default). A section opens
// after a line beginning "---" and ends before a line beginning "//"; a
// later "---" opens a further section whose elements are appended. Line 1,
// the tables and the rule lines are never looked at. Every element line must
// hold nine fields: five ascending card numbers of the current deck, the
// long hand text, a weight 0..C(52 + jokers, 5), a hold 0..31 and a whole EV
// on the exact scale.
//
// The whole file is checked before the store changes. A missing or
// unreadable file, or one too large for the memory left, shows "<name>
// could not be read.", the first bad line
// "<name> line <n> is not a strategy element line.", a chart without any
// element "<name> holds no strategy element."; the store then stays as it
// was and false is returned. Otherwise the store is initialised
// (Analyze_Initialize_Strategy_Genius) and filled in file order: deal text,
// weight and EV (moment, hit and wild count 0), every hold taking all of its
// lines. Weights that do not add up to the deals of the deck, or a file
// that does not end as the writers end it (Module_Count::ElementScan::closed),
// show "This Strategy File maybe Corrupt." once and the elements stay. Progress reads
// -1 after a read.
bool Read_Chart_Genius(const String& name = fname_str_genius);

}  // namespace Module2

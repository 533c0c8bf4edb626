#pragma once
// The progress of an array-method whole-game run, published at the report
// points of its deal set: the bar's percentage and the status line.
#include "platform/types.h"

namespace Module2 {

// The status line after `done` of `total` deals, `elapsedTicks` (1/60 s)
// after the start: "Analyzing... <done> of <total>, <percent>%, <seconds>
// sec. elapsed.", the percent rounded to a whole number, the seconds floored.
String Report_Genius_Text(Integer done, Integer total, double elapsedTicks);

// Sets Window2::k_Progress to handcount / totalanalyzehand in percent,
// truncated as Module_Count::Pause does, and the status line above with the
// running time since Module_Count::T_Analyze_Phase(0).
void Report_Genius();

}  // namespace Module2

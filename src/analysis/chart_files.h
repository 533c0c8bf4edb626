#pragma once
// The files a whole-game chart analysis of the ordinary method leaves: the
// full chart and the phase check file. Both are plain text, fields separated
// by a Tab, and replace an earlier file of their name whole.
#include "analysis/analysis_setup.h"
#include "platform/types.h"

namespace Module_Count {

// The full chart text from the module state: header line, column headings,
// result table(s), Total row, multiplier or rule lines, "Detail:" tables by
// cards kept, the strategy elements after "---" (with one joker a second
// "---" section of joker elements) and "//end".
String Chart_Full_Text();
// Writes Chart_Full_Text under `name` (a bare name lies in the application's
// folder). A file that cannot be written shows "<name> could not be saved."
// and the old file stays; returns false then.
bool Write_Chart_Full(const String& name);

// The phase check file "CheckWrite": the game's name, then per saved phase
// 1..nPhases its row probabilities with phase, weight and seconds, and its
// raw draw counts by cards kept (with jokers also the joker counts).
String Check_Write_Text(Integer nPhases, PhaseWeights weights = PhaseWeights::Table);
bool Check_Write(Integer nPhases, PhaseWeights weights = PhaseWeights::Table);

}  // namespace Module_Count

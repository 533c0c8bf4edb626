// The suit-class analysis of games 51 and 52, valued by the qualified-quads
// counter. It always collects the strategy elements and writes the chart
// files; the strategy build after it is the caller's choice.
#include "analysis/game_analysis.h"
#include "counting/dead_cards.h"
#include "counting/qualified_counter.h"

namespace Module_Count {

namespace {
const DealDriver kQualifiedQuadsDriver = {Initialize_Discards, Seek_Strategy_96};
}

const DealDriver& Qualified_Quads_Driver() { return kQualifiedQuadsDriver; }

void Analyze_GameChart_96() { Analyze_GameChart_Run(kQualifiedQuadsDriver, ChartProgress::PhaseEnds); }

}  // namespace Module_Count

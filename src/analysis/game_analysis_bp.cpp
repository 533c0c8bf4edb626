// The suit-class analyses of the games 1-3, valued by the base counter.
#include "analysis/game_analysis.h"
#include "counting/base_counter.h"
#include "counting/dead_cards.h"
#include "counting/hold_core.h"
#include "counting/seek_strategy.h"

namespace Module_Count {

namespace {
const DealDriver kBaseDriver = {Initialize_Discards, Value_Holds_Of<kBaseCounter>, Accumulate_F_Count};
}

void Analyze_Gametotal_BP() { Analyze_Gametotal(kBaseDriver); }

void Analyze_GameChart_BP() { Analyze_GameChart_Run(kBaseDriver, ChartProgress::PhaseEnds); }

}  // namespace Module_Count

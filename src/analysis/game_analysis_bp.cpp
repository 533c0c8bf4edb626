// The suit-class analyses of the games 1-3, valued by the base counter.
#include "analysis/game_analysis.h"
#include "counting/base_counter.h"
#include "counting/dead_cards.h"

namespace Module_Count {

namespace {
const DealDriver kBaseDriver = {Initialize_Discards, Seek_Strategy_BP};
}

void Analyze_Gametotal_BP() { Analyze_Gametotal(kBaseDriver); }

void Analyze_GameChart_BP() { Analyze_GameChart_Run(kBaseDriver, ChartProgress::PhaseEnds); }

}  // namespace Module_Count

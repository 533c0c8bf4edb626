// The suit-class analyses of the games 4-13 and the simulation of the games
// 1-13, valued by the kicker-bonus family's per-deal driver.
#include "analysis/game_analysis.h"
#include "analysis/simulation.h"
#include "counting/dead_cards.h"
#include "counting/hold_core.h"
#include "counting/seek_strategy.h"
#include "counting/kicker_counter.h"

namespace Module_Count {

namespace {
const DealDriver kKickerBonusDriver = {Initialize_Discards, Value_Holds_Of<kKickerBonusCounter>,
                                           Accumulate_F_Count};
}

const DealDriver& Kicker_Bonus_Driver() { return kKickerBonusDriver; }

void Analyze_Gametotal_DB() { Analyze_Gametotal(kKickerBonusDriver); }

void Analyze_GameChart() { Analyze_GameChart_Run(kKickerBonusDriver, ChartProgress::Detailed); }

void Analyze_GameChart_DB_MCS() { Analyze_GameChart_MCS(kKickerBonusDriver); }

}  // namespace Module_Count

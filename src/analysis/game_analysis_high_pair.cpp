// The suit-class chart analyses of the high-pair games 41-44, valued by the
// AB and XB per-deal drivers; they report progress as the kicker-bonus
// games' chart analysis does.
#include "analysis/game_analysis.h"
#include "counting/dead_cards.h"
#include "counting/hold_core.h"
#include "counting/seek_strategy.h"
#include "counting/high_pair_counter.h"

namespace Module_Count {

namespace {
const DealDriver kHighPairDriver = {Initialize_Discards, Value_Holds_Of<kHighPairCounter>, Accumulate_F_Count};
const DealDriver kHighPairKickerDriver = {Initialize_Discards, Value_Holds_Of<kHighPairKickerCounter>,
                                              Accumulate_F_Count};
}  // namespace

const DealDriver& High_Pair_Driver() { return kHighPairDriver; }
const DealDriver& High_Pair_Kicker_Driver() { return kHighPairKickerDriver; }

void Analyze_GameChart_AB() { Analyze_GameChart_Run(kHighPairDriver, ChartProgress::Detailed); }

void Analyze_GameChart_XB() { Analyze_GameChart_Run(kHighPairKickerDriver, ChartProgress::Detailed); }

}  // namespace Module_Count

// The chart analysis of game 61 "Js,Jc Bonus": its pays single out the jack
// of spades and the jack of clubs, so suit classes do not hold and every deal
// is valued once, with weight 1, by the XBJB per-deal driver.
#include "analysis/game_analysis.h"
#include "counting/dead_cards.h"
#include "counting/hold_core.h"
#include "counting/seek_strategy.h"
#include "counting/xbjb_counter.h"

namespace Module_Count {

namespace {
const DealDriver kBlackJackDriver = {Initialize_Discards, Value_Holds_Of<kBlackJackCounter>, Accumulate_F_Count};
}

const DealDriver& Black_Jack_Driver() { return kBlackJackDriver; }

void Analyze_GameChart_XBJB() { Analyze_GameChart_Run(kBlackJackDriver, ChartProgress::DealCounts, kAllDealSet); }

}  // namespace Module_Count

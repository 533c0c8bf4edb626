// The whole-game analyses of the one-joker games over the 53-card deck.
#include "analysis/game_analysis.h"
#include "counting/dead_cards.h"
#include "joker/joker_driver.h"

namespace Module_Count {

namespace {
const DealDriver kJokerWildDriver = {Initialize_Discards, Value_Holds_JW, Accumulate_F_Count_OneJoker};
const DealDriver kJokerDeluxeDriver = {Initialize_Discards, Value_Holds_JK, Accumulate_F_Count_OneJoker};
const DealDriver kRanked3KDriver = {Initialize_Discards, Value_Holds_JX, Accumulate_F_Count_OneJoker};
}  // namespace

const DealDriver& Joker_Wild_Driver() { return kJokerWildDriver; }
const DealDriver& Joker_Deluxe_Driver() { return kJokerDeluxeDriver; }
const DealDriver& Ranked3K_Joker_Driver() { return kRanked3KDriver; }

void Analyze_Gametotal_JW() { Analyze_Gametotal_OneJoker(kJokerWildDriver); }

// Game 14 and game 16 move the bar only; game 15 reports with its status line.
void Analyze_GameChart_JW() { Analyze_GameChart_OneJoker(kJokerWildDriver, ChartProgress::PhaseEnds); }
void Analyze_GameChart_JK() { Analyze_GameChart_OneJoker(kJokerDeluxeDriver, ChartProgress::Detailed); }
void Analyze_GameChart_JX() { Analyze_GameChart_OneJoker(kRanked3KDriver, ChartProgress::PhaseEnds); }

}  // namespace Module_Count

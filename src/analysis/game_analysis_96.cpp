// The suit-class analyses of the qualified-rank games: 51 and 52 valued by
// the qualified-quads counter, 53 by the 96B counter, 54 by the 96D counter.
// Each always collects the strategy elements and writes the chart files; the
// strategy build after it is the caller's choice.
#include "analysis/game_analysis.h"
#include "counting/dead_cards.h"
#include "counting/hold_core.h"
#include "counting/seek_strategy.h"
#include "counting/qualified_counter.h"

namespace Module_Count {

namespace {
const DealDriver kQualifiedQuadsDriver = {Initialize_Discards, Value_Holds_Of<kQualifiedQuadsCounter>,
                                              Accumulate_F_Count};
const DealDriver kSixesNinesBonusDriver = {Initialize_Discards, Value_Holds_Of<kSixesNinesBonusCounter>,
                                               Accumulate_F_Count};
const DealDriver kAcesKingsBonusDriver = {Initialize_Discards, Value_Holds_Of<kAcesKingsBonusCounter>,
                                              Accumulate_F_Count};
}  // namespace

const DealDriver& Qualified_Quads_Driver() { return kQualifiedQuadsDriver; }
const DealDriver& Sixes_Nines_Bonus_Driver() { return kSixesNinesBonusDriver; }
const DealDriver& Aces_Kings_Bonus_Driver() { return kAcesKingsBonusDriver; }

void Analyze_GameChart_96() { Analyze_GameChart_Run(kQualifiedQuadsDriver, ChartProgress::PhaseEnds); }
void Analyze_GameChart_96B() { Analyze_GameChart_Run(kSixesNinesBonusDriver, ChartProgress::PhaseEnds); }
void Analyze_GameChart_96D() { Analyze_GameChart_Run(kAcesKingsBonusDriver, ChartProgress::PhaseEnds); }

}  // namespace Module_Count

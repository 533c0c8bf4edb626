#pragma once
// The random-deal simulation of the games 1-13: the chart analysis over
// random deals of weight 1 instead of the suit classes, cut into 10 phases.
#include "analysis/game_analysis.h"
#include "platform/types.h"

namespace Module_Count {

// Deals per block and blocks per phase for a request of r deals (r already
// raised to at least 100): below 10,000 one block of Floor(r / 10) deals,
// else Floor(r / 10,000) blocks of 1,000.
struct SimulationPlan {
    Integer blocks;
    Integer deals;
};
SimulationPlan Simulation_Plan(Integer request);

// Runs Window2::n_Simulate deals (at least 100; the rest of the request that
// does not fill the plan is not run) from Module1::Generate_5Cards, in the
// order drawn. Leaves the totals, the split by cards kept, the strategy
// elements, PO_Analyze_Phase(1..10) and writes "Strategy_F0_Sim" and
// "CheckWrite".
void Analyze_GameChart_MCS(const DealDriver& driver);
void Analyze_GameChart_DB_MCS();

// End of phase p: the return so far into PO_Analyze_Phase(p), the time, the
// bar and the status line "<percent>%, <seconds> sec. elapsed. (<return>)".
void Report_MCS(Integer p);

}  // namespace Module_Count

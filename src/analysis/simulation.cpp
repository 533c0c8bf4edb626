/*
 * Runs the random-deal chart analysis in ten phases: each deal is copied into D_cards, valued by
 * the driver, filed by Make_Chart, then passed to Hold_Detail. Per phase, the cleared F_Count and
 * per-kept counts fill up, then go into Total_Count and that phase's record, and Report_MCS shows
 * the running return.
 */
#include "analysis/simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "analysis/strategy_elements.h"
#include "counting/hold_core.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/run_control.h"
#include "rules/cards.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace Module_Count {

inline constexpr Integer kSimulationPhases = 10;

// Deals a phase runs: 5,000 gives one block of 500; 25,000 gives two blocks of 1,000, so 20,000
// deals in all and the other 5,000 are not run.
SimulationPlan Simulation_Plan(Integer request) {
    if (request < 10000) return {1, request / 10};
    return {request / 10000, 1000};
}

void Report_MCS(Integer p) {
    const Integer n = Module1::N_HandswithReturn;
    double s = 0;
    for (Integer row = 1; row <= n; ++row) s = s + Total_Count(row);
    double r = 0;
    // The return is the mean of RHO weighted by each row's share of the counts: counts 3 and 1
    // with RHO 0 and 4 give 1.
    for (Integer row = 1; row <= n; ++row) r = r + Total_Count(row) * Module1::RHO(row) / s;
    PO_Analyze_Phase(p) = r;
    Window2::Set_t_Progress(Progress_Update(p) + " (" + Fmt::Str(r) + ")");
}

void Analyze_GameChart_MCS(const DealDriver& driver) {
    const Integer n = Module1::N_HandswithReturn;
    T_Analyze_Phase(0) = static_cast<double>(Platform::RunTicks());
    totalanalyzehand = std::max<Integer>(Window2::n_Simulate, 100);
    const SimulationPlan plan = Simulation_Plan(totalanalyzehand);
    Analyze_Initialize();
    driver.Start();
    // The weight Make_Chart gives each filed deal and the factor on each count added into
    // Total_Count; random deals weigh 1.
    phase = 1;
    Record_Totals(false);
    for (Integer row = 1; row <= n; ++row) Total_Count(row) = 0;
    for (Integer p = 1; p <= kSimulationPhases; ++p) {
        for (Integer row = 1; row <= n; ++row) {
            // Cleared per phase so p_f_count and p_t_count_d keep only phase p's deals.
            F_Count(row) = 0;
            for (Integer kept = 0; kept <= 5; ++kept) F_count_d(row, kept) = 0;
        }
        for (Integer b = 1; b <= plan.blocks; ++b) {
            for (Integer d = 1; d <= plan.deals; ++d) {
                Module1::Generate_5Cards();
                for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = Module1::RowCards(i - 1);
                Platform::RunCheckPoint();
                // The valuation comes first: Make_Chart files the deal under the best hold and EV
                // that it leaves.
                driver.Value();
                Make_Chart();
                Hold_Detail();
                handcount += 1;
            }
            Report(p);
            Pause();
        }
        for (Integer row = 1; row <= n; ++row) {
            Total_Count(row) += F_Count(row) * phase;
            p_f_count(p, row) = F_Count(row);
            for (Integer kept = 0; kept <= 5; ++kept) p_t_count_d(p, row, kept) = F_count_d(row, kept);
        }
        Report_MCS(p);
        T_Analyze_Phase(p) = static_cast<double>(Platform::RunTicks()) - T_Analyze_Phase(0);
    }
    T_Analyze_Phase(30) = T_Analyze_Phase(kSimulationPhases);
    Write_Prepare_Total_Count(kSimulationPhases, PhaseWeights::Unit);
    Write_Chart_Full("Strategy_F0_Sim");
    Check_Write(kSimulationPhases, PhaseWeights::Unit);
    Window2::k_Progress = -1;
}

}  // namespace Module_Count

// Whole-game totals with the kicker-bonus driver: it agrees with the base
// driver on a game both serve, its totals add up on a game only it serves,
// and the simulation converges to the exact return.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/game_analysis.h"
#include "analysis/simulation.h"
#include "platform/platform.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

using namespace Module_Count;

void LoadGame(Integer game) {
    Module1::Main_Steps();
    gamekind = game;
    ASSERT_TRUE(Module1::Set_Rule_Batch());
    Window2::k_Strategies = 50000;
}

struct Outcome {
    double total = 0, paid = 0, paidSquared = 0;
    double Return() const { return paid / total; }
    // Standard deviation of one deal's pay under the best holds.
    double Deviation() const { return std::sqrt(paidSquared / total - Return() * Return()); }
};

Outcome Totals() {
    Outcome o;
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) {
        const double pay = Module1::RHO(row);
        o.total += Total_Count(row);
        o.paid += Total_Count(row) * pay;
        o.paidSquared += Total_Count(row) * pay * pay;
    }
    return o;
}

TEST(KickerBonusWholeGameHeavy, SameTotalsAsTheBaseDriverOnDoubleBonus) {
    TestSupport::RecordingHost host;
    LoadGame(3);
    Analyze_Gametotal_BP();
    Arr<Double, 40> base;
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) base(row) = Total_Count(row);
    Analyze_Gametotal_DB();
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) EXPECT_EQ(Total_Count(row), base(row)) << row;
    EXPECT_NEAR(Totals().total, 2598960.0, 1e-6);
}

TEST(KickerBonusWholeGameHeavy, RankedGameChartTotalsAddUpAndTheSimulationConverges) {
    TestSupport::RecordingHost host;
    LoadGame(8);
    Analyze_GameChart();  // the chart run also splits the totals by cards kept
    const Outcome exact = Totals();
    EXPECT_NEAR(exact.total, 2598960.0, 1e-6);
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) {
        EXPECT_GE(Total_Count(row), 0.0) << row;
        double byKept = 0;
        for (Integer kept = 0; kept <= 5; ++kept) byKept += Total_Count_d(row, kept);
        EXPECT_NEAR(byKept, Total_Count(row), 1e-6 * (1 + Total_Count(row))) << row;
    }
    EXPECT_GT(exact.Return(), 0.9);
    EXPECT_LT(exact.Return(), 1.1);

    Window2::n_Simulate = 20000;
    Platform::SeedRandom(8);
    Analyze_GameChart_DB_MCS();
    Window2::n_Simulate = 10000;
    EXPECT_EQ(handcount, 20000);
    const double se = exact.Deviation() / std::sqrt(20000.0);
    EXPECT_NEAR(PO_Analyze_Phase(10), exact.Return(), 4 * se) << "exact " << exact.Return();
}

}  // namespace

// Whole-game analysis of "Jacks or Better" with the base counter: one chart
// run shared by every assertion.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/game_analysis.h"
#include "analysis/result_views.h"
#include "analysis/simulation.h"
#include "counting/base_counter.h"
#include "counting/dead_cards.h"
#include "counting/hold_core.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "strategy_build_checks.h"
#include "support/recording_host.h"
#include "text_files.h"

namespace {

using namespace Module_Count;

double GameReturn() {
    double total = 0, paid = 0;
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) {
        total += Total_Count(row);
        paid += Total_Count(row) * Module1::RHO(row);
    }
    return paid / total;
}

// Loads game 1 with the pays 800, 50, 25, 9, 6, 4, 3, 2, 1.
void LoadJacksOrBetter() {
    Module1::Main_Steps();
    gamekind = 1;
    ASSERT_TRUE(Module1::Set_Rule());
    const double pays[] = {800, 50, 25, 9, 6, 4, 3, 2, 1, 0};
    ASSERT_EQ(Module1::N_HandswithReturn, 10);
    for (Integer row = 1; row <= 10; ++row) Module1::RHO(row) = pays[row - 1];
    Window2::k_Strategies = 50000;
}

Integer g_firstElementWeight = -1;  // weight of element (31, 1) right after the first deal

// The chart analysis of game 1 is the suit-class chart run with the base
// counter; this driver also looks at the elements once the first deal is in.
void WatchedAccumulate() {
    if (handcount == 1) g_firstElementWeight = N_Strategy_lastEV(31) >= 1 ? count(31, 1) : 0;
    Accumulate_F_Count();
}
const DealDriver kWatchedBaseDriver = {Initialize_Discards, Value_Holds_Of<kBaseCounter>, WatchedAccumulate};

TEST(JacksOrBetterHeavy, WholeGameChartAndTotals) {
    TestSupport::RecordingHost host;
    LoadJacksOrBetter();
    Analyze_GameChart_Run(kWatchedBaseDriver, ChartProgress::PhaseEnds);
    const std::string chart = TextFiles::Read(host.folder / "Strategy_F0");

    EXPECT_EQ(std::round(GameReturn() * 1e6), 995439.0) << GameReturn();
    double total = 0;
    for (Integer row = 1; row <= 10; ++row) {
        total += Total_Count(row);
        double byKept = 0;
        for (Integer kept = 0; kept <= 5; ++kept) byKept += Total_Count_d(row, kept);
        EXPECT_NEAR(byKept, Total_Count(row), 1e-6 * (1 + Total_Count(row))) << row;
    }
    EXPECT_NEAR(total, 2598960.0, 1e-6);
    EXPECT_EQ(handcount, 134459);
    // The four dealt royal flushes are kept whole.
    EXPECT_NEAR(Total_Count_d(1, 5), 4.0, 1e-9);

    // Strategy elements: no hold reached its room, so their weights cover
    // every deal. The first deal, the ace to five of spades, opens hold 31's
    // first element with its weight 4; every other straight flush but the
    // royals has the same situation, so the element ends with all 36 of them.
    long weights = 0;
    for (Integer h = 0; h <= 31; ++h) {
        EXPECT_LT(N_Strategy_lastEV(h), kStrategyCap) << h;
        for (Integer j = 1; j <= N_Strategy_lastEV(h); ++j) weights += count(h, j);
    }
    EXPECT_EQ(weights, 2598960);
    EXPECT_EQ(g_firstElementWeight, 4);
    ASSERT_GE(N_Strategy_lastEV(31), 1);
    EXPECT_EQ(hand_Strategy(31, 1), "1\t2\t3\t4\t5\tAs2s3s4s5s");
    EXPECT_EQ(count(31, 1), 36);
    EXPECT_EQ(lastEV(31, 1), 50.0);
    for (const std::string& m : host.messages) EXPECT_EQ(m, "Pref1 is not exsist.");

    // The chart's Total row and element lines.
    const std::string totalRow = "\nTotal\t \t";
    const auto at = chart.find(totalRow);
    ASSERT_NE(at, std::string::npos);
    std::stringstream row(chart.substr(at + totalRow.size()));
    std::string frequency, blank1, blank2, ret;
    std::getline(row, frequency, '\t');
    std::getline(row, blank1, '\t');
    std::getline(row, blank2, '\t');
    std::getline(row, ret, '\n');
    EXPECT_NEAR(Fmt::Val(frequency), 2598960.0, 1e-6);
    EXPECT_EQ(std::round(Fmt::Val(ret) * 1e6), 995439.0) << ret;
    EXPECT_NE(chart.find("\n1\t2\t3\t4\t5\tAs2s3s4s5s\t36\t31\t5.e+1\n"), std::string::npos);
    EXPECT_EQ(chart.substr(chart.size() - 6), "//end\n");

    // The strategy build revalues every element with the kicker-bonus driver.
    StrategyBuildChecks::BuildAndCheck(Kicker_Bonus_Driver(), host);
    long elements = 0;
    for (Integer h = 0; h <= 31; ++h) elements += N_Strategy_lastEV(h);
    EXPECT_EQ(elements, 1628);
    EXPECT_EQ(totalstrategycount, 753);
    EXPECT_EQ(std::round(Window2::r_totalpayout * 1e6), 995439.0);

    // The payout list: probabilities add up to 100 % and the Total row shows
    // the return in percent.
    const auto payout = Payout_Rows(true);
    ASSERT_EQ(payout.size(), 12u);
    double percent = 0;
    for (std::size_t i = 1; i <= 10; ++i) percent += Fmt::Val(payout[i][3]);
    EXPECT_NEAR(percent, 100.0, 1e-4);
    EXPECT_EQ(payout[11][5].substr(0, 7), "99.5439") << payout[11][5];

    // The totals-only run visits the same deals with the same driver.
    Arr<Double, 10> chartTotals;
    for (Integer r = 1; r <= 10; ++r) chartTotals(r - 1) = Total_Count(r);
    Analyze_Gametotal_BP();
    for (Integer r = 1; r <= 10; ++r) EXPECT_EQ(Total_Count(r), chartTotals(r - 1)) << r;
    for (Integer h = 0; h <= 32; ++h) EXPECT_EQ(N_Strategy_lastEV(h), 0);
}

// The simulation's return lands within a few standard errors of the exact
// 0.995439 found above.
TEST(JacksOrBetterHeavy, SimulationConverges) {
    TestSupport::RecordingHost host;
    LoadJacksOrBetter();
    Window2::n_Simulate = 20000;
    Platform::SeedRandom(20240601);
    Analyze_GameChart_MCS({Initialize_Discards, Value_Holds_Of<kBaseCounter>, Accumulate_F_Count});
    Window2::n_Simulate = 10000;
    EXPECT_EQ(handcount, 20000);
    // The standard deviation of one deal's return is about 4.4 units.
    const double se = 4.42 / std::sqrt(20000.0);
    EXPECT_NEAR(PO_Analyze_Phase(10), 0.995439, 4 * se);
    EXPECT_TRUE(std::filesystem::exists(host.folder / "Strategy_F0_Sim"));
}

}  // namespace

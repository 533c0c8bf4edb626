// The chart analysis of game 61 "Js,Jc Bonus" over all 2,598,960 deals with
// the XBJB driver: its totals stand for every deal and add up by cards kept,
// the strategy build after it holds, and, with the black-jack kickers paid as their rank groups so that the
// suits play alike, its totals are those of the suit-class run of the same
// driver, row group by row group.
#include <gtest/gtest.h>

#include <utility>
#include <cmath>
#include <filesystem>
#include <vector>

#include "analysis/game_analysis.h"
#include "counting/dead_cards.h"
#include "counting/xbjb_counter.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "strategy_build_checks.h"
#include "support/recording_host.h"

namespace {

using namespace Module_Count;

void LoadGame61() {
    Module1::Main_Steps();
    gamekind = 61;
    ASSERT_TRUE(Module1::Set_Rule_Batch());
    Window2::k_Strategies = 50000;
}

// The row of game 61 that pays hand id `id`.
Integer RowOf(Integer id) { return Module1::InvRH(id); }

TEST(XbjbWholeGameHeavy, EveryDealCountsOnceAndTheSplitAddsUp) {
    TestSupport::RecordingHost host;
    LoadGame61();
    host.messages.clear();
    Analyze_GameChart_XBJB();
    EXPECT_EQ(handcount, 2598960);
    EXPECT_EQ(Window2::k_Progress, -1);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    const Integer n = Module1::N_HandswithReturn;
    double total = 0, paid = 0;
    for (Integer row = 1; row <= n; ++row) {
        EXPECT_GE(Total_Count(row), 0.0) << row;
        EXPECT_EQ(Total_Count(row), F_Count(row)) << row;
        double byKept = 0;
        for (Integer kept = 0; kept <= 5; ++kept) byKept += Total_Count_d(row, kept);
        EXPECT_NEAR(byKept, Total_Count(row), 1e-9 * (1 + Total_Count(row))) << row;
        total += Total_Count(row);
        paid += Total_Count(row) * Module1::RHO(row);
    }
    EXPECT_NEAR(total, 2598960.0, 1e-4);
    EXPECT_GT(paid / total, 0.9);
    EXPECT_LT(paid / total, 1.1);
    // Both black-jack kickers are drawn to or dealt: the bonus rows are hit.
    for (Integer id : {70, 71, 72, 73, 78}) EXPECT_GT(Total_Count(RowOf(id)), 0.0) << id;
    long weights = 0;
    for (Integer h = 0; h <= 31; ++h)
        for (Integer j = 1; j <= N_Strategy_lastEV(h); ++j) weights += count(h, j);
    EXPECT_EQ(weights, 2598960);
    EXPECT_TRUE(std::filesystem::exists(host.folder / "Strategy_F0"));
    EXPECT_TRUE(std::filesystem::exists(host.folder / "CheckWrite"));
    // The strategy build replays the elements through the same driver.
    StrategyBuildChecks::BuildAndCheck(Black_Jack_Driver(), host);
}

TEST(XbjbWholeGameHeavy, WithSuitBlindPaysEveryDealReturnsWhatTheSuitClassesReturn) {
    TestSupport::RecordingHost host;
    LoadGame61();
    // Each black-jack row pays as its rank group's row: every suit then plays
    // alike, and a deal is worth what its suit class's representative is.
    for (const auto& [bonus, group] : {std::pair{70, 18}, {71, 29}, {72, 27}, {73, 26}})
        Module1::RHO(RowOf(bonus)) = Module1::RHO(RowOf(group));
    // The sum of every deal's best EV: which of two holds of equal EV a deal
    // keeps (the hold pattern index decides, and the positions differ between
    // a representative and the other deals of its class) leaves it unchanged.
    const auto paid = [] {
        double sum = 0;
        for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) sum += Total_Count(row) * Module1::RHO(row);
        return sum;
    };
    Analyze_GameChart_Run(Black_Jack_Driver(), ChartProgress::Detailed, kSuitClassSet);
    EXPECT_EQ(handcount, 134459);
    const double classes = paid();
    Analyze_GameChart_XBJB();
    EXPECT_EQ(handcount, 2598960);
    EXPECT_NEAR(paid(), classes, 1e-9 * classes);
    EXPECT_GT(classes, 0.9 * 2598960);
}

}  // namespace

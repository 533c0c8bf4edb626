// Whole-game chart analysis of the games whose ordinary method always runs
// the chart analysis (and game 3), each by its own driver: the totals stand
// for every deal, their split by cards kept adds up to them, the chart files
// are written, and the strategy build after it agrees with every element.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "analysis/game_analysis.h"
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

struct ChartGame {
    Integer game;
    void (*analyse)();
    const DealDriver& (*strategyDriver)();
};

class ChartWholeGameHeavy : public ::testing::TestWithParam<ChartGame> {};

TEST_P(ChartWholeGameHeavy, TotalsAddUpByCardsKept) {
    TestSupport::RecordingHost host;
    Module1::Main_Steps();
    gamekind = GetParam().game;
    ASSERT_TRUE(Module1::Set_Rule_Batch());
    Window2::k_Strategies = 50000;
    host.messages.clear();  // start-up's note of a missing preferences file
    GetParam().analyse();
    EXPECT_EQ(handcount, 134459);
    EXPECT_EQ(Window2::k_Progress, -1);
    double total = 0, byKeptTotal = 0, paid = 0;
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) {
        EXPECT_GE(Total_Count(row), 0.0) << row;
        total += Total_Count(row);
        paid += Total_Count(row) * Module1::RHO(row);
        double byKept = 0;
        for (Integer kept = 0; kept <= 5; ++kept) {
            EXPECT_GE(Total_Count_d(row, kept), 0.0) << row << " " << kept;
            byKept += Total_Count_d(row, kept);
        }
        EXPECT_NEAR(byKept, Total_Count(row), 1e-6 * (1 + Total_Count(row))) << row;
        byKeptTotal += byKept;
        // Keeping all five draws nothing: whole deals.
        EXPECT_EQ(Total_Count_d(row, 5), std::round(Total_Count_d(row, 5))) << row;
    }
    EXPECT_NEAR(total, 2598960.0, 1e-6);
    EXPECT_NEAR(byKeptTotal, 2598960.0, 1e-6);
    // The four dealt royal flushes are kept whole, the highest pay there is.
    EXPECT_EQ(Total_Count_d(1, 5), 4.0);
    EXPECT_GT(paid / total, 0.9);
    EXPECT_LT(paid / total, 1.1);
    EXPECT_TRUE(std::filesystem::exists(host.folder / "Strategy_F0"));
    EXPECT_TRUE(std::filesystem::exists(host.folder / "CheckWrite"));
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    StrategyBuildChecks::BuildAndCheck(GetParam().strategyDriver(), host);
}

INSTANTIATE_TEST_SUITE_P(, ChartWholeGameHeavy,
                         ::testing::Values(ChartGame{3, Analyze_GameChart_BP, Kicker_Bonus_Driver},  // "Double Bonus"
                                           ChartGame{43, Analyze_GameChart_AB, High_Pair_Driver},  // "Xs or Better"
                                           ChartGame{52, Analyze_GameChart_96, Qualified_Quads_Driver},  // "6's and 9's"
                                           ChartGame{53, Analyze_GameChart_96B, Sixes_Nines_Bonus_Driver},  // "6's and 9's Bonus"
                                           ChartGame{54, Analyze_GameChart_96D, Aces_Kings_Bonus_Driver}  // "Aces and Kings Bonus"
                                           ),
                         [](const auto& info) { return "game" + std::to_string(info.param.game); });

}  // namespace

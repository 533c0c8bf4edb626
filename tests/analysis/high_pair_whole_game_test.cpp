// Whole-game chart analysis of a high-pair game by its own driver: the totals
// stand for every deal, and their split by cards kept adds up to them.
#include <gtest/gtest.h>

#include "analysis/game_analysis.h"
#include "counting/rule_maps.h"
#include "counting/strategy_state.h"
#include "counting/totals.h"
#include "platform/window_state.h"
#include "rules/game_state.h"
#include "rules/rule_loading.h"
#include "rules/startup.h"
#include "support/recording_host.h"

namespace {

using namespace Module_Count;

TEST(HighPairWholeGame, XsOrBetterChartTotalsAddUpByCardsKept) {
    TestSupport::RecordingHost host;
    Module1::Main_Steps();
    gamekind = 43;
    ASSERT_TRUE(Module1::Set_Rule_Batch());
    Window2::k_Strategies = 50000;
    host.messages.clear();  // start-up's note of a missing preferences file
    Analyze_GameChart_AB();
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
    }
    EXPECT_NEAR(total, 2598960.0, 1e-6);
    EXPECT_NEAR(byKeptTotal, 2598960.0, 1e-6);
    // A dealt royal flush is kept whole: at least the 4 dealt royals end there.
    EXPECT_GE(Total_Count(1), 4.0);
    EXPECT_GT(paid / total, 0.9);
    EXPECT_LT(paid / total, 1.1);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

}  // namespace

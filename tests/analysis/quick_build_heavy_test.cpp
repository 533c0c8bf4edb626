// The chart a whole-game run of "Jacks or Better" and its strategy build
// leave, stored as the quick file and built again: the whole deck in the
// totals and every element's EV that of the hand window's driver.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/analysis_setup.h"
#include "analysis/chart_reader.h"
#include "analysis/game_analysis.h"
#include "analysis/quick_build.h"
#include "analysis/strategy_build.h"
#include "counting/dead_cards.h"
#include "rules/rule_loading.h"
#include "session/routes.h"
#include "session/startup.h"
#include "state/game_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

using namespace Module_Count;

// Runs the real chart analysis of game 1 and its strategy build, stores the built "Strategy_F" as
// "Strategy_Q", then reads it back and rebuilds it with Build_Quick through the same route driver;
// the rebuild must count each element once and cover all 2,598,960 deals.
TEST(QuickBuildHeavy, GameOneChartBuildsAgainToTheWholeDeck) {
    TestSupport::RecordingHost host;
    Module1::Main_Steps();
    gamekind = 1;
    ASSERT_TRUE(Module1::Set_Rule());
    Window2::k_Strategies = 50000;
    // Cleared so that Build_Quick values every element instead of stopping after the first.
    F_Quick_Stop = false;
    const Session::Route& route = Session::RouteFor(1);
    ASSERT_NE(route.strategy, nullptr);
    Analyze_GameChart_BP();
    Build_Strategy(*route.strategy);
    // Only messages raised from here on count against the quick read and build.
    host.messages.clear();
    std::filesystem::copy_file(host.folder / "Strategy_F", host.folder / "Strategy_Q");

    // Empties the element store so that it holds only what the quick file brings.
    Analyze_Initialize();
    ASSERT_TRUE(Read_Quick("Strategy_Q"));
    Integer elements = 0;
    Integer listable = 0;
    // Hold 0 elements are valued and counted but never listed, so the list can take at most the
    // elements of holds 1 to 31.
    for (Integer h = 0; h <= 31; ++h) {
        elements += N_Strategy_lastEV(h);
        if (h > 0) listable += N_Strategy_lastEV(h);
    }
    ASSERT_GT(elements, 0);
    Build_Quick(*route.strategy);
    // The streamed front() is evaluated only when the expectation fails, which is when the vector
    // is not empty.
    EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    EXPECT_EQ(handcount, elements);
    EXPECT_EQ(totalstrategycount, std::min(listable, kQuickListCap));
    double deals = 0;
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) deals += Total_Count(r);
    EXPECT_NEAR(deals, 2598960.0, 1e-6);

    // Each element's deal is valued again by the hand window's route; the EV the quick build
    // stored must match it exactly.
    Integer differ = 0;
    for (Integer h = 0; h <= 31; ++h)
        for (Integer n = 1; n <= N_Strategy_lastEV(h); ++n) {
            const double quick = lastEV(h, n);
            ASSERT_TRUE(Read_Deal(hand_Strategy(h, n)));
            Initialize_Discards();
            route.hand();
            if (quick != C_EV(maxEVstrategy)) ++differ;
        }
    EXPECT_EQ(differ, 0);
    const std::vector<Integer> listed = Quick_Listed();
    EXPECT_FALSE(listed.empty());
    for (std::size_t i = 1; i < listed.size(); ++i) EXPECT_GE(elem_EV(listed[i - 1]), elem_EV(listed[i]));
}

}  // namespace

// One whole chart run of game 1 with the array method, its strategy build,
// and the re-rating of the chart the build wrote under the same paytable:
// the elements stand for every deal, and the re-rated return is the run's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "array_fixture.h"
#include "arraymethod/chart_reader_genius.h"
#include "arraymethod/game_run.h"
#include "arraymethod/strategy_build_genius.h"
#include "arraymethod/strategy_elements.h"
#include "state/array_strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace {

using namespace Module2;

double ReturnOfTotals() {
    const Integer n = Module1::N_HandswithReturn;
    double s = 0, r = 0;
    for (Integer j = 1; j <= n; ++j) s += Module_Count::Total_Count(j);
    for (Integer j = 1; j <= n; ++j) r += Module_Count::Total_Count(j) * Module1::RHO(j) / s;
    return r;
}

TEST(StrategyRoundTripHeavy, Game1RunBuildAndRefurbishAgree) {
    TestSupport::RecordingHost host;
    ArrayTest::Prepared(1);
    Window2::k_Strategies = 50000;
    fname_str_genius = "Strategy_Genius";
    fname_str_elem = "Elem_Strategy";
    Analyze_Genius_Chart();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Element_Weights_Genius(), 2598960);
    const double runReturn = ReturnOfTotals();

    Build_Strategy_Genius();
    EXPECT_EQ(Window2::r_totalpayout, runReturn);  // the build keeps the run's totals

    ASSERT_TRUE(Read_Chart_Genius("Strategy_Genius"));
    EXPECT_TRUE(host.messages.empty());  // the weights are the deck's deals
    EXPECT_EQ(Element_Weights_Genius(), 2598960);
    Build_Strategy_Refurbish_Genius();
    double deals = 0;
    for (Integer j = 1; j <= Module1::N_HandswithReturn; ++j) deals += Module_Count::Total_Count(j);
    EXPECT_NEAR(deals, 2598960.0, 1e-6);
    // One deal per element, but every deal of an element has its EV: the
    // same return.
    EXPECT_NEAR(Window2::r_totalpayout, runReturn, 1e-12);
    ASSERT_TRUE(Read_Chart_Genius("Strategy_Genius_R"));
    EXPECT_EQ(Element_Weights_Genius(), 2598960);
}

}  // namespace

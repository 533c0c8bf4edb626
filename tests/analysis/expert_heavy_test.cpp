// The chart "Jacks or Better" 9/6 leaves after a whole-game run and its
// strategy build, read back, re-rated and adopted: one run shared by every
// assertion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "analysis/chart_reader.h"
#include "analysis/game_analysis.h"
#include "analysis/strategy_build.h"
#include "analysis/strategy_rerate.h"
#include "platform/format.h"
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
using StrategyBuildChecks::TotalsReturn;

// Flattens the totals row by row for rows 1..N_HandswithReturn: each row's total, then its six
// splits by cards kept (0..5). Ten rows give 70 values, so two runs can be compared element for
// element with one EXPECT_EQ.
std::vector<double> Totals() {
    std::vector<double> t;
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) {
        t.push_back(Total_Count(r));
        for (Integer c = 0; c <= 5; ++c) t.push_back(Total_Count_d(r, c));
    }
    return t;
}

// Sums the row totals, which after a whole-game run should equal the 2,598,960 five-card deals.
double Deals() {
    double s = 0;
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) s += Total_Count(r);
    return s;
}

// Keeps the chart from the first "\n---\n" on, leaving the header above it out of comparisons;
// without the separator, find gives npos and substr throws std::out_of_range.
std::string Elements(const std::string& chart) { return chart.substr(chart.find("\n---\n")); }

TEST(ExpertJacksOrBetterHeavy, ReadReRateAndAdoptTheBuiltChart) {
    TestSupport::RecordingHost host;
    Module1::Main_Steps();
    gamekind = 1;
    ASSERT_TRUE(Module1::Set_Rule());
    // Pays for rows 1..10, top row first; rows 4 and 5 (9 and 6) are the ones changed to 8 and 5
    // at the end.
    const double pays[] = {800, 50, 25, 9, 6, 4, 3, 2, 1, 0};
    ASSERT_EQ(Module1::N_HandswithReturn, 10);
    for (Integer row = 1; row <= 10; ++row) Module1::RHO(row) = pays[row - 1];
    Window2::k_Strategies = 50000;
    Analyze_GameChart_BP();
    const double analysed = TotalsReturn();
    // Rounding to millionths pins the analysed return at 0.995439 under these pays.
    ASSERT_EQ(std::round(analysed * 1e6), 995439.0);
    Build_Strategy(Kicker_Bonus_Driver());
    // Drops the build's messages, so the checks below see only what reading back and re-rating
    // report.
    host.messages.clear();
    const std::string built = TextFiles::Read(host.folder / "Strategy_F");

    // Read back: the same elements, EVs as printed, no message.
    std::vector<std::vector<std::string>> hands(32);
    std::vector<std::vector<Integer>> weights(32);
    std::vector<std::vector<double>> evs(32);
    for (Integer h = 0; h <= 31; ++h)
        for (Integer n = 1; n <= N_Strategy_lastEV(h); ++n) {
            hands[h].push_back(hand_Strategy(h, n));
            weights[h].push_back(count(h, n));
            // Each EV goes through the chart's print format and back, so it can be compared
            // exactly with what Read_Chart parses from the file.
            evs[h].push_back(Fmt::Val(Fmt::FormatMask(lastEV(h, n), "#.########e+")));
        }
    ASSERT_TRUE(Read_Chart());
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    for (Integer h = 0; h <= 31; ++h) {
        ASSERT_EQ(N_Strategy_lastEV(h), static_cast<Integer>(hands[h].size())) << h;
        for (Integer n = 1; n <= N_Strategy_lastEV(h); ++n) {
            const std::size_t i = static_cast<std::size_t>(n - 1);
            ASSERT_EQ(hand_Strategy(h, n), hands[h][i]);
            ASSERT_EQ(count(h, n), weights[h][i]);
            ASSERT_EQ(lastEV(h, n), evs[h][i]);
        }
    }
    // Writing the read chart again and matching it from the separator on shows the round trip
    // keeps every element unchanged.
    ASSERT_TRUE(Write_Chart_Full("Strategy_F"));
    EXPECT_EQ(Elements(TextFiles::Read(host.folder / "Strategy_F")), Elements(built));

    // Re-rated under the same pays: every filed hold stays best.
    Build_Strategy_Refurbish(Kicker_Bonus_Driver(), false);
    // Tolerance is 1e-8 relative to (1 + |EV|), on the scale of the printed EVs' precision.
    for (Integer h = 0; h <= 31; ++h)
        for (Integer n = 1; n <= N_Strategy_lastEV(h); ++n)
            ASSERT_NEAR(lastEV(h, n), evs[h][static_cast<std::size_t>(n - 1)], 1e-8 * (1 + std::fabs(lastEV(h, n))))
                << h << " " << n;
    EXPECT_NEAR(Deals(), 2598960.0, 1e-6);
    EXPECT_NEAR(TotalsReturn(), analysed, 1e-12 * analysed);
    for (Integer r = 1; r <= 10; ++r) {
        double byKept = 0;
        for (Integer c = 0; c <= 5; ++c) byKept += Total_Count_d(r, c);
        EXPECT_NEAR(byKept, Total_Count(r), 1e-6 * (1 + Total_Count(r))) << r;
    }
    const std::vector<double> rerated = Totals();
    // The detail file written from the re-rated totals is expected to hold 15 lines.
    ASSERT_TRUE(Write_Detail("Detail_R"));
    EXPECT_EQ(TextFiles::Lines(TextFiles::Read(host.folder / "Detail_R")).size(), 15u);

    // Adopted: the same totals to the bit.
    ASSERT_TRUE(Read_Chart());
    // Adoption follows a fresh read of the chart and must give exactly the re-rated totals, not
    // just near them.
    Adopt_Strategy(Kicker_Bonus_Driver());
    EXPECT_EQ(Totals(), rerated);
    EXPECT_NEAR(TotalsReturn(), analysed, 1e-12 * analysed);

    // 8/5 pays: adoption plays the 9/6 holds, re-rating finds the best ones.
    Module1::RHO(4) = 8;
    Module1::RHO(5) = 5;
    ASSERT_TRUE(Read_Chart());
    Adopt_Strategy(Kicker_Bonus_Driver());
    const double adopted = TotalsReturn();
    Build_Strategy_Refurbish(Kicker_Bonus_Driver(), false);
    EXPECT_GE(TotalsReturn(), adopted);
    EXPECT_LT(TotalsReturn(), analysed);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

}  // namespace

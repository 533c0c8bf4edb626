// A full chart written by the chart writer reads back through the chart
// header import: the game, every pay and the option values the chart carries.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "rules/catalogue.h"
#include "rules/chart_header.h"
#include "rules/rule_loading.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

void Load(Integer game) {
    Module_Count::gamekind = game;
    ASSERT_TRUE(Module1::Set_Rule_Batch());
}

TEST(ChartRoundTrip, AWrittenFullChartRestoresItsGamePaysAndOptions) {
    TestSupport::RecordingHost host;
    Module1::Set_Hands();
    struct Case {
        Integer game;
        std::function<void()> setOptions, expectOptions;
    };
    const Case cases[] = {
        {3, [] {}, [] {}},
        {14, [] { Module1::RHOM.Fill(1.5); },
         [] {
             for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) EXPECT_EQ(Module1::RHOM(r), 1.5) << r;
         }},
        {43, [] { Module1::HighPair = 8; }, [] { EXPECT_EQ(Module1::HighPair, 8); }},
        {51,
         [] {
             Module_Count::qualifiedquads(1) = 4;
             Module_Count::qualifiedquads(2) = 9;
             Module_Count::qualifiedquads(3) = 12;
         },
         [] {
             EXPECT_EQ(Module_Count::qualifiedquads(1), 4);
             EXPECT_EQ(Module_Count::qualifiedquads(2), 9);
             EXPECT_EQ(Module_Count::qualifiedquads(3), 12);
         }},
        {91, [] {}, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        Load(c.game);
        const Integer n = Module1::N_HandswithReturn;
        for (Integer r = 1; r < n; ++r) Module1::RHO(r) = 3.25 * r + 1;
        c.setOptions();
        Module_Count::Total_Count.Fill(1.0);
        Module_Count::Total_Count_J.Fill(0.5);
        Window2::k_Strategies = 50000;
        Module_Count::Analyze_Initialize();
        const std::filesystem::path chart = host.folder / "Strategy_F0";
        ASSERT_TRUE(Module_Count::Write_Chart_Full(chart.string()));

        Load(1);
        ASSERT_TRUE(Module1::ImportChartHeader(chart));
        EXPECT_EQ(Module_Count::gamekind, c.game);
        EXPECT_EQ(Module1::N_HandswithReturn, n);
        for (Integer r = 1; r < n; ++r) EXPECT_EQ(Module1::RHO(r), 3.25 * r + 1) << r;
        EXPECT_EQ(Module1::RHO(n), 0.0);
        c.expectOptions();
        EXPECT_TRUE(host.messages.empty());
    }
}

}  // namespace

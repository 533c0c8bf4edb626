// A full chart written by the chart writer reads back through the chart
// header import: the game, every pay and the option values the chart carries.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <functional>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "platform/text_file.h"
#include "rules/catalogue.h"
#include "rules/chart_header.h"
#include "rules/joker_pay.h"
#include "rules/rule_loading.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

// A fatal assertion here returns only from Load, so the calling test continues after a failed
// load.
void Load(Integer game) {
    Module_Count::gamekind = game;
    ASSERT_TRUE(Module1::Set_Rule_Batch());
}

// Loads the game with made-up pays and results, sets its options, writes a
// chart with `write`, loads game 1 and imports the chart: its game and pays
// must come back; the caller checks the options.
void RoundTrip(Integer game, const std::function<void()>& setOptions,
               const std::function<void(const std::filesystem::path&)>& write, const std::filesystem::path& chart) {
    Load(game);
    const Integer n = Module1::N_HandswithReturn;
    // Rows 1 to n−1 get distinct pays (row 1 pays 4.25, row 2 pays 7.5). Row n is left as loaded
    // and must read back as 0.
    for (Integer r = 1; r < n; ++r) Module1::RHO(r) = 3.25 * r + 1;
    setOptions();
    // Every row has a nonzero frequency, so each pay row appears in the written chart.
    Module_Count::Total_Count.Fill(1.0);
    Module_Count::Total_Count_J.Fill(0.5);
    // Analyze_Initialize sizes the element store from k_Strategies, so this is set before it is
    // called.
    Window2::k_Strategies = 50000;
    Module_Count::Analyze_Initialize();
    write(chart);

    // Switching to game 1 first means the import itself must restore the game, the row count and
    // the pays.
    Load(1);
    ASSERT_TRUE(Module1::ImportChartHeader(chart));
    EXPECT_EQ(Module_Count::gamekind, game);
    EXPECT_EQ(Module1::N_HandswithReturn, n);
    for (Integer r = 1; r < n; ++r) EXPECT_EQ(Module1::RHO(r), 3.25 * r + 1) << r;
    // The last row carries no pay in the chart, so it must come back as 0.
    EXPECT_EQ(Module1::RHO(n), 0.0);
}

TEST(ChartRoundTrip, AWrittenFullChartRestoresItsGamePaysAndOptions) {
    TestSupport::RecordingHost host;
    // Set_Hands runs once before any game is loaded. Each case then writes and re-imports its own
    // chart in the same folder.
    Module1::Set_Hands();
    struct Case {
        Integer game;
        std::function<void()> setOptions, expectOptions;
    };
    const Case cases[] = {
        {3, [] {}, [] {}},
        {14, [] { Module1::SetJokerMultiplier(1.5); },
         [] {
             // The multiplier must come back on every row, including row n, which has no pay of
             // its own.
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
        RoundTrip(
            c.game, c.setOptions,
            [](const std::filesystem::path& chart) { ASSERT_TRUE(Module_Count::Write_Chart_Full(chart.string())); },
            host.folder / "Strategy_F0");
        // The options are checked after the import, which ran inside RoundTrip.
        c.expectOptions();
        EXPECT_TRUE(host.messages.empty());
    }
}

// Pays and a joker multiplier with more than seven significant digits come
// back from a written chart as the same numbers, not rounded ones.
TEST(ChartRoundTrip, PaysWithManyDigitsComeBackUnchanged) {
    TestSupport::RecordingHost host;
    Module1::Set_Hands();
    // These values have more than seven significant digits and include a negative value and 1e9,
    // so any rounding on the way through would change them.
    const Double pays[] = {800.123456789, 123456789, 0.1234567891, 999999999.5, -12.000000001, 1e9};
    for (Integer game : {3, 14}) {
        SCOPED_TRACE(game);
        Load(game);
        const Integer n = Module1::N_HandswithReturn;
        // The six pays repeat cyclically: row 1 gets the first, row 7 gets it again.
        for (Integer r = 1; r < n; ++r) Module1::RHO(r) = pays[(r - 1) % std::size(pays)];
        if (game == 14) Module1::SetJokerMultiplier(1.23456789);
        Module_Count::Total_Count.Fill(1.0);
        Module_Count::Total_Count_J.Fill(0.5);
        Window2::k_Strategies = 50000;
        Module_Count::Analyze_Initialize();
        const std::filesystem::path chart = host.folder / "Strategy_F0";
        ASSERT_TRUE(Module_Count::Write_Chart_Full(chart.string()));

        Load(1);
        ASSERT_TRUE(Module1::ImportChartHeader(chart));
        for (Integer r = 1; r < n; ++r) EXPECT_EQ(Module1::RHO(r), pays[(r - 1) % std::size(pays)]) << r;
        if (game == 14) {
            EXPECT_EQ(Module1::RHOM(1), 1.23456789);
            // The imported multiplier is checked in both places it is kept.
            EXPECT_EQ(Module1::J_PayMulti(1), 1.23456789);
        }
        EXPECT_TRUE(host.messages.empty());
    }
}

// The strategy chart and the window chart text read back the same way, in
// every layout, with every option the chart's return depends on: the record
// of the totals picks the layout.
TEST(ChartRoundTrip, StrategyChartsAndWindowTextsRestoreTheirGamePaysAndOptions) {
    TestSupport::RecordingHost host;
    Module1::Set_Hands();
    struct Case {
        Integer game;
        bool arrayMethod, powerAces;
        std::function<void()> setOptions, expectOptions;
    };
    const Case cases[] = {
        {3, false, false, [] {}, [] {}},
        {43, false, false, [] { Module1::HighPair = 8; }, [] { EXPECT_EQ(Module1::HighPair, 8); }},
        {57, false, false,
         [] {
             Module1::HighPair = 7;
             Module_Count::qualifiedquads(1) = 4;
             Module_Count::qualifiedquads(2) = 9;
             Module_Count::qualifiedquads(3) = 12;
         },
         [] {
             EXPECT_EQ(Module1::HighPair, 7);
             EXPECT_EQ(Module_Count::qualifiedquads(1), 4);
             EXPECT_EQ(Module_Count::qualifiedquads(3), 12);
         }},
        {12, true, true,
         [] {
             Module1::B_PayAdd(4) = 7;
             Module1::B_PayAdd(19) = 3;
             Module1::B_PayAdd(0) = 2;
             // After import, B_PayAdd(4) reads back at index 5 and 19 at index 23, while index 0
             // stays at index 0, as expectOptions checks.
             Module1::A_PayMulti(1) = 2.5;
             Module1::A_PayMulti(2) = 5;
         },
         [] {
             EXPECT_TRUE(Module2::F_PowerAces);
             EXPECT_EQ(Module1::B_PayAdd(5), 7);
             EXPECT_EQ(Module1::B_PayAdd(23), 3);
             EXPECT_EQ(Module1::B_PayAdd(0), 2);
             EXPECT_EQ(Module1::A_PayMulti(1), 2.5);
             EXPECT_EQ(Module1::A_PayMulti(2), 5.0);
         }},
        {45, true, false,
         [] {
             Module1::HighPair = 9;
             Module_Count::qualifiedpowercard(1) = 25;
             Module_Count::qualifiedpowercard(2) = 51;
         },
         [] {
             EXPECT_EQ(Module1::HighPair, 9);
             EXPECT_EQ(Module_Count::qualifiedpowercard(1), 25);
             EXPECT_EQ(Module_Count::qualifiedpowercard(2), 51);
         }},
        {14, false, false, [] { Module1::SetJokerMultiplier(1.5); },
         [] {
             for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) EXPECT_EQ(Module1::RHOM(r), 1.5) << r;
         }},
        {28, true, false,
         [] {
             Module1::J_PayMulti(1) = 2;
             Module1::J_PayMulti(2) = 3;
             Module1::J_PayMulti(3) = 4;
             // The joker blocks as the array method derives them for a run.
             const Integer n = Module1::N_HandswithReturn;
             for (Integer k = 1; k <= 3; ++k)
                 for (Integer j = 1; j <= n; ++j) Module1::RHO(j + k * n) = Module1::RHO(j) * Module1::J_PayMulti(k);
         },
         [] {
             EXPECT_EQ(Module1::J_PayMulti(1), 2.0);
             EXPECT_EQ(Module1::J_PayMulti(3), 4.0);
             // The blocks it lists are the derived ones: the plain layout.
             EXPECT_FALSE(Module2::F_SetFullPayTable);
         }},
    };
    for (const Case& c : cases) {
        for (const bool window : {false, true}) {
            SCOPED_TRACE(std::to_string(c.game) + (window ? " window" : " file"));
            auto write = [&](const std::filesystem::path& chart) {
                // The recorded totals pick the layout, so they are recorded after the options and
                // pays are set.
                Module_Count::Record_Totals(c.arrayMethod);
                if (window) {
                    // The window form is text only, so it is saved with ReplaceTextFile before
                    // being imported the same way as a file.
                    ASSERT_TRUE(Platform::ReplaceTextFile(
                        chart, Module_Count::Strategy_Chart_Text(Module_Count::ChartForm::Window)));
                } else {
                    ASSERT_TRUE(Module_Count::Write_Chart(chart.string()));
                }
                // The flag is cleared after writing, so the case with power aces shows the import
                // set it again.
                Module2::F_PowerAces = false;
            };
            RoundTrip(
                c.game,
                [&] {
                    Module2::F_PowerAces = c.powerAces;
                    c.setOptions();
                },
                write, host.folder / "Elem_Strategy");
            c.expectOptions();
            EXPECT_TRUE(host.messages.empty());
        }
    }
    // The totals record would otherwise carry the last case's layout into later tests.
    Module_Count::Totals_Record = {};
}

}  // namespace

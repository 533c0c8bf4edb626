// The pieces of the one-joker chart runs: the joker element collector, the
// cards-kept detail with the joker part, and a chart run with a made-up
// driver for its progress reports and its files when aborted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/game_analysis.h"
#include "analysis/strategy_elements.h"
#include "counting/hold_core.h"
#include "counting/phase_weights.h"
#include "joker/joker_tables.h"
#include "platform/run_control.h"
#include "rules/catalogue.h"
#include "rules/rule_loading.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/counter_checks.h"
#include "support/recording_host.h"
#include "text_files.h"

namespace {

using namespace Module_Count;

class JokerChartPieces : public testing::Test {
protected:
    void SetUp() override {
        TestSupport::StartCountingRun();
        Module1::Set_Hands();
        gamekind = 14;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Set_Phase_Multiplier();
        Window2::k_Strategies = 50000;
        Analyze_Initialize_J();
        const Integer deal[] = {1, 2, 3, 4, 53};
        for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = deal[i - 1];
    }
    void TearDown() override { Window2::k_Strategies = 50000; }
    // One deal's situation for the collector.
    static void Situation(Integer h, double ev, double mom, double hit, Integer weight) {
        maxEVstrategy = h;
        C_EV(h) = ev;
        C_Mom(h) = mom;
        C_Hit(h) = hit;
        phase = weight;
    }
    TestSupport::RecordingHost host_;
};

TEST_F(JokerChartPieces, TheCollectorOpensJoinsAndTellsApartByExactBits) {
    Situation(7, 1.25, 3.5, 0.5, 24);
    Make_Chart_JW();
    ASSERT_EQ(N_Strategy_lastEV_J(7), 1);
    EXPECT_EQ(count_J(7, 1), 24);
    EXPECT_EQ(lastEV_J(7, 1), 1.25);
    EXPECT_EQ(lastMom_J(7, 1), 3.5);
    EXPECT_EQ(lastHit_J(7, 1), 0.5);
    EXPECT_EQ(hand_Strategy_J(7, 1).rfind("1\t2\t3\t4\t53\t", 0), 0u) << hand_Strategy_J(7, 1);
    EXPECT_EQ(N_Strategy_lastEV(7), 0);  // the natural elements are apart
    // The same situation joins it; a hit one bit away opens a second one.
    Situation(7, 1.25, 3.5, 0.5, 6);
    Make_Chart_JW();
    EXPECT_EQ(count_J(7, 1), 30);
    Situation(7, 1.25, 3.5, std::nextafter(0.5, 1.0), 1);
    Make_Chart_JW();
    ASSERT_EQ(N_Strategy_lastEV_J(7), 2);
    EXPECT_EQ(count_J(7, 2), 1);
    EXPECT_EQ(host_.messages, std::vector<std::string>{});
}

// The 2001st situation of a hold is left out with one message per hold and
// run; with a small "Strategies" value the room is the limit.
TEST_F(JokerChartPieces, AFullHoldLeavesOutNewSituationsWithOneMessage) {
    const struct {
        Integer strategies, room;
    } kCases[] = {{50000, 2000}, {5000, 500}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.strategies);
        host_.messages.clear();
        Window2::k_Strategies = c.strategies;
        Analyze_Initialize_J();
        for (Integer hold : {3, 30}) {
            for (Integer i = 1; i <= c.room + 2; ++i) {
                Situation(hold, 0.001 * i, 1, 0.5, 4);
                Make_Chart_JW();
            }
            EXPECT_EQ(N_Strategy_lastEV_J(hold), c.room);
            // A known situation still joins its element.
            Situation(hold, 0.001, 1, 0.5, 4);
            Make_Chart_JW();
            EXPECT_EQ(count_J(hold, 1), 8);
        }
        EXPECT_EQ(host_.messages,
                  (std::vector<std::string>{"Over1000 Strategies in Make_Chart", "Over1000 Strategies in Make_Chart"}));
    }
}

// The best hold's draws, raw, under the cards it keeps: those without the
// joker in the final hand to F_count_d, those with it to F_count_d_J.
TEST_F(JokerChartPieces, HoldDetailFilesByCardsKeptUnweighted) {
    const struct {
        Integer hold, kept;
    } kCases[] = {{0, 0}, {1, 1}, {5, 1}, {6, 2}, {15, 2}, {16, 3}, {25, 3}, {26, 4}, {30, 4}, {31, 5}};
    const Integer n = Module1::N_HandswithReturn;
    phase = 24;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.hold);
        F_count_d.Clear();
        F_count_d_J.Clear();
        for (Integer row = 1; row <= n; ++row) {
            C_Count_T(c.hold, row) = 100 * row + 7;
            C_Count_Multi(c.hold, row) = row;
        }
        maxEVstrategy = c.hold;
        Hold_Detail_JW();
        for (Integer row = 1; row <= n; ++row)
            for (Integer d = 0; d <= 5; ++d) {
                EXPECT_EQ(F_count_d(row, d), d == c.kept ? static_cast<UInt64>(99 * row + 7) : 0u) << row << " " << d;
                EXPECT_EQ(F_count_d_J(row, d), d == c.kept ? static_cast<UInt64>(row) : 0u) << row << " " << d;
            }
    }
}

// ---- chart runs with a made-up driver ----

TestSupport::RecordingHost* g_host = nullptr;
std::vector<std::string> g_status;
std::vector<Integer> g_bar;
long g_abortAt = -1;

constexpr long kPhaseEnds[] = {1287,   10582,  32890,  36608,  58916,  59930,  71084,  98969,  99983,  112151,
                               134459, 135174, 138892, 144976, 145990, 152074, 152087, 152243, 152321, 153179};

// The valuation: the best hold and its rows follow from the card numbers.
void StubHolds() {
    Integer sum = 0;
    for (int i = 1; i <= 5; ++i) sum += Module1::D_cards(i);
    const Integer h = sum % 32;
    const Integer n = Module1::N_HandswithReturn;
    for (Integer row = 1; row <= n; ++row) C_Count_T(h, row) = C_Count_Multi(h, row) = 0;
    const Integer all = static_cast<Integer>(Module_Count_J::C_Variation_J(h));
    C_Count_T(h, 1) = all;
    C_Count_Multi(h, 1) = Module1::D_cards(5) == 53 ? all : 0;
    C_EV(h) = sum % 5;
    C_Mom(h) = 1;
    C_Hit(h) = 1;
    maxEVstrategy = h;
}

// The accumulation, in deal order: what the run shows at the phase ends, an
// abort where the test asks for one, every deal in row 1 and one tick.
void StubAccumulate() {
    for (long end : kPhaseEnds)
        if (handcount == end) {
            g_status.push_back(Window2::t_Progress);
            g_bar.push_back(Window2::k_Progress);
        }
    if (handcount == g_abortAt) Platform::RequestAbort();
    F_Count(1) = F_Count(1) + 1.0;
    if (Module1::D_cards(5) == 53) F_Count_J(1) = F_Count_J(1) + 1.0;
    ++g_host->ticks;
}

class JokerChartRuns : public JokerChartPieces {
protected:
    void SetUp() override {
        JokerChartPieces::SetUp();
        g_host = &host_;
        g_status.clear();
        g_bar.clear();
        Window2::F_AllowBackgroundJobs = false;
        Window2::t_Progress = "Analyzing...";
    }
    void TearDown() override {
        g_host = nullptr;
        g_abortAt = -1;
        Window2::F_AllowBackgroundJobs = true;
        Platform::ResetRunRequests();
        JokerChartPieces::TearDown();
    }
};

// Game 15's report at the ends of phases 1..20 and its status line; the bar
// alone for games 14 and 16. The run's end as the chart run of the deck.
TEST_F(JokerChartRuns, ProgressAtThePhaseEnds) {
    const std::vector<Integer> kPercent = {0, 6, 21, 23, 38, 38, 46, 64, 64, 72, 87, 87, 90, 94, 94, 98, 98, 98, 98, 99};
    for (ChartProgress style : {ChartProgress::Detailed, ChartProgress::PhaseEnds}) {
        SCOPED_TRACE(style == ChartProgress::Detailed ? "report" : "bar");
        g_status.clear();
        g_bar.clear();
        Window2::t_Progress = "Analyzing...";
        Analyze_GameChart_OneJoker({[] {}, StubHolds, StubAccumulate}, style);
        ASSERT_EQ(g_status.size(), kPercent.size());
        EXPECT_EQ(g_bar, kPercent);
        for (std::size_t p = 0; p < kPercent.size(); ++p) {
            if (style == ChartProgress::Detailed) {
                EXPECT_EQ(g_status[p].rfind(std::to_string(kPercent[p]) + "%, ", 0), 0u) << g_status[p];
            } else {
                EXPECT_EQ(g_status[p], "Analyzing...");
            }
        }
        EXPECT_EQ(Window2::k_Progress, -1);
        EXPECT_EQ(T_Analyze_Phase(30), T_Analyze_Phase(21));
        EXPECT_EQ(Total_Count(1), 2869685.0);
        EXPECT_EQ(Total_Count_J(1), 270725.0);
        EXPECT_EQ(host_.messages, std::vector<std::string>{});
        const std::string check = TextFiles::Read(host_.folder / "CheckWrite");
        EXPECT_EQ(std::count(check.begin(), check.end(), '\n'), 274);
    }
}

// An aborted run writes neither file: the earlier ones stay.
TEST_F(JokerChartRuns, AnAbortedRunWritesNoFile) {
    std::ofstream(host_.folder / "Strategy_F0") << "earlier chart\n";
    std::ofstream(host_.folder / "CheckWrite") << "earlier check\n";
    g_abortAt = 150000;  // among the deals holding the joker
    Window2::F_AllowBackgroundJobs = true;
    EXPECT_THROW(Analyze_GameChart_OneJoker({[] {}, StubHolds, StubAccumulate}, ChartProgress::Detailed), Platform::AnalysisAborted);
    EXPECT_EQ(TextFiles::Read(host_.folder / "Strategy_F0"), "earlier chart\n");
    EXPECT_EQ(TextFiles::Read(host_.folder / "CheckWrite"), "earlier check\n");
}

}  // namespace

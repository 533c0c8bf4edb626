/*
 * Checks the analysis set-up and bookkeeping routines against worked values. These cover the array
 * sizes that Analyze_Initialize and Analyze_Initialize_J take from Window2::k_Strategies, the bar
 * and status line that Report builds from counts and ticks, and how Hold_Detail files the best
 * hold's counts by cards kept. They also cover how Write_Prepare_Total_Count divides and weighs
 * the per-phase counts. Each test sets the shared globals it reads, and tests that change
 * k_Strategies put it back to 50000.
 */
#include <gtest/gtest.h>

#include "analysis/analysis_setup.h"
#include "joker/joker_tables.h"
#include "state/game_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/tables.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

using namespace Module_Count;

// room is the upper bound of each hold's element list after set-up.
struct CapacityCase {
    Integer strategies;
    Integer kept;  // the value Window2::k_Strategies is held to
    Integer room;
};

TEST(AnalyzeInitialize, SizesTheElementsFromTheStrategiesValue) {
    // The cases give kept as k held to 1..2000000, and room as min(4000, Int(kept / 5)). For
    // example, 19999 / 5 = 3999.8 gives 3999, and 0 is held to 1, giving room 0.
    const CapacityCase cases[] = {
        {50000, 50000, 4000}, {20000, 20000, 4000}, {19999, 19999, 3999}, {5, 5, 1},
        {4, 4, 0},            {0, 1, 0},            {-7, 1, 0},           {3000000, 2000000, 4000},
    };
    for (const CapacityCase& c : cases) {
        SCOPED_TRACE(c.strategies);
        Window2::k_Strategies = c.strategies;
        // Stale values are set first, to show that the set-up clears them.
        N_Strategy_lastEV(3) = 9;
        handcount = 17;
        Analyze_Initialize();
        EXPECT_EQ(Window2::k_Strategies, c.kept);
        EXPECT_EQ(Strategy_Room(), c.room);
        for (Integer h = 0; h <= 32; ++h)
            for (auto ub : {lastEV.UBound2(h), lastMom.UBound2(h), lastHit.UBound2(h), count.UBound2(h),
                            hand_Strategy.UBound2(h)})
                EXPECT_EQ(ub, c.room) << h;
        EXPECT_EQ(lastEV.UBound1(), 32);
        EXPECT_EQ(elem_EV.UBound(), c.kept);
        EXPECT_EQ(elem_Strategy.UBound(), c.kept);
        EXPECT_EQ(N_Strategy_lastEV(3), 0);
        EXPECT_EQ(handcount, 0);
        // Hold 0 keeps nothing and draws 5 of 47, C(47,5) = 1533939. Hold 31 keeps all five and
        // has one draw.
        EXPECT_EQ(C_Variation(0), 1533939);
        EXPECT_EQ(C_Variation(31), 1);
    }
    Window2::k_Strategies = 50000;
}

// The one-joker set-up: the natural elements as above, joker elements of
// min(2000, Int(0.1 x k)) per hold, a joker list of Int(0.5 x k), the
// 53-card draws per hold, and nothing of the last run's elements left.
TEST(AnalyzeInitialize, SizesTheJokerElementsFromTheStrategiesValue) {
    // For example, k 50005 gives roomJ min(2000, 5000) = 2000 and listJ Int(25002.5) = 25002; k 9
    // gives roomJ 0 and listJ 4.
    const struct {
        Integer strategies, room, roomJ, listJ;
    } cases[] = {
        {50000, 4000, 2000, 25000}, {50005, 4000, 2000, 25002}, {20000, 4000, 2000, 10000}, {5000, 1000, 500, 2500},
        {9, 1, 0, 4},               {0, 0, 0, 0},               {3000000, 4000, 2000, 1000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strategies);
        Window2::k_Strategies = c.strategies;
        N_Strategy_lastEV_J(5) = 9;
        Analyze_Initialize_J();
        // With no room there is no element 1 to check.
        if (c.roomJ > 0) {
            EXPECT_EQ(lastEV_J(5, 1), 0.0);
            EXPECT_EQ(hand_Strategy_J(5, 1), "");
        }
        lastEV_J(5, c.roomJ) = 1.5;  // left for the next set-up to clear
        hand_Strategy_J(5, c.roomJ) = "1\t";
        EXPECT_EQ(Strategy_Room(), c.room);
        EXPECT_EQ(Strategy_Room_J(), c.roomJ);
        for (Integer h = 0; h <= 32; ++h) {
            for (auto ub : {lastEV_J.UBound2(h), lastMom_J.UBound2(h), lastHit_J.UBound2(h), count_J.UBound2(h),
                            hand_Strategy_J.UBound2(h)})
                EXPECT_EQ(ub, c.roomJ) << h;
            EXPECT_EQ(lastEV.UBound2(h), c.room) << h;
        }
        for (auto ub : {elem_EV_J.UBound(), elem_Strategy_J.UBound(), elem_count_J.UBound(), elem_predrawhand_J.UBound()})
            EXPECT_EQ(ub, c.listJ);
        EXPECT_EQ(N_Strategy_lastEV_J(5), 0);
        // With the joker the draws come from 48 cards: C(48,5) = 1712304 for hold 0, and 48
        // one-card draws for hold 26, which keeps four.
        EXPECT_EQ(Module_Count_J::C_Variation_J(0), 1712304.0);
        EXPECT_EQ(Module_Count_J::C_Variation_J(26), 48.0);
    }
    Window2::k_Strategies = 50000;
}

struct ReportCase {
    Integer done, total;
    double ticks;
    Integer bar;
    const char* line;
};

// Ticks run 60 to the second, so 7524 ticks are 125.4, shown as 125. The bar is 100 × done / total
// truncated, so 32890 of 134459 gives 24.46, shown as 24.
TEST(Report, BarAndStatusLine) {
    TestSupport::RecordingHost host;
    const ReportCase cases[] = {
        {0, 134459, 0, 0, "0%, 0 sec. elapsed."},
        {32890, 134459, 7524, 24, "24%, 125 sec. elapsed."},
        {29, 100, 59, 28, "29%, 0 sec. elapsed."},  // 0.29 x 100 falls below 29
        {57, 100, 60, 56, "57%, 1 sec. elapsed."},
        {134459, 134459, 6000, 100, "100%, 100 sec. elapsed."},
        {29999999, 30000000, 120, 99, "99%, 2 sec. elapsed."},  // 100 x done passes 2^31
    };
    for (const ReportCase& c : cases) {
        // T_Analyze_Phase(0) holds the start tick; Report stores the elapsed ticks in the phase
        // slot it is given.
        T_Analyze_Phase(0) = 1000;
        host.ticks = static_cast<std::int64_t>(1000 + c.ticks);
        handcount = c.done;
        totalanalyzehand = c.total;
        Report(4);
        EXPECT_EQ(T_Analyze_Phase(4), c.ticks);
        EXPECT_EQ(Window2::k_Progress, c.bar) << c.done;
        EXPECT_EQ(Window2::t_Progress, c.line);
    }
}

TEST(HoldDetail, FilesTheBestHoldsCountsByCardsKept) {
    Module1::N_HandswithReturn = 2;
    Inv_C(1) = 9;
    Inv_C(2) = 10;
    // Cards kept for each of the 32 holds in index order: one hold of 0, five of 1, ten of 2, ten
    // of 3, five of 4 and one of 5.
    const int keptOf[32] = {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                            3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5};
    for (int h = 0; h <= 31; ++h) {
        F_count_d.Clear();
        // Inv_C maps return row 1 to column 9 and row 2 to column 10 of C_Count.
        C_Count(h, 9) = 3;
        C_Count(h, 10) = 2000000000;
        maxEVstrategy = h;
        Hold_Detail();
        // A second call adds again, so 3 becomes 6 and 2,000,000,000 becomes 4,000,000,000.
        Hold_Detail();
        for (int kept = 0; kept <= 5; ++kept) {
            EXPECT_EQ(F_count_d(1, kept), kept == keptOf[h] ? 6u : 0u) << h;
            EXPECT_EQ(F_count_d(2, kept), kept == keptOf[h] ? 4000000000u : 0u) << h;  // beyond 32 bits
        }
    }
}

TEST(WritePrepareTotalCount, DividesByTheDrawsOfEachHoldSizeAndWeighs) {
    Module1::N_HandswithReturn = 2;
    Module1::N_Jokers = 0;
    p_t_count_d.Clear();
    n_phase_multiplier.Clear();
    n_phase_multiplier(1) = 4;
    n_phase_multiplier(2) = 12;
    p_t_count_d(1, 1, 0) = 1533939;
    p_t_count_d(1, 1, 4) = 47;
    p_t_count_d(1, 2, 5) = 3;
    p_t_count_d(2, 2, 5) = 2;
    p_t_count_d(2, 1, 1) = 178365 * 2;
    p_t_count_d(3, 1, 3) = 1081;  // beyond the phases asked for
    Total_Count_d(3, 0) = 7;      // beyond the rows
    Write_Prepare_Total_Count(2);
    EXPECT_EQ(Total_Count_d(1, 0), 4.0);
    EXPECT_EQ(Total_Count_d(1, 4), 4.0);
    // Phase 2 holds 2 × C(47,4) for one card kept; divided by 178365 that is 2, weighed by 12 it
    // is 24.
    EXPECT_EQ(Total_Count_d(1, 1), 24.0);
    EXPECT_EQ(Total_Count_d(1, 3), 0.0);
    EXPECT_EQ(Total_Count_d(2, 5), 3.0 * 4 + 2.0 * 12);
    EXPECT_EQ(Total_Count_d(3, 0), 7.0);

    // With unit weights each phase counts once: 1, 2, and 3 + 2 = 5.
    Write_Prepare_Total_Count(2, PhaseWeights::Unit);
    EXPECT_EQ(Total_Count_d(1, 0), 1.0);
    EXPECT_EQ(Total_Count_d(1, 1), 2.0);
    EXPECT_EQ(Total_Count_d(2, 5), 5.0);

    // With a joker the draws come from 48 cards, for both tables.
    Module1::N_Jokers = 1;
    p_t_count_d_J.Clear();
    p_t_count_d(1, 1, 0) = 1712304;
    // C(48,3) = 17296, so two kept cards give 1 × 4 = 4. Four kept give 144 / 48 = 3, and 3 × 4 =
    // 12.
    p_t_count_d_J(1, 1, 2) = 17296;
    p_t_count_d_J(1, 2, 4) = 48 * 3;
    Write_Prepare_Total_Count(1);
    EXPECT_EQ(Total_Count_d(1, 0), 4.0);
    EXPECT_EQ(Total_Count_d_J(1, 2), 4.0);
    EXPECT_EQ(Total_Count_d_J(2, 4), 12.0);
    Module1::N_Jokers = 0;
}

}  // namespace

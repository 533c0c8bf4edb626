// The one-joker totals run over the 53-card deck with made-up drivers: what
// it adds up, per phase and in all, its progress, timing and count check;
// and the Joker Wild driver's best EV under every renaming of the suits,
// which lets one deal stand for its suit class.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/game_analysis.h"
#include "analysis/suit_classes.h"
#include "counting/dead_cards.h"
#include "counting/hold_core.h"
#include "counting/phase_weights.h"
#include "counting/sf_windows.h"
#include "joker/joker_driver.h"
#include "joker/joker_tables.h"
#include "platform/run_control.h"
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

namespace {

using namespace Module_Count;

// What the made-up driver adds for the deal in D_cards; also watches the run.
std::function<bool()> g_counts;  // the deal adds 1 to row 1
std::function<void()> g_watch;
TestSupport::RecordingHost* g_host = nullptr;

bool HoldsJoker() { return Module1::D_cards(5) == 53; }

// Every deal, in deal order, to row 1 or 2 as the test says.
void StubAccumulate() {
    if (g_counts()) {
        F_Count(1) = F_Count(1) + 1.0;
        if (HoldsJoker()) F_Count_J(1) = F_Count_J(1) + 1.0;
    } else {
        F_Count(2) = F_Count(2) + 1.0;
    }
    if (g_watch) g_watch();
    ++g_host->ticks;
}

void StubStart() {}

class OneJokerTotals : public testing::Test {
protected:
    void SetUp() override {
        g_host = &host_;
        Module_Count::gamekind = 14;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Set_Phase_Multiplier();
        Window2::k_Strategies = 50000;
        Window2::F_AllowBackgroundJobs = false;
        g_counts = [] { return true; };
        g_watch = nullptr;
    }
    void TearDown() override {
        g_host = nullptr;
        g_watch = nullptr;
        Window2::F_AllowBackgroundJobs = true;
        Platform::ResetRunRequests();
    }
    static void Run() { Analyze_Gametotal_OneJoker({StubStart, [] {}, StubAccumulate}); }
    TestSupport::RecordingHost host_;
};

// Every deal in row 1: the deals of the deck, those with the joker apart;
// the progress, the pauses, the phase times from the start and the end.
TEST_F(OneJokerTotals, EveryDealCountsWithItsWeight) {
    Total_Count(1) = 99;
    Total_Count_J(2) = 99;
    Total_Count(40) = 55;  // beyond the game's rows
    host_.ticks = 1000;
    T_Analyze_Phase.Clear();
    int progressAfter11 = -2;
    g_watch = [&] {
        if (handcount == 134459 && progressAfter11 == -2) progressAfter11 = Window2::k_Progress;
    };
    Run();
    EXPECT_EQ(Total_Count(1), 2869685.0);
    EXPECT_EQ(Total_Count_J(1), 270725.0);
    EXPECT_EQ(Total_Count(2), 0.0);
    EXPECT_EQ(Total_Count_J(2), 0.0);
    EXPECT_EQ(Total_Count(40), 55.0);
    EXPECT_EQ(handcount, 153894);
    EXPECT_EQ(totalanalyzehand, 153894);
    EXPECT_EQ(host_.pausePolls, 4512);
    EXPECT_EQ(progressAfter11, 87);
    EXPECT_EQ(Window2::k_Progress, -1);
    EXPECT_EQ(host_.messages, std::vector<std::string>{});
    // One tick per deal: each phase's time counts the deals from the start.
    EXPECT_EQ(T_Analyze_Phase(0), 1000);
    long deals = 0;
    const long perPhase[] = {1287, 9295, 22308, 3718, 22308, 1014, 11154, 27885, 1014, 12168, 22308,
                             715,  3718, 6084,  1014, 6084,  13,   156,   78,    858,  715};
    for (int p = 1; p <= 21; ++p) {
        deals += perPhase[p - 1];
        EXPECT_EQ(T_Analyze_Phase(p), deals) << p;
    }
    EXPECT_EQ(T_Analyze_Phase(30), 153894);
    const Integer last[] = {10, 24, 38, 52, 53};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Module1::D_cards(i), last[i - 1]);
}

// One phase alone in row 1: its weight times its deals.
TEST_F(OneJokerTotals, APhaseAloneWeighsItsDeals) {
    const struct {
        const char* phase;
        std::function<bool()> counts;
        double total;
    } kCases[] = {
        // Phase 17, the only phase of weight 1: four of a kind with the joker.
        {"17", [] { return phase == 1; }, 13},
        // Phase 21: four suits of four ranks with the joker.
        {"21",
         [] {
             if (!HoldsJoker()) return false;
             unsigned suits = 0, ranks = 0;
             for (int i = 1; i <= 4; ++i) {
                 suits |= 1u << (Module1::D_cards(i) - 1) / 13;
                 ranks |= 1u << (Module1::D_cards(i) - 1) % 13;
             }
             return __builtin_popcount(suits) == 4 && __builtin_popcount(ranks) == 4;
         },
         17160},
        {"none with the joker", [] { return !HoldsJoker(); }, 2598960},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.phase);
        g_counts = c.counts;
        Run();
        EXPECT_EQ(Total_Count(1), c.total);
        EXPECT_EQ(Total_Count(1) + Total_Count(2), 2869685.0);
        EXPECT_EQ(Total_Count_J(1), c.total == 2598960 ? 0.0 : c.total);
    }
}

// A run whose count of deals comes out wrong says so, with the count.
TEST_F(OneJokerTotals, AWrongCountOfDealsIsReported) {
    static bool once;
    once = true;
    g_watch = [] {
        if (handcount == 100 && once) handcount -= 1, once = false;
    };
    Run();
    EXPECT_EQ(host_.messages, std::vector<std::string>{"Analysis Terminated.153893"});
    EXPECT_EQ(Window2::k_Progress, -1);
}

// An abort ends the run at a deal: no later phase is folded, and the run
// claims no end.
TEST_F(OneJokerTotals, AnAbortedRunStopsAtADeal) {
    g_watch = [] {
        if (handcount == 134600) Platform::RequestAbort();  // inside phase 12
    };
    Window2::F_AllowBackgroundJobs = true;
    EXPECT_THROW(Run(), Platform::AnalysisAborted);
    EXPECT_EQ(handcount, 134601);
    EXPECT_EQ(Total_Count(1), 2598960.0);  // phases 1..11 only; phase 12 never folded
    EXPECT_EQ(host_.messages, std::vector<std::string>{});
}

// The Joker Wild driver gives the same best EV to every renaming of the
// suits of a deal: a few hundred deals of the run, joker deals among them.
TEST(OneJokerClasses, EverySuitRenamingHasTheSameBestEV) {
    TestSupport::RecordingHost host;
    TestSupport::StartCountingRun();
    Module_Investigating::Set_K_SF_J();
    Module_Count_J::Set_C_Variation_J();
    Module_Count::gamekind = 14;
    ASSERT_TRUE(Module1::Set_Rule_Batch());
    struct Every : SuitClassVisitor {
        void Deal(const Deal5& c) override {
            if (n++ % 500 == 0) deals.push_back(c);
        }
        long n = 0;
        std::vector<Deal5> deals;
    } pick;
    Enumerate_Suit_Classes(DealLayout::Positional, pick, SuitClassDeck::OneJoker);
    ASSERT_GE(pick.deals.size(), 300u);
    int withJoker = 0;
    std::array<int, 4> perm = {0, 1, 2, 3};
    for (const Deal5& deal : pick.deals) {
        withJoker += deal[4] == 53;
        double first = -1;
        std::sort(perm.begin(), perm.end());
        do {
            for (int i = 1; i <= 5; ++i) {
                const Integer c = deal[static_cast<std::size_t>(i - 1)];
                Module1::D_cards(i) = c > 52 ? c : 13 * perm[static_cast<std::size_t>((c - 1) / 13)] + (c - 1) % 13 + 1;
            }
            Seek_Strategy_JW();
            const double best = C_EV(maxEVstrategy);
            if (first < 0) first = best;
            ASSERT_EQ(best, first) << deal[0] << " " << deal[1] << " " << deal[2] << " " << deal[3] << " " << deal[4];
        } while (std::next_permutation(perm.begin(), perm.end()));
    }
    EXPECT_GE(withJoker, 30);
}

}  // namespace

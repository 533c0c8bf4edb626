// The totals run of "Joker Wild" over the whole 53-card deck with its own
// driver: the rows add up to the deck, the joker part stays within each row,
// a repeat run (after the hand window showed only the joker draws) gives the
// same totals, and the return agrees with the independent whole-deck solver.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/game_analysis.h"
#include "counting/phase_weights.h"
#include "joker/joker_tables.h"
#include "platform/run_control.h"
#include "rules/rule_loading.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/counter_checks.h"
#include "support/oracle.h"
#include "support/recording_host.h"
#include "support/whole_deck_solver.h"

namespace {

using namespace Module_Count;

struct Totals {
    std::vector<double> all, joker;
};

Totals Read() {
    Totals t;
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) {
        t.all.push_back(Total_Count(r));
        t.joker.push_back(Total_Count_J(r));
    }
    return t;
}

// The return of the totals: a final hand with the joker paid RHO x RHOM.
double ReturnOf(const Totals& t) {
    double pays = 0;
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        pays += (t.all[i] - t.joker[i]) * Module1::RHO(r) + t.joker[i] * Module1::RHO(r) * Module1::RHOM(r);
    }
    return pays / 2869685.0;
}

TEST(OneJokerTotalsHeavy, JokerWildOverTheWholeDeck) {
    TestSupport::RecordingHost host;
    TestSupport::StartCountingRun();
    gamekind = 14;
    ASSERT_TRUE(Module1::Set_Rule_Batch());
    Set_Phase_Multiplier();
    Window2::k_Strategies = 50000;
    Window2::F_AllowBackgroundJobs = false;
    Module_Count_J::V_Showstatus = 0;

    Analyze_Gametotal_JW();
    const Totals first = Read();
    // After "Show Joker Freq." in the hand window: the run still composes all draws.
    Module_Count_J::V_Showstatus = 2;
    Analyze_Gametotal_JW();
    const Totals second = Read();
    Module_Count_J::V_Showstatus = 0;
    Window2::F_AllowBackgroundJobs = true;
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(first.all, second.all);
    EXPECT_EQ(first.joker, second.joker);

    double sum = 0, sumJ = 0;
    for (std::size_t i = 0; i < first.all.size(); ++i) {
        SCOPED_TRACE(i + 1);
        sum += first.all[i];
        sumJ += first.joker[i];
        EXPECT_GE(first.joker[i], 0.0);
        EXPECT_LE(first.joker[i], first.all[i]);
    }
    EXPECT_NEAR(sum, 2869685.0, 1e-6);
    EXPECT_GT(sumJ, 270725.0);  // the deals holding the joker keep it, and others draw it
    // Game 14's rows: 1 natural royal, 2 five of a kind, 3 wild royal,
    // 10 two pair, 11 joker alone.
    for (std::size_t r : {2u, 3u, 11u}) EXPECT_EQ(first.joker[r - 1], first.all[r - 1]) << r;
    for (std::size_t r : {1u, 10u}) EXPECT_EQ(first.joker[r - 1], 0.0) << r;
    for (std::size_t r : {1u, 2u, 3u, 10u, 11u}) EXPECT_GT(first.all[r - 1], 0.0) << r;

    const double solver = TestSupport::WholeDeckReturn(TestSupport::EvaluatorOfGame(14), 1);
    EXPECT_NEAR(ReturnOf(first), solver, 1e-9);
}

}  // namespace

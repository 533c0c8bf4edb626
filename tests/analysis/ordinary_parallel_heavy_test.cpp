// The ordinary method's whole-game runs of a game of each deal set on four
// threads against one: game 4 over the suit classes (totals run and chart run
// with the strategy build), game 14 over the one-joker deck (the same), game
// 61 over every deal that holds the ace of spades, a tenth of every deal
// (chart run and strategy build; the whole of game 61 runs on every hardware
// thread in the XBJB whole-game tests, against its exact totals). Totals bit
// for bit, the elements in their order, and every file byte for byte.
#include <gtest/gtest.h>

#include "analysis/game_analysis.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/rule_maps.h"
#include "state/window_state.h"
#include "ordinary_parallel.h"

namespace {

using namespace Module_Count;
using OrdinaryParallel::ExpectSameRun;
using OrdinaryParallel::RunImage;
using OrdinaryParallel::RunOn;

// Every deal that holds the ace of spades: 249,900 deals, the first of the
// enumeration, with all its events.
bool HoldsTheAceOfSpades(const Deal5& d) { return d[0] == 1; }
void EnumerateAceOfSpadesDeals(SuitClassVisitor& v) {
    OrdinaryParallel::KeptDeals kept(v, HoldsTheAceOfSpades);
    Enumerate_All_Deals(kept);
}
const DealSet kAceOfSpadesDeals = {EnumerateAceOfSpadesDeals, 249900, 1, PhaseWeights::Unit};
void ChartOfAceOfSpadesDeals() {
    Analyze_GameChart_Run(Black_Jack_Driver(), ChartProgress::DealCounts, kAceOfSpadesDeals);
}

struct GameRuns {
    Integer game;
    void (*totals)();  // nullptr: the game has no totals-only run
    void (*chart)();
    const DealDriver& (*driver)();
    Integer deals;  // of the chart run
};

class OrdinaryParallelHeavy : public testing::TestWithParam<GameRuns> {
protected:
    void SetUp() override {
        Module1::Main_Steps();
        gamekind = GetParam().game;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Window2::k_Strategies = 50000;
        Window2::F_AllowBackgroundJobs = true;
    }
    void TearDown() override { SetRunThreads(0); }
    TestSupport::RecordingHost host;
};

TEST_P(OrdinaryParallelHeavy, FourThreadsLeaveWhatOneThreadLeaves) {
    const GameRuns& g = GetParam();
    if (g.totals) {
        const RunImage one = RunOn(1, g.totals, host);
        const RunImage four = RunOn(4, g.totals, host);
        EXPECT_EQ(four.totals, one.totals);
        EXPECT_EQ(four.handcount, one.handcount);
        EXPECT_EQ(four.messages, one.messages);
    }
    const RunImage one = RunOn(1, g.chart, host, &g.driver());
    const RunImage four = RunOn(4, g.chart, host, &g.driver());
    EXPECT_EQ(one.handcount, g.deals);
    EXPECT_EQ(one.messages, std::vector<std::string>{});
    EXPECT_NE(one.chart, "(none)");
    EXPECT_NE(one.built, "(none)");
    ExpectSameRun(four, one);
}

INSTANTIATE_TEST_SUITE_P(
    Games, OrdinaryParallelHeavy,
    testing::Values(GameRuns{4, Analyze_Gametotal_DB, Analyze_GameChart, Kicker_Bonus_Driver, 134459},
                    GameRuns{14, Analyze_Gametotal_JW, Analyze_GameChart_JW, Joker_Wild_Driver, 153894},
                    GameRuns{61, nullptr, ChartOfAceOfSpadesDeals, Black_Jack_Driver, 249900}),
    [](const testing::TestParamInfo<GameRuns>& info) { return "Game" + std::to_string(info.param.game); });

}  // namespace

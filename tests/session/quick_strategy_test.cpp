// The quick build of the current game: which games it refuses, and that it
// values a game with that game's own strategy driver.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/chart_reader.h"
#include "analysis/strategy_build.h"
#include "counting/dead_cards.h"
#include "rules/rule_loading.h"
#include "session/quick_strategy.h"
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

class QuickStrategy : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::Main_Steps();
        Window2::k_Strategies = 50000;
        Module_Count::F_Quick_Stop = false;
    }
    void TearDown() override {
        Module_Count::gamekind = 1;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
    }
    void Load(Integer game) {
        Module_Count::gamekind = game;
        ASSERT_TRUE(Module1::Set_Rule_Batch()) << game;
    }
    TestSupport::RecordingHost host;
};

TEST_F(QuickStrategy, RefusesGamesWithoutAnOrdinaryDriver) {
    struct Case {
        Integer game;
        std::optional<std::string> refusal;
    };
    const Case cases[] = {
        {1, std::nullopt},
        {9, std::nullopt},
        {41, std::nullopt},
        {42, std::nullopt},
        {10, "Not Support: 10"},
        {13, "Not Support: 13"},
        {14, "This function does not support Joker Poker."},
        {31, "This version do not support this game.\rCode: -31"},
        {43, "This function does not support type of game."},
        {61, "This function does not support type of game."},
    };
    for (const Case& c : cases) {
        Load(c.game);
        const std::optional<String> refusal = Session::QuickBuildRefusal();
        EXPECT_EQ(refusal, c.refusal) << c.game;
        // A game the build serves has a strategy driver to build with.
        if (!c.refusal) {
            EXPECT_NE(Session::RouteFor(c.game).strategy, nullptr) << c.game;
        }
    }
}

// A pair of kings pays in game 1 but not in game 41 "Aces or Better": the
// quick build of game 41 values it with the high-pair driver.
TEST_F(QuickStrategy, HighPairGameValuesWithItsOwnDriver) {
    std::ofstream(host.folder / "Strategy_Q", std::ios::binary)
        << "---\n13\t26\t3\t18\t33\tKsKd3s5d7c\t1\t24\t1.5\n//end\n";
    double ev[2] = {0, 0};
    const Integer games[2] = {1, 41};
    for (int i = 0; i < 2; ++i) {
        Load(games[i]);
        Module_Count::Analyze_Initialize();
        ASSERT_TRUE(Module_Count::Read_Quick("Strategy_Q"));
        Session::Run_Quick_Build();
        ev[i] = Module_Count::lastEV(24, 1);
        // The hand window's driver of the same game gives the same EV.
        ASSERT_TRUE(Module_Count::Read_Deal(Module_Count::hand_Strategy(24, 1)));
        Module_Count::Initialize_Discards();
        Session::RouteFor(games[i]).hand();
        EXPECT_EQ(ev[i], Module_Count::C_EV(Module_Count::maxEVstrategy)) << games[i];
        EXPECT_EQ(Module_Count::totalstrategycount, 1);
    }
    EXPECT_LT(ev[1], ev[0]);
}

// The build on its worker: what it leaves is taken once it has ended; a
// stopped build leaves nothing and no stop behind, and so does one dropped
// unfinished.
TEST_F(QuickStrategy, ABuildOnItsWorkerLeavesItsListAndChartOrNothingWhenStopped) {
    std::ofstream(host.folder / "Strategy_Q", std::ios::binary)
        << "---\n13\t26\t3\t18\t33\tKsKd3s5d7c\t1\t24\t1.5\n"
           "1\t2\t3\t17\t33\tAs2s3s4d7c\t1\t7\t0.5\n//end\n";
    Load(1);
    host.messages.clear();  // no preferences file in the test folder
    Module_Count::Analyze_Initialize();
    ASSERT_TRUE(Session::ReadQuickFile());
    std::atomic<int> ended{0};
    {
        Session::QuickBuild build([&] { ++ended; });
        const Session::QuickStrategy built = build.Finish();
        EXPECT_EQ(ended.load(), 1);
        EXPECT_FALSE(built.stopped);
        EXPECT_EQ(built.listed.size(), 2u);
        EXPECT_EQ(Module_Count::handcount, 2);
        EXPECT_TRUE(built.chartText.starts_with(Module1::Rule_Name + "\r")) << built.chartText;
        EXPECT_NE(built.chartText.find("KsKd3s5d7c"), String::npos);
    }
    EXPECT_EQ(ended.load(), 1);  // a finished build is not stopped again

    // A stop asked for before the first element: it completes and the build ends.
    ASSERT_TRUE(Session::ReadQuickFile());
    Session::RequestQuickStop();
    {
        Session::QuickBuild build({});
        const Session::QuickStrategy built = build.Finish();
        EXPECT_TRUE(built.stopped);
        EXPECT_TRUE(built.listed.empty());
        EXPECT_TRUE(built.chartText.empty());
        EXPECT_EQ(Module_Count::handcount, 1);
    }
    EXPECT_FALSE(Module_Count::F_Quick_Stop);

    ASSERT_TRUE(Session::ReadQuickFile());
    { Session::QuickBuild dropped({}); }
    EXPECT_FALSE(Module_Count::F_Quick_Stop);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

TEST_F(QuickStrategy, RefusedGameBuildsNothing) {
    Load(31);
    Module_Count::Analyze_Initialize();
    Module_Count::handcount = 7;
    Session::Run_Quick_Build();
    EXPECT_EQ(Module_Count::handcount, 7);
}

}  // namespace

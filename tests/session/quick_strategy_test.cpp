// The quick build of the current game: which games it refuses, and that it
// values a game with that game's own strategy driver.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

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

TEST_F(QuickStrategy, RefusedGameBuildsNothing) {
    Load(31);
    Module_Count::Analyze_Initialize();
    Module_Count::handcount = 7;
    Session::Run_Quick_Build();
    EXPECT_EQ(Module_Count::handcount, 7);
}

}  // namespace

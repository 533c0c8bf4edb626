// The game window's dispatcher with "Array Methd" checked: the status while
// the tables are prepared, the run the build boxes pick, the array build after
// a chart run, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arraymethod/fill.h"
#include "arraymethod/game_run.h"
#include "platform/run_control.h"
#include "rules/rule_loading.h"
#include "session/routes.h"
#include "session/startup.h"
#include "session/window2_run.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

class ArrayDispatch : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::Main_Steps();
        Module1::V_Sound = 0;
        Module2::F_ArrayMethod = true;
        Window2::F_BuildPerfectStrategy = false;
        Window2::F_BuildStrategyAndDetail = false;
        // Each call of the stand-in is a step of the run: the preparation,
        // then the analyser; it notes the status line it finds.
        Window2::SetAnalyserStandIn([this] { steps.push_back("run at " + Window2::Get_t_Progress()); });
        Window2::RegisterArrayStrategyBuild([this] { steps.push_back("build"); });
    }
    void TearDown() override {
        Window2::SetAnalyserStandIn(nullptr);
        Window2::RegisterArrayStrategyBuild(nullptr);
        Module2::F_ArrayMethod = false;
        Window2::F_BuildPerfectStrategy = false;
        Window2::F_BuildStrategyAndDetail = false;
        Platform::ResetRunRequests();
    }
    static void Load(Integer game) {
        Module_Count::gamekind = game;
        ASSERT_TRUE(Module1::Set_Rule()) << game;
    }
    // Loads the game and forgets the start-up's messages.
    void Ready(Integer game) {
        Load(game);
        host.messages.clear();
    }

    TestSupport::RecordingHost host;
    std::vector<std::string> steps;
};

TEST_F(ArrayDispatch, BuildBoxesPickTheChartRunAndTheBuild) {
    const struct {
        bool perfect, detail, build;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.perfect) + std::to_string(c.detail));
        Load(31);
        steps.clear();
        host.messages.clear();
        Window2::F_BuildPerfectStrategy = c.perfect;
        Window2::F_BuildStrategyAndDetail = c.detail;
        EXPECT_TRUE(Window2::run_analyze_game());
        std::vector<std::string> expected = {"run at Fill Array...", "run at Analyzing..."};
        if (c.build) expected.push_back("build");
        EXPECT_EQ(steps, expected);
        EXPECT_EQ(host.messages, std::vector<std::string>{});
        EXPECT_TRUE(Window2::LastRunCounted());
    }
}

TEST_F(ArrayDispatch, TheRouteTableHoldsTheFramesRuns) {
    for (Integer game : {1, 10, 12, 14, 19, 21, 25, 28, 31, 35, 40, 44, 45, 57, 60, 61, 63, 72, 91}) {
        SCOPED_TRACE(game);
        EXPECT_EQ(Session::ArrayGameRun(game, false), &Module2::Analyze_Genius_Total);
        EXPECT_EQ(Session::ArrayGameRun(game, true), &Module2::Analyze_Genius_Chart);
    }
    // Numbers without a game.
    for (Integer game : {0, 20, 24, 27, 92}) {
        SCOPED_TRACE(game);
        EXPECT_EQ(Session::ArrayGameRun(game, false), nullptr);
        EXPECT_EQ(Session::ArrayGameRun(game, true), nullptr);
    }
}

// A game without a run is refused before any preparation: its message, no
// bar, no status.
TEST_F(ArrayDispatch, AGameWithoutARunIsRefused) {
    // Every game of the menu has a run: a number without a game stands in.
    Ready(14);
    Module_Count::gamekind = 24;
    Window2::F_BuildStrategyAndDetail = true;
    EXPECT_FALSE(Window2::run_analyze_game());
    EXPECT_EQ(steps, std::vector<std::string>{});
    EXPECT_EQ(host.messages, std::vector<std::string>{"Not Support: 24"});
    EXPECT_EQ(Window2::k_Progress, -1);
    EXPECT_EQ(Window2::Get_t_Progress(), "");
}

// Tables that cannot be prepared end the run after the preparation's message:
// no analyser, no build.
TEST_F(ArrayDispatch, APreparationThatFailsRunsNothing) {
    Window2::SetAnalyserStandIn(nullptr);
    Ready(1);
    Module2::F_AlreadyFillArray = false;
    Module2::InjectAllocationFailure();
    Window2::F_BuildStrategyAndDetail = true;
    EXPECT_FALSE(Window2::run_analyze_game());
    EXPECT_EQ(steps, std::vector<std::string>{});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("memory"), std::string::npos) << host.messages[0];
    EXPECT_EQ(Window2::k_Progress, -1);
    EXPECT_EQ(Window2::Get_t_Progress(), "");
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/run_control.h"
#include "rules/batch_queue.h"
#include "rules/game_table.h"
#include "rules/rule_loading.h"
#include "session/routes.h"
#include "session/startup.h"
#include "session/window1_hand.h"
#include "session/window2_run.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

using Session::Method;
using Session::Surface;

// What one way of starting a game run did: whether an analyser ran, and the
// messages it showed.
struct Outcome {
    bool ran = false;
    std::vector<std::string> messages;
};

class RouteTable : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::Main_Steps();
        Module1::V_Sound = 0;
        Module1::n_BatchJobs = 0;
        Module1::batchjoblist.resize(1);
        Window2::F_BuildPerfectStrategy = false;
        Window2::F_BuildStrategyAndDetail = false;
        Window2::SetAnalyserStandIn([this] { ++ran_; });
    }
    void TearDown() override {
        Window2::SetAnalyserStandIn(nullptr);
        Module2::F_ArrayMethod = false;
        Module1::n_BatchJobs = 0;
        Module1::batchjoblist.resize(1);
        Platform::ResetRunRequests();
        // A batch run names the chart files after its last job.
        Module2::fname_str_elem = elem_;
        Module2::fname_str_genius = genius_;
    }

    static void Load(Integer game) {
        Module_Count::gamekind = game;
        ASSERT_TRUE(Module1::Set_Rule()) << game;
    }

    // The game window's Analyze on the game in force.
    Outcome GameWindow(Integer game) {
        Load(game);
        host.messages.clear();
        ran_ = 0;
        Window2::run_analyze_game();
        return {ran_ > 0, host.messages};
    }

    // The batch runner with one job queued for the game, started while
    // another game is in force.
    Outcome BatchRunner(Integer game) {
        Load(game);
        Window_Main::add_batchlist();
        Load(game == 1 ? 2 : 1);
        host.messages.clear();
        ran_ = 0;
        Window2::run_batchjobs();
        Outcome outcome{ran_ > 0, host.messages};
        Module1::n_BatchJobs = 0;
        Module1::batchjoblist.resize(1);
        return outcome;
    }

    TestSupport::RecordingHost host;

private:
    int ran_ = 0;
    const String elem_ = Module2::fname_str_elem;
    const String genius_ = Module2::fname_str_genius;
};

// Every game of the Game menu under both methods: the game window and the
// batch runner run exactly the games the route table gives a game run, and
// refuse the others with the same one message; the hand window serves by the
// ordinary method exactly the games the game window runs.
TEST_F(RouteTable, HandWindowGameWindowAndBatchRunnerAgreeOnEveryGame) {
    int games = 0;
    for (const Module1::GameMenuEntry* entry : Module1::GameTable()) {
        const Integer game = entry->gamekind;
        ++games;
        const Session::Route& route = Session::RouteFor(game);
        for (const Method method : {Method::Ordinary, Method::Array}) {
            const std::string what = "game " + std::to_string(game) +
                                     (method == Method::Array ? " array method" : " ordinary method");
            Module2::F_ArrayMethod = method == Method::Array;
            const bool routed = method == Method::Ordinary ? route.chart != nullptr || route.totals != nullptr
                                                           : route.arrayChart != nullptr || route.arrayTotals != nullptr;
            const Outcome window = GameWindow(game);
            const Outcome batch = BatchRunner(game);
            EXPECT_EQ(window.ran, routed) << what;
            EXPECT_EQ(batch.ran, routed) << what;
            EXPECT_EQ(batch.messages, window.messages) << what;
            if (routed) {
                EXPECT_EQ(window.messages, std::vector<std::string>{}) << what;
            } else {
                EXPECT_EQ(window.messages, std::vector<std::string>{Session::RefusalText(game, method, Surface::GameRun)})
                    << what;
            }
            if (method == Method::Ordinary) {
                // The hand window values hands of exactly the games whose
                // whole game the ordinary method runs.
                EXPECT_EQ(route.hand != nullptr, routed) << what;
            } else {
                EXPECT_EQ(route.arrayMember, &Session::ArrayHandMember) << what;
            }
        }
    }
    EXPECT_EQ(games, Module1::kGames);
}

// A totals-only run where the game has one, the chart run when a build is
// asked for or the game has none.
TEST_F(RouteTable, OrdinaryGameRunPicksTotalsOrChart) {
    for (const Module1::GameMenuEntry* entry : Module1::GameTable()) {
        const Integer game = entry->gamekind;
        const Session::Route& route = Session::RouteFor(game);
        EXPECT_EQ(Session::OrdinaryGameRun(game, true), route.chart) << game;
        EXPECT_EQ(Session::OrdinaryGameRun(game, false), route.totals ? route.totals : route.chart) << game;
    }
    // Numbers that name no game have an empty row.
    for (Integer game : {-1, 0, 20, 92, 1000}) {
        const Session::Route& route = Session::RouteFor(game);
        EXPECT_EQ(route.hand, nullptr) << game;
        EXPECT_EQ(route.chart, nullptr) << game;
        EXPECT_EQ(route.simulation, nullptr) << game;
    }
}

TEST_F(RouteTable, RefusalTexts) {
    EXPECT_EQ(Session::RefusalText(31, Method::Ordinary, Surface::GameRun),
              "This version do not support this game.\rCode: -31");
    EXPECT_EQ(Session::RefusalText(31, Method::Array, Surface::GameRun), "Not Support: 31");
    EXPECT_EQ(Session::RefusalText(12, Method::Ordinary, Surface::GameRun), "Not Support: 12");
    EXPECT_EQ(Session::RefusalText(31, Method::Ordinary, Surface::HandWindow), "Not Support: 31");
    EXPECT_EQ(Session::RefusalText(31, Method::Array, Surface::HandWindow), "Not Support: 31");
}

// The simulation runs the games its row names and refuses the others with the
// game run's message.
TEST_F(RouteTable, SimulationFollowsTheTable) {
    for (const Module1::GameMenuEntry* entry : Module1::GameTable()) {
        const Integer game = entry->gamekind;
        Load(game);
        host.messages.clear();
        int ran = 0;
        Window2::SetAnalyserStandIn([&] { ++ran; });
        Window2::simulate_analyze_game();
        const bool routed = Session::RouteFor(game).simulation != nullptr;
        EXPECT_EQ(ran > 0, routed) << game;
        if (!routed) {
            EXPECT_EQ(host.messages,
                      std::vector<std::string>{Session::RefusalText(game, Method::Ordinary, Surface::GameRun)})
                << game;
        }
    }
}

}  // namespace

#pragma once
// What the session's tests of whole runs share: the program as start-up
// leaves it (the strategy builds registered, no batch job, both switches of
// the Option menu off, a new window's run options), a whole run in the
// foreground as "Analyze" runs it, and the winding up of whatever a test
// left behind.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "arraymethod/strategy_build_genius.h"
#include "session/game.h"
#include "session/game_run.h"
#include "session/hand.h"
#include "session/startup.h"
#include "session/window2_run.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/settings_state.h"
#include "support/recording_host.h"
#include "run_fixture.h"

namespace RunTest {

template <class Param>
class WholeRunFixture : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override {
        Module1::Main_Steps();
        host.messages.clear();  // no preferences file in the test folder
        Module1::n_BatchJobs = 0;
        Module1::batchjoblist.resize(1);
        Module2::F_SetFullPayTable = false;
        Module2::F_PowerAces = false;
        Session::ResetRunOptions();
        Session::ShowJokerDraws(Session::JokerDraws::All);
        // The strategy builds, as the program registers them at start-up.
        Window2::RegisterStrategyBuild(Window2::Ordinary_Strategy_Build);
        Window2::RegisterArrayStrategyBuild(Module2::Build_Strategy_Genius);
    }
    void TearDown() override {
        // A run a failed assertion left on is ended; the queue, the method,
        // the totals and the run options go back as a new window finds them.
        std::atomic<bool> release{true};
        WindUpRun(release);
        Module2::F_SetFullPayTable = false;
        Module2::F_PowerAces = false;
        Window2::RegisterStrategyBuild(nullptr);
        Window2::RegisterArrayStrategyBuild(nullptr);
        Module2::fname_str_elem = elem;  // a batch job names the charts after itself
        Module2::fname_str_genius = genius;
        Session::SelectGame(1);
    }

    static void Select(Integer game) { ASSERT_EQ(Session::SelectGame(game), std::nullopt); }

    // What a whole run leaves in the game window: the return, the Payout
    // tab's "Total :" text, the window chart text (with the strategy built)
    // and the messages the run showed.
    struct WholeRun {
        Double gameReturn = 0;
        String payoutTotal;
        String chart;
        std::vector<std::string> said;
    };
    // A whole run of the rules in force (or of the ticked batch jobs) in the
    // foreground, by one method, with the strategy built when `build`.
    void RunWholeGame(bool arrayMethod, bool build, WholeRun& out) {
        Session::RunRequest request;
        request.allowBackgroundJobs = false;
        request.arrayMethod = arrayMethod;
        request.buildStrategyAndDetail = build;
        Session::TakeRunOptions(request);
        const std::size_t shown = host.messages.size();
        ASSERT_EQ(Session::RunInForeground(), Session::RunEnd::Ended);
        const Session::RunResult result = Session::EndOfRun(false);
        out.said.assign(host.messages.begin() + static_cast<long>(shown), host.messages.end());
        String said;
        for (const std::string& m : out.said) said += m + "\n";
        ASSERT_TRUE(result.counted) << said;
        out.gameReturn = result.totalReturn;
        ASSERT_FALSE(result.views.payout.empty());
        out.payoutTotal = result.views.payout.back()[5];
        if (!build) return;
        ASSERT_TRUE(result.views.chart.has_value());
        out.chart = result.views.chart->text;
    }

    const String elem = Module2::fname_str_elem;
    const String genius = Module2::fname_str_genius;
    TestSupport::RecordingHost host;
};

}  // namespace RunTest

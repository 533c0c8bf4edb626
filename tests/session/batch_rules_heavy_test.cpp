// A batch job gives the return of the rules it was queued with: games 12 and
// 13 queued with "Power Aces" on and off, the switch changed before the batch
// runs; each job's return against the same rules run alone.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "platform/format.h"
#include "session/batch_list.h"
#include "session/game.h"
#include "session/game_run.h"
#include "session/options.h"
#include "session/startup.h"
#include "state/module2_state.h"
#include "state/settings_state.h"
#include "support/recording_host.h"
#include "run_fixture.h"

namespace {

class BatchRulesHeavy : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::Main_Steps();
        Session::DeleteAllBatchJobs();
        Session::ResetRunOptions();
    }
    void TearDown() override {
        // A run a failed assertion left on is ended; the queue, the method,
        // the totals and the run options go back as a new window finds them.
        std::atomic<bool> release{true};
        RunTest::WindUpRun(release);
        Module2::F_PowerAces = false;
        Module2::fname_str_elem = elem;  // a batch job names the charts after itself
        Module2::fname_str_genius = genius;
        Session::SelectGame(1);
    }
    // A whole run by the array method, in the foreground: the rules in force
    // alone, or the ticked batch jobs.
    static Double Run() {
        Session::RunRequest request;
        request.allowBackgroundJobs = false;
        request.buildStrategyAndDetail = false;
        Session::TakeRunOptions(request);
        EXPECT_EQ(Session::RunInForeground(), Session::RunEnd::Ended);
        const Session::RunResult result = Session::EndOfRun(false);
        EXPECT_TRUE(result.counted);
        return result.totalReturn;
    }
    const String elem = Module2::fname_str_elem;
    const String genius = Module2::fname_str_genius;
    TestSupport::RecordingHost host;
};

TEST_F(BatchRulesHeavy, EachJobRunsWithThePowerAcesSwitchItWasQueuedWith) {
    struct Job {
        Integer game;
        bool powerAces;
    };
    const Job jobs[] = {{12, true}, {12, false}, {13, true}, {13, false}};
    // Each job's rules run alone (with the queue empty "Analyze" runs them).
    std::vector<Double> alone;
    for (const Job& j : jobs) {
        ASSERT_EQ(Session::SelectGame(j.game), std::nullopt);
        ASSERT_EQ(Session::SetPowerAces(j.powerAces), std::nullopt);
        alone.push_back(Run());
    }
    for (const Job& j : jobs) {
        ASSERT_EQ(Session::SelectGame(j.game), std::nullopt);
        ASSERT_EQ(Session::SetPowerAces(j.powerAces), std::nullopt);
        ASSERT_EQ(Session::QueueBatchJob(), std::nullopt);
    }
    // Each game's two rule sets give two returns: the switch is priced.
    EXPECT_NE(alone[0], alone[1]);
    EXPECT_NE(alone[2], alone[3]);

    // The switch changed after the last job was queued, game 1 loaded.
    ASSERT_EQ(Session::SelectGame(1), std::nullopt);
    ASSERT_EQ(Session::SetPowerAces(true), std::nullopt);
    Run();
    const std::vector<Session::BatchRow> rows = Session::BatchRows();
    ASSERT_EQ(rows.size(), std::size(jobs));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE("job " + std::to_string(k + 1) + ", game " + std::to_string(jobs[k].game) + ", power aces " +
                     (jobs[k].powerAces ? "on" : "off"));
        // The same rules counted the same way: the same return to the bit.
        EXPECT_EQ(Module1::batchjoblist.at(k + 1).gamepayout, alone[k]);
        EXPECT_EQ(rows[k].cells[0], Fmt::FormatMask(alone[k], alone[k] < 10 ? "0.000000" : "######0.00"));
    }
    // The last job's switch is in force, as its other rules are.
    EXPECT_FALSE(Session::PowerAces());
    EXPECT_EQ(Session::CurrentGame(), 13);
}

}  // namespace

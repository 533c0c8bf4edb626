// The game window's runs through the session: the one owner of the run's
// state and its guard, the options a run request carries, the worker started
// and joined here with pause and abort, the foreground run, the result of a
// run that has ended, and the batch queue's rows.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/run_control.h"
#include "rules/rule_loading.h"
#include "session/batch_list.h"
#include "session/game.h"
#include "session/game_run.h"
#include "session/run_state.h"
#include "session/window2_run.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "run_fixture.h"
#include "support/recording_host.h"

namespace {

using RunTest::WaitFor;
using Session::RunPhase;

// ---- the owner of the run's state ----

class RunOwner : public ::testing::Test {
protected:
    // Clears the busy flag and the stop request so each test starts with no run in force; TearDown
    // calls this again so a test that stops early leaves neither flag set for the next one.
    void SetUp() override {
        Module1::F_Game_Busy = false;
        Module_Count::F_Analyze_Stop = false;
    }
    void TearDown() override { SetUp(); }
};

// Nested RunGuards share one run: only the outermost guard's end sets the phase back to Idle and
// clears the busy flag and the stop request.
TEST_F(RunOwner, TheOutermostGuardHoldsTheRunFromStartToEnd) {
    EXPECT_EQ(Session::CurrentRunPhase(), RunPhase::Idle);
    Module_Count::F_Analyze_Stop = true;  // a stale request is not the new run's
    {
        // Building the guard marks the run as Running, sets the engine's busy flag and clears the
        // stop request that was set just before.
        Session::RunGuard run;
        EXPECT_EQ(Session::CurrentRunPhase(), RunPhase::Running);
        EXPECT_TRUE(Session::GameAnalysisRunning());
        EXPECT_TRUE(Module1::F_Game_Busy);  // what the engine's option stores read
        EXPECT_FALSE(Module_Count::F_Analyze_Stop);
        {
            Session::RunGuard inner;  // a batch runner inside the worker's run
            // The request raised inside the inner guard outlives that guard's end; only the outer
            // guard's end clears it.
            Session::RaiseStopRequest();
        }
        EXPECT_TRUE(Session::GameAnalysisRunning()) << "an inner guard does not end the run";
        EXPECT_TRUE(Module_Count::F_Analyze_Stop);
    }
    // Leaving the outer scope ends the run, which also clears the stop request the inner block
    // raised.
    EXPECT_EQ(Session::CurrentRunPhase(), RunPhase::Idle);
    EXPECT_FALSE(Module1::F_Game_Busy);
    EXPECT_FALSE(Module_Count::F_Analyze_Stop);
}

TEST_F(RunOwner, PhasesFollowPauseResumeAndAbort) {
    // With no guard alive, a pause mark has no effect, so a phase only exists while a RunGuard
    // holds the run.
    Session::MarkPaused();
    EXPECT_EQ(Session::CurrentRunPhase(), RunPhase::Idle) << "no run, no phase";
    Session::RunGuard run;
    EXPECT_EQ(Session::CurrentRunPhase(), RunPhase::Running) << "a new run starts running";
    Session::MarkPaused();
    EXPECT_EQ(Session::CurrentRunPhase(), RunPhase::Paused);
    EXPECT_TRUE(Session::GameAnalysisRunning());
    Session::MarkResumed();
    EXPECT_EQ(Session::CurrentRunPhase(), RunPhase::Running);
    // Once a run is marked Aborting it stays Aborting; a later resume mark does not bring it back
    // to Running.
    Session::MarkAborting();
    Session::MarkResumed();  // a pause message closed after the abort changes nothing
    EXPECT_EQ(Session::CurrentRunPhase(), RunPhase::Aborting);
}

// TakeStopRequest reads and clears the request in one step, so a raised request is reported true
// exactly once.
TEST_F(RunOwner, AStopRequestIsTakenOnce) {
    EXPECT_FALSE(Session::TakeStopRequest());
    Session::RaiseStopRequest();
    EXPECT_TRUE(Session::TakeStopRequest());
    EXPECT_FALSE(Session::TakeStopRequest());
}

// ClearUnheldRun leaves a run that a guard holds alone, and clears a busy flag that no guard
// holds.
TEST_F(RunOwner, TheOpeningClearsOnlyAFlagNoGuardHolds) {
    {
        Session::RunGuard run;
        Session::ClearUnheldRun();
        EXPECT_TRUE(Session::GameAnalysisRunning());
    }
    Module1::F_Game_Busy = true;  // left set by nothing that runs
    Session::ClearUnheldRun();
    EXPECT_FALSE(Session::GameAnalysisRunning());
}

// ---- runs ----

// A stand-in analysis of game 1: counts `deals` deals into the royal row,
// each through the engine's check point; it can hold at one deal until
// released.
struct StandIn {
    static inline std::atomic<Integer> deals{20};
    // Deal number at which the loop waits; 0 means no wait, because the loop starts at deal 1.
    static inline std::atomic<Integer> holdAt{0};
    // Set by the worker when it reaches holdAt; the test thread polls it to know the worker is
    // inside the run.
    static inline std::atomic<bool> reached{false};
    // Set by the test thread to let a held worker go on; these fields are atomics because both
    // threads touch them.
    static inline std::atomic<bool> release{false};
    // Records whether the run state was already on when the analyser body began.
    static inline std::atomic<bool> busyInside{false};

    // The hold defaults to 0, so a run made after Reset(n) alone counts all n deals without
    // stopping.
    static void Reset(Integer n, Integer hold = 0) {
        deals = n;
        holdAt = hold;
        reached = false;
        release = false;
        busyInside = false;
    }
    static void Run() {
        // Read at entry, before any work, so a test can tell the run was marked on before the
        // analyser started.
        busyInside = Session::GameAnalysisRunning();
        Module_Count::totalanalyzehand = deals.load();
        // Zeroes every row of the totals, so the result reflects only this run's deals.
        for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) Module_Count::Total_Count(row) = 0;
        for (Integer i = 1; i <= deals; ++i) {
            Module_Count::handcount = i;
            // The hold comes before the check point, so a pause or abort requested during the hold
            // is acted on at this same deal's check point.
            if (i == holdAt) {
                reached = true;
                while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // This is where a pause holds the worker and a pending abort unwinds it.
            Platform::RunCheckPoint();
            // Each deal goes into row 1, so the return per deal works out to RHO(1) whatever the
            // count.
            Module_Count::Total_Count(1) = Module_Count::Total_Count(1) + 1;
        }
        Module_Count::T_Analyze_Phase(30) = 150;
        // Leaves progress at -1, the value the tests expect after a run.
        Window2::k_Progress = -1;
    }
};

class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::F_Game_Busy = false;
        Module_Count::F_Analyze_Stop = false;
        Module1::V_Sound = 0;
        Module1::n_BatchJobs = 0;
        Module1::batchjoblist.resize(1);
        Module_Count::gamekind = 1;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Module_Count::Totals_Record = {};
        // Clears any pause or abort request left at the platform level by an earlier test.
        Platform::ResetRunRequests();
        Session::ResetRunOptions();
        Window2::SetAnalyserStandIn(StandIn::Run);
        StandIn::Reset(20);
        request.arrayMethod = false;  // the ordinary method's totals run: the stand-in alone
        request.buildStrategyAndDetail = false;
    }
    // Winds up whatever run the test left open; it is handed the release flag because a worker may
    // still be waiting on it.
    void TearDown() override { RunTest::WindUpRun(StandIn::release); }
    // Starts a background run of the request and records the timer periods
    // the batch runner asks for.
    bool start(std::optional<Session::ExpertAction> expert = std::nullopt) {
        // The snapshot must come first: the run reads the copied options in the window and engine
        // state, not the request.
        Session::TakeRunOptions(request);
        // The callback records each timer period the batch runner asks for; tests read the periods
        // only after JoinWorker.
        return Session::StartBackgroundRun(expert, [this](int ms) { periods.push_back(ms); });
    }

    // Each test edits this before calling start().
    Session::RunRequest request;
    std::vector<int> periods;  // written by the worker, read after the join
    TestSupport::RecordingHost host;
};

TEST_F(GameRun, TheOptionsSnapshotTakesEveryOptionOfTheRequest) {
    struct Case {
        Session::RunRequest request;
        Integer deals;       // n_Simulate after the snapshot (777 before)
        Integer strategies;  // k_Strategies
    };
    // Every flag is set away from its default, so a flag that was not copied shows up as a
    // mismatch.
    Session::RunRequest all;
    all.buildPerfectStrategy = true;
    all.allowBackgroundJobs = false;
    all.buildStrategyAndDetail = false;
    all.createRefurbishLog = true;
    all.simulate = true;
    all.arrayMethod = false;
    all.compressedMemory = true;
    // A fractional count is cut down to its whole part: "12.9" gives 12 deals.
    all.deals = "12.9";
    all.strategies = "3000";
    Session::RunRequest lenient;
    // Unreadable texts behave differently: the deal count keeps its previous value (777), while
    // the strategy count becomes 0.
    lenient.deals = "abc";  // no count: the last run's stays
    lenient.strategies = "abc";
    // A default request gives 10000 deals and 50000 strategies.
    const Case cases[] = {{all, 12, 3000}, {lenient, 777, 0}, {Session::RunRequest{}, 10000, 50000}};
    for (const Case& c : cases) {
        // Each case starts from the same stale values, so the snapshot's resets of count, progress
        // and refresh are seen fresh every time.
        Window2::n_Simulate = 777;
        Window2::F_Refresh = false;
        Window2::k_Progress = -1;
        Window2::Set_t_Progress("old");
        Session::TakeRunOptions(c.request);
        const Session::RunRequest& r = c.request;
        EXPECT_EQ(Window2::F_BuildPerfectStrategy, r.buildPerfectStrategy);
        EXPECT_EQ(Window2::F_AllowBackgroundJobs, r.allowBackgroundJobs);
        EXPECT_EQ(Window2::F_BuildStrategyAndDetail, r.buildStrategyAndDetail);
        EXPECT_EQ(Window2::F_CreateRefurbishLog, r.createRefurbishLog);
        EXPECT_EQ(Window2::F_Simulate, r.simulate);
        EXPECT_EQ(Module2::F_ArrayMethod, r.arrayMethod);
        EXPECT_EQ(Module2::F_CompressedMemory, r.compressedMemory);
        EXPECT_EQ(Window2::n_Simulate, c.deals);
        EXPECT_EQ(Window2::k_Strategies, c.strategies);
        EXPECT_EQ(Session::Progress(), (Session::RunProgress{0, ""}));
        EXPECT_TRUE(Session::RefreshPending());
    }
    // The "all" case left compressed memory on, so it is turned off again here.
    Module2::F_CompressedMemory = false;
}

TEST_F(GameRun, AnalyzeIsRefusedWithoutACountOfDealsOrATickedJob) {
    struct Case {
        bool simulate;
        const char* deals;
        Integer jobs;  // queued, none ticked but the first when `ticked`
        bool ticked;
        std::optional<Session::Refusal> refusal;
    };
    // Deal counts are checked only when simulating; without simulation the count is ignored, and a
    // non-empty queue needs at least one ticked job while an empty queue is accepted.
    const Case cases[] = {
        {true, "abc", 0, false, Session::Refusal{"Invalid number of deals: abc"}},
        {true, "0", 0, false, Session::Refusal{"Invalid number of deals: 0"}},
        {true, "25", 2, false, std::nullopt},  // a simulation ignores the queue
        {false, "abc", 0, false, std::nullopt},
        {false, "10", 2, false, Session::Refusal{Session::kNoJobTicked}},
        {false, "10", 2, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deals);
        Module1::n_BatchJobs = c.jobs;
        // Slot 0 is a blank job and jobs sit at indices 1 to jobs, so the vector holds jobs + 1
        // entries.
        Module1::batchjoblist.assign(static_cast<std::size_t>(c.jobs) + 1, C_GameAnalysis{});
        for (Integer k = 1; k <= c.jobs; ++k) Module1::batchjoblist[static_cast<std::size_t>(k)].submit = c.ticked && k == 1;
        request.simulate = c.simulate;
        request.deals = c.deals;
        EXPECT_EQ(Session::AnalyzeRefusal(request), c.refusal);
    }
    // Truncates like the snapshot does: "250.7" gives 250, and a negative text gives no count.
    EXPECT_EQ(Session::DealsToSimulate("250.7"), 250);
    EXPECT_EQ(Session::DealsToSimulate("-5"), std::nullopt);
}

// The worker's run holds the run state from the start until the GUI thread
// has joined it and taken its results, and the result gives the run's
// return.
TEST_F(GameRun, ABackgroundRunIsOnUntilItsResultsAreTaken) {
    // The worker holds at deal 10 of 20, so checks made during the hold see a run part way
    // through.
    StandIn::Reset(20, 10);
    ASSERT_TRUE(start());
    EXPECT_TRUE(Session::GameAnalysisRunning());
    EXPECT_TRUE(Session::RunGoingOn());
    // Waiting on reached guarantees the worker is inside the analyser before busyInside is read.
    ASSERT_TRUE(WaitFor([] { return StandIn::reached.load(); }));
    EXPECT_TRUE(StandIn::busyInside);
    // Starting again is refused while the worker is alive.
    EXPECT_FALSE(start()) << "one worker at a time";
    StandIn::release = true;
    ASSERT_TRUE(WaitFor([] { return Session::WorkerReturned(); }));
    EXPECT_TRUE(Session::GameAnalysisRunning()) << "its results are not taken yet";
    Session::RequestStop();  // a press now: the work is done, nothing to stop
    // A press after the worker has returned raises nothing that can be taken.
    EXPECT_FALSE(Session::TakeStopRequest());
    EXPECT_EQ(Session::Progress().percent, -1);
    // Still refused after the worker returned, because its results are not yet taken.
    EXPECT_FALSE(Session::StartBackgroundRun(std::nullopt, {})) << "one run at a time";
    // Joining reports a normal end, but the run state stays on until EndOfRun.
    EXPECT_EQ(Session::JoinWorker(), Session::RunEnd::Ended);
    EXPECT_TRUE(Session::GameAnalysisRunning());
    EXPECT_TRUE(Session::RunGoingOn());
    EXPECT_FALSE(Session::StartBackgroundRun(std::nullopt, {}));
    // The batch runner asked for two timer periods, in this order.
    EXPECT_EQ(periods, (std::vector<int>{700, 300}));

    // Taking the results is what releases the run state and makes a new start possible.
    const Session::RunResult result = Session::EndOfRun(false);
    EXPECT_FALSE(Session::GameAnalysisRunning());
    EXPECT_FALSE(Session::RunGoingOn());
    EXPECT_FALSE(result.aborted);
    EXPECT_TRUE(result.counted);
    EXPECT_FALSE(result.strategyAndDetail);
    // All 20 deals landed in row 1, so the average return is 20 × RHO(1) / 20 = RHO(1).
    EXPECT_DOUBLE_EQ(result.totalReturn, Module1::RHO(1));  // every deal a royal
    EXPECT_DOUBLE_EQ(Window2::r_totalpayout, Module1::RHO(1));
    EXPECT_EQ(result.status.rfind("2.5sec.  ", 0), 0u) << result.status;
    EXPECT_EQ(result.status.back(), '%');
    EXPECT_FALSE(Window2::F_AllowBackgroundJobs) << "the box's value again";
    // The end of a run leaves a refresh pending until RefreshDone clears it.
    EXPECT_TRUE(Session::RefreshPending());
    Session::RefreshDone();
    EXPECT_FALSE(Session::RefreshPending());
}

TEST_F(GameRun, APauseHoldsTheWorkerAndGivesItsCounts) {
    // The worker holds at deal 5, so the pause below reports 5 of 20.
    StandIn::Reset(20, 5);
    ASSERT_TRUE(start());
    ASSERT_TRUE(WaitFor([] { return StandIn::reached.load(); }));
    // PauseRun marks the run Paused and returns the hand count and the total at that moment.
    const Session::PauseCounts counts = Session::PauseRun();
    EXPECT_EQ(counts, (Session::PauseCounts{5, 20}));
    EXPECT_EQ(Session::CurrentRunPhase(), RunPhase::Paused);
    // After the release the worker reaches the check point and is held there by the pause, so
    // handcount stays 5.
    StandIn::release = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Module_Count::handcount, 5) << "held at the check point";
    EXPECT_FALSE(Session::WorkerReturned());
    // Resuming lets the held check point return and the remaining 15 deals run.
    Session::ResumeRun();
    // Running again, or already ended: the worker goes on at once.
    EXPECT_NE(Session::CurrentRunPhase(), RunPhase::Paused);
    ASSERT_TRUE(WaitFor([] { return Session::WorkerReturned(); }));
    EXPECT_EQ(Session::JoinWorker(), Session::RunEnd::Ended);
    EXPECT_EQ(Module_Count::handcount, 20);
}

// An aborted run unwinds its worker but stays the run in force until the
// window has shown its message; then nothing of it is claimed.
TEST_F(GameRun, AnAbortedRunHoldsTheRunStateUntilItsMessageIsShown) {
    StandIn::Reset(20, 5);
    ASSERT_TRUE(start());
    ASSERT_TRUE(WaitFor([] { return StandIn::reached.load(); }));
    // A stop press during a live run raises a request that can be taken.
    Session::RequestStop();
    EXPECT_TRUE(Session::TakeStopRequest());
    // The abort marks the phase Aborting; the worker unwinds at its next check point once it is
    // released.
    Session::AbortRun();
    EXPECT_EQ(Session::CurrentRunPhase(), RunPhase::Aborting);
    StandIn::release = true;
    ASSERT_TRUE(WaitFor([] { return Session::WorkerReturned(); }));
    EXPECT_EQ(Session::JoinWorker(), Session::RunEnd::Aborted);
    // Joining an aborted worker clears the platform's abort request, so the next run does not
    // start unwound.
    EXPECT_FALSE(Platform::AbortRequested());
    // The run stays in force, still Aborting, until the window calls FinishAbortedRun.
    EXPECT_EQ(Session::CurrentRunPhase(), RunPhase::Aborting);
    EXPECT_TRUE(Session::RunGoingOn());
    // This call ends the aborted run and puts progress back to -1.
    Session::FinishAbortedRun();
    EXPECT_FALSE(Session::RunGoingOn());
    EXPECT_EQ(Session::Progress().percent, -1);
    // An aborted run gives no count and no status text.
    const Session::RunResult result = Session::EndOfRun(true);
    EXPECT_TRUE(result.aborted);
    EXPECT_FALSE(result.counted);
    EXPECT_EQ(result.status, "");

    // A new window starts with no last run.
    Session::ResetRunOptions();
    // Resetting the options also forgets the last run's abort.
    EXPECT_FALSE(Session::EndOfRun(true).aborted);
}

// An expert action runs on the worker with the background option on; its
// end refills every view, whatever the build boxes say, once.
TEST_F(GameRun, AnExpertActionFillsEveryViewOnce) {
    // Background jobs are off in the request, so seeing them on below shows that the action turns
    // them on itself.
    request.allowBackgroundJobs = false;
    Module_Count::Strategy_Game = 0;  // no elements of this game: "Build Detail" is refused
    struct Case {
        Session::ExpertAction action;
        bool views;
    };
    // ReadStrategy gives no refill, while BuildDetail refills the views even though the request's
    // build box is off.
    for (const Case c : {Case{Session::ExpertAction::ReadStrategy, false}, Case{Session::ExpertAction::BuildDetail, true}}) {
        ASSERT_TRUE(start(c.action));
        // Turned on for the action's run, and back off once EndOfRun has been called.
        EXPECT_TRUE(Window2::F_AllowBackgroundJobs);
        ASSERT_TRUE(WaitFor([] { return Session::WorkerReturned(); }));
        EXPECT_EQ(Session::JoinWorker(), Session::RunEnd::Ended);
        EXPECT_TRUE(Session::GameAnalysisRunning());
        EXPECT_EQ(Session::EndOfRun(false).strategyAndDetail, c.views);
        EXPECT_FALSE(Session::GameAnalysisRunning());
        // A second EndOfRun reports no refill, because the first one took it.
        EXPECT_FALSE(Session::EndOfRun(false).strategyAndDetail) << "the action's refill is taken once";
        EXPECT_FALSE(Window2::F_AllowBackgroundJobs);
    }
    EXPECT_TRUE(periods.empty()) << "only the batch runner sets the timer";
}

TEST_F(GameRun, AForegroundRunHoldsTheRunStateUntilItsResultsAreTaken) {
    request.allowBackgroundJobs = false;
    Session::TakeRunOptions(request);
    EXPECT_EQ(Session::RunInForeground(), Session::RunEnd::Ended);
    EXPECT_TRUE(StandIn::busyInside);
    EXPECT_TRUE(Session::GameAnalysisRunning()) << "its results are not taken yet";
    // No worker thread is involved in a foreground run.
    EXPECT_FALSE(Session::WorkerRunning());
    EXPECT_FALSE(Session::StartBackgroundRun(std::nullopt, {})) << "one run at a time";
    EXPECT_TRUE(Session::EndOfRun(false).counted);
    EXPECT_FALSE(Session::GameAnalysisRunning());

    // The break key of a foreground run unwinds it: the run ends at once.
    Window2::SetAnalyserStandIn([] {
        Platform::RequestAbort();
        Platform::RunCheckPoint();
    });
    // Unlike a background abort, the run state is released at once, with no FinishAbortedRun step.
    EXPECT_EQ(Session::RunInForeground(), Session::RunEnd::Aborted);
    EXPECT_FALSE(Session::GameAnalysisRunning());
    EXPECT_EQ(Session::Progress().percent, -1);
    EXPECT_TRUE(Session::EndOfRun(false).aborted);
    EXPECT_EQ(Session::RunInForeground(), Session::RunEnd::Aborted) << "each run starts with no request left";
}

// ---- the batch queue ----

class BatchList : public ::testing::Test {
protected:
    // Leaves only the blank slot 0, which the queue always keeps.
    void SetUp() override {
        Module1::n_BatchJobs = 0;
        Module1::batchjoblist.resize(1);
    }
    void TearDown() override { SetUp(); }
    // Builds a joker-poker job whose rule fields are fixed; only status, payout and duration vary,
    // and only a job with status 0 is ticked.
    static C_GameAnalysis Job(Integer status, double payout, double duration) {
        C_GameAnalysis job;
        job.gamekind = 14;
        job.gamerulename = "Joker Poker";
        job.highpairrank = 11;
        for (Integer i = 1; i <= 3; ++i) job.joker_multiplier(i) = i * 0.5;
        for (Integer i = 1; i <= 3; ++i) job.qualifiedrank(i) = i + 1;
        job.pa_4A = 4;
        job.pa_3A = 3;
        job.pa_2bA = 2;
        job.pa_multiplier(1) = 1;
        job.pa_multiplier(2) = 2.5;
        job.qualifiedcard(1) = 13;
        job.qualifiedcard(2) = 12;
        job.f_setfullpaytable = true;
        job.n_hand = 3;
        // Four pays but n_hand is 3, so the row shows only the first three: "800/2.5/1".
        job.rho.Redim(4);
        job.rho(1) = 800;
        job.rho(2) = 2.5;
        job.rho(3) = 1;
        job.rho(4) = 9;  // beyond the hands shown
        job.outfilename(1) = "JP-01-Elem_Strategy";
        job.status = status;
        job.gamepayout = payout;
        job.duration = duration;
        job.submit = status == 0;
        return job;
    }
    // Slot 0 is blank, the given jobs follow from index 1, and the count is the size minus that
    // slot.
    static void Queue(std::vector<C_GameAnalysis> jobs) {
        Module1::batchjoblist.assign(1, C_GameAnalysis{});
        for (C_GameAnalysis& job : jobs) Module1::batchjoblist.push_back(std::move(job));
        Module1::n_BatchJobs = static_cast<Integer>(Module1::batchjoblist.size()) - 1;
    }
};

TEST_F(BatchList, RowsShowEachJobAsTheListDoes) {
    // Statuses 0, 1, 2 and 2 give one waiting job, one being analysed and two finished ones.
    Queue({Job(0, 0, 0), Job(1, 0, 0), Job(2, 0.995439, 6000), Job(2, 12.5, 61000)});
    const std::vector<Session::BatchRow> rows = Session::BatchRows();
    ASSERT_EQ(rows.size(), 4u);
    const std::array<String, Session::kBatchColumns> first{
        "-", "-", "Joker Poker", "14", "800/2.5/1", "11", "0.5", "1", "1.5", "2", "3",
        "4", "4", "3", "2",       "1",  "2.5",       "13", "12", "true", "JP-01-Elem_Strategy"};
    EXPECT_EQ(rows[0].cells, first);
    EXPECT_TRUE(rows[0].ticked);
    EXPECT_FALSE(rows[1].ticked);
    // Status 0 shows dashes, status 1 shows "Analyzing", and finished jobs show payout and
    // duration; 12.5 shows as "12.50", 6000 as "100 s" (6000 / 60) and 61000 as "17 m" (61000 / 60
    // ≈ 1017 s ≈ 16.9 min).
    const std::pair<String, String> shown[] = {{"-", "-"}, {"Analyzing", "-"}, {"0.995439", "100 s"}, {"12.50", "17 m"}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].cells[0], shown[r].first) << r;
        EXPECT_EQ(rows[r].cells[1], shown[r].second) << r;
    }
}

TEST_F(BatchList, TicksAndDeletesChangeTheQueue) {
    Queue({Job(0, 0, 0), Job(0, 0, 0), Job(0, 0, 0)});
    // Unticks job 2 only.
    Session::TickBatchJob(2, false);
    // Indices outside 1 to n_BatchJobs are ignored, so no job changes.
    for (Integer bad : {0, 4, -1}) Session::TickBatchJob(bad, false);
    EXPECT_TRUE(Module1::batchjoblist[1].submit);
    EXPECT_FALSE(Module1::batchjoblist[2].submit);
    EXPECT_TRUE(Module1::batchjoblist[3].submit);
    EXPECT_TRUE(Session::AnyBatchJobTicked());
    // Removes job 3 together with its slot, leaving two jobs in three vector entries.
    Session::DeleteLastBatchJob();
    EXPECT_EQ(Session::BatchJobCount(), 2);
    EXPECT_EQ(Module1::batchjoblist.size(), 3u);
    // Job 2 was already unticked, so unticking job 1 leaves no job ticked.
    Session::TickBatchJob(1, false);
    EXPECT_FALSE(Session::AnyBatchJobTicked());
    // Clears every job but keeps slot 0.
    Session::DeleteAllBatchJobs();
    EXPECT_EQ(Session::BatchJobCount(), 0);
    EXPECT_TRUE(Session::BatchRows().empty());
    Session::DeleteLastBatchJob();  // nothing left to delete
    EXPECT_EQ(Session::BatchJobCount(), 0);
    EXPECT_EQ(Module1::batchjoblist.size(), 1u);
}

}  // namespace

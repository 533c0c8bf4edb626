#include "session/game_run.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/format.h"
#include "platform/platform.h"
#include "platform/run_control.h"
#include "session/game.h"
#include "session/window2_run.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/settings_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace Session {
namespace {

// The one worker thread of the game window.
struct Worker {
    std::thread thread;
    std::atomic<bool> done{false};
    std::atomic<bool> aborted{false};
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

// The guard of the game window's run, background or foreground, touched on
// the GUI thread only. A background run holds it from its start, a
// foreground one once it has returned; either keeps it until the GUI thread
// has taken the run's results (EndOfRun), or, after an abort, until its
// message has been shown: until then nothing may change the rules the
// results are priced and shown with.
std::unique_ptr<RunGuard> g_run;

// The run that has ended is over: its results are taken, or its abort
// message shown. A worker not yet joined keeps the guard.
void ReleaseEndedRun() {
    if (!TheWorker().thread.joinable()) g_run.reset();
}

// The run's work is done but the run is not over yet: its worker has
// returned (joined or not) or a foreground run has returned, and its results
// wait to be taken.
bool RunWorkEnded() {
    const Worker& worker = TheWorker();
    return worker.thread.joinable() ? worker.done.load() : g_run != nullptr;
}

// What the end-of-run refresh needs to know of the last run.
struct LastRun {
    std::optional<ExpertAction> expert;  // the expert action it ran, if any
    bool aborted = false;
};
LastRun g_last;

void RunOnWorker(Worker& worker, std::optional<ExpertAction> expert, const TimerPeriod& timerPeriod) {
    try {
        if (expert) {
            Window2::run_expert_action(*expert);
        } else if (Window2::F_Simulate) {
            Window2::simulate_analyze_game();
        } else {
            Window2::run_batchjobs(timerPeriod);
        }
    } catch (const Platform::AnalysisAborted&) {
        worker.aborted = true;
    }
    worker.done = true;
}

}  // namespace

// ---- the run options ----

std::optional<Integer> DealsToSimulate(const String& text) {
    const std::optional<Integer> deals = Fmt::ReadWholeSetting(text);
    if (!deals || *deals < 1) return std::nullopt;
    return deals;
}

std::optional<Refusal> AnalyzeRefusal(const RunRequest& request) {
    if (request.simulate && !DealsToSimulate(request.deals)) return Refusal{kInvalidDeals + request.deals};
    if (Module1::n_BatchJobs > 0 && !request.simulate && !Window2::AnyBatchJobTicked()) return Refusal{kNoJobTicked};
    return std::nullopt;
}

void TakeRunOptions(const RunRequest& request) {
    using namespace Window2;
    F_BuildPerfectStrategy = request.buildPerfectStrategy;
    F_AllowBackgroundJobs = request.allowBackgroundJobs;
    F_BuildStrategyAndDetail = request.buildStrategyAndDetail;
    F_CreateRefurbishLog = request.createRefurbishLog;
    F_Simulate = request.simulate;
    Module2::F_ArrayMethod = request.arrayMethod;
    Module2::F_CompressedMemory = request.compressedMemory;
    // A deals field that is no count keeps the count of the last run.
    if (const std::optional<Integer> deals = DealsToSimulate(request.deals)) n_Simulate = *deals;
    k_Strategies = Strategies_Field(request.strategies);
    k_Progress = 0;
    Set_t_Progress("");
    F_Refresh = true;
}

void ResetRunOptions() {
    using namespace Window2;
    g_last = {};
    F_Simulate = false;
    k_Progress = -1;
    Set_t_Progress("");
    F_BuildPerfectStrategy = false;
    F_AllowBackgroundJobs = true;
    F_BuildStrategyAndDetail = false;
    F_CreateRefurbishLog = false;
    k_Strategies = 0;
    n_Simulate = 0;
    F_Refresh = false;
    r_totalpayout = 0.0;
    F_JobElemEnd = false;
}

bool RefurbishLogOption() { return Window2::F_CreateRefurbishLog; }

Integer StrategiesPreference() { return Module1::V_StrategyArraySize > 0 ? Module1::V_StrategyArraySize : 50000; }

// ---- starting a run ----

bool StartBackgroundRun(std::optional<ExpertAction> expert, const TimerPeriod& timerPeriod) {
    Worker& worker = TheWorker();
    // One run at a time: also one that has ended and whose results are not
    // taken yet.
    if (worker.thread.joinable() || g_run) return false;
    g_last = {expert, false};
    // The worker's run reports its progress rather than polling the keyboard.
    Window2::F_AllowBackgroundJobs = true;
    Platform::ResetRunRequests();
    g_run = std::make_unique<RunGuard>();
    worker.done = false;
    worker.aborted = false;
    worker.thread = std::thread([&worker, expert, timerPeriod] { RunOnWorker(worker, expert, timerPeriod); });
    return true;
}

RunEnd RunInForeground() {
    g_last = {};
    Platform::ResetRunRequests();
    try {
        auto guard = std::make_unique<RunGuard>();
        if (Window2::F_Simulate) {
            Window2::simulate_analyze_game();
        } else {
            Window2::run_batchjobs();
        }
        // The run is on until its results are taken (EndOfRun): the events
        // that get in before then change nothing it shows.
        g_run = std::move(guard);
        return RunEnd::Ended;
    } catch (const Platform::AnalysisAborted&) {
        // The break key of a foreground run quits the program.
        Window2::k_Progress = -1;
        g_last.aborted = true;
        return RunEnd::Aborted;
    }
}

// ---- while a run goes on ----

bool WorkerRunning() { return TheWorker().thread.joinable(); }

bool WorkerReturned() { return TheWorker().thread.joinable() && TheWorker().done; }

RunEnd JoinWorker() {
    Worker& worker = TheWorker();
    if (worker.thread.joinable()) worker.thread.join();
    Platform::ResetRunRequests();
    g_last.aborted = worker.aborted;
    return worker.aborted ? RunEnd::Aborted : RunEnd::Ended;
}

void FinishAbortedRun() {
    Window2::k_Progress = -1;
    ReleaseEndedRun();
}

bool RunGoingOn() { return WorkerRunning() || GameAnalysisRunning(); }

void RequestStop() {
    // A run whose work is done has nothing left to stop: its end is taken
    // at the window's next tick, and the progress it left stays.
    if (RunWorkEnded()) return;
    // The options stay as taken (their controls are locked); only the
    // progress starts over, since the worker reads the options meanwhile.
    Window2::k_Progress = 0;
    Window2::Set_t_Progress("");
    Window2::F_Refresh = true;
    RaiseStopRequest();
}

PauseCounts PauseRun() {
    Platform::RequestPause();
    MarkPaused();
    return {Module_Count::handcount.load(), Module_Count::totalanalyzehand.load()};
}

void ResumeRun() {
    Platform::RequestResume();
    MarkResumed();
}

void AbortRun() {
    Platform::RequestAbort();
    MarkAborting();
}

void StopRunForShutdown(const std::function<void()>& pump) {
    Worker& worker = TheWorker();
    if (worker.thread.joinable()) {
        Platform::RequestAbort();
        while (!worker.done) {
            if (pump) pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        worker.thread.join();
        Platform::ResetRunRequests();
    }
    // Also an aborted run whose message was never closed, and a run whose
    // results were never taken.
    g_run.reset();
}

// ---- progress ----

RunProgress Progress() { return {Window2::k_Progress.load(), Window2::Get_t_Progress()}; }

void SetRunStatus(const String& text) { Window2::Set_t_Progress(text); }

bool TakeJobEnded() { return Window2::F_JobElemEnd.exchange(false); }

// ---- the end of a run ----

bool RefreshPending() { return Window2::F_Refresh; }

RunResult EndOfRun(bool allowBackgroundJobsBox) {
    RunResult result;
    result.aborted = g_last.aborted;
    // After an expert action that rebuilt the totals and the list every view
    // is filled, whatever the build boxes say.
    const bool rebuilt = g_last.expert && *g_last.expert != ExpertAction::ReadStrategy && !g_last.aborted;
    g_last.expert.reset();
    Window2::F_AllowBackgroundJobs = allowBackgroundJobsBox;
    result.strategyAndDetail = rebuilt || Window2::F_BuildStrategyAndDetail || Window2::F_BuildPerfectStrategy;
    // What an aborted run had counted is incomplete: no return is claimed.
    // Nor after a refused last game: the counts are another game's, and
    // priced with this game's pays they would give a false return.
    result.counted = !result.aborted && Window2::LastRunCounted();
    if (result.counted) {
        Window2::Calc_Gamepayout();
        result.totalReturn = Window2::r_totalpayout;
        result.status = Fmt::Str(Module_Count::T_Analyze_Phase(30) / 60.0) +
                        (Window2::F_Simulate ? "sec. (Simulation)  " : "sec.  ") +
                        Fmt::FormatMask(Window2::r_totalpayout * 100.0, "##0.0000") + "%";
    }
    result.views = TakeResultSnapshot({.payoutResults = result.counted,
                                       .simulate = Window2::F_Simulate,
                                       .strategyAndDetail = result.strategyAndDetail});
    // The results are taken: the run is over, and the rules may change.
    ReleaseEndedRun();
    return result;
}

void RefreshDone() { Window2::F_Refresh = false; }

}  // namespace Session

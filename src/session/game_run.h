#pragma once
// The game analysis window's runs as use cases on values: the options its
// controls hold (a run request), the start of a run (the current game or the
// ticked batch jobs, a simulation, or an expert action) on the one worker
// thread or in the foreground, the progress the window shows, pause, resume
// and abort, and the result of a run that has ended. The run's state is
// session/run_state.h's; the window keeps widgets and copies of these values.
//
// Everything here is called on the GUI thread; the worker thread is started
// and joined here.
#include <functional>
#include <optional>

#include "platform/types.h"
#include "session/refusal.h"
#include "session/result_snapshot.h"
#include "session/run_state.h"

namespace Session {

// The buttons of the "Expert Features" tab.
enum class ExpertAction {
    ReadStrategy,   // "Read Strategy": reads "Strategy_F" into the element store
    Refurbish,      // "Refurbish": reads it and re-rates it; the re-rated charts and "Detail_R"
    BuildDetail,    // "Build Detail": re-rates the elements in memory; the same files
    AdoptStrategy,  // "Adopt Strategy": reads it and plays its holds; the adopted charts and "Detail_R_Ad"
};

// What the game window's controls hold when a run is asked for. The two
// fields are passed as typed; the run reads them as the options snapshot
// always has.
struct RunRequest {
    bool buildPerfectStrategy = false;   // "Build Perfect Strategy"
    bool allowBackgroundJobs = true;     // "Allow Background jobs"
    bool buildStrategyAndDetail = true;  // "Build Strategy and Detail"
    bool createRefurbishLog = false;     // "Create Refurbish Log"
    bool simulate = false;               // "Simulate"
    bool arrayMethod = true;             // "Array Methd"
    bool compressedMemory = false;       // "Compressed Memory"
    String deals = "10000";              // the deals to simulate
    String strategies = "50000";         // "Strategies"
    bool operator==(const RunRequest&) const = default;
};

// "Analyze" with jobs in the batch list but none of them ticked.
inline constexpr const char* kNoJobTicked = "No batch job is checked. Check the jobs to run in the Batch List.";
// A simulation asked for with a deals field that is no count of deals; the
// field's text follows.
inline constexpr const char* kInvalidDeals = "Invalid number of deals: ";

// ---- the run options ----

// The deals field read as a count of deals (1 or more, fraction dropped);
// none when it holds anything else.
std::optional<Integer> DealsToSimulate(const String& text);

// Why "Analyze" does not start: a simulation without a count of deals, or a
// batch list none of whose jobs is ticked (no beep). None: it may start.
std::optional<Refusal> AnalyzeRefusal(const RunRequest& request);

// The options snapshot of a press of "Analyze" or an expert button: every
// option of the request becomes the run's (a deals field that is no count
// keeps the count of the last run; the "Strategies" field read leniently,
// 0 when it holds no number, held to the largest room any action makes);
// the progress starts over (bar busy, status
// empty) and the views are to be refreshed when the run has ended.
void TakeRunOptions(const RunRequest& request);

// A new game window's run options: their creation values, the progress
// hidden and nothing waiting for a refresh.
void ResetRunOptions();

// The run option "Create Refurbish Log" as it stands (its box shows it when
// the window opens).
bool RefurbishLogOption();
// The "Strategies" value a new window shows: the preference, or 50000 when
// the preference is missing or not positive.
Integer StrategiesPreference();

// ---- starting a run ----

// Told the timer period the window should tick at (700 ms while a batch run
// goes on, 300 ms at its end); called on the worker thread.
using TimerPeriod = std::function<void(int milliseconds)>;

// Starts a run on the worker thread with the options taken last: the expert
// action when one is given, else the simulation when it was chosen, else the
// batch runner. False (nothing started) while an earlier run is not over:
// its worker not joined yet, or its results not yet taken.
bool StartBackgroundRun(std::optional<ExpertAction> expert, const TimerPeriod& timerPeriod);

enum class RunEnd { Ended, Aborted };

// Runs the simulation or the batch runner inside this call, with the options
// taken last; events go through at the run's yields. A run that returns
// stays on (GameAnalysisRunning) until EndOfRun has taken its results. An
// abort (the break key) ends it at once with the progress hidden.
RunEnd RunInForeground();

// ---- while a run goes on ----

// The worker thread has been started and not yet joined.
bool WorkerRunning();
// The worker has returned and waits to be joined.
bool WorkerReturned();
// Joins the returned worker: how its run ended. The run stays on (it holds
// the busy flag) until EndOfRun has taken its results, or, when it was
// aborted, until FinishAbortedRun.
RunEnd JoinWorker();
// The abort message has been shown: the progress is hidden and the run is
// over.
void FinishAbortedRun();

// A run is under way or its worker not yet joined: the window stays open,
// the program does not quit, no other run starts.
bool RunGoingOn();

// Asks a background run to stop (a press of "Pause"): the progress starts
// over (bar busy, status empty), the views are to be refreshed at the end,
// and the window's timer takes the request (TakeStopRequest). A run whose
// work is done (its worker has returned) has nothing to stop: nothing
// changes.
void RequestStop();

// The counts the pause message shows: deals done of the running job and its
// total.
struct PauseCounts {
    Integer done = 0;
    Integer total = 0;
    bool operator==(const PauseCounts&) const = default;
};
// Holds the worker at its next check point and gives the counts where it
// stands.
PauseCounts PauseRun();
// Lets the held worker go on.
void ResumeRun();
// Unwinds the worker from its next check point.
void AbortRun();

// Ends a run going on and joins its worker, for a window destroyed under it
// (the program shutting down); `pump` runs while the worker winds down (it
// may be waiting for a message on the GUI thread).
void StopRunForShutdown(const std::function<void()>& pump);

// ---- progress ----

// What the window's bar and status line show: percent 1..100, 0 busy
// without a value, below 0 hidden.
struct RunProgress {
    Integer percent = -1;
    String status;
    bool operator==(const RunProgress&) const = default;
};
RunProgress Progress();
// The status line's text until the run or the next report writes another.
void SetRunStatus(const String& text);

// A batch job has ended since the last ask (the list is to be redrawn).
bool TakeJobEnded();

// ---- the end of a run ----

// The views are to be refreshed: set by every options snapshot and every
// batch job, cleared by RefreshDone.
bool RefreshPending();

struct RunResult {
    bool aborted = false;            // the last run was aborted: its results are incomplete
    bool counted = false;            // not aborted, and the last run (its last job) counted a game of its own
    bool strategyAndDetail = false;  // the strategy list, hold detail and chart text are to be refilled
    Double totalReturn = 0.0;        // the game's return (1.0 = 100 %), when counted
    // The run's time and return ("<seconds>sec.  <return>%", "sec.
    // (Simulation)  " for a simulation) when counted.
    String status;
    // The result views to show, taken now: the payout list (with the run's
    // results and the status line's run time when counted) and, with
    // strategyAndDetail, the strategy and hold-detail lists and the chart text.
    ResultSnapshot views;
};
// The run has ended and its views are refreshed: the background option goes
// back to the box's value (an expert action runs with it on), the game's
// return is computed when the run counted one, and the views are copied
// from the results. Call it on the GUI thread once the worker has been
// joined (or a foreground run has returned): with its results taken the
// run is over, and the rules may change again.
RunResult EndOfRun(bool allowBackgroundJobsBox);
// The refresh is done.
void RefreshDone();

}  // namespace Session

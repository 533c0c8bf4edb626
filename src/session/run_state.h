#pragma once
// Where the game analysis stands: idle, running, paused or aborting, kept in
// one place. A run is held by a RunGuard from its start to its end; the guard
// alone raises and clears the busy flag that the engine's option stores and
// every window read (through GameAnalysisRunning), and the stop request of a
// press of "Pause". One run at a time: the game window's worker, a run in the
// foreground, or an engine entry point called on its own.
#include "platform/types.h"

namespace Session {

enum class RunPhase { Idle, Running, Paused, Aborting };

// Where the run stands now; any thread may ask. Idle whenever no run holds
// the busy flag.
RunPhase CurrentRunPhase();

// Holds a run: the outermost guard alive sets the busy flag and clears the
// stop request when it is made, and clears both when it ends, on whatever
// thread it ends. A guard made while another is alive (a batch runner inside
// the worker's run) joins that run and changes nothing.
class RunGuard {
public:
    RunGuard();
    ~RunGuard();
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

private:
    bool outer_ = false;
};

// The run's way through its phases, told by the window's run control.
void MarkPaused();    // a pause was requested and its message is open
void MarkResumed();   // the message is closed: running again (unless aborting)
void MarkAborting();  // an abort was requested: the worker is unwinding

// A press of "Pause" during a background run asks the window's timer to
// pause or abort; the timer takes the request once.
void RaiseStopRequest();
bool TakeStopRequest();

// The game window's opening: no run can be going on, so a busy flag that no
// guard holds is cleared (nothing else is touched).
void ClearUnheldRun();

}  // namespace Session

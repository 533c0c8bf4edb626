/*
 * Tracks the run's phase and how many guards are alive in two atomics beside the engine's busy and
 * stop flags. Any thread can read the phase, while only the outermost RunGuard raises and lowers
 * the flags. The phase only counts while the busy flag is up.
 */
#include "session/run_state.h"

#include <atomic>

#include "session/game.h"
#include "state/settings_state.h"
#include "state/strategy_state.h"

namespace Session {
namespace {

// Guards alive: the outermost one owns the run.
std::atomic<int> g_guards{0};
// The phase of a run holding the busy flag.
std::atomic<RunPhase> g_phase{RunPhase::Running};

}  // namespace

RunPhase CurrentRunPhase() { return Module1::F_Game_Busy.load() ? g_phase.load() : RunPhase::Idle; }

bool GameAnalysisRunning() { return CurrentRunPhase() != RunPhase::Idle; }

// fetch_add returns the count before this guard, so only a guard made when none is alive sees 0
// and becomes the outer one.
RunGuard::RunGuard() : outer_(g_guards.fetch_add(1) == 0) {
    if (!outer_) return;
    g_phase = RunPhase::Running;
    Module_Count::F_Analyze_Stop = false;
    Module1::F_Game_Busy = true;
}

RunGuard::~RunGuard() {
    if (outer_) {
        Module1::F_Game_Busy = false;
        Module_Count::F_Analyze_Stop = false;
        g_phase = RunPhase::Running;
    }
    g_guards.fetch_sub(1);
}

void MarkPaused() { g_phase = RunPhase::Paused; }

void MarkResumed() {
    RunPhase paused = RunPhase::Paused;
    // Only Paused moves to Running, so an Aborting phase set during the pause is kept.
    g_phase.compare_exchange_strong(paused, RunPhase::Running);
}

void MarkAborting() { g_phase = RunPhase::Aborting; }

void RaiseStopRequest() { Module_Count::F_Analyze_Stop = true; }

// Reading and clearing happen in one step, so one press is taken once.
bool TakeStopRequest() { return Module_Count::F_Analyze_Stop.exchange(false); }

void ClearUnheldRun() {
    if (g_guards.load() == 0) Module1::F_Game_Busy = false;
}

}  // namespace Session

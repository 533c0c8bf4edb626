#pragma once
// What the tests of the game window's runs share: a wait on the worker, and
// the winding up of whatever run a test left behind.
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "session/game_run.h"
#include "session/window2_run.h"
#include "state/module2_state.h"
#include "state/settings_state.h"
#include "state/totals.h"

namespace RunTest {

// Waits (at most a minute) until the condition holds.
inline bool WaitFor(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Ends the run a test left: a worker still running is let go (`release`
// frees a stand-in held on it) and stopped, a run whose results were never
// taken is over; the stand-in, the run options, the batch queue, the method
// and the counted totals are as a new window finds them.
inline void WindUpRun(std::atomic<bool>& release) {
    if (Session::WorkerRunning()) {
        release = true;
        Session::StopRunForShutdown({});
    }
    Session::FinishAbortedRun();
    Window2::SetAnalyserStandIn(nullptr);
    Session::ResetRunOptions();
    Module1::n_BatchJobs = 0;
    Module1::batchjoblist.resize(1);
    Module2::F_ArrayMethod = false;
    Module_Count::Totals_Record = {};
    Module1::F_Game_Busy = false;
}

}  // namespace RunTest

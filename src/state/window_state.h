#pragma once
// Fields of windows that the engine reads or writes: run options, progress
// and links. They live here, free of Qt, so the engine can use them; each
// window's Qt class (Form) reads and writes the same variables.
#include <atomic>
#include <mutex>
#include <string>

#include "platform/types.h"

namespace Window2 {
// Run options of the game analysis window.
inline Integer k_Strategies = 50000;       // "Strategies": room for strategy elements
inline Integer n_Simulate = 10000;         // deals of a random-deal simulation
inline Boolean F_AllowBackgroundJobs = true;
inline Boolean F_CreateRefurbishLog = false;
inline Double r_totalpayout = 0.0;         // the return of the last run (1.0 = 100 %)
// Progress of the running job: percent (0 indeterminate, below 0 hidden,
// -1 when a run ends) and a status line. Written by the worker, read by the
// window's timer.
inline std::atomic<Integer> k_Progress{0};
inline String t_Progress;
// The status line is a string written by the worker and read by the GUI's
// timer while the run goes on: both sides go through these two accessors.
inline std::mutex t_Progress_lock;
inline void Set_t_Progress(String text) {
    std::lock_guard<std::mutex> guard(t_Progress_lock);
    t_Progress = std::move(text);
}
inline String Get_t_Progress() {
    std::lock_guard<std::mutex> guard(t_Progress_lock);
    return t_Progress;
}
// Copies of the window's boxes taken when "Analyze" is pressed.
inline Boolean F_Simulate = false;
inline Boolean F_BuildPerfectStrategy = false;
inline Boolean F_BuildStrategyAndDetail = false;
// The result views are to be filled once the run has ended; a batch job has
// ended and the batch list is to be redrawn. Set by the worker, cleared by
// the window's timer.
inline std::atomic<bool> F_Refresh{false};
inline std::atomic<bool> F_JobElemEnd{false};
}  // namespace Window2

namespace Window_Main {
inline String resultsfolderloc;            // absolute path of the "results" folder
inline Boolean F_Window1_Opened = false;   // the hand window exists
inline Boolean F_Window2_Opened = false;   // the game analysis window exists
}  // namespace Window_Main

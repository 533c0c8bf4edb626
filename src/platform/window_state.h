#pragma once
// Fields of windows that the engine reads or writes: run options, progress
// and links. They live here, free of Qt, so the engine can use them; each
// window's Qt class (Form) reads and writes the same variables.
#include <atomic>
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
}  // namespace Window2

namespace Window_Main {
inline String resultsfolderloc;            // absolute path of the "results" folder
inline Boolean F_Window1_Opened = false;   // the hand window exists
inline Boolean F_Window2_Opened = false;   // the game analysis window exists
}  // namespace Window_Main

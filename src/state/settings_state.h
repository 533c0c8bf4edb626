#pragma once
// Settings from the preferences file, the strategy lists' palette, the
// diagnostics log, run flags and the batch queue.
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/arrays.h"
#include "platform/types.h"
#include "state/batch_job.h"

namespace Module1 {

// ---- settings (preferences file) ----
inline Integer V_DefaultGameKind = 0;
inline Integer V_Sound = 0;
inline Integer V_StrategyHSeparator = 0;
inline Integer V_StrategyVSeparator = 0;
inline Integer V_FontSize_Anyhand = 0;
inline Integer V_FontSize_Paytable = 0;
inline Integer V_FontSize_Strategy = 0;
inline Integer V_FontSize_HandDetail = 0;
inline Integer V_StrategyArraySize = 0;

// ---- palette, log, flags ----
inline Arr<RGBColor, 20> PenColor;
inline String LogString;
inline Boolean F_Show_AdvancedWindow = false;
// A background game analysis is running: set and cleared by the game window,
// read by every window's menu enabling.
inline std::atomic<bool> F_Game_Busy{false};

// ---- batch queue: jobs 1..n_BatchJobs; element 0 holds no record ----
inline std::vector<C_GameAnalysis> batchjoblist(1);
inline Integer n_BatchJobs = 0;

}  // namespace Module1

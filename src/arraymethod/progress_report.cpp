/*
 * Formats and publishes the progress of an array-method run. Report_Genius reads the shared deal
 * counters and the start time of the analysis phase, sets the bar value, and builds the status
 * line through Report_Genius_Text.
 */
#include "arraymethod/progress_report.h"

#include <cmath>

#include "counting/hold_core.h"
#include "platform/format.h"
#include "platform/run_control.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace Module2 {

String Report_Genius_Text(Integer done, Integer total, double elapsedTicks) {
    // The quotient first, then the percent, as the bar's value is formed.
    const double q = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 0.0;
    // Ticks are 1/60 s. Example: 150 ticks gives 2.5, floored to 2 sec.
    const double seconds = std::floor(elapsedTicks / 60.0);
    return "Analyzing... " + Fmt::Str(done) + " of " + Fmt::Str(total) + ", " + Fmt::FormatMask(q * 100.0, "##0") +
           "%, " + Fmt::Str(static_cast<std::int64_t>(seconds)) + " sec. elapsed.";
}

void Report_Genius() {
    using namespace Module_Count;
    const Integer done = handcount;
    const Integer total = totalanalyzehand;
    const double elapsed = static_cast<double>(Platform::RunTicks()) - T_Analyze_Phase(0);
    Window2::k_Progress = ProgressPercent(done, total);
    Window2::Set_t_Progress(Report_Genius_Text(done, total, elapsed));
}

}  // namespace Module2

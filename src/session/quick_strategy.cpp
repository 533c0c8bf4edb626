/*
 * Checks whether the current game allows a quick build, runs the build with the route table's
 * strategy driver on a worker thread that QuickBuild starts when constructed, and reports progress
 * from the build's counters. Finish joins the worker, then either clears a Cancel or collects the
 * listed entries and the chart text built from them.
 */
#include "session/quick_strategy.h"

#include "analysis/chart_reader.h"
#include "analysis/quick_build.h"
#include "rules/game_table.h"
#include "session/routes.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"

namespace Session {

std::optional<String> QuickBuildRefusal() {
    // The joker check comes first, so a joker game always gets this message, whatever its other
    // traits.
    if (Module1::N_Jokers != 0) return String("This function does not support Joker Poker.");
    if (!Module1::TraitsOf(Module_Count::gamekind).quickBuildAllowed)
        return String("This function does not support type of game.");
    if (RouteFor(Module_Count::gamekind).strategy == nullptr)
        return RefusalText(Module_Count::gamekind, Method::Ordinary, Surface::GameRun);
    return std::nullopt;
}

void Run_Quick_Build() {
    // The refusal check guarantees the route's strategy pointer is non-null before it is
    // dereferenced below.
    if (QuickBuildRefusal()) return;
    Module_Count::Build_Quick(*RouteFor(Module_Count::gamekind).strategy);
}

QuickBuildProgress QuickProgress() {
    QuickBuildProgress progress;
    progress.all = Module_Count::totalanalyzehand.load();
    progress.done = Module_Count::handcount.load();
    return progress;
}

void RequestQuickStop() { Module_Count::F_Quick_Stop = true; }
void ClearQuickStop() { Module_Count::F_Quick_Stop = false; }

bool ReadQuickFile() { return Module_Count::Read_Quick("Strategy_Q"); }

QuickBuild::QuickBuild(std::function<void()> ended)
    : worker_([ended = std::move(ended)] {
          Run_Quick_Build();
          if (ended) ended();
      }) {}

QuickBuild::~QuickBuild() {
    // Once Finish has joined the worker, joining again would throw, so a finished build returns
    // here.
    if (finished_) return;
    // The worker writes the elements and the list the window would read.
    RequestQuickStop();
    worker_.join();
    ClearQuickStop();
}

QuickStrategy QuickBuild::Finish() {
    QuickStrategy result;
    if (finished_) return result;
    worker_.join();
    finished_ = true;
    // Read after the join, so a Cancel that arrived at any point during the build is seen.
    if (Module_Count::F_Quick_Stop) {
        // Stopped: nothing to show, and the next build starts afresh.
        ClearQuickStop();
        result.stopped = true;
        return result;
    }
    result.listed = Module_Count::Quick_Listed();
    result.chartText = Module_Count::Quick_Chart_Text(result.listed);
    return result;
}

}  // namespace Session

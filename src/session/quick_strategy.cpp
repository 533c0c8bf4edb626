#include "session/quick_strategy.h"

#include "analysis/quick_build.h"
#include "rules/game_table.h"
#include "session/routes.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"

namespace Session {

std::optional<String> QuickBuildRefusal() {
    if (Module1::N_Jokers != 0) return String("This function does not support Joker Poker.");
    if (!Module1::TraitsOf(Module_Count::gamekind).quickBuildAllowed)
        return String("This function does not support type of game.");
    if (RouteFor(Module_Count::gamekind).strategy == nullptr)
        return RefusalText(Module_Count::gamekind, Method::Ordinary, Surface::GameRun);
    return std::nullopt;
}

void Run_Quick_Build() {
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

}  // namespace Session

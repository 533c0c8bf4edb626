// The array method's strategy side after one chart run on prepared tables:
// the build (one valuation per element, the list sorted, both charts
// written), and the re-rating of the built chart (read, valued, written).
#include <benchmark/benchmark.h>

#include "arraymethod/chart_reader_genius.h"
#include "arraymethod/fill.h"
#include "arraymethod/game_run.h"
#include "arraymethod/strategy_build_genius.h"
#include "quiet_host.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/window_state.h"

namespace {

// Loads the game, prepares its tables and runs its chart run once; false
// when the game has no run.
bool ChartRunOnce(Integer game) {
    Module1::Main_Steps();
    Module_Count::gamekind = game;
    Module1::Set_Rule_Batch();
    Window2::k_Strategies = 50000;
    Module2::fname_str_genius = "Strategy_Genius";
    Module2::fname_str_elem = "Elem_Strategy";
    const Module2::RunRow* row = Module2::RunRowOfGame(game);
    if (!row || !Module2::Prepare_Genius()) return false;
    Module2::Run_Genius(*row, Module2::RunKind::Chart);
    return true;
}

void BM_ArrayStrategyBuild(benchmark::State& state) {
    BenchSupport::QuietHost host;
    Platform::Host* previous = Platform::Install(&host);
    if (!ChartRunOnce(static_cast<Integer>(state.range(0)))) state.SkipWithError("no run for the game");
    else
        for (auto _ : state) Module2::Build_Strategy_Genius();
    Platform::Install(previous);
}

void BM_ArrayStrategyRefurbish(benchmark::State& state) {
    BenchSupport::QuietHost host;
    Platform::Host* previous = Platform::Install(&host);
    if (!ChartRunOnce(static_cast<Integer>(state.range(0)))) {
        state.SkipWithError("no run for the game");
    } else {
        Module2::Build_Strategy_Genius();
        for (auto _ : state) {
            Module2::Read_Chart_Genius("Strategy_Genius");
            Module2::Build_Strategy_Refurbish_Genius();
        }
    }
    Platform::Install(previous);
}

// Game 1 "Jacks or Better" and game 31 (deuces wild, the wild count in the
// key).
BENCHMARK(BM_ArrayStrategyBuild)->Arg(1)->Arg(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrayStrategyRefurbish)->Arg(1)->Arg(31)->Unit(benchmark::kMillisecond);

}  // namespace

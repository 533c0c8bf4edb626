// The array method's whole-game run over the 134,459 suit classes on
// prepared tables (the fill is outside the timing): the totals run and the
// chart run, which adds the element collection.
#include <benchmark/benchmark.h>

#include "arraymethod/fill.h"
#include "arraymethod/game_run.h"
#include "quiet_host.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"

namespace {

void ArrayGameRun(benchmark::State& state, Module2::RunKind kind) {
    BenchSupport::QuietHost host;
    Platform::Host* previous = Platform::Install(&host);
    Module1::Main_Steps();
    Module_Count::gamekind = static_cast<Integer>(state.range(0));
    Module1::Set_Rule_Batch();
    const Module2::RunRow* row = Module2::RunRowOfGame(Module_Count::gamekind);
    if (!row || !Module2::Prepare_Genius()) {
        state.SkipWithError("no run for the game");
        Platform::Install(previous);
        return;
    }
    for (auto _ : state) Module2::Run_Genius(*row, kind);
    Platform::Install(previous);
}

void BM_ArrayGameTotals(benchmark::State& state) { ArrayGameRun(state, Module2::RunKind::Totals); }
void BM_ArrayGameChart(benchmark::State& state) { ArrayGameRun(state, Module2::RunKind::Chart); }

// Game 1 "Jacks or Better" (10 rows), game 31 (deuces wild) and game 91 "All
// Quads" (the largest paytable).
BENCHMARK(BM_ArrayGameTotals)->Arg(1)->Arg(31)->Arg(91)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrayGameChart)->Arg(1)->Arg(31)->Arg(91)->Unit(benchmark::kMillisecond);

// Game 12 with "Power Aces" (three blocks, Q = 90) over every deal.
void BM_ArrayGameChartPowerAces(benchmark::State& state) {
    Module2::F_PowerAces = true;
    ArrayGameRun(state, Module2::RunKind::Chart);
    Module2::F_PowerAces = false;
}

// The joker decks by suit classes: games 14 (one joker), 40 (deuces and a
// joker), 21 (two jokers) and 28 (three). Every deal: game 45 (qualified
// power cards, Q = 90), game 12 with "Power Aces" and game 19 (every deal of
// 53 cards).
BENCHMARK(BM_ArrayGameChart)->Arg(14)->Arg(40)->Arg(21)->Arg(28)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ArrayGameChart)->Arg(45)->Arg(19)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ArrayGameChartPowerAces)->Arg(12)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

// The array method's whole-game chart runs on every hardware thread against
// one thread (and two), in the same process: arguments game, threads (0 =
// every hardware thread), power aces. The fill is outside the timing except
// in BM_ParallelFillAndRun (JoB 9/6: the table fill and the chart run).
#include <benchmark/benchmark.h>

#include "analysis/deal_run.h"
#include "arraymethod/fill.h"
#include "arraymethod/game_run.h"
#include "process_cpu.h"
#include "quiet_host.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"

namespace {

bool Load(Integer game, bool powerAces) {
    Module1::Main_Steps();
    Module2::F_PowerAces = powerAces;
    Module_Count::gamekind = game;
    return Module1::Set_Rule_Batch();
}

void BM_ParallelChartRun(benchmark::State& state) {
    BenchSupport::QuietHost host;
    Platform::Host* previous = Platform::Install(&host);
    const auto game = static_cast<Integer>(state.range(0));
    const auto threads = static_cast<Integer>(state.range(1));
    const bool powerAces = state.range(2) != 0;
    const Module2::RunRow* row = nullptr;
    if (Load(game, powerAces)) row = Module2::RunRowOfGame(game);
    if (!row || !Module2::Prepare_Genius()) {
        state.SkipWithError("no run for the game");
    } else {
        Module_Count::SetRunThreads(threads);
        const double cpu = ProcessCpuSeconds();
        for (auto _ : state) Module2::Run_Genius(*row, Module2::RunKind::Chart);
        state.counters["cpu_all_s"] = (ProcessCpuSeconds() - cpu) / static_cast<double>(state.iterations());
        state.counters["threads"] = Module_Count::RunThreads();
        Module_Count::SetRunThreads(0);
    }
    Module2::F_PowerAces = false;
    Platform::Install(previous);
}

// Every game the targets name, on one, two and every hardware thread; games
// 12 and 13 as they start (Power Aces off) and with Power Aces on.
void Games(benchmark::internal::Benchmark* b) {
    const int games[][2] = {{45, 0}, {58, 0}, {19, 0}, {12, 0}, {13, 0}, {12, 1}, {13, 1}, {25, 0}, {26, 0}, {61, 0}};
    for (const auto& g : games)
        for (int threads : {1, 2, 0}) b->Args({g[0], threads, g[1]});
}
BENCHMARK(BM_ParallelChartRun)->Apply(Games)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// "Jacks or Better" 9/6 (game 1): the table fill and the chart run.
void BM_ParallelFillAndRun(benchmark::State& state) {
    BenchSupport::QuietHost host;
    Platform::Host* previous = Platform::Install(&host);
    const auto threads = static_cast<Integer>(state.range(0));
    Module_Count::SetRunThreads(threads);
    const double cpu = ProcessCpuSeconds();
    for (auto _ : state) {
        if (!Load(1, false) || !Module2::Prepare_Genius()) {  // a rule load makes the tables stale
            state.SkipWithError("preparation failed");
            break;
        }
        Module2::Run_Genius(*Module2::RunRowOfGame(1), Module2::RunKind::Chart);
    }
    state.counters["cpu_all_s"] = (ProcessCpuSeconds() - cpu) / static_cast<double>(state.iterations());
    state.counters["threads"] = Module_Count::RunThreads();
    Module_Count::SetRunThreads(0);
    Platform::Install(previous);
}
BENCHMARK(BM_ParallelFillAndRun)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

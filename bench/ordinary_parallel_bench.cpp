// The ordinary method's whole-game chart runs on every hardware thread
// against one thread (and two), in the same process: "Jacks or Better" 9/6
// (game 1) over its suit classes, "Joker Wild" (game 14) over the 53-card
// deck and "Js,Jc Bonus" (game 61) over every deal. Arguments: game, threads
// (0 = every hardware thread). Reported in seconds of wall time, with the CPU
// seconds of every thread of the process (cpu_all_s): next to the wall time
// it shows how much of the machine the run got and what the threads cost
// beyond one.
#include <benchmark/benchmark.h>

#include "analysis/deal_run.h"
#include "analysis/game_analysis.h"
#include "process_cpu.h"
#include "quiet_host.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/rule_maps.h"
#include "state/window_state.h"

namespace {

void (*ChartRunOf(Integer game))() {
    switch (game) {
        case 1: return Module_Count::Analyze_GameChart_BP;
        case 14: return Module_Count::Analyze_GameChart_JW;
        case 61: return Module_Count::Analyze_GameChart_XBJB;
        default: return nullptr;
    }
}

void BM_OrdinaryChartRun(benchmark::State& state) {
    BenchSupport::QuietHost host;
    Platform::Host* previous = Platform::Install(&host);
    const auto game = static_cast<Integer>(state.range(0));
    const auto threads = static_cast<Integer>(state.range(1));
    Module1::Main_Steps();
    Module_Count::gamekind = game;
    void (*run)() = ChartRunOf(game);
    if (!run || !Module1::Set_Rule_Batch()) {
        state.SkipWithError("no chart run for the game");
    } else {
        Window2::k_Strategies = 50000;
        Module_Count::SetRunThreads(threads);
        const double cpu = ProcessCpuSeconds();
        for (auto _ : state) run();
        state.counters["cpu_all_s"] = (ProcessCpuSeconds() - cpu) / static_cast<double>(state.iterations());
        state.counters["threads"] = Module_Count::RunThreads();
        Module_Count::SetRunThreads(0);
    }
    Platform::Install(previous);
}

void Games(benchmark::internal::Benchmark* b) {
    for (int game : {61, 14, 1})
        for (int threads : {1, 2, 0}) b->Args({game, threads});
}
BENCHMARK(BM_OrdinaryChartRun)->Apply(Games)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

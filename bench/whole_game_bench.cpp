// Whole-game chart analyses by the ordinary method: "Jacks or Better" over
// its 134,459 suit classes with the base counter, strategy elements, the
// split by cards kept, "Strategy_F0" and "CheckWrite", and "Js,Jc Bonus"
// over all 2,598,960 deals with the XBJB counter; and the totals run of
// "Joker Wild" over the 53-card deck, 153,894 deals valued with the one-joker
// driver, and the chart runs of games 14, 15 and 16 over that deck. Reported
// in seconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "analysis/game_analysis.h"
#include "platform/platform.h"
#include "quiet_host.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/rule_maps.h"
#include "state/window_state.h"

namespace {

using BenchSupport::QuietHost;

void BM_GameChart_JacksOrBetter(benchmark::State& state) {
    QuietHost host;
    Platform::Host* previous = Platform::Install(&host);
    Module1::Main_Steps();
    Module_Count::gamekind = 1;
    Module1::Set_Rule();
    Window2::k_Strategies = 50000;
    for (auto _ : state) Module_Count::Analyze_GameChart_BP();
    Platform::Install(previous);
}
BENCHMARK(BM_GameChart_JacksOrBetter)->Unit(benchmark::kSecond)->Iterations(3);

// Game 61 "Js,Jc Bonus": all 2,598,960 deals valued with the XBJB counter,
// once.
void BM_GameChart_JsJcBonus(benchmark::State& state) {
    QuietHost host;
    Platform::Host* previous = Platform::Install(&host);
    Module1::Main_Steps();
    Module_Count::gamekind = 61;
    Module1::Set_Rule();
    Window2::k_Strategies = 50000;
    for (auto _ : state) Module_Count::Analyze_GameChart_XBJB();
    state.counters["deals/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2598960, benchmark::Counter::kIsRate);
    Platform::Install(previous);
}
BENCHMARK(BM_GameChart_JsJcBonus)->Unit(benchmark::kSecond)->Iterations(1);

// A one-joker run of game state.range(0).
void RunOneJoker(benchmark::State& state, void (*run)()) {
    QuietHost host;
    Platform::Host* previous = Platform::Install(&host);
    Module1::Main_Steps();
    Module_Count::gamekind = static_cast<Integer>(state.range(0));
    Module1::Set_Rule();
    Window2::k_Strategies = 50000;
    for (auto _ : state) run();
    Platform::Install(previous);
}

void BM_Gametotal_JokerWild(benchmark::State& state) { RunOneJoker(state, Module_Count::Analyze_Gametotal_JW); }
void BM_GameChart_JW(benchmark::State& state) { RunOneJoker(state, Module_Count::Analyze_GameChart_JW); }
void BM_GameChart_JK(benchmark::State& state) { RunOneJoker(state, Module_Count::Analyze_GameChart_JK); }
void BM_GameChart_JX(benchmark::State& state) { RunOneJoker(state, Module_Count::Analyze_GameChart_JX); }
BENCHMARK(BM_Gametotal_JokerWild)->Arg(14)->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(BM_GameChart_JW)->Arg(14)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_GameChart_JK)->Arg(15)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_GameChart_JX)->Arg(16)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

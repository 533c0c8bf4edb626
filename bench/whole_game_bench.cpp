// Whole-game chart analyses by the ordinary method: "Jacks or Better" over
// its 134,459 suit classes with the base counter, and "Js,Jc Bonus" over all
// 2,598,960 deals with the XBJB counter; strategy elements, the split by
// cards kept, "Strategy_F0" and "CheckWrite". And the totals run of "Joker
// Wild" over the 53-card deck, 153,894 deals valued with the one-joker
// driver. Reported in seconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "analysis/game_analysis.h"
#include "quiet_host.h"
#include "counting/rule_maps.h"
#include "platform/platform.h"
#include "platform/window_state.h"
#include "rules/rule_loading.h"
#include "rules/startup.h"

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

void BM_Gametotal_JokerWild(benchmark::State& state) {
    QuietHost host;
    Platform::Host* previous = Platform::Install(&host);
    Module1::Main_Steps();
    Module_Count::gamekind = 14;
    Module1::Set_Rule();
    Window2::k_Strategies = 50000;
    for (auto _ : state) Module_Count::Analyze_Gametotal_JW();
    Platform::Install(previous);
}
BENCHMARK(BM_Gametotal_JokerWild)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

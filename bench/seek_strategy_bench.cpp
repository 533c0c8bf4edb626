// Valuing all 32 holds of a deal, as a whole-game analysis does once per
// suit class: with the base counter (games 1-3), the kicker-bonus counter
// (games 1-9, and the hand window), the qualified-quads counter (games 51,
// 52), the 96B and 96D counters (games 53, 54) and the XBJB counter (game
// 61, whose analysis values every deal): deals per second. The one-joker
// drivers of games 14, 15 and 16, on natural deals and on deals with the
// joker (the joker in place of the fifth card).
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "counting/base_counter.h"
#include "counting/binomial.h"
#include "counting/dead_cards.h"
#include "counting/kicker_counter.h"
#include "counting/qualified_counter.h"
#include "counting/sf_windows.h"
#include "counting/xbjb_counter.h"
#include "joker/joker_driver.h"
#include "joker/joker_tables.h"
#include "platform/platform.h"
#include "rules/cards.h"
#include "rules/rule_loading.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"

namespace {

// A fixed set of random deals, the same on every run.
std::vector<std::array<Integer, 5>> FixedDeals() {
    Platform::SeedRandom(20240601);
    std::vector<std::array<Integer, 5>> deals(1000);
    for (auto& deal : deals) {
        Module1::Generate_5Cards();
        for (int i = 0; i < 5; ++i) deal[static_cast<std::size_t>(i)] = Module1::RowCards(i);
    }
    return deals;
}

// Runs `driver` over the fixed deals under game state.range(0), the joker in
// place of each deal's fifth card when `withJoker`.
void RunDriver(benchmark::State& state, void (*driver)(), bool withJoker = false) {
    Module_Count::Make_CombinB();
    Module_Count::Set_C_Variation();
    Module_Count_J::Set_C_Variation_J();
    Module_Investigating::Set_K_SF();
    Module_Investigating::Set_K_SF_J();
    Module_Count::gamekind = static_cast<Integer>(state.range(0));
    Module1::Set_Rule_Batch();
    Module_Count::Initialize_Discards();
    auto deals = FixedDeals();
    if (withJoker)
        for (auto& deal : deals) deal[4] = 53;
    std::size_t n = 0;
    for (auto _ : state) {
        const auto& deal = deals[n++ % deals.size()];
        for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = deal[static_cast<std::size_t>(i - 1)];
        driver();
        benchmark::DoNotOptimize(Module_Count::maxEVstrategy);
    }
    state.counters["deals/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Seek_Strategy_BP(benchmark::State& state) { RunDriver(state, Module_Count::Seek_Strategy_BP); }
void BM_Seek_Strategy_DB(benchmark::State& state) { RunDriver(state, Module_Count::Seek_Strategy_DB); }
void BM_Seek_Strategy_96(benchmark::State& state) { RunDriver(state, Module_Count::Seek_Strategy_96); }
void BM_Seek_Strategy_96B(benchmark::State& state) { RunDriver(state, Module_Count::Seek_Strategy_96B); }
void BM_Seek_Strategy_96D(benchmark::State& state) { RunDriver(state, Module_Count::Seek_Strategy_96D); }
void BM_Seek_Strategy_XBJB(benchmark::State& state) { RunDriver(state, Module_Count::Seek_Strategy_XBJB); }

void BM_Seek_Strategy_JW(benchmark::State& state) { RunDriver(state, Module_Count::Seek_Strategy_JW); }
void BM_Seek_Strategy_JK(benchmark::State& state) { RunDriver(state, Module_Count::Seek_Strategy_JK); }
void BM_Seek_Strategy_JX(benchmark::State& state) { RunDriver(state, Module_Count::Seek_Strategy_JX); }
void BM_Seek_Strategy_JW_Joker(benchmark::State& state) { RunDriver(state, Module_Count::Seek_Strategy_JW, true); }
void BM_Seek_Strategy_JK_Joker(benchmark::State& state) { RunDriver(state, Module_Count::Seek_Strategy_JK, true); }
void BM_Seek_Strategy_JX_Joker(benchmark::State& state) { RunDriver(state, Module_Count::Seek_Strategy_JX, true); }

BENCHMARK(BM_Seek_Strategy_BP)->Arg(1)->Arg(3);
BENCHMARK(BM_Seek_Strategy_DB)->Arg(1)->Arg(3)->Arg(4)->Arg(8);
BENCHMARK(BM_Seek_Strategy_96)->Arg(51)->Arg(52);
BENCHMARK(BM_Seek_Strategy_96B)->Arg(53);
BENCHMARK(BM_Seek_Strategy_96D)->Arg(54);
BENCHMARK(BM_Seek_Strategy_XBJB)->Arg(61);
BENCHMARK(BM_Seek_Strategy_JW)->Arg(14);
BENCHMARK(BM_Seek_Strategy_JW_Joker)->Arg(14);
BENCHMARK(BM_Seek_Strategy_JK)->Arg(15);
BENCHMARK(BM_Seek_Strategy_JK_Joker)->Arg(15);
BENCHMARK(BM_Seek_Strategy_JX)->Arg(16);
BENCHMARK(BM_Seek_Strategy_JX_Joker)->Arg(16);

}  // namespace

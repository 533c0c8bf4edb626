// Hand printing and random dealing: the per-deal overhead every analysis pays.
#include <benchmark/benchmark.h>

#include "platform/platform.h"
#include "rules/cards.h"
#include "state/hand_state.h"

static void BM_DealAndPrint(benchmark::State& state) {
    Platform::SeedRandom(1);
    for (auto _ : state) {
        Module1::Generate_5Cards();
        for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = Module1::RowCards(i - 1);
        Module1::Textize_5Cards();
        benchmark::DoNotOptimize(Module1::Dealthand_long.data());
    }
}
BENCHMARK(BM_DealAndPrint);

// The natural-card evaluators over hands of the deck: the array method's
// table fills and the brute-force checks call one per hand.
#include <benchmark/benchmark.h>

#include "rules/evaluators.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/rule_maps.h"

namespace {

// Classifies four hands in turn (quads, a straight flush, two pair, trips)
// under the flags of a ranked bonus game.
template <void (*Member)()>
void BM_Evaluator(benchmark::State& state) {
    Module1::F_JacksorBetter = true;
    Module1::F_BonusQuads = true;
    Module1::F_HighKicker = Module1::F_LowKicker = Module1::F_AceKicker = true;
    Module1::F_WheelSF = Module1::F_Ranked3K = Module1::F_QuadsDetail = Module1::F_2PwJB = true;
    Module_Count::qualifiedquads(1) = 9;
    Module_Count::qualifiedquads(2) = 6;
    Module_Count::qualifiedquads(3) = 7;
    const Integer hands[][5] = {{1, 14, 27, 40, 2}, {9, 10, 11, 12, 13}, {3, 16, 5, 18, 31}, {1, 22, 35, 48, 7}};
    std::size_t n = 0;
    for (auto _ : state) {
        const Integer* h = hands[n++ % 4];
        for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = h[i - 1];
        Member();
        benchmark::DoNotOptimize(Module1::HRank);
    }
}

BENCHMARK(BM_Evaluator<Module1::Description_DB0>);
BENCHMARK(BM_Evaluator<Module1::Description_BJB>);
BENCHMARK(BM_Evaluator<Module1::Description_96S>);

}  // namespace

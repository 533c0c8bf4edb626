// The wild-card evaluators over hands with none to four wild cards: the
// array method's table fills call one per hand of the deck.
#include <benchmark/benchmark.h>

#include "rules/evaluators_wild.h"
#include "rules/setters.h"
#include "state/hand_state.h"

namespace {

void DeucesThreeWilds() { Module1::Description_DWBW(2); }
void SevensWild() { Module1::Description_7W(7); }

// Classifies eight hands in turn, from no wild card to four: the jokers are
// 53-55, the deuces 2, 15, 28, 41, the sevens 7, 20, 33, 46.
template <void (*Member)(), void (*Setter)()>
void BM_WildEvaluator(benchmark::State& state) {
    Setter();
    const Integer hands[][5] = {{1, 14, 27, 40, 3},  {9, 10, 11, 12, 13}, {3, 16, 5, 18, 31},  {53, 22, 35, 48, 9},
                                {2, 7, 53, 24, 12},  {15, 28, 53, 6, 45}, {2, 15, 28, 53, 13}, {41, 20, 4, 17, 30}};
    std::size_t n = 0;
    for (auto _ : state) {
        const Integer* h = hands[n++ % 8];
        for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = h[i - 1];
        Member();
        benchmark::DoNotOptimize(Module1::HRank);
    }
}

BENCHMARK(BM_WildEvaluator<Module1::Description, Module1::Set_Rules_RX3J>);
BENCHMARK(BM_WildEvaluator<SevensWild, Module1::Set_Rules_RX7WJ>);
BENCHMARK(BM_WildEvaluator<DeucesThreeWilds, Module1::Set_Rules_RXDWJBW>);

}  // namespace

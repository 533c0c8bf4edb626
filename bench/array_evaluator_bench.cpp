// The array method's hold evaluator core: the 32 holds of one deal valued on
// prepared tables (the fill is outside the timing). Reported per deal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "arraymethod/fill.h"
#include "arraymethod/hold_evaluator.h"
#include "quiet_host.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"

namespace {

void BM_ArrayHolds(benchmark::State& state) {
    BenchSupport::QuietHost host;
    Platform::Host* previous = Platform::Install(&host);
    Module1::Main_Steps();
    Module_Count::gamekind = static_cast<Integer>(state.range(0));
    Module2::F_PowerAces = state.range(1) != 0;
    Module1::Set_Rule_Batch();
    if (!Module2::Prepare_Genius()) state.SkipWithError("preparation failed");
    const Module2::Member& member = *Module2::MemberOfGame(Module_Count::gamekind);
    // 1,024 seeded deals of the game's deck (jokers included), cards ascending.
    std::mt19937 rng(5);
    std::vector<std::array<Integer, 5>> deals;
    std::vector<Integer> deck(static_cast<std::size_t>(Module2::D_Cards));
    while (deals.size() < 1024) {
        for (Integer c = 0; c < Module2::D_Cards; ++c) deck[static_cast<std::size_t>(c)] = c + 1;
        std::shuffle(deck.begin(), deck.end(), rng);
        std::array<Integer, 5> d{deck[0], deck[1], deck[2], deck[3], deck[4]};
        std::sort(d.begin(), d.end());
        deals.push_back(d);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& d = deals[i++ & 1023];
        for (int p = 0; p < 5; ++p) Module1::D_cards(p + 1) = d[static_cast<std::size_t>(p)];
        benchmark::DoNotOptimize(Module2::Seek_Strategy_Genius(member));
    }
    state.counters["Q"] = static_cast<double>(Module2::Q_Results);
    Module2::F_PowerAces = false;
    Platform::Install(previous);
}
// Arguments: the game, and Power Aces on (1) or off. Game 1 "Jacks or
// Better" and game 61 "Js,Jc Bonus"; the wild-card and joker members: 28
// (three jokers, Q 84), 40 (deuces and a joker, Q 70), 19 (one joker, bonus
// flush) and 31 (deuces, Q 12); the natural members 12 with Power Aces (three
// blocks, Q 90), 10 (Q 30), 91 (Q 170) and 63 (Q 23).
BENCHMARK(BM_ArrayHolds)
    ->ArgNames({"game", "powerAces"})
    ->Args({1, 0})
    ->Args({61, 0})
    ->Args({28, 0})
    ->Args({40, 0})
    ->Args({19, 0})
    ->Args({31, 0})
    ->Args({12, 1})
    ->Args({10, 0})
    ->Args({91, 0})
    ->Args({63, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

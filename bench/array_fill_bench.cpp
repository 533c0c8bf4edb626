// The array method's table preparation per deck: every hand of the deck
// classified and counted into the 31 subset cells. Reported in seconds, with
// the bytes of the tables.
#include <benchmark/benchmark.h>

#include "arraymethod/fill.h"
#include "quiet_host.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"

namespace {

double TableBytes() {
    using namespace Module2;
    const double cols = Q_Results + 1.0;
    return cols * (8.0 + 4.0 * (Array2.UBound1() + 1) + 2.0 * (Array3.UBound1() + 1) + 2.0 * (Array4.UBound1() + 1) +
                   1.0 * (Array5.UBound1() + 1));
}

void BM_ArrayFill(benchmark::State& state) {
    BenchSupport::QuietHost host;
    Platform::Host* previous = Platform::Install(&host);
    Module1::Main_Steps();
    Module_Count::gamekind = static_cast<Integer>(state.range(0));
    for (auto _ : state) {
        Module1::Set_Rule_Batch();  // a rule load makes the tables stale
        if (!Module2::Prepare_Genius()) state.SkipWithError("preparation failed");
    }
    state.counters["bytes"] = TableBytes();
    state.counters["deck"] = Module2::D_Cards;
    Platform::Install(previous);
}
// Game 1 (52 cards), 14 (one joker), 21 (two), 28 (three), 91 (170 results).
BENCHMARK(BM_ArrayFill)->Arg(1)->Arg(14)->Arg(21)->Arg(28)->Arg(91)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

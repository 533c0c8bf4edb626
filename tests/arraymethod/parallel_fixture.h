#pragma once
// What the parallel run tests share: a run of a row on a given number of
// threads, and everything it leaves that a run on one thread must equal: the
// exact sums, the totals, the deal count, the messages, the elements, the
// chart and (after a chart run) the strategy build's two files.
#include <string>
#include <vector>

#include "analysis/deal_run.h"
#include "arraymethod/strategy_build_genius.h"
#include "game_run_fixture.h"

namespace ArrayTest {

struct RunImage {
    Sums sums;
    std::vector<double> totals;  // Total_Count and Total_Count_d of every block's rows
    Integer handcount = 0;
    std::vector<std::string> messages;
    std::vector<std::string> elements;  // hold, key, weight, text of every element
    std::string chart;                  // "Strategy_F0"
    std::string built, elem;            // "Strategy_Genius", "Elem_Strategy"
    bool operator==(const RunImage&) const = default;
};

inline std::vector<std::string> ElementsNow() {
    std::vector<std::string> out;
    for (Integer h = 0; h <= 32; ++h)
        for (Integer i = 1; i <= Module2::N_strategy_lastEV(h); ++i)
            out.push_back(std::to_string(h) + " " + std::to_string(Module2::lastEV(h, i)) + " " +
                          std::to_string(Module2::lastMom(h, i)) + " " + std::to_string(Module2::lastHit(h, i)) +
                          " " + std::to_string(Module2::lastNWild(h, i)) + " " + std::to_string(Module2::count(h, i)) +
                          " " + Module2::hand_Strategy(h, i));
    return out;
}

// Runs the row on `threads` threads (and, with `build`, the strategy build
// after it) and takes its image; the host's messages are emptied first.
inline RunImage RunOn(Integer threads, const Module2::RunRow& row, Module2::RunKind kind,
                      TestSupport::RecordingHost& host, bool build = false) {
    Module2::fname_str_genius = "Strategy_Genius";
    Module2::fname_str_elem = "Elem_Strategy";
    host.messages.clear();
    std::filesystem::remove(host.folder / "Strategy_F0");
    Module_Count::SetRunThreads(threads);
    Module2::Run_Genius(row, kind);
    Module_Count::SetRunThreads(0);
    RunImage r;
    const Integer blocks = row.blocks > 0 ? row.blocks : Module2::Blocks();
    const Integer n = Module1::N_HandswithReturn;
    r.sums = SumsNow(blocks * n);
    for (Integer k = 0; k < blocks; ++k)
        for (Integer j = 1; j <= n; ++j) {
            r.totals.push_back(Module_Count::Total_Count(j + 100 * k));
            for (Integer c = 0; c <= 5; ++c) r.totals.push_back(Module_Count::Total_Count_d(j + 100 * k, c));
        }
    r.handcount = Module_Count::handcount;
    r.elements = ElementsNow();
    r.chart = ChartText(host);
    if (build) {
        Module2::Build_Strategy_Genius();
        r.built = TextFiles::Read(host.folder / "Strategy_Genius");
        r.elem = TextFiles::Read(host.folder / "Elem_Strategy");
    }
    r.messages = host.messages;
    return r;
}

// The deals of a deal set whose first card is at most `Top`, with every
// event of the whole set: a slice of a long run.
template <const Module2::DealSet* Set, Integer Top>
void FirstCardsOnly(Module_Count::SuitClassVisitor& v) {
    KeptDeals kept(v, [](const Module_Count::Deal5& d) { return d[0] <= Top; });
    Set->enumerate(kept);
}

}  // namespace ArrayTest

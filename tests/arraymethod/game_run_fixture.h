#pragma once
// What the whole-game run tests share: a deal set of one phase of the suit
// classes, a stub binding that adds L x weight into row 1, and a row that
// counts its element and writer calls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/text_files.h"
#include "array_fixture.h"
#include "arraymethod/game_run.h"
#include "arraymethod/hold_evaluator.h"
#include "arraymethod/progress_report.h"
#include "arraymethod/strategy_elements.h"
#include "platform/run_control.h"
#include "session/routes.h"
#include "session/startup.h"
#include "support/kept_deals.h"
#include "support/recording_host.h"
#include "state/array_strategy_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace ArrayTest {

// Hands on only the deals of one phase of the suit classes (with that phase's
// start, blocks and end), so a run stays short.
class OnePhase final : public Module_Count::SuitClassVisitor {
public:
    OnePhase(Module_Count::SuitClassVisitor& inner, Integer phase) : inner_(inner), phase_(phase) {}
    void PhaseStart(Integer p, Integer w) override {
        current_ = p;
        if (p == phase_) inner_.PhaseStart(p, w);
    }
    void Deal(const Module_Count::Deal5& d) override {
        if (current_ == phase_) inner_.Deal(d);
    }
    void BlockEnd(Integer p) override {
        if (p == phase_) inner_.BlockEnd(p);
    }
    void OuterPassEnd(Integer p) override {
        if (p == phase_) inner_.OuterPassEnd(p);
    }
    void PhaseEnd(Integer p, Integer w) override {
        if (p == phase_) inner_.PhaseEnd(p, w);
    }

private:
    Module_Count::SuitClassVisitor& inner_;
    Integer phase_;
    Integer current_ = 0;
};

inline void FirstPhaseOnly(Module_Count::SuitClassVisitor& v) {
    OnePhase only(v, 1);
    Module_Count::Enumerate_Suit_Classes(Module_Count::DealLayout::Ascending, only);
}

// The 1,287 five-spade deals, weight 4 each.
inline constexpr Integer kPhaseOneDeals = 1287;
inline const Module2::DealSet kPhaseOne = {"phase 1", FirstPhaseOnly, kPhaseOneDeals,
                                           Module2::kSuitClasses52.reportAfterPhase,
                                           Module2::kSuitClasses52.reportAfterOuterPass};

// Called on every deal the stub binding values (after its additions).
inline std::function<void()>& OnStubDeal() {
    static std::function<void()> hook;
    return hook;
}

// Adds L x weight into row 1, cards kept 0: what a binding whose best hold
// always ends in row 1 adds.
inline bool StubBinding(Module2::RunWork& work, const Module2::Member&, Int64 weight) {
    const Int64 add = Module2::k_drawLCM(31) * weight;
    work.sums.F_Count(1) += add;
    work.sums.F_Count_d(1, 0) += add;
    if (OnStubDeal()) OnStubDeal()();
    return true;
}

// Calls of the element and writer parts of a test row.
struct RowCalls {
    int elementsStarts = 0;
    int collections = 0;
    std::vector<std::string> written;
};
inline RowCalls& Calls() {
    static RowCalls calls;
    return calls;
}
inline void CountElementsStart() { ++Calls().elementsStarts; }
inline void CountCollection() { ++Calls().collections; }
inline bool RecordWrite(const String& name) {
    Calls().written.push_back(name);
    return true;
}

// A row with the given binding and deal set whose element and writer parts
// are counted.
inline Module2::RunRow CountingRow(bool (*binding)(Module2::RunWork&, const Module2::Member&, Int64),
                                   const Module2::DealSet* deals) {
    Module2::RunRow row;
    row.games = {1};
    row.binding = binding;
    row.collector = CountCollection;
    row.elementsStart = CountElementsStart;
    row.writer = RecordWrite;
    row.deals = deals;
    return row;
}

// The exact sums of a run, to compare two runs.
struct Sums {
    std::vector<Int64> count;
    std::vector<Int64> detail;
    bool operator==(const Sums&) const = default;
};
inline Sums SumsNow(Integer indexes) {
    Sums s;
    for (Integer e = 0; e <= indexes; ++e) {
        s.count.push_back(Module2::F_Count(e));
        for (Integer n = 0; n <= 5; ++n) s.detail.push_back(Module2::F_Count_d(e, n));
    }
    return s;
}

// Rows whose six cards-kept sums do not add up to the row's sum.
inline std::string RowsWhoseDetailDiffers(Integer indexes) {
    std::string bad;
    for (Integer e = 0; e <= indexes; ++e) {
        Int64 s = 0;
        for (Integer n = 0; n <= 5; ++n) s += Module2::F_Count_d(e, n);
        if (s != Module2::F_Count(e)) bad += " " + std::to_string(e);
    }
    return bad;
}

// The real binding with the stub's hook after it.
inline bool HookedBinding(Module2::RunWork& work, const Module2::Member& member, Int64 weight) {
    const bool valued = Module2::Seek_Strategy_Genius(work.eval, &work.sums, member, weight);
    if (OnStubDeal()) OnStubDeal()();
    return valued;
}

// Rule lines of the one-block chart: the high-pair line, the qualified ranks.
inline Integer ChartRuleLines(Integer game) {
    switch (game) {
        case 43: case 44: case 60: case 72: return 1;
        case 51: case 52: case 53: case 54: case 55: case 56: return 3;
        case 57: return 4;
        default: return 0;
    }
}

// The elements of the store, over every hold.
inline Integer ElementsHeld() {
    Integer m = 0;
    for (Integer h = 0; h <= 32; ++h) m += Module2::N_strategy_lastEV(h);
    return m;
}

// "Strategy_F0" as the host's folder holds it.
inline std::string ChartText(const TestSupport::RecordingHost& host) {
    return TextFiles::Read(host.folder / "Strategy_F0");
}

// The chart of a one-block run: header, N rows, total, rule lines, detail,
// the elements held, the end.
inline void ExpectOneBlockChart(const TestSupport::RecordingHost& host, Integer game) {
    const std::vector<std::string> lines = TextFiles::Lines(ChartText(host));
    const Integer n = Module1::N_HandswithReturn;
    EXPECT_EQ(static_cast<Integer>(lines.size()), 2 * n + 7 + ChartRuleLines(game) + ElementsHeld()) << game;
}

inline Int64 SumOfCounts(Integer indexes) {
    Int64 s = 0;
    for (Integer e = 1; e <= indexes; ++e) s += Module2::F_Count(e);
    return s;
}

// A binding that adds L x weight into row 1 of the block of the deal's
// jokers: the totals then count the deck's deals by their jokers.
inline bool StubByJokers(Module2::RunWork& work, const Module2::Member&, Int64 weight) {
    Integer jokers = 0;
    for (Integer i = 1; i <= 5; ++i) jokers += Module1::D_cards(i) > 52 ? 1 : 0;
    const Integer e = 1 + Module1::N_HandswithReturn * jokers;
    work.sums.F_Count(e) += Module2::k_drawLCM(31) * weight;
    work.sums.F_Count_d(e, 0) += Module2::k_drawLCM(31) * weight;
    return true;
}

struct StubRow {
    Integer game;
    const Module2::DealSet* set;
    Int64 sum;                       // deals x L
    std::vector<double> byJokers;    // Total_Count(1 + 100 k)
};

inline void RunStub(const StubRow& c, TestSupport::RecordingHost& host) {
    LoadGame(c.game);
    Module2::Set_k_drawLCM();
    Module2::RunRow row = CountingRow(StubByJokers, c.set);
    row.blocks = Module2::Blocks();
    ASSERT_EQ(row.blocks, static_cast<Integer>(c.byJokers.size()));
    Module2::Run_Genius(row, Module2::RunKind::Totals);
    EXPECT_EQ(SumOfCounts(row.blocks * Module1::N_HandswithReturn), c.sum);
    EXPECT_EQ(Module_Count::handcount, c.set->deals);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    for (std::size_t k = 0; k < c.byJokers.size(); ++k)
        EXPECT_EQ(Module_Count::Total_Count(1 + 100 * static_cast<Integer>(k)), c.byJokers[k]) << k;
    EXPECT_EQ(RowsWhoseDetailDiffers(row.blocks * Module1::N_HandswithReturn), "");
}

using TestSupport::KeptDeals;  // a deal set cut down to the deals a test keeps

// The ordinary method's whole-game run of the game, freshly loaded: its
// totals run, or its chart run where it has none. The load's messages are
// forgotten.
inline void RunOrdinaryWholeGame(Integer game, std::vector<std::string>& messages) {
    Module1::Main_Steps();
    LoadGame(game);
    messages.clear();
    const Session::GameRun ordinary = Session::OrdinaryGameRun(game, false);
    ASSERT_NE(ordinary, nullptr) << game;
    ordinary();
}

}  // namespace ArrayTest

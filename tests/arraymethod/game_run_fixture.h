#pragma once
// What the whole-game run tests share: a deal set of one phase of the suit
// classes, a stub binding that adds L x weight into row 1, and a row that
// counts its element and writer calls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "array_fixture.h"
#include "arraymethod/game_run.h"
#include "arraymethod/hold_evaluator.h"
#include "arraymethod/progress_report.h"
#include "platform/run_control.h"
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
inline bool StubBinding(const Module2::Member&, Int64 weight) {
    const Int64 add = Module2::k_drawLCM(31) * weight;
    Module2::F_Count(1) += add;
    Module2::F_Count_d(1, 0) += add;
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
inline Module2::RunRow CountingRow(bool (*binding)(const Module2::Member&, Int64), const Module2::DealSet* deals) {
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

inline Int64 SumOfCounts(Integer indexes) {
    Int64 s = 0;
    for (Integer e = 1; e <= indexes; ++e) s += Module2::F_Count(e);
    return s;
}

}  // namespace ArrayTest

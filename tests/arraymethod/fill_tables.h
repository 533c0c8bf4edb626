#pragma once
// The subset-count tables as plain vectors, to compare two fills.
#include <cstring>
#include <vector>

#include "analysis/deal_run.h"
#include "array_fixture.h"
#include "arraymethod/fill.h"

namespace ArrayTest {

struct TablesImage {
    std::vector<Int64> all;
    std::vector<Int32> singles;
    std::vector<Int16> pairs, triples;
    std::vector<Int8> quadruples;
    bool operator==(const TablesImage&) const = default;
};

template <typename T, typename A>
std::vector<T> Cells(A& a) {
    const long cells = (a.UBound1() + 1) * (a.UBound2() + 1);
    std::vector<T> v(static_cast<std::size_t>(cells));
    if (cells > 0) std::memcpy(v.data(), &a(0, 0), v.size() * sizeof(T));
    return v;
}

// The game loaded afresh and its tables filled on `threads` threads.
inline TablesImage FilledOn(Integer threads, Integer game, const Module2::FillProgress& progress = {},
                            bool powerAces = false) {
    LoadGame(game, powerAces);  // a rule load makes the tables stale
    Module_Count::SetRunThreads(threads);
    const bool filled = Module2::Prepare_Genius(progress);
    Module_Count::SetRunThreads(0);
    EXPECT_TRUE(filled) << game;
    TablesImage t;
    for (long e = 0; e <= Module2::Array1.UBound(); ++e) t.all.push_back(Module2::Array1(e));
    t.singles = Cells<Int32>(Module2::Array2);
    t.pairs = Cells<Int16>(Module2::Array3);
    t.triples = Cells<Int16>(Module2::Array4);
    t.quadruples = Cells<Int8>(Module2::Array5);
    return t;
}

}  // namespace ArrayTest

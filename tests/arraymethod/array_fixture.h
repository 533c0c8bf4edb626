#pragma once
// What the array-method tests share: loading a game, one fill per game (the
// tables' key tells whether the tables in memory serve), and the brute-force
// count of the hands that hold a card set.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "arraymethod/fill.h"
#include "arraymethod/members.h"
#include "arraymethod/tables.h"
#include "counting/binomial.h"
#include "rules/evaluators.h"
#include "rules/rule_loading.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "support/oracle.h"
#include "support/recording_host.h"

namespace ArrayTest {

// Loads the game's rules silently (Power Aces as given).
inline void LoadGame(Integer game, bool powerAces = false) {
    Module2::F_PowerAces = powerAces;
    Module2::F_SetFullPayTable = false;
    Module_Count::gamekind = game;
    ASSERT_TRUE(Module1::Set_Rule_Batch()) << game;
}

// The game loaded and its tables prepared; the fill runs only when the
// tables in memory were built for other rules.
inline void Prepared(Integer game, bool powerAces = false) {
    if (Module_Count::gamekind != game || Module2::F_PowerAces != powerAces || Module1::LoadedGameKind != game)
        LoadGame(game, powerAces);
    ASSERT_TRUE(Module2::Prepare_Genius()) << game;
}

// A table cell of a card set (ascending cards, 1 to 4 of them).
inline Int64 Cell(const std::vector<Integer>& s, Integer e) {
    const Integer n = Module2::D_Cards;
    const auto at = [&](int i) { return i < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(i)] : 0; };
    switch (s.size()) {
        case 1: return Module2::Array2(s[0], e);
        case 2: return Module2::Array3(Module2::Calc_Adr(at(0), at(1), 0, 0, n, 2), e);
        case 3: return Module2::Array4(Module2::Calc_Adr(at(0), at(1), at(2), 0, n, 3), e);
        case 4: return Module2::Array5(Module2::Calc_Adr(at(0), at(1), at(2), at(3), n, 4), e);
        default: return -1;
    }
}

// Calls f() once for every hand made of the kept cards and 5 - |kept| cards
// of `rest`, the hand in Module1::D_cards(1..5) (kept cards first).
template <typename F>
void ForEachCompletion(const std::vector<Integer>& kept, const std::vector<Integer>& rest, F f) {
    const int k = static_cast<int>(kept.size());
    const int m = 5 - k;
    std::vector<int> idx(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) idx[static_cast<std::size_t>(i)] = i;
    const int size = static_cast<int>(rest.size());
    while (true) {
        for (int i = 0; i < k; ++i) Module1::D_cards(i + 1) = kept[static_cast<std::size_t>(i)];
        for (int i = 0; i < m; ++i) Module1::D_cards(k + i + 1) = rest[static_cast<std::size_t>(idx[static_cast<std::size_t>(i)])];
        f();
        int i = m - 1;
        while (i >= 0 && idx[static_cast<std::size_t>(i)] == size - m + i) --i;
        if (i < 0) break;
        ++idx[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < m; ++j) idx[static_cast<std::size_t>(j)] = idx[static_cast<std::size_t>(j - 1)] + 1;
    }
}

// The hands of the deck that hold the card set, counted per result index by
// the game's own evaluator (the oracle's; for 51 and 52 the array method's
// member, which reads those games as game 53 does) and the game's map.
inline std::vector<Int64> BruteForceCell(Integer game, const std::vector<Integer>& s) {
    const Integer n = Module2::D_Cards;
    std::vector<Int64> counts(static_cast<std::size_t>(Module2::Q_Results) + 1, 0);
    TestSupport::GameEvaluator eval = TestSupport::EvaluatorOfGame(game);
    if (game == 51 || game == 52) eval = {Module1::Description_96B};
    if (!eval.classify) {
        ADD_FAILURE() << "no evaluator for game " << game;
        return counts;
    }
    std::vector<Integer> rest;
    for (Integer c = 1; c <= n; ++c) {
        bool in = false;
        for (Integer x : s) in = in || x == c;
        if (!in) rest.push_back(c);
    }
    ForEachCompletion(s, rest, [&] {
        eval.classify();
        Integer shift = 0;
        if (Module2::N_Blocks > 1) shift = eval.blocks ? Module1::HN_BlackAces : eval.jokerBlocks ? Module1::HN_Jokers : 0;
        const Integer e = Module1::InvRH(Module1::HRank + 100 * shift);
        if (e >= 1 && e <= Module2::Q_Results) ++counts[static_cast<std::size_t>(e)];
        else ADD_FAILURE() << "game " << game << ": id " << Module1::HRank << " has no result index";
    });
    return counts;
}

// A random ascending set of k cards of the deck, with the listed cards put in
// first (jokers, wild or power cards), then filled at random.
inline std::vector<Integer> RandomSet(std::mt19937& rng, int k, std::vector<Integer> with = {}) {
    EXPECT_GE(Module2::D_Cards, 52) << "no tables prepared to draw from";
    if (Module2::D_Cards < 52) return {};
    std::uniform_int_distribution<Integer> card(1, Module2::D_Cards);
    std::vector<Integer> s;
    for (Integer c : with)
        if (static_cast<int>(s.size()) < k && std::find(s.begin(), s.end(), c) == s.end()) s.push_back(c);
    while (static_cast<int>(s.size()) < k) {
        const Integer c = card(rng);
        bool dup = false;
        for (Integer x : s) dup = dup || x == c;
        if (!dup) s.push_back(c);
    }
    std::sort(s.begin(), s.end());
    return s;
}

// Every table cell of the set equals the brute-force count, per result index.
inline void ExpectCellMatchesBruteForce(Integer game, const std::vector<Integer>& s) {
    const std::vector<Int64> expected = BruteForceCell(game, s);
    for (Integer e = 0; e <= Module2::Q_Results; ++e) {
        std::string set;
        for (Integer c : s) set += " " + std::to_string(c);
        EXPECT_EQ(Cell(s, e), expected[static_cast<std::size_t>(e)]) << "game " << game << " set" << set << " e " << e;
    }
}

// Sums over the result indexes of every card set of each size, and the hand
// counts per result index, as every fill must leave them.
inline void ExpectInvariants(Integer game) {
    SCOPED_TRACE(game);
    const Integer n = Module2::D_Cards;
    const Integer q = Module2::Q_Results;
    const auto C = [](Integer a, Integer b) { return static_cast<Int64>(Module_Count::Combin(a, b)); };
    Int64 all = 0;
    for (Integer e = 1; e <= q; ++e) all += Module2::Array1(e);
    EXPECT_EQ(all, C(n, 5));
    EXPECT_EQ(Module2::Array1(0), 0);
    // Per card set over e, and per e over the card sets of each size.
    const long rows[5] = {0, n, C(n, 2), C(n, 3), C(n, 4)};
    for (int k = 1; k <= 4; ++k) {
        std::vector<Int64> perE(static_cast<std::size_t>(q) + 1, 0);
        bool setsOk = true;
        for (long r = 1; r <= rows[k]; ++r) {
            Int64 sum = 0;
            for (Integer e = 0; e <= q; ++e) {
                Int64 v = k == 1 ? Module2::Array2(r, e) : k == 2 ? Module2::Array3(r, e) : k == 3 ? Module2::Array4(r, e) : Module2::Array5(r, e);
                if (v < 0) setsOk = false;
                if (e == 0 && v != 0) setsOk = false;
                sum += v;
                perE[static_cast<std::size_t>(e)] += v;
            }
            if (sum != C(n - k, 5 - k)) setsOk = false;
        }
        EXPECT_TRUE(setsOk) << "sets of " << k << " cards do not each hold C(" << n - k << ", " << 5 - k << ") hands";
        for (Integer e = 1; e <= q; ++e)
            EXPECT_EQ(perE[static_cast<std::size_t>(e)], C(5, k) * Module2::Array1(e)) << "k " << k << " e " << e;
    }
}

}  // namespace ArrayTest

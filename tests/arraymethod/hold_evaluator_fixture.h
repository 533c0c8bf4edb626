#pragma once
// Checks of one array-method evaluation shared by the evaluator tests.
#include <string>

#include "array_fixture.h"
#include "arraymethod/hold_evaluator.h"
#include "counting/binomial.h"
#include "counting/holds.h"

namespace ArrayTest {

// Puts the cards in D_cards ascending and values the deal with the game's member.
inline bool Evaluate(std::array<Integer, 5> cards, Int64 weight = 0) {
    std::sort(cards.begin(), cards.end());
    for (int i = 0; i < 5; ++i) Module1::D_cards(i + 1) = cards[static_cast<std::size_t>(i)];
    return Module2::Seek_Strategy_Genius(*Module2::MemberOfGame(Module_Count::gamekind), weight);
}

// Five distinct random cards of the deck.
inline std::array<Integer, 5> RandomDeal(std::mt19937& rng, std::vector<Integer> with = {}) {
    const std::vector<Integer> s = RandomSet(rng, 5, std::move(with));
    std::array<Integer, 5> d{};
    if (s.size() != 5) return d;
    for (int i = 0; i < 5; ++i) d[static_cast<std::size_t>(i)] = s[static_cast<std::size_t>(i)];
    return d;
}

// The counts of one call add up: per hold to its draws, per result index over
// the holds to Array1; hold 31 is 1 at the dealt result; nothing negative.
inline std::string FirstCountNotAddingUp() {
    const Integer q = Module2::Q_Results;
    const Integer unseen = Module2::D_Cards - 5;
    std::vector<Int64> perE(static_cast<std::size_t>(q) + 1, 0);
    for (Integer h = 0; h <= 31; ++h) {
        Int64 sum = 0;
        for (Integer e = 1; e <= q; ++e) {
            const Int64 c = Module2::C_Count(h, e);
            if (c < 0) return "hold " + std::to_string(h) + " e " + std::to_string(e) + " negative";
            if (h == 31 && c != (e == Module2::C_Dealt ? 1 : 0)) return "hold 31 e " + std::to_string(e);
            sum += c;
            perE[static_cast<std::size_t>(e)] += c;
        }
        if (sum != Module_Count::Combin(unseen, 5 - Holds::CardsKept(h))) return "hold " + std::to_string(h) + " draws";
    }
    for (Integer e = 1; e <= q; ++e)
        if (perE[static_cast<std::size_t>(e)] != Module2::Array1(e)) return "e " + std::to_string(e) + " over holds";
    return "";
}

// Every hold and result index against the oracle (the oracle's paytable row
// is the result index).
// Games 12 and 13 without Power Aces read as 10 and 11; 51 and 52 read as 53
// in the array method.
inline std::string FirstDifferenceFromOracle(Integer game) {
    if ((game == 12 || game == 13) && Module2::N_Blocks == 1) game -= 2;
    if (game == 51 || game == 52) game = 53;
    const std::vector<TestSupport::DrawCounts> all = TestSupport::CountAllHolds(TestSupport::EvaluatorOfGame(game));
    for (Integer h = 0; h <= 31; ++h)
        for (Integer e = 1; e <= Module2::Q_Results; ++e)
            if (Module2::C_Count(h, e) != all[static_cast<std::size_t>(h)].byRow(e))
                return "hold " + std::to_string(h) + " e " + std::to_string(e) + ": " +
                       std::to_string(Module2::C_Count(h, e)) + " vs " + std::to_string(all[static_cast<std::size_t>(h)].byRow(e));
    return "";
}

}  // namespace ArrayTest

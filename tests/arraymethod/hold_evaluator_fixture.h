#pragma once
// Checks of one array-method evaluation shared by the evaluator tests.
#include <cmath>
#include <string>

#include "array_fixture.h"
#include "arraymethod/hold_evaluator.h"
#include "counting/binomial.h"
#include "counting/dead_cards.h"
#include "counting/holds.h"
#include "state/results.h"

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

// Values the deal in D_cards with an ordinary-method driver and compares its
// counts per paytable row, hold by hold, with the array method's last
// evaluation (of the same deal) and, to 1e-12, the EVs. The first difference
// as text, empty when all agree.
inline std::string FirstDifferenceFromOrdinary(void (*driver)()) {
    Module_Count::Initialize_Discards();
    driver();
    for (Integer h = 0; h <= 31; ++h) {
        for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r)
            if (Module2::C_Count(h, r) != Module_Count::C_Count(h, Module_Count::Inv_C(r)))
                return "hold " + std::to_string(h) + " row " + std::to_string(r);
        const Double ev = static_cast<Double>(Module2::C_EV(h)) / static_cast<Double>(Module2::k_drawLCM(31));
        if (std::fabs(ev - Module_Count::C_EV(h)) > 1e-12) return "hold " + std::to_string(h) + " EV";
    }
    return "";
}

}  // namespace ArrayTest

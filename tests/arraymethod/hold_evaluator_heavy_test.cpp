// The hold evaluator core on every game it serves: brute force on every hold
// and result index, the sums of every call, and the ordinary method.
#include <gtest/gtest.h>

#include "counting/dead_cards.h"
#include "counting/kicker_counter.h"
#include "hold_evaluator_fixture.h"
#include "rules/game_table.h"
#include "state/results.h"
#include "support/counter_checks.h"

namespace ArrayTest {
namespace {

class HoldEvaluatorHeavy : public ::testing::Test {
protected:
    TestSupport::RecordingHost host;
};

std::string Text(const std::array<Integer, 5>& d) {
    std::string s;
    for (Integer c : d) s += " " + std::to_string(c);
    return s;
}

// Deals per game: a seeded one, and for the games with special cards deals
// with none, one and both of them.
std::vector<std::array<Integer, 5>> Deals(Integer game, std::mt19937& rng) {
    std::vector<std::array<Integer, 5>> deals{RandomDeal(rng)};
    std::vector<Integer> special;
    if (game == 25) special = {11, 50};
    if (game == 26) special = {20, 46};
    if (game == 61) special = {11, 37};  // jacks of spades and clubs
    if (game == 62) special = {13, 39};  // kings of spades and clubs
    if (!special.empty()) {
        deals.push_back(RandomDeal(rng, {special[0]}));
        deals.push_back(RandomDeal(rng, special));
    }
    return deals;
}

TEST_F(HoldEvaluatorHeavy, EveryServedGameAgreesWithBruteForce) {
    for (const Module1::GameMenuEntry* g : Module1::GameTable()) {
        const Integer game = g->gamekind;
        if (!Module2::EvaluatorServes(game)) continue;
        SCOPED_TRACE(game);
        Prepared(game);
        std::mt19937 rng(static_cast<unsigned>(game));
        for (const auto& deal : Deals(game, rng)) {
            ASSERT_TRUE(Evaluate(deal));
            EXPECT_EQ(FirstCountNotAddingUp(), "") << Text(deal);
            EXPECT_EQ(FirstDifferenceFromOracle(game), "") << Text(deal);
        }
        for (int i = 0; i < 100; ++i) {
            const auto deal = RandomDeal(rng);
            ASSERT_TRUE(Evaluate(deal));
            ASSERT_EQ(FirstCountNotAddingUp(), "") << Text(deal);
        }
    }
}

TEST_F(HoldEvaluatorHeavy, Games1To9AgreeWithTheOrdinaryMethod) {
    TestSupport::StartCountingRun();
    for (Integer game = 1; game <= 9; ++game) {
        SCOPED_TRACE(game);
        Prepared(game);
        std::mt19937 rng(static_cast<unsigned>(100 + game));
        for (int i = 0; i < 300; ++i) {
            const auto deal = RandomDeal(rng);
            ASSERT_TRUE(Evaluate(deal));
            ASSERT_EQ(FirstDifferenceFromOrdinary(Module_Count::Seek_Strategy_DB), "") << Text(deal);
        }
    }
}

}  // namespace
}  // namespace ArrayTest

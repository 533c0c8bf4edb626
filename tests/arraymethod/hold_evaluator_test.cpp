// The hold evaluator core on game 1: the worked deal, the checks every call
// must pass, the choice of the best hold and the hand-over.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "arraymethod/block_rules.h"
#include "counting/dead_cards.h"
#include "counting/kicker_counter.h"
#include "hold_evaluator_fixture.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "support/counter_checks.h"

namespace ArrayTest {
namespace {

class HoldEvaluator : public ::testing::Test {
protected:
    void SetUp() override {
        Prepared(1);
        pays.resize(11);
        for (Integer e = 1; e <= 10; ++e) pays[static_cast<std::size_t>(e)] = Module1::RHO(e);
    }
    void TearDown() override {
        for (Integer e = 1; e <= 10; ++e) Module1::RHO(e) = pays[static_cast<std::size_t>(e)];
    }
    std::vector<Double> pays;
    TestSupport::RecordingHost host;
};

TEST_F(HoldEvaluator, WorkedDealOfGame1) {
    Module2::F_Count.Clear();
    Module2::F_Count_d.Clear();
    ASSERT_TRUE(Evaluate({1, 11, 12, 13, 15}, 1));
    const Int64 counts[11] = {0, 1, 0, 0, 0, 8, 3, 0, 0, 12, 23};
    for (Integer e = 1; e <= 10; ++e) EXPECT_EQ(Module2::C_Count(26, e), counts[e]) << e;
    EXPECT_EQ(Module2::C_EV(26), 173628840);
    EXPECT_EQ(Module2::C_Hit(26), 3916440);
    EXPECT_EQ(Module2::C_Mom(26), 64784445);
    EXPECT_EQ(Module2::C_Mom(31), 76696950);
    EXPECT_EQ(Module2::C_Best, 26);
    EXPECT_EQ(FirstCountNotAddingUp(), "");
    // Weight 1: the best hold's counts on the scale L, split by cards kept.
    const Int64 sums[11] = {0, 163185, 0, 0, 0, 1305480, 489555, 0, 0, 1958220, 3753255};
    for (Integer e = 1; e <= 10; ++e) {
        EXPECT_EQ(Module2::F_Count(e), sums[e]) << e;
        EXPECT_EQ(Module2::F_Count_d(e, 4), sums[e]) << e;
    }
    // The hand-over to the ordinary method's arrays.
    Module2::Trans2OrdianaryVariables();
    EXPECT_DOUBLE_EQ(Module_Count::C_EV(26), 1064.0 / 47.0);
    EXPECT_DOUBLE_EQ(Module_Count::C_Hit(26), 24.0 / 47.0);
    EXPECT_EQ(Module_Count::C_Count(26, 10), 23);
    EXPECT_EQ(Module_Count::maxEVstrategy, 26);
    // Without a weight the sums stay as they are.
    ASSERT_TRUE(Evaluate({1, 11, 12, 13, 15}));
    EXPECT_EQ(Module2::F_Count(10), 3753255);
}

// A fractional pay: each term is the nearest integer, halves away from zero.
TEST_F(HoldEvaluator, FractionalPaysRoundEachTermToTheNearest) {
    Module1::RHO(6) = 2.3;
    ASSERT_TRUE(Evaluate({1, 11, 12, 13, 15}));
    EXPECT_EQ(Module2::C_EV(26), 172796597);
    EXPECT_EQ(Module2::ValueTerm(3, 2.3, 163185), 1125977);
    EXPECT_EQ(Module2::ValueTerm(-1, 0.5, 1), -1);
    // A block pay of game 58: 6 x 1.2 is 7.1999... in a double; times 43 it
    // is 309.6, which rounds to 310 (truncation would give 309).
    EXPECT_EQ(Module2::ValueTerm(1, 6 * 1.2, 43), 310);
}

TEST_F(HoldEvaluator, EveryCallAddsUp) {
    std::mt19937 rng(61);
    for (int i = 0; i < 40; ++i) {
        const auto deal = RandomDeal(rng);
        ASSERT_TRUE(Evaluate(deal));
        EXPECT_EQ(FirstCountNotAddingUp(), "") << deal[0] << " " << deal[1] << " " << deal[2] << " " << deal[3] << " " << deal[4];
    }
}

TEST_F(HoldEvaluator, BestHoldForAnyPaytable) {
    for (Integer e = 1; e <= 10; ++e) Module1::RHO(e) = 0;
    ASSERT_TRUE(Evaluate({3, 17, 22, 40, 51}));
    EXPECT_EQ(Module2::C_Best, 31);  // all equal: the highest index
    for (Integer e = 1; e <= 9; ++e) Module1::RHO(e) = -1;
    ASSERT_TRUE(Evaluate({1, 9, 14, 29, 46}));
    EXPECT_EQ(Module2::C_Best, 30);  // every value negative, the best is still found
    for (Integer e = 1; e <= 10; ++e) Module1::RHO(e) = pays[static_cast<std::size_t>(e)];
    ASSERT_TRUE(Evaluate({1, 10, 11, 12, 13}));  // a dealt royal
    EXPECT_EQ(Module2::C_Best, 31);
    EXPECT_EQ(Module2::C_EV(31), Module2::k_drawLCM(31) * 1000);
}

TEST_F(HoldEvaluator, PaysThatCannotBeValuedExactlyAreRefused) {
    EXPECT_EQ(Module2::CheckPays(), "");
    Module1::RHO(3) = std::numeric_limits<Double>::infinity();
    EXPECT_EQ(Module2::CheckPays(), "The pay of result 3 cannot be valued exactly.");
    Module1::RHO(3) = 2e9;  // 2e9 x 7,669,695 passes 2^53
    EXPECT_NE(Module2::CheckPays(), "");
    Module1::RHO(3) = 1e9;
    EXPECT_EQ(Module2::CheckPays(), "");
}

// The limit is |pay| x L < 2^53 on the scale of the deck: with three jokers
// (L = 21,187,600) a whole pay of 425,116,542 is held and one more is not.
TEST_F(HoldEvaluator, TheLimitFollowsTheScaleOfTheDeck) {
    LoadGame(28);
    Module2::ReDim_Array();
    Module2::ApplyBlockRules();
    Module1::RHO(1) = 425116542;
    EXPECT_EQ(Module2::CheckPays(), "");
    Module1::RHO(1) = 425116543;
    EXPECT_EQ(Module2::CheckPays(), "The pay of result 1 cannot be valued exactly.");
    Module1::RHO(1) = -425116543;
    EXPECT_EQ(Module2::CheckPays(), "The pay of result 1 cannot be valued exactly.");
    Module2::ReleaseTables();
    LoadGame(1);
}

// The ordinary method and the array method give the same counts per row.
TEST_F(HoldEvaluator, AgreesWithTheOrdinaryMethod) {
    TestSupport::StartCountingRun();
    std::mt19937 rng(1);
    for (int i = 0; i < 60; ++i) {
        const auto deal = RandomDeal(rng);
        ASSERT_TRUE(Evaluate(deal));
        ASSERT_EQ(FirstDifferenceFromOrdinary(Module_Count::Seek_Strategy_DB), "");
        EXPECT_EQ(Module2::C_Best, Module_Count::maxEVstrategy);
    }
}

}  // namespace
}  // namespace ArrayTest

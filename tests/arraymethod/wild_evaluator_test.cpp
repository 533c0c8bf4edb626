// The wild-card and joker members of the hold evaluator core on the 52- and
// 53-card games: where the dealt hand is marked, how the joker splits the
// holds between the blocks, and the joker multiplier of the block pays.
#include <gtest/gtest.h>

#include "wild_fixture.h"

namespace ArrayTest {
namespace {

class WildEvaluator : public ::testing::Test {
protected:
    TestSupport::RecordingHost host;
};

// Card numbers: (suit - 1) x 13 + rank, suits spades, diamonds, clubs,
// hearts; 53 the joker. Deuces 2, 15, 28, 41; sevens 7, 20, 33, 46.
struct WorkedDeal {
    Integer game;
    std::array<Integer, 5> cards;
    Integer id;  // the evaluator's id, -1: not fixed here
    Integer block;
    Integer dealt = 0;  // the dealt hand's result index, 0: not fixed here
};

// Cases of one game stand together: each game fills once.
constexpr WorkedDeal kWorkedDeals[] = {
    {14, {3, 17, 22, 40, 51}, -1, 0},   // 3s 4d 9d As Ah: no joker, block 0
    {14, {3, 17, 22, 40, 53}, -1, 1},   // the joker dealt: block 1
    {31, {2, 15, 30, 33, 48}, 3, 0},    // two deuces, 4c 7c 9h: three of a kind, deuces shift nothing
    {33, {7, 20, 4, 17, 31}, -1, 0},    // sevens wild: no shift
    {34, {2, 15, 28, 26, 48}, 66, 0},   // three deuces, Kd 9h: four of a kind
    {34, {2, 5, 7, 15, 28}, 90, 0},     // 5s 7s: straight flush
    {34, {2, 10, 13, 15, 28}, 91, 0},   // Ts Ks: royal
    {34, {1, 2, 14, 15, 28}, 92, 0},    // aces: five of a kind by group
    {34, {2, 5, 15, 18, 28}, 93, 0},
    {34, {2, 8, 15, 21, 28}, 94, 0},
    {34, {2, 12, 15, 25, 28}, 95, 0},
    {35, {2, 5, 15, 28, 41}, 59, 0},    // four deuces and a 5: "Four Wilds" with a 5 to 10
    {39, {2, 15, 28, 33, 53}, 94, 1, 56},  // 2s 2d 2c 7c + joker
    {39, {2, 15, 28, 33, 41}, -1, 0},   // a fourth deuce in the joker's place stays in block 0
    {40, {2, 15, 28, 41, 53}, 60, 1, 37},  // four deuces + joker: five wild cards
    {40, {2, 15, 28, 30, 53}, 25, 1},   // three deuces + joker + 4c
    {40, {2, 15, 28, 48, 53}, 24, 1},   // ... + 9h
    {40, {2, 15, 28, 52, 53}, 40, 1},   // ... + Kh: the wild royal pays above five kings
    {40, {1, 2, 15, 28, 41}, 67, 0},    // four deuces + As
    {40, {2, 5, 15, 28, 41}, 69, 0},    // + 5s
    {40, {2, 9, 15, 28, 41}, 59, 0},    // + 9s
    {40, {2, 13, 15, 28, 41}, 68, 0},   // + Ks
};

TEST_F(WildEvaluator, WorkedDealsAreMarkedInTheBlockOfTheirJokers) {
    for (const WorkedDeal& c : kWorkedDeals) {
        SCOPED_TRACE("game " + std::to_string(c.game) + ":" + Text(c.cards));
        Prepared(c.game);
        ASSERT_TRUE(Evaluate(c.cards));
        const Integer n = Module1::N_HandswithReturn;
        EXPECT_EQ(Module2::N_Blocks, Module1::N_Jokers + 1);
        EXPECT_EQ(Module2::Q_Results, n * (Module1::N_Jokers + 1));
        EXPECT_EQ(Module1::HN_Jokers, c.block);
        if (c.id >= 0) {
            EXPECT_EQ(Module1::HRank, c.id + 100 * c.block);
        }
        EXPECT_EQ(Module1::HRank / 100, c.block);
        EXPECT_EQ(Module2::C_Dealt, Module1::InvRH(Module1::HRank));
        EXPECT_EQ((Module2::C_Dealt - 1) / n, c.block);
        if (c.dealt > 0) {
            EXPECT_EQ(Module2::C_Dealt, c.dealt);
        }
        EXPECT_EQ(FirstCountNotAddingUp(), "");
    }
    EXPECT_TRUE(host.messages.empty());
}

// A few seeded deals against brute force (every game and more deals: the
// heavy tier).
TEST_F(WildEvaluator, SeededDealsAgreeWithBruteForce) {
    for (Integer game : {40, 14}) {
        SCOPED_TRACE(game);
        Prepared(game);
        std::mt19937 rng(static_cast<unsigned>(2400 + game));
        for (const auto& deal : WildDeals(game, rng, 2)) {
            ASSERT_TRUE(Evaluate(deal));
            EXPECT_EQ(FirstDifferenceFromOracle(game), "") << Text(deal);
        }
    }
}

// Games 14 and 19: the joker dealt puts its keepers in block 1 and the other
// holds in block 0; without it a hold's block 1 holds its draws of the joker.
TEST_F(WildEvaluator, OneJokerSplitsTheHoldsBetweenTheBlocks) {
    for (Integer game : {14, 19}) {
        SCOPED_TRACE(game);
        Prepared(game);
        const Int64 l = Module2::k_drawLCM(31);
        EXPECT_EQ(l, 8561520);
        for (const std::array<Integer, 5>& deal :
             {std::array<Integer, 5>{3, 17, 22, 40, 53}, std::array<Integer, 5>{3, 17, 22, 40, 51},
              std::array<Integer, 5>{1, 10, 11, 12, 53}, std::array<Integer, 5>{5, 18, 31, 44, 9}}) {
            SCOPED_TRACE(Text(deal));
            ASSERT_TRUE(Evaluate(deal));
            ExpectOneJokerBlocks(l);
            EXPECT_EQ(FirstCountNotAddingUp(), "");
        }
        // The joker alone: every draw of four naturals, all in block 1.
        ASSERT_TRUE(Evaluate({3, 17, 22, 40, 53}));
        EXPECT_EQ(BlockCount(5, 1), 194580);
        for (Integer j = 1; j <= Module2::N_Rows; ++j) EXPECT_EQ(Module2::C_Count(5, j), 0) << j;
    }
}

}  // namespace
}  // namespace ArrayTest

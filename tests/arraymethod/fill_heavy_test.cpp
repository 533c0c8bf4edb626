// Every game's tables: sums, blocks and brute-force cells, one fill each.
#include <gtest/gtest.h>

#include "array_fixture.h"
#include "rules/game_table.h"

namespace ArrayTest {
namespace {

// Hands of block k: those holding k jokers (or k power cards).
Int64 BlockHands(Integer k) {
    Int64 sum = 0;
    const Integer n = Module2::N_Rows;
    for (Integer j = 1; j <= n; ++j) sum += Module2::Array1(j + k * n);
    return sum;
}

// The cards that steer a game's hands apart: jokers, wild cards, power cards.
std::vector<Integer> SpecialCards(Integer game) {
    std::vector<Integer> cards;
    for (Integer j = 53; j <= Module2::D_Cards; ++j) cards.push_back(j);
    if (game == 25) cards.insert(cards.end(), {11, 50});
    if (game == 26) cards.insert(cards.end(), {20, 46});
    if (game >= 31 && game <= 40) cards.insert(cards.end(), {2, 15});
    if (game == 33 || game == 38) cards.insert(cards.end(), {7, 20});
    if (game == 12 || game == 13) cards.insert(cards.end(), {1, 27});
    if (game == 45 || game == 58)
        cards.insert(cards.end(), {Module_Count::qualifiedpowercard(1), Module_Count::qualifiedpowercard(2)});
    return cards;
}

class FillHeavy : public ::testing::Test {
protected:
    void TearDown() override { Module2::F_PowerAces = false; }
    TestSupport::RecordingHost host;
};

TEST_F(FillHeavy, EveryGameSumsUpAndMatchesBruteForce) {
    std::vector<std::pair<Integer, bool>> runs;
    for (const Module1::GameMenuEntry* g : Module1::GameTable()) runs.push_back({g->gamekind, false});
    runs.push_back({12, true});
    runs.push_back({13, true});
    for (auto [game, powerAces] : runs) {
        SCOPED_TRACE(game);
        LoadGame(game, powerAces);
        ASSERT_TRUE(Module2::Prepare_Genius());
        EXPECT_TRUE(host.messages.empty());
        ExpectInvariants(game);
        std::mt19937 rng(static_cast<unsigned>(game * 7 + powerAces));
        const std::vector<Integer> special = SpecialCards(game);
        for (int k = 1; k <= 4; ++k) {
            ExpectCellMatchesBruteForce(game, RandomSet(rng, k));
            if (!special.empty()) {
                std::vector<Integer> with(special.begin(), special.begin() + std::min<std::size_t>(special.size(), k));
                ExpectCellMatchesBruteForce(game, RandomSet(rng, k, with));
                ExpectCellMatchesBruteForce(game, RandomSet(rng, k, {special.back()}));
            }
        }
    }
}

// Block k holds the hands with k jokers, C(J, k) C(52, 5 - k) of them; no
// card set with a joker has a count in block 0.
TEST_F(FillHeavy, JokerDecksCountEachHandInTheBlockOfItsJokers) {
    const struct {
        Integer game;
        Int64 hands, perCard, perPair, perTriple, perQuad;
    } cases[] = {
        {14, 2869685, 270725, 20825, 1225, 49},
        {21, 3162510, 292825, 22100, 1275, 50},
        {28, 3478761, 316251, 23426, 1326, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        Prepared(c.game);
        const Integer j = Module1::N_Jokers;
        Int64 all = 0;
        for (Integer e = 1; e <= Module2::Q_Results; ++e) all += Module2::Array1(e);
        EXPECT_EQ(all, c.hands);
        for (Integer k = 0; k <= j; ++k)
            EXPECT_EQ(BlockHands(k), static_cast<Int64>(Module_Count::Combin(j, k)) * Module_Count::Combin(52, 5 - k)) << k;
        Int64 card = 0, pair = 0, triple = 0;
        for (Integer e = 1; e <= Module2::Q_Results; ++e) {
            card += Cell({53}, e);
            if (j >= 2) pair += Cell({53, 54}, e);
            if (j >= 3) triple += Cell({53, 54, 55}, e);
        }
        EXPECT_EQ(card, c.perCard);
        if (j >= 2) {
            EXPECT_EQ(pair, c.perPair);
        }
        if (j >= 3) {
            EXPECT_EQ(triple, c.perTriple);
        }
        Int64 quad = 0;
        for (Integer e = 1; e <= Module2::Q_Results; ++e) quad += Cell({1, 2, 3, 53}, e);
        EXPECT_EQ(quad, c.perQuad);
        for (Integer e = 1; e <= Module2::N_Rows; ++e) EXPECT_EQ(Cell({5, 53}, e), 0) << e;
    }
    // After a fill the caller's hand is where it was.
    for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = i;
    LoadGame(14);
    ASSERT_TRUE(Module2::Prepare_Genius());
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Module1::D_cards(i), i);
}

TEST_F(FillHeavy, PowerAceBlocksHoldTheHandsWithZeroOneAndTwoBlackAces) {
    Prepared(12, true);
    EXPECT_EQ(BlockHands(0), 2118760);
    EXPECT_EQ(BlockHands(1), 460600);
    EXPECT_EQ(BlockHands(2), 19600);
}

// Game 14 filled; a multiplier and a pay no evaluator compares changed: the
// next preparation only re-applies the blocks, which follow.
TEST_F(FillHeavy, BlockPaysFollowWithoutARefill) {
    Prepared(14);
    Module1::J_PayMulti(1) = 3;
    Module1::RHO(4) = 77;
    int calls = 0;
    ASSERT_TRUE(Module2::Prepare_Genius([&](Integer) { ++calls; }));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Module1::RHO(12 + 4), 3 * 77);
}

}  // namespace
}  // namespace ArrayTest

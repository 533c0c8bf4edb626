// The brute-force oracle itself: worked draw counts, and the identity that
// the 32 holds of any deal together reach every hand of the deck once.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "counting/binomial.h"
#include "counting/holds.h"
#include "rules/cards.h"
#include "rules/evaluators.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "support/game_rules.h"
#include "support/oracle.h"

namespace {

using namespace TestSupport;

void Deal(const std::string& hand) { ASSERT_TRUE(Module1::Inv_Textize_5Cards(hand)) << hand; }

class OracleTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedMap_ = Module1::InvRH;
        Module1::N_Jokers = 0;
        SetJacksOrBetterPaytable();
    }
    void TearDown() override {
        Module1::InvRH = savedMap_;
        Module1::N_Jokers = 0;
    }

private:
    decltype(Module1::InvRH) savedMap_;
};

TEST_F(OracleTest, JacksOrBetterDiscardAllAndKeepAnAce) {
    Deal("AsKs5d7c9h");
    const GameEvaluator game = EvaluatorOfGame(1);
    // Rows 1..10: RF, SF, 4K, FH, FL, ST, 3K, 2P, JB, nothing.
    const std::array<Int64, 10> discardAll = {3, 19, 344, 2124, 2816, 5978, 31502, 71802, 185616, 1233735};
    const std::array<Int64, 10> keepAce = {0, 1, 52, 288, 329, 383, 4102, 8874, 43389, 120947};
    const DrawCounts all = CountDraws(0, game);
    const DrawCounts ace = CountDraws(1, game);
    EXPECT_EQ(all.draws, 1533939);
    EXPECT_EQ(ace.draws, 178365);
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(all.byRow(row), discardAll[static_cast<std::size_t>(row - 1)]) << "row " << row;
        EXPECT_EQ(ace.byRow(row), keepAce[static_cast<std::size_t>(row - 1)]) << "row " << row;
    }
    // Row 10 gathers the hands of nothing and the pairs below jacks.
    EXPECT_EQ(all.byId(0) + all.byId(1), all.byRow(10));
    EXPECT_EQ(all.byRow(0), 0);
    // The deal is left as it was.
    const Integer dealt[5] = {1, 13, 18, 33, 48};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Module1::D_cards(i), dealt[i - 1]);
}

// A final hand of the deck is reached from exactly one hold of a deal: the
// one that keeps the dealt cards it contains. So the 32 holds of any deal
// together count every hand of the deck once.
TEST_F(OracleTest, TheHoldsOfADealTogetherCoverTheDeck) {
    const GameEvaluator game = EvaluatorOfGame(1);
    const DrawCounts deck = CountWholeDeck(game);
    for (const char* hand : {"AsKs5d7c9h", "2c2d2h2s3c", "TsJsQsKsAs"}) {
        Deal(hand);
        game.classify();
        const Integer dealtId = Module1::HRank;
        const auto holds = CountAllHolds(game);
        ASSERT_EQ(holds.size(), 32u);
        Arr<Int64, Module1::kMaxHandId> sum;
        for (Integer h = 0; h <= 31; ++h) {
            const DrawCounts& c = holds[static_cast<std::size_t>(h)];
            EXPECT_EQ(c.draws, Module_Count::Combin(47, 5 - Holds::CardsKept(h))) << hand << " hold " << h;
            Int64 rows = 0;
            for (int row = 1; row <= 10; ++row) rows += c.byRow(row);
            EXPECT_EQ(rows, c.draws) << hand << " hold " << h;
            for (Integer id = 0; id <= Module1::kMaxHandId; ++id) sum(id) += c.byId(id);
        }
        EXPECT_EQ(holds[31].byId(dealtId), 1) << hand;
        EXPECT_TRUE(sum == deck.byId) << hand;
    }
}

// Decks with jokers: the draws come from the 47 natural cards not dealt and
// the jokers. A stand-in classifier names a hand by its number of jokers.
TEST_F(OracleTest, JokerDecksDrawTheJokersToo) {
    const GameEvaluator jokers{[] {
        Integer n = 0;
        for (int i = 1; i <= 5; ++i) n += Module1::D_cards(i) > 52 ? 1 : 0;
        Module1::HRank = n;
    }};
    for (int i = 0; i <= 3; ++i) Module1::InvRH(i) = i + 1;
    Module1::N_Jokers = 2;
    Deal("AsKs5d7cW ");  // a joker in the text is card 53
    ASSERT_EQ(Module1::D_cards(5), 53);
    const DrawCounts all = CountDraws(0, jokers);
    EXPECT_EQ(all.draws, Module_Count::Combin(49, 5));
    EXPECT_EQ(all.byId(0), Module_Count::Combin(48, 5));  // the other joker, 54, not drawn
    EXPECT_EQ(all.byId(1), Module_Count::Combin(48, 4));
    EXPECT_EQ(all.byId(2), 0);
    const DrawCounts keepJoker = CountDraws(Holds::PatternOfMask(0b10000), jokers);
    EXPECT_EQ(keepJoker.draws, Module_Count::Combin(49, 4));
    EXPECT_EQ(keepJoker.byId(2), Module_Count::Combin(48, 3));
    EXPECT_EQ(keepJoker.byRow(3), keepJoker.byId(2));
}

// Power-card games: the final hand's power cards pick the block, and the
// map is asked for the block id.
TEST_F(OracleTest, ResultBlocksByPowerCards) {
    SetGameFlags(12);
    for (Integer id = 0; id <= 299; ++id) Module1::InvRH(id) = 1 + id / 100;
    const GameEvaluator game = EvaluatorOfGame(12);
    ASSERT_TRUE(game.blocks);
    Deal("AdKs5d7c9h");
    const DrawCounts all = CountDraws(0, game);
    // Of the 47 live cards two are black aces.
    const Int64 one = 2 * Module_Count::Combin(45, 4), two = Module_Count::Combin(45, 3);
    EXPECT_EQ(all.byRow(2), one);
    EXPECT_EQ(all.byRow(3), two);
    EXPECT_EQ(all.byRow(1), all.draws - one - two);
    Int64 block1 = 0;
    for (Integer id = 0; id <= 99; ++id) block1 += all.byBlockId(100 + id);
    EXPECT_EQ(block1, one);
    // Aces full: the three live aces hold both black ones, with a pair of
    // K, 5, 7 or 9 (3 ways each, one of each dealt) or of 8 other ranks (6).
    EXPECT_EQ(all.byBlockId(256), 4 * 3 + 8 * 6);
    EXPECT_EQ(all.byBlockId(56) + all.byBlockId(156), 0);
    EXPECT_EQ(all.byId(56), all.byBlockId(256));
}

}  // namespace

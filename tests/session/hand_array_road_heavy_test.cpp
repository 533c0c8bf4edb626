// The hand window's array road, from five cards to the rows of its list, on
// a deal of every natural-card game with a member beyond games 1-9: each row
// against brute force, and the summary's row code without the result block.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "arraymethod/fill.h"
#include "arraymethod/hold_evaluator.h"
#include "counting/holds.h"
#include "platform/format.h"
#include "rules/catalogue.h"
#include "rules/rule_loading.h"
#include "session/routes.h"
#include "session/startup.h"
#include "session/window1_hand.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "support/oracle.h"
#include "support/recording_host.h"

namespace {

class HandArrayRoadHeavy : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::Main_Steps();
        host.messages.clear();  // no preferences file in the test folder
    }
    void TearDown() override {
        Module2::F_PowerAces = false;
        Module_Count::gamekind = 1;
        Module1::Set_Rule_Batch();
    }
    TestSupport::RecordingHost host;
};

struct Deal {
    Integer game;
    bool powerAces;
    std::vector<Integer> cards;  // as pressed; empty: a seeded deal
    Integer block;               // the dealt hand's result block
};

// Five distinct cards of the 52, seeded by the game.
std::vector<Integer> SeededCards(Integer game) {
    std::mt19937 rng(static_cast<unsigned>(game * 7));
    std::uniform_int_distribution<Integer> card(1, 52);
    std::vector<Integer> d;
    while (d.size() < 5) {
        const Integer c = card(rng);
        if (std::find(d.begin(), d.end(), c) == d.end()) d.push_back(c);
    }
    return d;
}

TEST_F(HandArrayRoadHeavy, EveryRowOfADealPerGameMatchesTheOracle) {
    // Cards: spades 1-13, diamonds 14-26, clubs 27-39, hearts 40-52.
    const Deal deals[] = {
        {10, false, {27, 1, 26, 14, 13}, 0},   // A♠K♠A♦K♦A♣
        {11, false, {5, 41, 2, 28, 15}, 0},    // four deuces and 5♠
        {12, true, {52, 1, 40, 27, 13}, 2},    // A♠K♠A♣A♥K♥: both black aces
        {13, true, {41, 33, 22, 15, 1}, 1},    // A♠2♦9♦7♣2♥: one power ace
        {12, false, {1, 14, 27, 40, 5}, 0},    // four aces, Power Aces off
        {45, false, {47, 38, 31, 15, 12}, 2},  // Q♠Q♣ with 2♦ 5♣ 8♥
        {45, false, {12, 15, 25, 31, 47}, 1},  // Q♠Q♦: one black queen
        {58, false, {25, 12, 3, 16, 44}, 1},   // Q♦ with Q♠
        {60, false, {7, 13, 20, 33, 46}, 0},   // four sevens and K♠
        {91, false, {9, 22, 35, 10, 50}, 0},   // three nines
        {63, false, {12, 25, 38, 51, 3}, 0},   // four queens
        {41, false, {11, 24, 5, 18, 30}, 0},
        {42, false, {}, 0},
        {43, false, {}, 0},
        {44, false, {2, 15, 28, 6, 19}, 0},
        {51, false, {}, 0},
        {52, false, {}, 0},
        {53, false, {6, 19, 32, 9, 22}, 0},    // sixes full of nines
        {54, false, {}, 0},
        {55, false, {}, 0},
        {56, false, {}, 0},
        {57, false, {}, 0},
        {71, false, {}, 0},
        {72, false, {}, 0},
    };
    for (const Deal& d : deals) {
        const std::vector<Integer> cards = d.cards.empty() ? SeededCards(d.game) : d.cards;
        std::string text = std::to_string(d.game) + (d.powerAces ? " power aces:" : ":");
        for (Integer c : cards) text += " " + std::to_string(c);
        SCOPED_TRACE(text);

        Module2::F_PowerAces = d.powerAces;
        Module2::F_SetFullPayTable = false;
        Module_Count::gamekind = d.game;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        const Module2::Member* member = Session::ArrayHandMember(d.game);
        ASSERT_NE(member, nullptr);
        for (int i = 0; i < 5; ++i) Module1::D_cards(i + 1) = cards[static_cast<std::size_t>(i)];
        Window1::SortHand();
        ASSERT_TRUE(Module2::Prepare_Genius());
        ASSERT_EQ(Module2::CheckPays(), "");
        Window1::HandSummary summary;
        ASSERT_TRUE(Window1::Value_Hand_Genius(*member, summary));
        ASSERT_TRUE(host.messages.empty()) << host.messages.front();

        // Games 51 and 52 are read by the array method as game 53 is; games
        // 12 and 13 without Power Aces as 10 and 11.
        Integer oracleGame = d.game == 51 || d.game == 52 ? 53 : d.game;
        if ((d.game == 12 || d.game == 13) && !d.powerAces) oracleGame -= 2;
        const std::vector<TestSupport::DrawCounts> oracle =
            TestSupport::CountAllHolds(TestSupport::EvaluatorOfGame(oracleGame));
        const Integer n = Module2::N_Rows;
        const Integer blocks = Module2::N_Blocks;
        ASSERT_EQ(n, Module1::N_HandswithReturn);

        // The summary names the row of the dealt hand (hold 31's one final
        // hand) with its block left out.
        Integer dealtResult = 0;
        for (Integer e = 1; e <= n * blocks; ++e)
            if (oracle[31].byRow(e) == 1) dealtResult = e;
        ASSERT_GE(dealtResult, 1);
        EXPECT_EQ((dealtResult - 1) / n, d.block);
        String sorted;
        for (Integer i = 1; i <= 5; ++i) sorted += (i > 1 ? "," : "") + Fmt::Str(Module1::D_cards(i));
        EXPECT_EQ(summary.dealt, Module1::Dealthand_long + " (" +
                                     Module1::HandCode(Module1::RH((dealtResult - 1) % n + 1)) + ") " + sorted);

        const std::vector<std::vector<String>> rows = Window1::GeniusRows();
        ASSERT_EQ(rows.size(), 32u);
        Double bestEV = -1e300;
        for (Integer h = 0; h <= 31; ++h) {
            const TestSupport::DrawCounts& o = oracle[static_cast<std::size_t>(h)];
            Double pays = 0;
            for (Integer e = 1; e <= n * blocks; ++e) pays += static_cast<Double>(o.byRow(e)) * Module1::RHO(e);
            bestEV = std::max(bestEV, pays / static_cast<Double>(o.draws));
        }
        for (int r = 0; r < 32; ++r) {
            const Integer h = Module_Count::Order(r);
            const TestSupport::DrawCounts& o = oracle[static_cast<std::size_t>(h)];
            SCOPED_TRACE("row " + std::to_string(r) + " hold " + std::to_string(h));
            const std::vector<String>& cells = rows[static_cast<std::size_t>(r)];
            EXPECT_EQ(o.outOfRange, 0);
            EXPECT_EQ(cells[0], Module_Count::C_Hands(h) + " ");
            EXPECT_EQ(Fmt::Val(cells[3]), static_cast<Double>(o.draws));
            Double pays = 0, hits = 0;
            for (Integer e = 1; e <= n * blocks; ++e) {
                pays += static_cast<Double>(o.byRow(e)) * Module1::RHO(e);
                if (Module1::RHO(e) > 0) hits += static_cast<Double>(o.byRow(e));
            }
            const Double ev = pays / static_cast<Double>(o.draws);
            EXPECT_NEAR(Fmt::Val(cells[1]), ev, 1e-4);
            EXPECT_NEAR(Fmt::Val(cells[2]), hits / static_cast<Double>(o.draws), 1e-4);
            if (r == 0) {
                EXPECT_NEAR(ev, bestEV, 1e-12);
            }
            // The row columns: blocks added up; with one block a row without a
            // code of its own goes to the next row that has one.
            std::vector<Int64> expected;
            Int64 carried = 0;
            for (Integer j = 1; j <= n; ++j) {
                Int64 c = 0;
                for (Integer k = 0; k < blocks; ++k) c += o.byRow(j + k * n);
                if (blocks == 1 && Module1::HandCode(Module1::RH(j)) == "-") {
                    carried += c;
                    continue;
                }
                expected.push_back(c + carried);
                carried = 0;
            }
            ASSERT_EQ(cells.size(), 4 + expected.size());
            for (std::size_t c = 0; c < expected.size(); ++c)
                EXPECT_EQ(Fmt::Val(cells[4 + c]), static_cast<Double>(expected[c])) << "column " << c;
        }
    }
}

}  // namespace

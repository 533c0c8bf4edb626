// The wild-card and joker members on every game they serve: brute force on
// every hold and result index, the ordinary method of the one-joker games,
// the three jokers of game 28 and the pays its classifier weighs.
#include <gtest/gtest.h>

#include <cmath>

#include "counting/sf_windows.h"
#include "joker/joker_driver.h"
#include "joker/joker_tables.h"
#include "state/results.h"
#include "support/counter_checks.h"
#include "wild_fixture.h"

namespace ArrayTest {
namespace {

class WildEvaluatorHeavy : public ::testing::Test {
protected:
    void TearDown() override { Module2::F_PowerAces = false; }
    TestSupport::RecordingHost host;
};

TEST_F(WildEvaluatorHeavy, EveryGameAgreesWithBruteForce) {
    for (Integer game : kWildGames) {
        SCOPED_TRACE(game);
        Prepared(game);
        std::mt19937 rng(static_cast<unsigned>(24000 + game));
        for (const auto& deal : WildDeals(game, rng, 20)) {
            ASSERT_TRUE(Evaluate(deal));
            EXPECT_EQ(FirstCountNotAddingUp(), "") << Text(deal);
            EXPECT_EQ(FirstDifferenceFromOracle(game), "") << Text(deal);
        }
    }
    EXPECT_TRUE(host.messages.empty());
}

// Game 28: two natural cards and the three jokers are marked in block 3;
// the holds of the jokers (25) and of both naturals with two jokers (29, 30)
// read cells naming the jokers.
TEST_F(WildEvaluatorHeavy, ThreeJokersDealtAreMarkedInBlock3) {
    Prepared(28);
    EXPECT_EQ(Module2::Q_Results, 84);
    const TestSupport::GameEvaluator eval = TestSupport::EvaluatorOfGame(28);
    for (const std::array<Integer, 5>& deal : {std::array<Integer, 5>{5, 7, 53, 54, 55},
                                              std::array<Integer, 5>{9, 36, 53, 54, 55}}) {
        SCOPED_TRACE(Text(deal));
        ASSERT_TRUE(Evaluate(deal));
        EXPECT_EQ(Module1::HN_Jokers, 3);
        EXPECT_EQ(Module1::HRank / 100, 3);
        EXPECT_EQ(Module2::C_Dealt, Module1::InvRH(Module1::HRank));
        EXPECT_GT(Module2::C_Dealt, 63);
        for (Integer h : {25, 29, 30}) {
            const TestSupport::DrawCounts o = TestSupport::CountDraws(h, eval);
            for (Integer e = 1; e <= 84; ++e) EXPECT_EQ(Module2::C_Count(h, e), o.byRow(e)) << h << " " << e;
        }
    }
}

// The straight flush typed below four of a kind 5-10 turns 5s 7s and three
// jokers from the straight flush (8) to the quads (27): the tables are
// stale, the next preparation fills them again and they agree with brute
// force under the new pays.
TEST_F(WildEvaluatorHeavy, Game28PayThatFlipsAReadingRefillsTheTables) {
    Prepared(28);
    ASSERT_TRUE(Evaluate({5, 7, 53, 54, 55}));
    EXPECT_EQ(Module1::HRank, 308);
    ASSERT_EQ(Module1::RH(7), 8);
    ASSERT_EQ(Module1::RH(10), 27);
    Module1::RHO(7) = Module1::RHO(10) - 1;
    EXPECT_TRUE(Module2::TablesNeedFill());
    ASSERT_TRUE(Module2::Prepare_Genius());
    ASSERT_TRUE(Evaluate({5, 7, 53, 54, 55}));
    EXPECT_EQ(Module1::HRank, 327);
    EXPECT_EQ(FirstDifferenceFromOracle(28), "");
    std::mt19937 rng(2801);
    for (const auto& deal : WildDeals(28, rng, 4)) {
        ASSERT_TRUE(Evaluate(deal));
        EXPECT_EQ(FirstDifferenceFromOracle(28), "") << Text(deal);
    }
    LoadGame(28);  // the game's own pays back
}

// "Power Aces" leaves game 28 its four blocks and every value.
TEST_F(WildEvaluatorHeavy, Game28WithPowerAcesKeepsItsBlocks) {
    Prepared(28);
    std::mt19937 rng(2802);
    const auto deals = WildDeals(28, rng, 6);
    std::vector<std::array<Int64, 32>> off;
    for (const auto& deal : deals) {
        ASSERT_TRUE(Evaluate(deal));
        std::array<Int64, 32> ev{};
        for (Integer h = 0; h <= 31; ++h) ev[static_cast<std::size_t>(h)] = Module2::C_EV(h);
        off.push_back(ev);
    }
    Prepared(28, true);
    EXPECT_EQ(Module2::N_Blocks, 4);
    EXPECT_EQ(Module2::Q_Results, 84);
    for (std::size_t d = 0; d < deals.size(); ++d) {
        ASSERT_TRUE(Evaluate(deals[d]));
        for (Integer h = 0; h <= 31; ++h) EXPECT_EQ(Module2::C_EV(h), off[d][static_cast<std::size_t>(h)]) << h;
    }
}

// Games 14-16 by both methods: per paytable row, blocks 0 and 1 together are
// the ordinary method's count of all draws and block 1 its count of the
// draws with the joker; the returns agree to 1e-12 and so does the best hold
// where it is unique.
TEST_F(WildEvaluatorHeavy, OneJokerGamesAgreeWithTheOrdinaryMethod) {
    const struct {
        Integer game;
        void (*all)();
        void (*shown)();
    } kGames[] = {{14, Module_Count::Seek_Strategy_JW, Module_Count::Seek_Strategy_JW_Shown},
                  {15, Module_Count::Seek_Strategy_JK, Module_Count::Seek_Strategy_JK_Shown},
                  {16, Module_Count::Seek_Strategy_JX, Module_Count::Seek_Strategy_JX_Shown}};
    for (const auto& g : kGames) {
        SCOPED_TRACE(g.game);
        Prepared(g.game);
        TestSupport::StartCountingRun();
        Module_Investigating::Set_K_SF_J();
        Module_Count_J::Set_C_Variation_J();
        const Integer n = Module1::N_HandswithReturn;
        const Double l = static_cast<Double>(Module2::k_drawLCM(31));
        std::mt19937 rng(static_cast<unsigned>(1400 + g.game));
        int unique = 0;
        for (const auto& deal : WildDeals(g.game, rng, 50)) {
            SCOPED_TRACE(Text(deal));
            ASSERT_TRUE(Evaluate(deal));
            for (int i = 0; i < 5; ++i) Module1::D_cards(i + 1) = deal[static_cast<std::size_t>(i)];
            Module_Count_J::V_Showstatus = 0;
            g.all();
            for (Integer h = 0; h <= 31; ++h) {
                for (Integer r = 1; r <= n; ++r)
                    ASSERT_EQ(Module2::C_Count(h, r) + Module2::C_Count(h, r + n), Module_Count::C_Count_T(h, r))
                        << "hold " << h << " row " << r;
                EXPECT_NEAR(static_cast<Double>(Module2::C_EV(h)) / l, Module_Count::C_EV(h), 1e-12) << h;
            }
            Int64 second = std::numeric_limits<Int64>::min();
            for (Integer h = 0; h <= 31; ++h)
                if (h != Module2::C_Best) second = std::max(second, Module2::C_EV(h));
            if (second < Module2::C_EV(Module2::C_Best)) {
                ++unique;
                EXPECT_EQ(Module2::C_Best, Module_Count::maxEVstrategy);
            }
            Module_Count_J::V_Showstatus = 2;
            g.shown();
            for (Integer h = 0; h <= 31; ++h)
                for (Integer r = 1; r <= n; ++r)
                    ASSERT_EQ(Module2::C_Count(h, r + n), Module_Count::C_Count_T(h, r)) << "hold " << h << " row " << r;
        }
        Module_Count_J::V_Showstatus = 0;
        EXPECT_GT(unique, 40);
    }
    EXPECT_TRUE(host.messages.empty());
}

// The deuces and sevens games with a joker pay block 1 at J_PayMulti(1)
// times block 0 (2 by default): a hold keeping the joker is worth exactly
// twice its value at multiplier 1, and the tables are not filled again.
TEST_F(WildEvaluatorHeavy, TheJokerMultiplierScalesTheHoldsKeepingTheJoker) {
    for (Integer game : {38, 39, 40}) {
        SCOPED_TRACE(game);
        Prepared(game);
        EXPECT_EQ(Module1::J_PayMulti(1), 2);
        const std::array<Integer, 5> deal{4, 20, 29, 45, 53};
        Module1::J_PayMulti(1) = 1;
        ASSERT_FALSE(Module2::TablesNeedFill());
        ASSERT_TRUE(Module2::Prepare_Genius());
        ASSERT_TRUE(Evaluate(deal));
        std::array<Int64, 32> once{};
        for (Integer h = 0; h <= 31; ++h) once[static_cast<std::size_t>(h)] = Module2::C_EV(h);
        Module1::J_PayMulti(1) = 2;
        ASSERT_FALSE(Module2::TablesNeedFill());
        ASSERT_TRUE(Module2::Prepare_Genius());
        ASSERT_TRUE(Evaluate(deal));
        for (Integer h = 0; h <= 31; ++h) {
            const Int64 expected = (Holds::Keeps(h, 5) ? 2 : 1) * once[static_cast<std::size_t>(h)];
            EXPECT_EQ(Module2::C_EV(h), expected) << h;
        }
    }
}

}  // namespace
}  // namespace ArrayTest

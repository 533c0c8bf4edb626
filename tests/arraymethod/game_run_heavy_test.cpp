// Whole runs of the array method's frame over the 134,459 suit classes,
// against the known return of game 1, the whole-deck solver and the ordinary
// method's totals.
#include <algorithm>
#include <cmath>

#include "game_run_fixture.h"
#include "session/routes.h"
#include "session/startup.h"
#include "session/window2_run.h"
#include "state/results.h"
#include "support/whole_deck_solver.h"

namespace {

using namespace ArrayTest;

constexpr Int64 kWholeDeck = 19933230517200;  // 2,598,960 deals x L

class GameRunHeavy : public ::testing::Test {
protected:
    void TearDown() override {
        Module2::F_CompressedMemory = false;
        Calls() = {};
    }
    // The run of the game's row, totals or chart.
    static void RunGame(Integer game, Module2::RunKind kind) {
        const Module2::RunRow* row = Module2::RunRowOfGame(game);
        ASSERT_NE(row, nullptr) << game;
        Module2::Run_Genius(*row, kind);
    }
    // The return from the exact sums: sum of count x pay over L x deals.
    static long double ExactReturn() {
        long double paid = 0;
        for (Integer e = 1; e <= Module2::Q_Results; ++e)
            paid += static_cast<long double>(Module2::F_Count(e)) * static_cast<long double>(Module1::RHO(e));
        return paid / static_cast<long double>(kWholeDeck);
    }
    TestSupport::RecordingHost host;
};

// "Jacks or Better" 800/50/25/9/6/4/3/2/1: 99.5439 %, exact sums that add up
// to every deal on the scale L, the same sums from the chart run and with
// "Compressed Memory".
TEST_F(GameRunHeavy, Game1NineSixPaysItsKnownReturn) {
    LoadGame(1);
    const double pays[] = {800, 50, 25, 9, 6, 4, 3, 2, 1, 0};
    ASSERT_EQ(Module1::N_HandswithReturn, 10);
    for (Integer row = 1; row <= 10; ++row) Module1::RHO(row) = pays[row - 1];
    Prepared(1);
    RunGame(1, Module2::RunKind::Totals);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(Module_Count::handcount, 134459);
    EXPECT_EQ(SumOfCounts(10), kWholeDeck);
    EXPECT_EQ(RowsWhoseDetailDiffers(10), "");
    double deals = 0;
    for (Integer row = 1; row <= 10; ++row) deals += Module_Count::Total_Count(row);
    EXPECT_NEAR(deals, 2598960.0, 1e-6);
    Window2::Calc_Gamepayout();
    EXPECT_EQ(std::round(Window2::r_totalpayout * 1e6), 995439.0);
    EXPECT_NEAR(Window2::r_totalpayout, static_cast<double>(ExactReturn()), 1e-15);
    EXPECT_NEAR(Window2::r_totalpayout, TestSupport::WholeDeckReturn(TestSupport::EvaluatorOfGame(1), 0), 1e-12);
    EXPECT_EQ(Window2::k_Progress, -1);
    const Sums totals = SumsNow(10);

    RunGame(1, Module2::RunKind::Chart);
    EXPECT_EQ(SumsNow(10), totals);
    Module2::F_CompressedMemory = true;
    ASSERT_TRUE(Module2::Prepare_Genius());
    RunGame(1, Module2::RunKind::Totals);
    EXPECT_EQ(SumsNow(10), totals);
}

// Every game of the frame over the five-spade deals: its row values and
// collects, the sums add up to 5,148 deals on the scale L, chart and totals
// runs agree.
class GameRunHeavyMember : public GameRunHeavy, public ::testing::WithParamInterface<Integer> {};

TEST_P(GameRunHeavyMember, PhaseOneOfEveryGame) {
    const Integer game = GetParam();
    Prepared(game);
    Module2::RunRow row = *Module2::RunRowOfGame(game);
    row.deals = &kPhaseOne;
    const Integer q = Module2::Q_Results;
    Module2::Run_Genius(row, Module2::RunKind::Totals);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(SumOfCounts(q), 5148 * Module2::k_drawLCM(31));
    EXPECT_EQ(RowsWhoseDetailDiffers(q), "");
    const Sums totals = SumsNow(q);
    Module2::Run_Genius(row, Module2::RunKind::Chart);
    EXPECT_EQ(SumsNow(q), totals);
}

INSTANTIATE_TEST_SUITE_P(Games, GameRunHeavyMember,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 31, 32, 33, 34, 35, 41, 42, 43, 44, 51,
                                           52, 53, 54, 55, 56, 57, 60, 71, 72, 91));

// The whole run against the ordinary method's whole-game run of the same game
// (its own counters and suit-class layout): the same frequency in every row
// and the same return.
class GameRunHeavyOrdinary : public GameRunHeavy, public ::testing::WithParamInterface<Integer> {};

TEST_P(GameRunHeavyOrdinary, RowsAndReturnEqualTheOrdinaryMethod) {
    const Integer game = GetParam();
    Module1::Main_Steps();
    LoadGame(game);
    host.messages.clear();
    const Session::GameRun ordinary = Session::OrdinaryGameRun(game, false);
    ASSERT_NE(ordinary, nullptr) << game;
    ordinary();
    const Integer n = Module1::N_HandswithReturn;
    std::vector<double> rows(static_cast<std::size_t>(n) + 1, 0.0);
    double ordinaryReturn = 0;
    for (Integer j = 1; j <= n; ++j) {
        rows[static_cast<std::size_t>(j)] = Module_Count::Total_Count(j);
        ordinaryReturn += Module_Count::Total_Count(j) * Module1::RHO(j) / 2598960.0;
    }
    Prepared(game);
    RunGame(game, Module2::RunKind::Totals);
    EXPECT_EQ(SumOfCounts(Module2::Q_Results), kWholeDeck);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    for (Integer j = 1; j <= n; ++j) {
        const double o = rows[static_cast<std::size_t>(j)];
        EXPECT_NEAR(Module_Count::Total_Count(j), o, 1e-9 * std::max(1.0, std::abs(o))) << "game " << game << " row " << j;
    }
    EXPECT_NEAR(static_cast<double>(ExactReturn()), ordinaryReturn, 1e-12) << game;
}

INSTANTIATE_TEST_SUITE_P(Games, GameRunHeavyOrdinary,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 41, 42, 43, 44, 51, 52, 53, 54));

// The whole run against the whole-deck solver, which values every deal of the
// deck from the game's own evaluator without a draw counter: the same return
// (one game of each evaluator the ordinary method has no whole-game run for).
class GameRunHeavySolver : public GameRunHeavy, public ::testing::WithParamInterface<Integer> {};

TEST_P(GameRunHeavySolver, ReturnEqualsTheWholeDeckSolver) {
    const Integer game = GetParam();
    Prepared(game);
    RunGame(game, Module2::RunKind::Totals);
    EXPECT_EQ(SumOfCounts(Module2::Q_Results), kWholeDeck);
    const double solver = TestSupport::WholeDeckReturn(TestSupport::EvaluatorOfGame(game), 0);
    EXPECT_NEAR(static_cast<double>(ExactReturn()), solver, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Games, GameRunHeavySolver, ::testing::Values(10, 31, 35, 55, 56, 57, 60));

}  // namespace

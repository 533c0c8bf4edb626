// Whole runs of the array method's frame over the 134,459 suit classes,
// against the known return of game 1, the whole-deck solver and the ordinary
// method's totals.
#include <algorithm>
#include <cmath>

#include "game_run_fixture.h"
#include "arraymethod/strategy_build_genius.h"
#include "session/refurbish_genius.h"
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
        Module2::F_ArrayMethod = false;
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

// "Jacks or Better" 800/50/25/9/6/4/3/2/1 from the game window's dispatcher:
// 99.5439 %, exact sums that add up to every deal on the scale L, the same
// sums from the chart run and with "Compressed Memory".
TEST_F(GameRunHeavy, Game1NineSixPaysItsKnownReturn) {
    LoadGame(1);
    const double pays[] = {800, 50, 25, 9, 6, 4, 3, 2, 1, 0};
    ASSERT_EQ(Module1::N_HandswithReturn, 10);
    for (Integer row = 1; row <= 10; ++row) Module1::RHO(row) = pays[row - 1];
    Module2::F_ArrayMethod = true;
    Window2::F_BuildPerfectStrategy = false;
    Window2::F_BuildStrategyAndDetail = false;
    ASSERT_TRUE(Window2::run_analyze_game());
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    // The twelfth report's text stays to the end.
    EXPECT_EQ(Window2::Get_t_Progress().rfind("Analyzing... 112151 of 134459, 83%, ", 0), 0u) << Window2::Get_t_Progress();
    EXPECT_EQ(ElementsHeld(), 0);
    ExpectOneBlockChart(host, 1);
    EXPECT_EQ(Module_Count::handcount, 134459);
    EXPECT_EQ(SumOfCounts(10), kWholeDeck);
    EXPECT_EQ(RowsWhoseDetailDiffers(10), "");
    double deals = 0;
    for (Integer row = 1; row <= 10; ++row) deals += Module_Count::Total_Count(row);
    EXPECT_NEAR(deals, 2598960.0, 1e-6);
    EXPECT_EQ(std::round(Window2::r_totalpayout * 1e6), 995439.0) << "the chart's return";
    Window2::Calc_Gamepayout();
    EXPECT_EQ(std::round(Window2::r_totalpayout * 1e6), 995439.0);
    EXPECT_NEAR(Window2::r_totalpayout, static_cast<double>(ExactReturn()), 1e-15);
    EXPECT_EQ(Window2::k_Progress, -1);
    const Sums totals = SumsNow(10);

    RunGame(1, Module2::RunKind::Chart);
    EXPECT_EQ(SumsNow(10), totals);
    EXPECT_EQ(Module2::Element_Weights_Genius(), 2598960);
    ExpectOneBlockChart(host, 1);
    EXPECT_EQ(std::round(Window2::r_totalpayout * 1e6), 995439.0);
    Module2::F_CompressedMemory = true;
    ASSERT_TRUE(Module2::Prepare_Genius());
    RunGame(1, Module2::RunKind::Totals);
    EXPECT_EQ(SumsNow(10), totals);
}

// The pay of every final hand over the deck on the scale L, from the sums.
Int64 PaidOnTheScale() {
    Int64 paid = 0;
    for (Integer e = 1; e <= Module2::Q_Results; ++e)
        paid += Module2::F_Count(e) * static_cast<Int64>(Module1::RHO(e));
    return paid;
}

// The section of a chart after its "---" line.
std::string ElementSection(const std::string& chart) {
    const std::size_t at = chart.find("\n---\n");
    return at == std::string::npos ? std::string() : chart.substr(at);
}

// Game 1's chart run, its strategy build and a "Refurbish" of the chart the
// build wrote, under the same pays: the build's replay pays what the run paid,
// exactly; the refurbish replays every filed hold to the same return and
// writes the same elements again.
TEST_F(GameRunHeavy, Game1BuildAndRefurbishReplayTheRun) {
    LoadGame(1);
    const double pays[] = {800, 50, 25, 9, 6, 4, 3, 2, 1, 0};
    for (Integer row = 1; row <= 10; ++row) Module1::RHO(row) = pays[row - 1];
    Module2::fname_str_genius = "Strategy_Genius";
    Module2::fname_str_elem = "Elem_Strategy";
    Prepared(1);
    RunGame(1, Module2::RunKind::Chart);
    const Int64 paid = PaidOnTheScale();
    EXPECT_EQ(std::round(static_cast<double>(paid) / static_cast<double>(kWholeDeck) * 1e6), 995439.0);
    const double runReturn = Window2::r_totalpayout;

    Module2::Build_Strategy_Genius();
    EXPECT_EQ(SumOfCounts(10), kWholeDeck);
    EXPECT_EQ(PaidOnTheScale(), paid);
    const std::string built = TextFiles::Read(host.folder / "Strategy_Genius");
    ASSERT_FALSE(ElementSection(built).empty());

    Module2::F_ArrayMethod = true;
    ASSERT_TRUE(Window2::Refurbish_Genius());
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(Module2::Element_Weights_Genius(), 2598960);
    double deals = 0;
    for (Integer row = 1; row <= 10; ++row) deals += Module_Count::Total_Count(row);
    EXPECT_NEAR(deals, 2598960.0, 1e-6);
    EXPECT_NEAR(Window2::r_totalpayout, runReturn, 1e-12);
    EXPECT_EQ(PaidOnTheScale(), paid);
    EXPECT_EQ(ElementSection(TextFiles::Read(host.folder / "Strategy_Genius_R")), ElementSection(built));
}

// The members no whole run below takes, and charts of each number of rule
// lines (high pair 43, 72; three qualified ranks 53, 55, 56; four 57), over
// the five-spade deals: the row values and collects, the sums add up to
// 5,148 deals on the scale L, chart and totals runs agree.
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
    EXPECT_EQ(Module2::Element_Weights_Genius(), 5148);
    ExpectOneBlockChart(host, game);
}

INSTANTIATE_TEST_SUITE_P(Games, GameRunHeavyMember,
                         ::testing::Values(10, 33, 34, 43, 53, 55, 56, 57, 72));

// The whole run against the ordinary method's whole-game run of the same game
// (its own counters and suit-class layout): the same frequency in every row
// and the same return. One game per counter of the ordinary method: the base
// counter (1), the kicker-bonus counter (4), the high-pair kicker counter
// (42) and the qualified-quads counters (51, 54).
class GameRunHeavyOrdinary : public GameRunHeavy, public ::testing::WithParamInterface<Integer> {};

TEST_P(GameRunHeavyOrdinary, RowsAndReturnEqualTheOrdinaryMethod) {
    const Integer game = GetParam();
    RunOrdinaryWholeGame(game, host.messages);
    if (HasFatalFailure()) return;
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
                         ::testing::Values(1, 4, 42, 51, 54));

// The whole run against the whole-deck solver, which values every deal of the
// deck from the game's own evaluator without a draw counter: the same return
// (games whose evaluators the ordinary method has no whole-game run for: wild
// deuces, loose deuces, the 96X and DBBMH families).
class GameRunHeavySolver : public GameRunHeavy, public ::testing::WithParamInterface<Integer> {};

TEST_P(GameRunHeavySolver, ReturnEqualsTheWholeDeckSolver) {
    const Integer game = GetParam();
    Prepared(game);
    RunGame(game, Module2::RunKind::Totals);
    EXPECT_EQ(SumOfCounts(Module2::Q_Results), kWholeDeck);
    const double solver = TestSupport::WholeDeckReturn(TestSupport::EvaluatorOfGame(game), 0);
    EXPECT_NEAR(static_cast<double>(ExactReturn()), solver, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Games, GameRunHeavySolver, ::testing::Values(31, 35, 57, 60));

}  // namespace

// Whole runs of the array method's frame over the 134,459 suit classes,
// against the known return of game 1, the whole-deck solver and the ordinary
// method's totals.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>

#include "game_run_fixture.h"
#include "arraymethod/strategy_build_genius.h"
#include "counting/holds.h"
#include "session/refurbish_genius.h"
#include "analysis/suit_classes.h"
#include "session/routes.h"
#include "session/startup.h"
#include "session/window2_run.h"
#include "state/module2_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/tables.h"
#include "support/oracle.h"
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

// Every game of the suit-class rows but the two the light tests take (1, 31),
// so every member and every number of rule lines in the chart (high pair 43,
// 44, 60, 72; three qualified ranks 51-56; four 57) is seen, over the
// five-spade deals: the row values and collects, the sums add up to 5,148
// deals on the scale L, chart and totals runs agree.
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
                         ::testing::Values(2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 32, 33, 34, 35, 41, 42, 43, 44, 51,
                                           52, 53, 54, 55, 56, 57, 60, 71, 72, 91));

// The whole run against the ordinary method's whole-game run of the same game
// (its own counters and suit-class layout): the same frequency in every row
// and the same return, for every game both methods serve.
//
// Where two holds of a deal have exactly the same value, the two methods may
// keep different cards (the ordinary method compares rounded values of its
// positional layout, the array method exact integers of the ascending one),
// and the rows then differ by what those deals put into them. A row gap
// therefore sends the test over every deal with both drivers: each deal whose
// best holds keep other cards must be an exact tie in the array method's
// integers (and the first is valued by brute force), and the ordinary rows
// with the array's hold on those deals must equal the array's rows.

// The cards of a deal a hold pattern keeps, ascending.
std::vector<Integer> KeptCards(const Module_Count::Deal5& deal, Integer hold) {
    std::vector<Integer> kept;
    for (Integer p = 1; p <= 5; ++p)
        if (Holds::Keeps(hold, p)) kept.push_back(deal[static_cast<std::size_t>(p - 1)]);
    std::sort(kept.begin(), kept.end());
    return kept;
}

// The hold pattern of a deal that keeps the given cards.
Integer HoldOfCards(const Module_Count::Deal5& deal, const std::vector<Integer>& kept) {
    std::uint8_t mask = 0;
    for (Integer p = 1; p <= 5; ++p)
        if (std::find(kept.begin(), kept.end(), deal[static_cast<std::size_t>(p - 1)]) != kept.end())
            mask |= static_cast<std::uint8_t>(1u << (p - 1));
    return Holds::PatternOfMask(mask);
}

std::string CardsText(const std::vector<Integer>& cards) {
    std::string t = "{";
    for (std::size_t i = 0; i < cards.size(); ++i) t += (i ? " " : "") + std::to_string(cards[i]);
    return t + "}";
}

// The value of a hold of the deal in D_cards on the scale L from brute force:
// every draw classified by the game's evaluator, the array method's terms.
Int64 OracleValue(Integer hold, const TestSupport::GameEvaluator& eval) {
    const TestSupport::DrawCounts d = TestSupport::CountDraws(hold, eval);
    Int64 ev = 0;
    for (Integer j = 1; j <= Module1::N_HandswithReturn; ++j)
        ev += Module2::ValueTerm(d.byRow(j), Module1::RHO(j), Module2::k_drawLCM(hold));
    return ev;
}

// The deals of the suit classes in a layout, with their weights.
struct WalkedDeals final : Module_Count::SuitClassVisitor {
    std::vector<Module_Count::Deal5> deals;
    std::vector<Integer> weights;
    Integer weight = 0;
    void PhaseStart(Integer, Integer w) override { weight = w; }
    void Deal(const Module_Count::Deal5& d) override {
        deals.push_back(d);
        weights.push_back(weight);
    }
};

// Every deal valued by the game's ordinary strategy driver (positional layout)
// and by the array method (ascending layout). Returns, per row, what the
// ordinary totals gain when the array's hold replaces the ordinary one on the
// deals where they keep other cards; fails on such a deal that is no exact tie.
void TieDealsShift(Integer game, std::vector<double>& shift) {
    const Integer n = Module1::N_HandswithReturn;
    shift.assign(static_cast<std::size_t>(n) + 1, 0.0);
    WalkedDeals positional, ascending;
    Module_Count::Enumerate_Suit_Classes(Module_Count::DealLayout::Positional, positional);
    Module_Count::Enumerate_Suit_Classes(Module_Count::DealLayout::Ascending, ascending);
    EXPECT_EQ(positional.deals.size(), static_cast<std::size_t>(Module_Count::kSuitClassDeals));
    EXPECT_EQ(ascending.deals.size(), positional.deals.size());
    const Module_Count::DealDriver* driver = Session::RouteFor(game).strategy;
    const Module2::Member* member = Session::ArrayHandMember(game);
    EXPECT_NE(driver, nullptr);
    EXPECT_NE(member, nullptr);
    if (driver == nullptr || member == nullptr || ascending.deals.size() != positional.deals.size()) return;
    const TestSupport::GameEvaluator eval = TestSupport::EvaluatorOfGame(game);
    driver->Start();
    Integer ties = 0, faults = 0;
    for (std::size_t i = 0; i < positional.deals.size(); ++i) {
        const Module_Count::Deal5& pos = positional.deals[i];
        const Module_Count::Deal5& asc = ascending.deals[i];
        Module_Count::Deal5 sorted = pos;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, asc) << "deal " << i;
        ASSERT_EQ(positional.weights[i], ascending.weights[i]) << "deal " << i;

        for (Integer c = 1; c <= 5; ++c) Module1::D_cards(c) = pos[static_cast<std::size_t>(c - 1)];
        driver->Value();
        const Integer ordinaryHold = Module_Count::maxEVstrategy;
        const std::vector<Integer> ordinaryCards = KeptCards(pos, ordinaryHold);
        for (Integer c = 1; c <= 5; ++c) Module1::D_cards(c) = asc[static_cast<std::size_t>(c - 1)];
        ASSERT_TRUE(Module2::Seek_Strategy_Genius(*member)) << "deal " << i;
        const Integer arrayHold = Module2::C_Best;
        const std::vector<Integer> arrayCards = KeptCards(asc, arrayHold);
        if (arrayCards == ordinaryCards) continue;

        // The ordinary hold in the ascending layout, the array hold in the
        // positional one.
        const Integer ordinaryAsc = HoldOfCards(asc, ordinaryCards);
        const Integer arrayPos = HoldOfCards(pos, arrayCards);
        const Int64 arrayEV = Module2::C_EV(arrayHold);
        const Int64 otherEV = Module2::C_EV(ordinaryAsc);
        const std::string named = "deal " + CardsText({asc.begin(), asc.end()}) + " (weight " +
                                  std::to_string(ascending.weights[i]) + "): ordinary keeps " +
                                  CardsText(ordinaryCards) + ", array keeps " + CardsText(arrayCards);
        if (arrayEV != otherEV) {
            // No tie: a counting fault on one side. Brute force says which.
            if (++faults <= 5) {
                const double ordinaryArrayEV = Module_Count::C_EV(arrayPos);
                const double ordinaryOwnEV = Module_Count::C_EV(ordinaryHold);
                ADD_FAILURE() << "game " << game << " " << named << " and they are no tie: array values x L "
                              << arrayEV << " and " << otherEV << ", ordinary values " << ordinaryArrayEV << " and "
                              << ordinaryOwnEV << ", brute force x L " << OracleValue(arrayHold, eval) << " and "
                              << OracleValue(ordinaryAsc, eval);
            }
            continue;
        }
        if (++ties == 1) {
            // The first tie by brute force: both holds are worth the same.
            const Int64 a = OracleValue(arrayHold, eval);
            const Int64 o = OracleValue(ordinaryAsc, eval);
            EXPECT_EQ(a, arrayEV) << named;
            EXPECT_EQ(o, otherEV) << named;
        }
        if (ties <= 5) std::cout << "[ tie      ] game " << game << " " << named << ", each worth " << arrayEV << " / L\n";
        // What the deal put into the ordinary rows, and what the array's
        // hold would have put there, by the ordinary counters.
        const double w = ascending.weights[i];
        for (Integer j = 1; j <= n; ++j) {
            const Integer row = Module_Count::Inv_C(j);
            shift[static_cast<std::size_t>(j)] +=
                w * (Module_Count::C_Count(arrayPos, row) / static_cast<double>(Module_Count::C_Variation(arrayPos)) -
                     Module_Count::C_Count(ordinaryHold, row) /
                         static_cast<double>(Module_Count::C_Variation(ordinaryHold)));
        }
    }
    std::cout << "[ tie      ] game " << game << ": " << ties << " deals whose best holds tie exactly and keep other cards\n";
    EXPECT_EQ(faults, 0) << "game " << game << ": deals whose best holds differ without a tie";
}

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
    EXPECT_NEAR(static_cast<double>(ExactReturn()), ordinaryReturn, 1e-12) << game;
    std::vector<double> arrayRows(static_cast<std::size_t>(n) + 1, 0.0);
    bool gap = false;
    for (Integer j = 1; j <= n; ++j) {
        const double o = rows[static_cast<std::size_t>(j)];
        arrayRows[static_cast<std::size_t>(j)] = Module_Count::Total_Count(j);
        gap = gap || !(std::abs(Module_Count::Total_Count(j) - o) <= 1e-9 * std::max(1.0, std::abs(o)));
    }
    if (gap) {
        // Only the deals whose best holds tie exactly may account for it.
        std::vector<double> shift;
        TieDealsShift(game, shift);
        if (HasFatalFailure()) return;
        for (Integer j = 1; j <= n; ++j) rows[static_cast<std::size_t>(j)] += shift[static_cast<std::size_t>(j)];
    }
    for (Integer j = 1; j <= n; ++j) {
        const double o = rows[static_cast<std::size_t>(j)];
        EXPECT_NEAR(arrayRows[static_cast<std::size_t>(j)], o, 1e-9 * std::max(1.0, std::abs(o)))
            << "game " << game << " row " << j << (gap ? " (ordinary rows with the array's hold on the tie deals)" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Games, GameRunHeavyOrdinary,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 41, 42, 43, 44, 51, 52, 53, 54));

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

// Whole array runs over the joker decks and over every deal: exact sums, the
// whole-deck solver, the suit-class run and the ordinary method.
#include <algorithm>
#include <cmath>

#include "analysis/game_analysis.h"
#include "analysis/text_files.h"
#include "arraymethod/chart_genius.h"
#include "arraymethod/hold_evaluator.h"
#include "arraymethod/strategy_elements.h"
#include "arraymethod/deal_sets.h"
#include "arraymethod/tables.h"
#include "game_run_fixture.h"
#include "session/routes.h"
#include "session/startup.h"
#include "state/array_strategy_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "support/whole_deck_solver.h"

namespace {

using namespace ArrayTest;

class DealSetsHeavy : public ::testing::Test {
protected:
    void TearDown() override { Calls() = {}; }
    static void RunGame(Integer game, const Module2::DealSet* deals = nullptr) {
        const Module2::RunRow* row = Module2::RunRowOfGame(game);
        ASSERT_NE(row, nullptr) << game;
        Module2::RunRow r = *row;
        if (deals) r.deals = deals;
        Module2::Run_Genius(r, Module2::RunKind::Totals);
    }
    // The return from the exact sums: count x pay over L x deals.
    static double ExactReturn(Int64 deals) {
        long double paid = 0;
        for (Integer e = 1; e <= Module2::Q_Results; ++e)
            paid += static_cast<long double>(Module2::F_Count(e)) * static_cast<long double>(Module1::RHO(e));
        return static_cast<double>(paid / (static_cast<long double>(deals) * Module2::k_drawLCM(31)));
    }
    TestSupport::RecordingHost host;
};

// Games 14, 21 and 28 over their decks of one, two and three jokers: the
// sums add up to every deal on the scale L, the totals by block to the deals,
// and the return is the whole-deck solver's.
TEST_F(DealSetsHeavy, JokerDecksWhole) {
    const struct {
        Integer game, jokers;
        Integer visits;
        Int64 deals, sum;
    } cases[] = {
        {14, 1, 153894, 2869685, 24568865521200},
        {21, 2, 155649, 3162510, 12061079437680},
        {28, 3, 155896, 3478761, 73706596563600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        Prepared(c.game);
        ASSERT_EQ(Module2::Blocks(), c.jokers + 1);
        RunGame(c.game);
        EXPECT_EQ(host.messages, std::vector<std::string>{});
        EXPECT_EQ(Module_Count::handcount, c.visits);
        EXPECT_EQ(SumOfCounts(Module2::Q_Results), c.sum);
        EXPECT_EQ(SumOfCounts(Module2::Q_Results), c.deals * Module2::k_drawLCM(31));
        EXPECT_EQ(RowsWhoseDetailDiffers(Module2::Q_Results), "");
        double total = 0;
        for (Integer k = 0; k <= c.jokers; ++k)
            for (Integer j = 1; j <= Module1::N_HandswithReturn; ++j) total += Module_Count::Total_Count(j + 100 * k);
        EXPECT_NEAR(total, static_cast<double>(c.deals), 1e-6);
        EXPECT_NEAR(ExactReturn(c.deals), TestSupport::WholeDeckReturn(TestSupport::EvaluatorOfGame(c.game), c.jokers),
                    1e-12);
    }
}

// The stub binding over every deal: the sums add up to the deals on the
// scale L, the deals with the joker in block 1.
TEST_F(DealSetsHeavy, StubSumsOverEveryDeal) {
    const StubRow rows[] = {
        {1, &Module2::kEveryDeal52, 19933230517200, {2598960}},
        {19, &Module2::kEveryDeal53, 24568865521200, {2598960, 270725}},
    };
    for (const StubRow& c : rows) {
        SCOPED_TRACE(c.game);
        RunStub(c, host);
    }
}

// Every deal of 52 cards valued with game 1's binding gives, integer for
// integer, what the 134,459 suit classes give.
TEST_F(DealSetsHeavy, EveryDealOfGame1EqualsTheSuitClasses) {
    Prepared(1);
    RunGame(1, &Module2::kEveryDeal52);
    EXPECT_EQ(Module_Count::handcount, 2598960);
    const Sums everyDeal = SumsNow(Module2::Q_Results);
    RunGame(1);
    EXPECT_EQ(Module_Count::handcount, 134459);
    EXPECT_EQ(SumsNow(Module2::Q_Results), everyDeal);
    EXPECT_EQ(SumOfCounts(Module2::Q_Results), 19933230517200);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

// Game 61 over every deal: the sums add up and the return is the whole-deck
// solver's.
TEST_F(DealSetsHeavy, Game61OverEveryDeal) {
    Prepared(61);
    RunGame(61);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(Module_Count::handcount, 2598960);
    EXPECT_EQ(SumOfCounts(Module2::Q_Results), 19933230517200);
    EXPECT_EQ(RowsWhoseDetailDiffers(Module2::Q_Results), "");
    EXPECT_NEAR(ExactReturn(2598960), TestSupport::WholeDeckReturn(TestSupport::EvaluatorOfGame(61), 0), 1e-12);
}

// How far exact EV ties may move each result index: over the deals of the
// set where the ordinary driver's best hold is not the array's, the weight
// times the gap between the two holds' frequencies. Such a pair must be an
// exact tie in the array's integer values; `untied` counts the pairs that
// are not. Notes how many deals differ and the first of each kind.
class TieSpread final : public Module_Count::SuitClassVisitor {
public:
    TieSpread(const Module2::Member& member, const Module_Count::DealDriver& ordinary)
        : spread(static_cast<std::size_t>(Module2::Q_Results) + 1, 0.0), member_(member), ordinary_(ordinary) {
        ordinary_.Start();
    }
    void PhaseStart(Integer, Integer w) override { weight_ = w; }
    void Deal(const Module_Count::Deal5& d) override {
        SetCards(d);
        if (!Module2::Seek_Strategy_Genius(member_)) return;
        const Integer best = Module2::C_Best;
        const Int64 bestEV = Module2::C_EV(best);
        Integer tied = 0;
        for (Integer h = 0; h <= 31; ++h) tied += Module2::C_EV(h) == bestEV ? 1 : 0;
        // A deal without a tie must get the same hold: the rows alone show
        // if it does not.
        if (tied < 2) return;
        const double scale = static_cast<double>(Module2::k_drawLCM(31));
        SetCards(d);
        ordinary_.Value();
        const Integer other = Module_Count::maxEVstrategy;
        if (other == best) return;
        if (Module2::C_EV(other) != bestEV) {
            if (untied++ == 0) firstUntied = d;
            return;
        }
        if (deals++ == 0) first = d;
        for (Integer e = 1; e <= Module2::Q_Results; ++e) {
            const double fa = static_cast<double>(Module2::C_Count(best, e) * Module2::k_drawLCM(best)) / scale;
            const double fb = static_cast<double>(Module2::C_Count(other, e) * Module2::k_drawLCM(other)) / scale;
            spread[static_cast<std::size_t>(e)] += weight_ * std::abs(fa - fb);
        }
    }
    static std::string Cards(const Module_Count::Deal5& d) {
        std::string s;
        for (Integer c : d) s += " " + std::to_string(c);
        return s;
    }
    std::string Describe() const {
        return std::to_string(deals) + " deals resolved to other tied holds" + (deals ? ", the first" + Cards(first) : "") +
               "; " + std::to_string(untied) + " to holds not tied" + (untied ? ", the first" + Cards(firstUntied) : "");
    }
    long deals = 0;
    long untied = 0;
    Module_Count::Deal5 first{};
    Module_Count::Deal5 firstUntied{};
    std::vector<double> spread;

private:
    static void SetCards(const Module_Count::Deal5& d) {
        for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = d[static_cast<std::size_t>(i - 1)];
    }
    const Module2::Member& member_;
    const Module_Count::DealDriver& ordinary_;
    Integer weight_ = 0;
};

// The one-joker games against the ordinary method's whole run: each row's
// frequency and the part of it with the joker, and the return. A row may
// differ only as far as the deals the two methods resolve to other holds of
// an exact EV tie can move it.
class DealSetsHeavyOrdinary : public DealSetsHeavy, public ::testing::WithParamInterface<Integer> {};

TEST_P(DealSetsHeavyOrdinary, OneJokerGamesEqualTheOrdinaryMethod) {
    const Integer game = GetParam();
    RunOrdinaryWholeGame(game, host.messages);
    if (HasFatalFailure()) return;
    const Integer n = Module1::N_HandswithReturn;
    std::vector<double> all(static_cast<std::size_t>(n) + 1), joker(static_cast<std::size_t>(n) + 1);
    double ordinaryReturn = 0;
    for (Integer j = 1; j <= n; ++j) {
        const std::size_t i = static_cast<std::size_t>(j);
        all[i] = Module_Count::Total_Count(j);
        joker[i] = Module_Count::Total_Count_J(j);
        ordinaryReturn += ((all[i] - joker[i]) * Module1::RHO(j) + joker[i] * Module1::RHO(j) * Module1::RHOM(j)) /
                          2869685.0;
    }
    Prepared(game);
    RunGame(game);
    EXPECT_EQ(SumOfCounts(Module2::Q_Results), 24568865521200);
    std::vector<double> arrayRows(static_cast<std::size_t>(2 * n) + 1);
    for (Integer j = 1; j <= n; ++j) {
        arrayRows[static_cast<std::size_t>(j)] = Module_Count::Total_Count(j);
        arrayRows[static_cast<std::size_t>(j + n)] = Module_Count::Total_Count(j + 100);
    }
    EXPECT_NEAR(ExactReturn(2869685), ordinaryReturn, 1e-12) << game;

    const Module_Count::DealDriver* driver = Session::RouteFor(game).strategy;
    ASSERT_NE(driver, nullptr) << game;
    TieSpread ties(*Module2::MemberOfGame(game), *driver);
    Module2::RunRowOfGame(game)->deals->enumerate(ties);
    const std::string tie = ties.Describe();
    EXPECT_EQ(ties.untied, 0) << "game " << game << ", " << tie;
    for (Integer j = 1; j <= n; ++j) {
        const std::size_t i = static_cast<std::size_t>(j);
        const double withJoker = arrayRows[static_cast<std::size_t>(j + n)];
        const double sum = arrayRows[i] + withJoker;
        const double tieAll = ties.spread[i] + ties.spread[static_cast<std::size_t>(j + n)];
        const double tieJoker = ties.spread[static_cast<std::size_t>(j + n)];
        EXPECT_NEAR(sum, all[i], 1e-9 * std::max(1.0, all[i]) + tieAll) << "game " << game << " row " << j << ", " << tie;
        EXPECT_NEAR(withJoker, joker[i], 1e-9 * std::max(1.0, joker[i]) + tieJoker)
            << "game " << game << " row " << j << ", " << tie;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, DealSetsHeavyOrdinary, ::testing::Values(14, 15, 16));

// The 249,900 deals whose first card is the ace of spades.
void FirstCardOne(Module_Count::SuitClassVisitor& v) {
    KeptDeals slice(v, [](const Module_Count::Deal5& d) { return d[0] == 1; });
    Module_Count::Enumerate_All_Deals(slice);
}
constexpr Integer kSliceDeals = 249900;
const Module2::DealSet kArraySlice = {"deals of the ace of spades", FirstCardOne, kSliceDeals,
                                      Module2::kEveryDeal52.reportAfterPhase,
                                      Module2::kEveryDeal52.reportAfterOuterPass};
const Module_Count::DealSet kOrdinarySlice = {FirstCardOne, kSliceDeals, 1, Module_Count::PhaseWeights::Unit};

// Game 61 on that slice by both methods: the same rows and return.
TEST_F(DealSetsHeavy, Game61SliceEqualsTheOrdinaryMethod) {
    Module1::Main_Steps();
    LoadGame(61);
    host.messages.clear();
    Module_Count::Analyze_GameChart_Run(Module_Count::Black_Jack_Driver(), Module_Count::ChartProgress::DealCounts,
                                        kOrdinarySlice);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    const Integer n = Module1::N_HandswithReturn;
    std::vector<double> rows(static_cast<std::size_t>(n) + 1);
    double ordinaryReturn = 0;
    for (Integer j = 1; j <= n; ++j) {
        rows[static_cast<std::size_t>(j)] = Module_Count::Total_Count(j);
        ordinaryReturn += Module_Count::Total_Count(j) * Module1::RHO(j) / kSliceDeals;
    }
    Prepared(61);
    RunGame(61, &kArraySlice);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(SumOfCounts(Module2::Q_Results), Int64{kSliceDeals} * Module2::k_drawLCM(31));
    for (Integer j = 1; j <= n; ++j) {
        const double o = rows[static_cast<std::size_t>(j)];
        EXPECT_NEAR(Module_Count::Total_Count(j), o, 1e-9 * std::max(1.0, o)) << "row " << j;
    }
    EXPECT_NEAR(ExactReturn(kSliceDeals), ordinaryReturn, 1e-12);
}


// Every 101st visit of a deal set: a short run of a row that still meets
// its joker deals.
const Module2::DealSet* sampledFrom = nullptr;
std::vector<std::pair<Module_Count::Deal5, Integer>> sampled;  // deal, weight
void EveryHundredFirst(Module_Count::SuitClassVisitor& v) {
    long n = 0;
    KeptDeals sample(v, [&n](const Module_Count::Deal5&) { return n++ % 101 == 0; });
    sampledFrom->enumerate(sample);
}
// Notes the deals the sample hands on, with their weights.
class Collect final : public Module_Count::SuitClassVisitor {
public:
    void PhaseStart(Integer, Integer w) override { weight_ = w; }
    void Deal(const Module_Count::Deal5& d) override { sampled.emplace_back(d, weight_); }

private:
    Integer weight_ = 0;
};

// Each row over a sample of its deal set: the sums are those of the game's
// member valuing each deal, the collector files every deal, and the chart
// has the lines of the row's block layout and one per element.
class DealSetsHeavyRow : public DealSetsHeavy, public ::testing::WithParamInterface<Integer> {};

TEST_P(DealSetsHeavyRow, SampledRunOfTheRow) {
    const Integer game = GetParam();
    const bool powerAces = game == 12;
    Prepared(game, powerAces);
    const Module2::RunRow& row = *Module2::RunRowOfGame(game);
    sampledFrom = row.deals;
    sampled.clear();
    Collect collect;
    EveryHundredFirst(collect);
    const Module2::DealSet sample = {"sample", EveryHundredFirst, static_cast<Integer>(sampled.size()),
                                     row.deals->reportAfterPhase, row.deals->reportAfterOuterPass};
    Module2::RunRow r = row;
    r.deals = &sample;
    Module2::Run_Genius(r, Module2::RunKind::Chart);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    const Integer q = Module2::Q_Results;
    const Sums run = SumsNow(q);

    // The member by hand, deal by deal.
    Module2::F_Count.Clear();
    Module2::F_Count_d.Clear();
    Int64 weights = 0;
    const Module2::Member& member = *Module2::MemberOfGame(game);
    for (const auto& [deal, weight] : sampled) {
        for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = deal[static_cast<std::size_t>(i - 1)];
        ASSERT_TRUE(Module2::Seek_Strategy_Genius(member, weight));
        weights += weight;
    }
    EXPECT_EQ(SumsNow(q), run);
    EXPECT_EQ(SumOfCounts(q), weights * Module2::k_drawLCM(31));
    EXPECT_EQ(Module2::Element_Weights_Genius(), weights);

    Integer elements = 0;
    for (Integer h = 0; h <= 31; ++h) elements += Module2::N_strategy_lastEV(h);
    const std::size_t lines = TextFiles::Lines(TextFiles::Read(host.folder / "Strategy_F0")).size();
    const Integer n = Module1::N_HandswithReturn, b = Module2::Blocks();
    Integer fixed = 2 * n + 7 + (game == 63 ? 1 : 0);          // one block (63: a rule line)
    if (game == 45 || game == 58) fixed = 10 + 3 * (2 * n + 3);  // qualified cards
    else if (powerAces) fixed = 11 + 3 * (2 * n + 3);          // power aces
    else if (Module1::N_Jokers > 0) fixed = 9 + b * (2 * n + 3);  // jokers
    EXPECT_EQ(lines, static_cast<std::size_t>(fixed + elements));
}

// One game of each row.
INSTANTIATE_TEST_SUITE_P(Games, DealSetsHeavyRow,
                         ::testing::Values(14, 37, 38, 39, 40, 21, 28, 19, 25, 61, 62, 63, 45, 58, 12, 13));

}  // namespace

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "analysis/analysis_setup.h"
#include "analysis/deal_run.h"
#include "arraymethod/tables.h"
#include "counting/hold_core.h"
#include "game_run_fixture.h"
#include "hold_evaluator_fixture.h"
#include "rules/rule_loading.h"

namespace {

using namespace ArrayTest;

constexpr Int64 kScale = 7669695;  // L of the 52-card deck

class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The stubs' hooks here watch the run deal by deal: one thread.
        Module_Count::SetRunThreads(1);
        LoadGame(1);
        Module2::Set_k_drawLCM();
        Calls() = {};
        OnStubDeal() = nullptr;
        Window2::k_Progress = 0;
        Window2::Set_t_Progress("Analyzing...");
    }
    void TearDown() override {
        Module_Count::SetRunThreads(0);
        OnStubDeal() = nullptr;
        Calls() = {};
        Window2::F_AllowBackgroundJobs = true;
        Platform::ResetRunRequests();
        Window2::k_Progress = 0;
        Window2::Set_t_Progress("");
    }
    TestSupport::RecordingHost host;
};

struct Report {
    Integer after;  // deals valued when the report was made
    Integer bar;
    std::string text;
};

// The whole enumeration with a stub binding: every deal weighted by its class
// size, the pause and report points of the suit classes, the end steps.
TEST_F(GameRun, StubBindingOverTheSuitClasses) {
    Window2::F_AllowBackgroundJobs = false;  // Pause then polls the keys once per call
    std::vector<Report> reports;
    std::string last = Window2::Get_t_Progress();
    OnStubDeal() = [&] {
        const std::string now = Window2::Get_t_Progress();
        if (now != last) reports.push_back({Module_Count::handcount.load(), Window2::k_Progress.load(), now});
        last = now;
        // 7,512 ticks have passed once deal 32,890 is valued.
        if (Module_Count::handcount == 32889) host.ticks = 7512;
        if (Module_Count::handcount == 134458) host.ticks = 9000;
    };
    const Module2::RunRow row = CountingRow(StubBinding, &Module2::kSuitClasses52);
    Module2::Run_Genius(row, Module2::RunKind::Totals);

    EXPECT_EQ(Module2::F_Count(1), 19933230517200);
    EXPECT_EQ(Module2::F_Count(1), 2598960 * kScale);
    EXPECT_EQ(Module2::F_Count_d(1, 0), 19933230517200);
    EXPECT_EQ(Module_Count::handcount, 134459);
    EXPECT_EQ(Module_Count::totalanalyzehand, 134459);
    EXPECT_EQ(host.pausePolls, 4021);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(Module_Count::Total_Count(1), 2598960.0);
    EXPECT_EQ(Module_Count::Total_Count_d(1, 0), 2598960.0);
    EXPECT_EQ(Module_Count::T_Analyze_Phase(30), 9000.0);
    EXPECT_EQ(Window2::k_Progress, -1);
    EXPECT_EQ(Calls().written, std::vector<std::string>{"Strategy_F0"});
    EXPECT_TRUE(Module_Count::Totals_Record.arrayMethod);
    EXPECT_EQ(Module_Count::Totals_Record.game, 1);

    // After, bar (truncated), percent of the text (rounded).
    const struct {
        Integer after, bar, percent;
    } expected[] = {{1287, 0, 1},     {10582, 7, 8},    {32890, 24, 24},  {36608, 27, 27},
                    {58916, 43, 44},  {59930, 44, 45},  {71084, 52, 53},  {80379, 59, 60},
                    {89674, 66, 67},  {98969, 73, 74},  {99983, 74, 74},  {112151, 83, 83}};
    ASSERT_EQ(reports.size(), std::size(expected));
    for (std::size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reports[i].after, expected[i].after);
        EXPECT_EQ(reports[i].bar, expected[i].bar);
        const std::string seconds = expected[i].after < 32890 ? "0" : "125";
        EXPECT_EQ(reports[i].text, "Analyzing... " + std::to_string(expected[i].after) + " of 134459, " +
                                       std::to_string(expected[i].percent) + "%, " + seconds + " sec. elapsed.");
    }
    EXPECT_EQ(reports[2].text, "Analyzing... 32890 of 134459, 24%, 125 sec. elapsed.");
    // No report after the last nest: the twelfth stays.
    EXPECT_EQ(Window2::Get_t_Progress(), reports.back().text);
}

TEST_F(GameRun, ReportTextFloorsTheSecondsAndRoundsThePercent) {
    const struct {
        Integer done, total;
        double ticks;
        const char* text;
    } cases[] = {
        {32890, 134459, 7512, "Analyzing... 32890 of 134459, 24%, 125 sec. elapsed."},
        {1, 4, 59, "Analyzing... 1 of 4, 25%, 0 sec. elapsed."},
        {1, 4, 60, "Analyzing... 1 of 4, 25%, 1 sec. elapsed."},
        {1, 4, 119, "Analyzing... 1 of 4, 25%, 1 sec. elapsed."},
        {1, 4, 120, "Analyzing... 1 of 4, 25%, 2 sec. elapsed."},
        {1287, 134459, 0, "Analyzing... 1287 of 134459, 1%, 0 sec. elapsed."},
        {2598960, 2598960, 3600, "Analyzing... 2598960 of 2598960, 100%, 60 sec. elapsed."},
        {29, 100, 0, "Analyzing... 29 of 100, 29%, 0 sec. elapsed."},
    };
    for (const auto& c : cases) EXPECT_EQ(Module2::Report_Genius_Text(c.done, c.total, c.ticks), c.text);
}

TEST_F(GameRun, ReportSetsTheTruncatedBarAndTheRunningSeconds) {
    const struct {
        Integer done, total;
        std::int64_t ticks;
        Integer bar;
        const char* text;
    } cases[] = {
        {32890, 134459, 7512, 24, "Analyzing... 32890 of 134459, 24%, 125 sec. elapsed."},
        {1287, 134459, 59, 0, "Analyzing... 1287 of 134459, 1%, 0 sec. elapsed."},
        {29, 100, 60, 28, "Analyzing... 29 of 100, 29%, 1 sec. elapsed."},
        {112151, 134459, 120, 83, "Analyzing... 112151 of 134459, 83%, 2 sec. elapsed."},
    };
    for (const auto& c : cases) {
        host.ticks = 1000;
        Module_Count::T_Analyze_Phase(0) = 1000.0;
        host.ticks += c.ticks;
        Module_Count::handcount = c.done;
        Module_Count::totalanalyzehand = c.total;
        Module2::Report_Genius();
        EXPECT_EQ(Window2::k_Progress, c.bar) << c.text;
        EXPECT_EQ(Window2::Get_t_Progress(), c.text);
    }
}

// A deal set that promises one deal more than it visits: the count is shown
// once, the run still ends with its totals and its chart.
TEST_F(GameRun, AWrongDealCountIsShownAndTheRunEnds) {
    static const Module2::DealSet wrong = {"phase 1, miscounted", FirstPhaseOnly, kPhaseOneDeals + 1,
                                           kPhaseOne.reportAfterPhase, kPhaseOne.reportAfterOuterPass};
    Module2::Run_Genius(CountingRow(StubBinding, &wrong), Module2::RunKind::Totals);
    EXPECT_EQ(host.messages, std::vector<std::string>{"1287 hand analyzed."});
    EXPECT_EQ(Calls().written, std::vector<std::string>{"Strategy_F0"});
    EXPECT_EQ(Module2::F_Count(1), 5148 * kScale);
    EXPECT_EQ(Module_Count::Total_Count(1), 5148.0);
    EXPECT_EQ(Window2::k_Progress, -1);
}

// A deal the binding cannot value is not counted, so the count check shows it.
TEST_F(GameRun, ADealTheBindingRefusesIsNotCounted) {
    static std::atomic<int> seen{0};
    seen = 0;
    const auto refuseThird = [](Module2::RunWork& work, const Module2::Member& m, Int64 w) {
        return ++seen != 3 && StubBinding(work, m, w);
    };
    Module2::Run_Genius(CountingRow(refuseThird, &kPhaseOne), Module2::RunKind::Chart);
    EXPECT_EQ(host.messages, std::vector<std::string>{"1286 hand analyzed."});
    EXPECT_EQ(Calls().collections, 1286);
}

// Chart and totals runs: both start the elements afresh, only the chart run
// files deals; both leave the same sums and totals by cards kept.
TEST_F(GameRun, ChartAndTotalsRunsDifferOnlyInTheElements) {
    for (Integer e = 1; e <= 10; ++e)
        for (Integer n = 0; n <= 5; ++n) Module_Count::Total_Count_d(e, n) = 99.0;
    Module2::Run_Genius(CountingRow(StubBinding, &kPhaseOne), Module2::RunKind::Chart);
    EXPECT_EQ(Calls().elementsStarts, 1);
    EXPECT_EQ(Calls().collections, kPhaseOneDeals);
    const Sums chart = SumsNow(10);
    const double chartDetail = Module_Count::Total_Count_d(1, 0);

    for (Integer e = 1; e <= 10; ++e)
        for (Integer n = 0; n <= 5; ++n) Module_Count::Total_Count_d(e, n) = 99.0;
    Module2::Run_Genius(CountingRow(StubBinding, &kPhaseOne), Module2::RunKind::Totals);
    EXPECT_EQ(Calls().elementsStarts, 2);
    EXPECT_EQ(Calls().collections, kPhaseOneDeals);
    EXPECT_EQ(SumsNow(10), chart);
    EXPECT_EQ(chartDetail, 5148.0);
    EXPECT_EQ(Module_Count::Total_Count_d(1, 0), 5148.0);
    EXPECT_EQ(Module_Count::Total_Count_d(2, 3), 0.0);
    EXPECT_EQ(Calls().written, (std::vector<std::string>{"Strategy_F0", "Strategy_F0"}));
}

// A run starts from zero sums (index 0 too) and writes only rows 1..N of
// each block: Total_Count(0) and the rows above stay.
TEST_F(GameRun, SumsStartAtZeroAndOnlyTheRowsOfTheBlocksAreWritten) {
    for (Integer e = 0; e < 600; ++e) Module2::F_Count(e) = 77;
    Module_Count::Total_Count(0) = -5.0;
    Module_Count::Total_Count(11) = -6.0;
    Module_Count::Total_Count(101) = -7.0;
    Module2::Run_Genius(CountingRow(StubBinding, &kPhaseOne), Module2::RunKind::Totals);
    EXPECT_EQ(Module2::F_Count(0), 0);
    EXPECT_EQ(Module2::F_Count(2), 0);
    EXPECT_EQ(Module2::F_Count(10), 0);
    EXPECT_EQ(Module_Count::Total_Count(0), -5.0);
    EXPECT_EQ(Module_Count::Total_Count(11), -6.0);
    EXPECT_EQ(Module_Count::Total_Count(101), -7.0);
    EXPECT_EQ(Module_Count::Total_Count(2), 0.0);
}

// Two blocks: block 1's results sit at result index j + N and row id j + 100.
TEST_F(GameRun, BlocksGoToTheirRowIds) {
    const auto intoBlockOne = [](Module2::RunWork& work, const Module2::Member&, Int64 weight) {
        const Int64 add = Module2::k_drawLCM(31) * weight;
        work.sums.F_Count(1 + Module1::N_HandswithReturn) += add;  // row 1 of block 1
        work.sums.F_Count_d(1 + Module1::N_HandswithReturn, 2) += add;
        return true;
    };
    Module2::RunRow row = CountingRow(intoBlockOne, &kPhaseOne);
    row.blocks = 2;
    Module_Count::Total_Count(1) = 9.0;
    Module_Count::Total_Count(11) = -6.0;
    Module_Count::Total_Count(110) = 9.0;
    Module_Count::Total_Count(111) = -7.0;
    Module2::Run_Genius(row, Module2::RunKind::Chart);
    EXPECT_EQ(Module_Count::Total_Count(101), 5148.0);
    EXPECT_EQ(Module_Count::Total_Count_d(101, 2), 5148.0);
    EXPECT_EQ(Module_Count::Total_Count(1), 0.0);
    EXPECT_EQ(Module_Count::Total_Count(110), 0.0);
    EXPECT_EQ(Module_Count::Total_Count(11), -6.0);
    EXPECT_EQ(Module_Count::Total_Count(111), -7.0);
}

// A pause held and resumed from another thread stops the run where it was
// asked (no deal counted while it stands), changes nothing in the sums, and
// the time it stood is not the run's.
TEST_F(GameRun, APausedRunGivesTheSameSums) {
    Module2::Run_Genius(CountingRow(StubBinding, &kPhaseOne), Module2::RunKind::Chart);
    const Sums straight = SumsNow(10);

    std::atomic<bool> resumed{false};
    std::atomic<bool> runEnded{false};
    std::atomic<Integer> countWhilePaused{-1};
    OnStubDeal() = [&] {
        if (Module_Count::handcount == 600) Platform::RequestPause();
    };
    std::thread resumer([&] {
        while (!Platform::PauseRequested() && !runEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Long enough for the rest of the phase's stub deals, were the run
        // not standing at its next deal.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        countWhilePaused = Module_Count::handcount.load();
        EXPECT_FALSE(runEnded);
        host.ticks += 500;  // the clock runs while the run stands
        resumed = true;
        Platform::RequestResume();
    });
    Module2::Run_Genius(CountingRow(StubBinding, &kPhaseOne), Module2::RunKind::Chart);
    runEnded = true;
    resumer.join();
    EXPECT_TRUE(resumed);
    // The deal that asked for the pause is counted, the next one waits.
    EXPECT_EQ(countWhilePaused.load(), 601);
    EXPECT_EQ(SumsNow(10), straight);
    EXPECT_EQ(Module_Count::handcount, kPhaseOneDeals);
    EXPECT_EQ(Module_Count::T_Analyze_Phase(30), 0.0);
    EXPECT_EQ(Calls().collections, 2 * kPhaseOneDeals);
}

// An abort unwinds before the end: no chart, the totals and their record as
// they were, the bar not hidden by the run.
TEST_F(GameRun, AnAbortSkipsTheEnd) {
    Module_Count::Total_Count(1) = 123.0;
    Module_Count::Record_Totals(false);
    Module_Count::Totals_Record.game = 7;
    OnStubDeal() = [] {
        if (Module_Count::handcount == 600) Platform::RequestAbort();
    };
    EXPECT_THROW(Module2::Run_Genius(CountingRow(StubBinding, &kPhaseOne), Module2::RunKind::Chart),
                 Platform::AnalysisAborted);
    EXPECT_EQ(Calls().written, std::vector<std::string>{});
    EXPECT_EQ(Module_Count::Total_Count(1), 123.0);
    EXPECT_FALSE(Module_Count::Totals_Record.arrayMethod);
    EXPECT_EQ(Module_Count::Totals_Record.game, 7);
    EXPECT_NE(Window2::k_Progress, -1);
    EXPECT_EQ(Module_Count::handcount, 601);
}

// The games the frame runs: 1-11, 31-35, 41-44, 51-57, 60, 71, 72 and 91, each
// in one row, each with a member the evaluator serves.
TEST_F(GameRun, RowsCoverTheGamesOfTheSuitClasses) {
    const std::set<Integer> served = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 31, 32, 33, 34, 35,
                                      41, 42, 43, 44, 51, 52, 53, 54, 55, 56, 57, 60, 71, 72, 91};
    ASSERT_EQ(served.size(), 31u);
    std::multiset<Integer> listed;
    for (const Module2::RunRow& r : Module2::RunRows()) {
        for (Integer g : r.games) listed.insert(g);
    }
    for (Integer g = 0; g <= 100; ++g) {
        SCOPED_TRACE(g);
        const Module2::RunRow* row = Module2::RunRowOfGame(g);
        if (!served.count(g)) {
            // Rows of other deal sets may serve other games; these do not.
            if (row) {
                EXPECT_NE(row->deals, &Module2::kSuitClasses52);
            }
            continue;
        }
        EXPECT_EQ(listed.count(g), 1u);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->deals, &Module2::kSuitClasses52);
        EXPECT_EQ(row->blocks, 1);
        EXPECT_NE(row->binding, nullptr);
        EXPECT_TRUE(Module2::EvaluatorServes(g));
        EXPECT_NE(row->member(g), nullptr);
    }
}

// Real members over the five-spade deals, against the hold evaluator called
// deal by deal with weight 4 over an enumeration of their own.
class GameRunMember : public GameRun, public ::testing::WithParamInterface<Integer> {};

TEST_P(GameRunMember, PhaseOneEqualsTheDealsValuedOneByOne) {
    const Integer game = GetParam();
    Prepared(game);
    const Module2::RunRow* real = Module2::RunRowOfGame(game);
    ASSERT_NE(real, nullptr);
    Module2::RunRow row = *real;
    row.deals = &kPhaseOne;
    const Integer q = Module2::Q_Results;

    Module2::Run_Genius(row, Module2::RunKind::Totals);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(SumOfCounts(q), 5148 * Module2::k_drawLCM(31));
    EXPECT_EQ(RowsWhoseDetailDiffers(q), "");
    const Sums totals = SumsNow(q);
    EXPECT_EQ(ElementsHeld(), 0) << "a totals run leaves no elements";
    ExpectOneBlockChart(host, game);
    Module2::Run_Genius(row, Module2::RunKind::Chart);
    EXPECT_EQ(SumsNow(q), totals);
    EXPECT_EQ(Module2::Element_Weights_Genius(), 5148);
    EXPECT_GT(ElementsHeld(), 0);
    ExpectOneBlockChart(host, game);

    for (Integer e = 0; e <= q; ++e) {
        Module2::F_Count(e) = 0;
        for (Integer n = 0; n <= 5; ++n) Module2::F_Count_d(e, n) = 0;
    }
    for (Integer a = 1; a <= 9; ++a)
        for (Integer b = a + 1; b <= 10; ++b)
            for (Integer c = b + 1; c <= 11; ++c)
                for (Integer d = c + 1; d <= 12; ++d)
                    for (Integer e = d + 1; e <= 13; ++e)
                        ASSERT_TRUE(Evaluate({a, b, c, d, e}, 4));
    EXPECT_EQ(SumsNow(q), totals);
    for (Integer e = 1; e <= Module1::N_HandswithReturn; ++e)
        EXPECT_EQ(Module_Count::Total_Count(e), static_cast<double>(totals.count[static_cast<std::size_t>(e)]) /
                                                    static_cast<double>(Module2::k_drawLCM(31)))
            << e;
}

// An abort of a real chart run: "Strategy_F0" and the totals of the run
// before stay as they were, byte for byte.
TEST_F(GameRun, AnAbortedChartRunKeepsTheEarlierChart) {
    Prepared(1);
    Module2::RunRow row = *Module2::RunRowOfGame(1);
    row.deals = &kPhaseOne;
    row.binding = HookedBinding;
    Module2::Run_Genius(row, Module2::RunKind::Chart);
    const std::string before = ChartText(host);
    ASSERT_FALSE(before.empty());
    const double royal = Module_Count::Total_Count(1);
    EXPECT_GT(royal, 0.0);
    OnStubDeal() = [] {
        if (Module_Count::handcount == 600) Platform::RequestAbort();
    };
    EXPECT_THROW(Module2::Run_Genius(row, Module2::RunKind::Totals), Platform::AnalysisAborted);
    EXPECT_EQ(ChartText(host), before);
    EXPECT_EQ(Module_Count::Total_Count(1), royal);
}

// The wild-card games file their elements by the wild cards dealt as well.
TEST_F(GameRun, WildGamesCollectByWildCards) {
    for (Integer g = 0; g <= 100; ++g) {
        const Module2::RunRow* row = Module2::RunRowOfGame(g);
        if (!row || row->deals != &Module2::kSuitClasses52) continue;
        const bool wild = g >= 31 && g <= 35;
        EXPECT_EQ(row->collector, wild ? &Module2::Make_Chart_Genius_DW : &Module2::Make_Chart_Genius) << g;
        EXPECT_EQ(row->elementsStart, &Module2::Analyze_Initialize_Strategy_Genius) << g;
    }
}

// One natural and one wild-card game here; every game of the frame in the
// heavy tier.
INSTANTIATE_TEST_SUITE_P(Games, GameRunMember, ::testing::Values(1, 31));

}  // namespace

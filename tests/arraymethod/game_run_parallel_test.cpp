// The array method's run frame on four threads against one: short runs with
// the real binding and collectors (the exact sums, totals, elements with
// their caps and messages, chart and strategy build byte for byte), stubbed
// whole joker deck runs, and pause and abort in the middle of a parallel run.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "arraymethod/deal_sets.h"
#include "parallel_fixture.h"

namespace {

using namespace ArrayTest;

class ParallelRun : public ::testing::Test {
protected:
    void SetUp() override {
        Calls() = {};
        OnStubDeal() = nullptr;
        Window2::k_Strategies = 50000;
        // Not -1, the mark a run leaves at its end, which an earlier test in
        // the process (a chart read, a finished run) may have left.
        Window2::k_Progress = 0;
    }
    void TearDown() override {
        Module_Count::SetRunThreads(0);
        OnStubDeal() = nullptr;
        Calls() = {};
        Window2::k_Strategies = 50000;
        Window2::F_AllowBackgroundJobs = true;
        Platform::ResetRunRequests();
        Window2::k_Progress = 0;
        Window2::Set_t_Progress("");
        LoadGame(1);
    }
    TestSupport::RecordingHost host;
};

// The five-spade deals of a game without and of one with wild cards in the
// key: chart runs and the build after them, and totals runs.
TEST_F(ParallelRun, FourThreadsWriteWhatOneWrites) {
    for (const Integer game : {1, 31}) {
        SCOPED_TRACE(game);
        Prepared(game);
        Module2::RunRow row = *Module2::RunRowOfGame(game);
        row.deals = &kPhaseOne;
        const RunImage one = RunOn(1, row, Module2::RunKind::Chart, host, true);
        const RunImage four = RunOn(4, row, Module2::RunKind::Chart, host, true);
        EXPECT_EQ(one.sums, four.sums);
        EXPECT_EQ(one.totals, four.totals);
        EXPECT_EQ(one.handcount, kPhaseOneDeals);
        EXPECT_EQ(four.handcount, kPhaseOneDeals);
        EXPECT_EQ(one.elements, four.elements);
        EXPECT_EQ(one.chart, four.chart);
        EXPECT_EQ(one.built, four.built);
        EXPECT_EQ(one.elem, four.elem);
        EXPECT_EQ(one.messages, four.messages);
        EXPECT_FALSE(one.elements.empty());
        EXPECT_EQ(SumOfCounts(Module2::Q_Results), Module2::k_drawLCM(31) * 4 * kPhaseOneDeals);

        const RunImage oneTotals = RunOn(1, row, Module2::RunKind::Totals, host);
        const RunImage threeTotals = RunOn(3, row, Module2::RunKind::Totals, host);
        EXPECT_EQ(oneTotals, threeTotals);
        EXPECT_EQ(oneTotals.sums, one.sums);
        EXPECT_TRUE(threeTotals.elements.empty());
    }
}

// Holds that fill up: the deals left out, the "Over" message once per hold
// in the order the holds filled, and the elements kept, as on one thread.
TEST_F(ParallelRun, FullHoldsLeaveOutTheSameDeals) {
    Prepared(31);
    Module2::RunRow row = *Module2::RunRowOfGame(31);
    row.deals = &kPhaseOne;
    Window2::k_Strategies = 5;  // room 3 per hold
    const RunImage one = RunOn(1, row, Module2::RunKind::Chart, host);
    const RunImage four = RunOn(4, row, Module2::RunKind::Chart, host);
    ASSERT_GT(one.messages.size(), 1u);
    EXPECT_EQ(one.messages.front().rfind("Over 5 Strategies in Make_Chart, maxStr:", 0), 0u);
    EXPECT_LT(Module2::Element_Weights_Genius(), 4 * kPhaseOneDeals);
    EXPECT_EQ(one.messages, four.messages);
    EXPECT_EQ(one.elements, four.elements);
    EXPECT_EQ(one.chart, four.chart);
    EXPECT_EQ(one.sums, four.sums);
}

// The joker decks and every deal of 53 cards with a stub that counts the
// deals by their jokers: the same sums, counts and reports on four threads.
TEST_F(ParallelRun, StubbedJokerDecksAddUpAlike) {
    const struct {
        Integer game;
        const Module2::DealSet* set;
    } cases[] = {{14, &Module2::kSuitClassesOneJoker},
                 {21, &Module2::kSuitClassesTwoJokers},
                 {28, &Module2::kSuitClassesThreeJokers}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        LoadGame(c.game);
        Module2::Set_k_drawLCM();
        Module2::RunRow row = CountingRow(StubByJokers, c.set);
        row.collector = nullptr;
        row.blocks = Module2::Blocks();
        const RunImage one = RunOn(1, row, Module2::RunKind::Totals, host);
        const std::string oneProgress = Window2::Get_t_Progress();
        const RunImage four = RunOn(4, row, Module2::RunKind::Totals, host);
        EXPECT_EQ(one, four);
        EXPECT_EQ(four.handcount, c.set->deals);
        EXPECT_EQ(Window2::Get_t_Progress(), oneProgress);  // the last report's deal count
        EXPECT_EQ(RowsWhoseDetailDiffers(row.blocks * Module1::N_HandswithReturn), "");
    }
}

// The reports of a parallel run come at the same deal counts, in order, from
// the frame's thread; the pause points are polled as often.
std::vector<std::string>* g_reports = nullptr;
std::thread::id g_frame;
void NoteReport(const char* where, Integer phase) {
    g_reports->push_back(std::string(where) + " " + std::to_string(phase) + " at " +
                         std::to_string(Module_Count::handcount.load()) +
                         (std::this_thread::get_id() == g_frame ? "" : " off the frame"));
}
bool ReportAfterPhase(Integer p) {
    NoteReport("phase", p);
    return Module2::kSuitClasses52.reportAfterPhase(p);
}
bool ReportAfterOuterPass(Integer p) {
    NoteReport("outer pass", p);
    return Module2::kSuitClasses52.reportAfterOuterPass(p);
}
const Module2::DealSet kWatched = {"suit classes, watched", Module2::kSuitClasses52.enumerate,
                                   Module_Count::kSuitClassDeals, ReportAfterPhase, ReportAfterOuterPass};

TEST_F(ParallelRun, ReportsComeAtTheSameCountsInOrder) {
    LoadGame(1);
    Module2::Set_k_drawLCM();
    std::vector<std::string> seen[2];
    for (const Integer threads : {1, 4}) {
        std::vector<std::string>& out = seen[threads == 1 ? 0 : 1];
        g_reports = &out;
        g_frame = std::this_thread::get_id();
        Window2::Set_t_Progress("");
        Module2::RunRow row = CountingRow(StubBinding, &kWatched);
        row.collector = nullptr;
        Module_Count::SetRunThreads(threads);
        host.pausePolls = 0;
        Window2::F_AllowBackgroundJobs = false;  // Pause polls the keys: counted by the host
        Module2::Run_Genius(row, Module2::RunKind::Totals);
        out.push_back(Window2::Get_t_Progress());
        out.push_back("polls " + std::to_string(host.pausePolls));
    }
    g_reports = nullptr;
    EXPECT_EQ(seen[0], seen[1]);
    ASSERT_GE(seen[1].size(), 2u);
    EXPECT_EQ(seen[1].back(), "polls 4021");
    EXPECT_EQ(seen[1][seen[1].size() - 3], "phase 11 at 134459");
}

// A pause in the middle of a parallel run of the real binding stands the run
// still; after the resume it ends with the totals of one thread.
TEST_F(ParallelRun, APauseHoldsTheParallelRunAndResumeFinishesIt) {
    Prepared(1);
    Module2::RunRow row = *Module2::RunRowOfGame(1);
    row.deals = &kPhaseOne;
    const RunImage one = RunOn(1, row, Module2::RunKind::Chart, host);

    std::atomic<int> valued{0};
    std::atomic<bool> go{false};
    static std::function<void()> hook;
    hook = [&] {
        ++valued;
        while (!go) std::this_thread::sleep_for(std::chrono::microseconds(50));
    };
    row.binding = [](Module2::RunWork& w, const Module2::Member& m, Int64 weight) {
        const bool v = Module2::Seek_Strategy_Genius(w.eval, &w.sums, m, weight);
        hook();
        return v;
    };
    Module_Count::SetRunThreads(4);
    std::exception_ptr error;
    std::thread runner([&] {
        try {
            Module2::Run_Genius(row, Module2::RunKind::Chart);
        } catch (...) {
            error = std::current_exception();
        }
    });
    while (valued < 4) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Platform::RequestPause();
    const int atRequest = valued;
    go = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const int held = valued;
    EXPECT_LE(held, atRequest + 4);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(valued, held);
    EXPECT_LT(held, kPhaseOneDeals);
    Platform::RequestResume();
    runner.join();
    hook = nullptr;
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(SumsNow(Module2::Q_Results), one.sums);
    EXPECT_EQ(ElementsNow(), one.elements);
    EXPECT_EQ(ChartText(host), one.chart);
}

// A foreground run (background jobs off) shows "Paused by User" on its own
// thread: while the message stands no worker begins a deal; each of the
// three ends at most the deal it is in. Closed, the run ends with what one
// thread leaves, which shows the same message.
TEST_F(ParallelRun, AForegroundPauseMessageHoldsEveryWorker) {
    Prepared(1);
    Module2::RunRow row = *Module2::RunRowOfGame(1);
    row.deals = &kPhaseOne;
    row.binding = HookedBinding;
    static std::atomic<int> valued{0};
    static std::atomic<int> slowMicros{0};
    OnStubDeal() = [] {
        if (slowMicros > 0) std::this_thread::sleep_for(std::chrono::microseconds(slowMicros));
        ++valued;
    };
    Window2::F_AllowBackgroundJobs = false;
    int atOpen = -1, whileShown = -1;
    host.onMessage = [&](const std::string&) {
        host.pausePressed = false;  // pressed once
        atOpen = valued;
        // Watches the workers for a while; leaves early once they have valued
        // more deals than they can have had under way.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (valued - atOpen <= 3 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        whileShown = valued - atOpen;
    };
    valued = 0;
    host.pausePressed = true;
    const RunImage one = RunOn(1, row, Module2::RunKind::Chart, host);
    EXPECT_EQ(whileShown, 0);
    // Slow deals: the workers still have recorded deals to value while the
    // message stands (the run records no more than its window of blocks
    // ahead of the deal it merges).
    valued = 0;
    slowMicros = 1000;
    host.pausePressed = true;
    const RunImage four = RunOn(4, row, Module2::RunKind::Chart, host);
    slowMicros = 0;
    host.onMessage = nullptr;
    ASSERT_EQ(four.messages.size(), 1u);
    EXPECT_EQ(four.messages[0].rfind("Paused by User", 0), 0u);
    EXPECT_EQ(four, one);
    EXPECT_LT(atOpen, kPhaseOneDeals - 3);
    EXPECT_LE(whileShown, 3);
    EXPECT_EQ(valued, kPhaseOneDeals);
    EXPECT_FALSE(Platform::PauseRequested());
}

// An abort in the middle of a parallel run: the frame's thread unwinds with
// AnalysisAborted, no chart is written, the earlier totals stay.
TEST_F(ParallelRun, AnAbortStopsEveryWorkerAndWritesNothing) {
    Prepared(1);
    Module2::RunRow row = *Module2::RunRowOfGame(1);
    row.deals = &kPhaseOne;
    std::ofstream(host.folder / "Strategy_F0") << "an earlier chart\n";
    Module_Count::Total_Count(1) = 123.0;
    row.binding = HookedBinding;
    static std::atomic<int> valued{0};
    valued = 0;
    OnStubDeal() = [] {
        if (++valued == 600) Platform::RequestAbort();
    };
    Module_Count::SetRunThreads(4);
    EXPECT_THROW(Module2::Run_Genius(row, Module2::RunKind::Chart), Platform::AnalysisAborted);
    EXPECT_LT(Module_Count::handcount, kPhaseOneDeals);
    EXPECT_EQ(TextFiles::Read(host.folder / "Strategy_F0"), "an earlier chart\n");
    EXPECT_EQ(Module_Count::Total_Count(1), 123.0);
    EXPECT_NE(Window2::k_Progress, -1);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

}  // namespace

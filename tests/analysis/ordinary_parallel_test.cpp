// The ordinary method's whole-game runs on several threads: slices of the
// real runs (the suit classes of game 4, every deal of game 61) and the
// one-joker deck with a made-up driver leave exactly what one thread leaves;
// a pause holds every thread and an abort stops them all.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <fstream>
#include <thread>

#include "analysis/game_analysis.h"
#include "counting/hold_core.h"
#include "joker/joker_driver.h"
#include "joker/joker_tables.h"
#include "platform/run_control.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/window_state.h"
#include "ordinary_parallel.h"

namespace {

using namespace Module_Count;
using OrdinaryParallel::ExpectSameRun;
using OrdinaryParallel::RunImage;
using OrdinaryParallel::RunOn;

// Game 4's suit classes whose deals are all spades (phase 1) or begin with
// the ace, two and three of spades, with every event of the run.
bool SliceOfSuitClasses(const Deal5& d) {
    bool spades = true;
    for (Integer c : d) spades = spades && c <= 13;
    return spades || (d[0] == 1 && d[1] == 2 && d[2] == 3);
}
void EnumerateSuitClassSlice(SuitClassVisitor& v) {
    OrdinaryParallel::KeptDeals kept(v, SliceOfSuitClasses);
    Enumerate_Suit_Classes(DealLayout::Positional, kept);
}
// The slice's deals size the run's blocks: many small ones, so that every
// thread gets some.
inline constexpr Integer kSuitClassSliceDeals = 1287 + 858;
const DealSet kSuitClassSlice = {EnumerateSuitClassSlice, kSuitClassSliceDeals, kSuitClassPhases, PhaseWeights::Table};

// Every deal that begins with the ace and two of spades and a third card
// up to the five: 3,385 deals.
bool SliceOfAllDeals(const Deal5& d) { return d[0] == 1 && d[1] == 2 && d[2] <= 5; }
void EnumerateAllDealSlice(SuitClassVisitor& v) {
    OrdinaryParallel::KeptDeals kept(v, SliceOfAllDeals);
    Enumerate_All_Deals(kept);
}
const DealSet kAllDealSlice = {EnumerateAllDealSlice, 3385, 1, PhaseWeights::Unit};

class OrdinaryParallelRuns : public testing::Test {
protected:
    void Load(Integer game) {
        Module1::Main_Steps();
        gamekind = game;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Window2::k_Strategies = 50000;
        Window2::F_AllowBackgroundJobs = true;
        host.messages.clear();
    }
    void TearDown() override {
        SetRunThreads(0);
        Platform::ResetRunRequests();
        Window2::F_AllowBackgroundJobs = true;
    }
    TestSupport::RecordingHost host;
};

TEST_F(OrdinaryParallelRuns, SuitClassSliceOnFourThreadsIsTheOneThreadRun) {
    Load(4);
    const auto run = [] { Analyze_GameChart_Run(Kicker_Bonus_Driver(), ChartProgress::Detailed, kSuitClassSlice); };
    const RunImage one = RunOn(1, run, host, &Kicker_Bonus_Driver());
    const RunImage four = RunOn(4, run, host, &Kicker_Bonus_Driver());
    EXPECT_GT(one.handcount, 1287);
    EXPECT_EQ(one.messages, std::vector<std::string>{});
    EXPECT_NE(one.chart, "(none)");
    ExpectSameRun(four, one);
}

TEST_F(OrdinaryParallelRuns, EveryDealSliceOnFourThreadsIsTheOneThreadRun) {
    Load(61);
    const auto run = [] { Analyze_GameChart_Run(Black_Jack_Driver(), ChartProgress::DealCounts, kAllDealSlice); };
    const RunImage one = RunOn(1, run, host, &Black_Jack_Driver());
    const RunImage four = RunOn(4, run, host, &Black_Jack_Driver());
    EXPECT_EQ(one.handcount, 3385);
    EXPECT_EQ(four, one);
}

// The one-joker deck with a made-up driver: the best hold and its rows follow
// from the card numbers, so the whole deck is cheap.
void JokerStubHolds() {
    Integer sum = 0;
    for (Integer i = 1; i <= 5; ++i) sum += Module1::D_cards(i) * i;
    const Integer h = sum % 32;
    const Integer all = static_cast<Integer>(Module_Count_J::C_Variation_J(h));
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) C_Count_T(h, row) = C_Count_Multi(h, row) = 0;
    C_Count_T(h, 1 + sum % 3) = all / 3;
    C_Count_T(h, Module1::N_HandswithReturn) = all - all / 3;
    C_Count_Multi(h, 1 + sum % 3) = Module1::D_cards(5) == 53 ? all / 3 : 0;
    C_EV(h) = (sum % 7) / 7.0;
    C_Mom(h) = (sum % 11) / 3.0;
    C_Hit(h) = (sum % 5) / 9.0;
    maxEVstrategy = h;
}
const DealDriver kJokerStub = {[] {}, JokerStubHolds, Accumulate_F_Count_OneJoker};

TEST_F(OrdinaryParallelRuns, OneJokerDeckOnFourThreadsIsTheOneThreadRun) {
    Load(14);
    const auto run = [] { Analyze_GameChart_OneJoker(kJokerStub, ChartProgress::Detailed); };
    const RunImage one = RunOn(1, run, host);
    const RunImage four = RunOn(4, run, host);
    EXPECT_EQ(one.handcount, 153894);
    EXPECT_EQ(four, one);
    const auto totals = [] { Analyze_Gametotal_OneJoker(kJokerStub); };
    EXPECT_EQ(RunOn(4, totals, host).totals, RunOn(1, totals, host).totals);
}

// The real driver of game 4 with a hook after each valuation (on the valuing
// threads).
std::atomic<int> g_valued{0};
std::atomic<bool> g_go{true};
std::atomic<int> g_abortAt{-1};
std::atomic<int> g_slowMicros{0};  // a slow valuation: each deal takes at least this long
void HookedHolds() {
    Kicker_Bonus_Driver().Holds();
    if (g_slowMicros > 0) std::this_thread::sleep_for(std::chrono::microseconds(g_slowMicros));
    const int n = ++g_valued;
    if (n == g_abortAt) Platform::RequestAbort();
    while (!g_go) std::this_thread::sleep_for(std::chrono::microseconds(50));
}
void HookedStart() { Kicker_Bonus_Driver().Start(); }
void HookedAccumulate() { Kicker_Bonus_Driver().Accumulate(); }
const DealDriver kHooked = {HookedStart, HookedHolds, HookedAccumulate};

// A pause in the middle of a parallel run stands every thread still within a
// deal; after the resume the run ends as the run on one thread does.
TEST_F(OrdinaryParallelRuns, APauseHoldsEveryThreadAndResumeFinishesTheRun) {
    Load(4);
    const auto run = [] { Analyze_GameChart_Run(kHooked, ChartProgress::Detailed, kSuitClassSlice); };
    g_valued = 0;
    g_go = true;
    g_abortAt = -1;
    const RunImage one = RunOn(1, run, host);

    g_valued = 0;
    g_go = false;
    SetRunThreads(4);
    std::exception_ptr error;
    std::thread runner([&] {
        try {
            run();
        } catch (...) {
            error = std::current_exception();
        }
    });
    while (g_valued < 4) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Platform::RequestPause();
    const int atRequest = g_valued;
    const Integer mergedAtRequest = handcount;
    g_go = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const int held = g_valued;
    const Integer merged = handcount;
    EXPECT_LE(held, atRequest + 4);  // each of the four threads finishes the deal it is in
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(g_valued, held);
    EXPECT_EQ(handcount, merged);
    EXPECT_GE(merged, mergedAtRequest);
    EXPECT_LT(held, one.handcount);
    Platform::RequestResume();
    runner.join();
    SetRunThreads(0);
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(OrdinaryParallel::TotalsNow(), one.totals);
    EXPECT_EQ(OrdinaryParallel::ElementsNow(), one.elements);
    EXPECT_EQ(OrdinaryParallel::FileText(host, "Strategy_F0"), one.chart);
    EXPECT_EQ(OrdinaryParallel::FileText(host, "CheckWrite"), one.check);
}

// A foreground run (background jobs off) polls the pause key on its own
// thread and shows "Paused by User" there: while the message stands no
// thread begins a deal; each of the three threads besides the run's own ends
// at most the deal it is in. Closed, the run ends as the run on one thread
// does, which shows the same message at the same count.
TEST_F(OrdinaryParallelRuns, AForegroundPauseMessageHoldsEveryThread) {
    Load(4);
    const auto run = [] { Analyze_GameChart_Run(kHooked, ChartProgress::Detailed, kSuitClassSlice); };
    g_go = true;
    g_abortAt = -1;
    Window2::F_AllowBackgroundJobs = false;
    int atOpen = -1, whileShown = -1;
    host.onMessage = [&](const std::string&) {
        host.pausePressed = false;  // pressed once
        atOpen = g_valued;
        // Watches the threads for a while; leaves early once they have
        // valued more deals than they can have had under way.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (g_valued - atOpen <= 3 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        whileShown = g_valued - atOpen;
    };
    g_valued = 0;
    host.pausePressed = true;
    const RunImage one = RunOn(1, run, host);
    EXPECT_EQ(whileShown, 0);
    // Slow deals: the threads still have recorded deals to value while the
    // message stands (the run records no more than its window of blocks
    // ahead of the deal it merges).
    g_valued = 0;
    g_slowMicros = 1000;
    host.pausePressed = true;
    const RunImage four = RunOn(4, run, host);
    g_slowMicros = 0;
    host.onMessage = nullptr;
    Window2::F_AllowBackgroundJobs = true;
    ASSERT_EQ(four.messages.size(), 1u);
    EXPECT_EQ(four.messages[0].rfind("Paused by User", 0), 0u);
    EXPECT_EQ(four, one);
    EXPECT_LT(atOpen, one.handcount - 3);
    EXPECT_LE(whileShown, 3);
    EXPECT_EQ(g_valued, one.handcount);
    EXPECT_FALSE(Platform::PauseRequested());
}

// An abort in the middle of a parallel run unwinds the run's own thread with
// AnalysisAborted once every thread has stopped; no file is written.
TEST_F(OrdinaryParallelRuns, AnAbortStopsEveryThreadAndWritesNoFile) {
    Load(4);
    std::ofstream(host.folder / "Strategy_F0") << "an earlier chart\n";
    std::ofstream(host.folder / "CheckWrite") << "an earlier check\n";
    g_valued = 0;
    g_go = true;
    g_abortAt = 600;
    Window2::k_Progress = 0;
    SetRunThreads(4);
    EXPECT_THROW(Analyze_GameChart_Run(kHooked, ChartProgress::Detailed, kSuitClassSlice), Platform::AnalysisAborted);
    g_abortAt = -1;
    EXPECT_LT(handcount, 1287 + 600);
    EXPECT_EQ(TextFiles::Read(host.folder / "Strategy_F0"), "an earlier chart\n");
    EXPECT_EQ(TextFiles::Read(host.folder / "CheckWrite"), "an earlier check\n");
    EXPECT_NE(Window2::k_Progress, -1);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

}  // namespace

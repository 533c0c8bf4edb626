// The suit-class analyses with a made-up per-deal driver: what the runs add
// up, time, report and write, whatever the game.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/game_analysis.h"
#include "analysis/suit_classes.h"
#include "counting/binomial.h"
#include "counting/hold_core.h"
#include "counting/phase_weights.h"
#include "platform/format.h"
#include "platform/run_control.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/tables.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "stub_driver.h"
#include "support/recording_host.h"
#include "text_files.h"

namespace {

using namespace Module_Count;

std::vector<int> g_progressAtPhaseStart;  // k_Progress seen by the first deal of phases 2..11
long g_abortAfter = -1;

void WatchDeal() {
    static const long phaseStarts[] = {1287, 10582, 32890, 36608, 58916, 59930, 71084, 98969, 99983, 112151};
    for (long s : phaseStarts)
        if (handcount == s) g_progressAtPhaseStart.push_back(Window2::k_Progress);
    if (handcount == g_abortAfter) Platform::RequestAbort();
}

const DealDriver kStub = StubDriver::kDriver;

struct RunRecord {
    long pauses = 0;
    std::vector<int> progress;
    int starts = 0;
    Arr<Double, 30> times;
    std::string status;
};

// One foreground run of the given kind; the host stays for the checks.
RunRecord Foreground(void (*analysis)()) {
    RunRecord r;
    StubDriver::host->pausePolls = 0;
    StubDriver::host->ticks = 500;
    g_progressAtPhaseStart.clear();
    StubDriver::starts = 0;
    Window2::F_AllowBackgroundJobs = false;
    Window2::t_Progress = "Analyzing...";
    T_Analyze_Phase.Clear();
    T_Analyze_Phase(11) = -5;
    analysis();
    Window2::F_AllowBackgroundJobs = true;
    r.pauses = StubDriver::host->pausePolls;
    r.progress = g_progressAtPhaseStart;
    r.starts = StubDriver::starts;
    r.times = T_Analyze_Phase;
    r.status = Window2::t_Progress;
    return r;
}

const long kPhaseEnds[] = {1287, 10582, 32890, 36608, 58916, 59930, 71084, 98969, 99983, 112151, 134459};
const std::vector<int> kProgressAfterPhase = {0, 7, 24, 27, 43, 44, 52, 73, 74, 83};

class SuitClassRuns : public testing::Test {
protected:
    void SetUp() override {
        host_ = std::make_unique<TestSupport::RecordingHost>();
        StubDriver::host = host_.get();
        StubDriver::onDeal = WatchDeal;
        StubDriver::TwoRowGame();
        Window2::k_Strategies = 50000;
    }
    void TearDown() override {
        StubDriver::host = nullptr;
        StubDriver::onDeal = nullptr;
        Platform::ResetRunRequests();
    }
    std::unique_ptr<TestSupport::RecordingHost> host_;
};

TEST_F(SuitClassRuns, TotalsOnly) {
    Total_Count(1) = 99;
    Total_Count(2) = 99;
    Total_Count(3) = 55;  // beyond the game's rows
    const RunRecord r = Foreground([] { Analyze_Gametotal(kStub); });
    // Once on each thread that valued deals.
    EXPECT_GE(r.starts, 1);
    EXPECT_LE(r.starts, RunThreads());
    EXPECT_EQ(r.pauses, 4021);
    EXPECT_EQ(handcount, 134459);
    EXPECT_EQ(totalanalyzehand, 134459);
    EXPECT_EQ(phase, 24);
    EXPECT_EQ(Window2::k_Progress, -1);
    EXPECT_EQ(r.progress, kProgressAfterPhase);
    EXPECT_EQ(r.status, "Analyzing...");
    const Integer last[] = {12, 13, 24, 38, 52};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Module1::D_cards(i), last[i - 1]);
    // Elapsed ticks from the start, one per deal; phase 11's time goes to 30.
    EXPECT_EQ(r.times(0), 500);
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(r.times(p), kPhaseEnds[p - 1]) << p;
    EXPECT_EQ(r.times(11), -5);
    EXPECT_EQ(r.times(30), 134459);
    EXPECT_NEAR(Total_Count(1) + Total_Count(2), 2598960.0, 1e-6);
    EXPECT_EQ(Total_Count(3), 55);
    EXPECT_FALSE(std::filesystem::exists(host_->folder / "Strategy_F0"));
    for (Integer h = 0; h <= 32; ++h) EXPECT_EQ(N_Strategy_lastEV(h), 0);
}

// A driver that puts every deal into row 1 leaves exactly the number of deals
// there and nothing in the other rows, whatever an earlier run left.
TEST_F(SuitClassRuns, EveryDealCountsWithItsClassSize) {
    Total_Count(2) = 99;
    Analyze_Gametotal({StubDriver::Start, [] {},
                       [] {
                           F_Count(1) = F_Count(1) + 1.0;
                           ++StubDriver::host->ticks;
                       }});
    EXPECT_EQ(Total_Count(1), 2598960.0);
    EXPECT_EQ(Total_Count(2), 0.0);
}

TEST_F(SuitClassRuns, ChartRunsLeaveTotalsElementsAndFiles) {
    RunRecord byStyle[2];
    std::string chart[2], check[2];
    const ChartProgress styles[2] = {ChartProgress::PhaseEnds, ChartProgress::Detailed};
    for (int s = 0; s < 2; ++s) {
        static ChartProgress style;
        style = styles[s];
        byStyle[s] = Foreground([] { Analyze_GameChart_Run(kStub, style); });
        chart[s] = TextFiles::Read(host_->folder / "Strategy_F0");
        check[s] = TextFiles::Read(host_->folder / "CheckWrite");
        SCOPED_TRACE(s);
        const RunRecord& r = byStyle[s];
        EXPECT_EQ(r.pauses, 4021);
        EXPECT_EQ(r.progress, kProgressAfterPhase);
        EXPECT_EQ(Window2::k_Progress, -1);
        EXPECT_EQ(r.times(11), 134459);
        EXPECT_EQ(r.times(30), 134459);
        for (int p = 1; p <= 10; ++p) EXPECT_EQ(r.times(p), kPhaseEnds[p - 1]) << p;

        // Totals: the sum over phases of weight x the saved phase value, in order.
        for (Integer row = 1; row <= 2; ++row) {
            double sum = 0;
            for (Integer p = 1; p <= 11; ++p) sum = sum + p_f_count(p, row) * kSuitClassWeight[static_cast<std::size_t>(p)];
            EXPECT_EQ(Total_Count(row), sum);
            double byKept = 0;
            for (Integer kept = 0; kept <= 5; ++kept) byKept += Total_Count_d(row, kept);
            EXPECT_NEAR(byKept, Total_Count(row), 1e-6);
        }
        EXPECT_NEAR(Total_Count(1) + Total_Count(2), 2598960.0, 1e-6);
        // Per phase the raw counts divided by the draws of their hold size add
        // up to the deals of the phase.
        for (Integer p = 1; p <= 11; ++p) {
            double deals = 0;
            for (Integer kept = 0; kept <= 5; ++kept)
                deals += static_cast<double>(p_t_count_d(p, 1, kept) + p_t_count_d(p, 2, kept)) / Combin(47, 5 - kept);
            EXPECT_NEAR(deals, kPhaseEnds[p - 1] - (p > 1 ? kPhaseEnds[p - 2] : 0), 1e-6) << p;
        }
        long weights = 0;
        for (Integer h = 0; h <= 31; ++h)
            for (Integer j = 1; j <= N_Strategy_lastEV(h); ++j) weights += count(h, j);
        EXPECT_EQ(weights, 2598960);
        EXPECT_EQ(N_Strategy_lastEV(32), 0);
        // 1+2+3+4+5 = 15: the first deal is the first element of hold 15.
        EXPECT_EQ(hand_Strategy(15, 1), "1\t2\t3\t4\t5\tAs2s3s4s5s");

        const auto checkLines = TextFiles::Lines(check[s]);
        EXPECT_EQ(checkLines.size(), 78u);
        EXPECT_EQ(checkLines[0], "STUB");
        const auto chartLines = TextFiles::Lines(chart[s]);
        EXPECT_EQ(chartLines[0], "STUB\t1\t0.1.0\t2240.983\tsec.");
        EXPECT_EQ(chartLines[4].substr(0, 8), "Total\t \t");
        EXPECT_NEAR(Fmt::Val(chartLines[4].substr(8)), 2598960.0, 1e-6);
    }
    // The bar-only run leaves the caller's status line; the detailed one
    // reports the end of the run in it.
    EXPECT_EQ(byStyle[0].status, "Analyzing...");
    EXPECT_EQ(byStyle[1].status, "100%, 2240 sec. elapsed.");
    EXPECT_EQ(chart[0], chart[1]);
    EXPECT_EQ(check[0], check[1]);
}

TEST_F(SuitClassRuns, AbortWritesNoFile) {
    {
        std::ofstream(host_->folder / "Strategy_F0") << "earlier chart\n";
    }
    g_abortAfter = 5000;
    Window2::F_AllowBackgroundJobs = true;
    EXPECT_THROW(Analyze_GameChart_Run(kStub, ChartProgress::PhaseEnds), Platform::AnalysisAborted);
    g_abortAfter = -1;
    EXPECT_EQ(handcount, 5001);
    EXPECT_EQ(TextFiles::Read(host_->folder / "Strategy_F0"), "earlier chart\n");
    EXPECT_FALSE(std::filesystem::exists(host_->folder / "CheckWrite"));
}

}  // namespace

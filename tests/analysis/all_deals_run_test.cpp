// The chart run over every deal (game 61's layout) with a made-up per-deal
// driver: its progress, what it adds up, times and writes, and its pause and
// abort.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "analysis/game_analysis.h"
#include "counting/binomial.h"
#include "platform/format.h"
#include "platform/run_control.h"
#include "state/game_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "stub_driver.h"
#include "support/recording_host.h"
#include "text_files.h"

namespace {

using namespace Module_Count;

// What 2,598,960 additions of probabilities may lose in a Double; one deal
// missing or counted twice moves a total by 1.
constexpr double kRounding = 1e-4;

// Status lines seen by the driver just before and just after the first
// progress point, and at the last deal.
std::string g_beforeFirst, g_afterFirst, g_atLast;

void WatchStatus() {
    if (handcount == 19599) g_beforeFirst = Window2::Get_t_Progress();
    if (handcount == 19600) g_afterFirst = Window2::Get_t_Progress();
    if (handcount == kAllDeals - 1) g_atLast = Window2::Get_t_Progress();
}

class AllDealsRun : public testing::Test {
protected:
    void SetUp() override {
        host_ = std::make_unique<TestSupport::RecordingHost>();
        StubDriver::host = host_.get();
        StubDriver::onDeal = WatchStatus;
        StubDriver::TwoRowGame();
        Window2::k_Strategies = 50000;
    }
    void TearDown() override {
        StubDriver::host = nullptr;
        StubDriver::onDeal = nullptr;
        Window2::F_AllowBackgroundJobs = true;
        Platform::ResetRunRequests();
    }
    static void Run() { Analyze_GameChart_Run(StubDriver::kDriver, ChartProgress::DealCounts, kAllDealSet); }
    std::unique_ptr<TestSupport::RecordingHost> host_;
};

TEST_F(AllDealsRun, EveryDealOnceWithWeightOne) {
    StubDriver::host->pausePolls = 0;
    StubDriver::host->ticks = 500;
    StubDriver::starts = 0;
    Window2::F_AllowBackgroundJobs = false;
    Window2::t_Progress = "Analyzing...";
    for (Integer row = 1; row <= 2; ++row) Total_Count(row) = 77;  // an earlier run's
    Run();

    // Once on each thread that valued deals.
    EXPECT_GE(StubDriver::starts, 1);
    EXPECT_LE(StubDriver::starts, RunThreads());
    EXPECT_EQ(handcount, 2598960);
    EXPECT_EQ(totalanalyzehand, 2598960);
    EXPECT_EQ(phase, 1);
    EXPECT_EQ(StubDriver::host->pausePolls, 19600);  // one Pause per (c1, c2, c3)
    EXPECT_EQ(g_beforeFirst, "Analyzing...");
    EXPECT_EQ(g_afterFirst, "Analyzing... 19600 of 2598960");
    EXPECT_EQ(g_atLast, "Analyzing... 2598959 of 2598960");  // the last pass, (48, 49), holds one deal
    // One tick per deal: 2,598,960 ticks are 43,316 seconds.
    EXPECT_EQ(Window2::Get_t_Progress(), "100%, 43316 sec. elapsed.");
    EXPECT_EQ(Window2::k_Progress, -1);
    EXPECT_EQ(T_Analyze_Phase(1), 2598960);
    EXPECT_EQ(T_Analyze_Phase(30), 2598960);
    const Integer last[] = {48, 49, 50, 51, 52};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Module1::D_cards(i), last[i - 1]);

    // Each deal weighs 1: the totals are the run's sums, and so is the split
    // by cards kept.
    for (Integer row = 1; row <= 2; ++row) {
        EXPECT_EQ(Total_Count(row), F_Count(row));
        EXPECT_EQ(p_f_count(1, row), F_Count(row));
        double byKept = 0;
        for (Integer kept = 0; kept <= 4; ++kept) {
            EXPECT_EQ(Total_Count_d(row, kept), static_cast<double>(p_t_count_d(1, row, kept)) / Combin(47, 5 - kept));
            byKept += Total_Count_d(row, kept);
        }
        EXPECT_EQ(Total_Count_d(row, 5), static_cast<double>(p_t_count_d(1, row, 5)));
        byKept += Total_Count_d(row, 5);
        EXPECT_NEAR(byKept, Total_Count(row), kRounding);
    }
    EXPECT_NEAR(Total_Count(1) + Total_Count(2), 2598960.0, kRounding);
    long weights = 0;
    for (Integer h = 0; h <= 31; ++h)
        for (Integer j = 1; j <= N_Strategy_lastEV(h); ++j) weights += count(h, j);
    EXPECT_EQ(weights, 2598960);
    EXPECT_EQ(hand_Strategy(15, 1), "1\t2\t3\t4\t5\tAs2s3s4s5s");  // 1+2+3+4+5 = 15

    // The check file: the game, then one phase of weight 1 and its draws by
    // cards kept.
    const auto check = TextFiles::Lines(TextFiles::Read(host_->folder / "CheckWrite"));
    ASSERT_EQ(check.size(), 8u);
    EXPECT_EQ(check[0], "STUB");
    const std::string phaseEnd = "\t1\t1\t" + Fmt::Str(2598960.0 / 60);
    EXPECT_EQ(check[1].substr(check[1].size() - phaseEnd.size()), phaseEnd);
    const auto chart = TextFiles::Lines(TextFiles::Read(host_->folder / "Strategy_F0"));
    ASSERT_GE(chart.size(), 5u);
    EXPECT_EQ(chart[4].substr(0, 8), "Total\t \t");
    EXPECT_NEAR(Fmt::Val(chart[4].substr(8)), 2598960.0, kRounding);
}

// In the background: a pause holds the run at its next deal until resumed;
// an abort unwinds it before either file is written.
TEST_F(AllDealsRun, PauseHoldsAndAbortWritesNoFile) {
    {
        std::ofstream(host_->folder / "Strategy_F0") << "earlier chart\n";
    }
    std::filesystem::remove(host_->folder / "CheckWrite");
    Window2::F_AllowBackgroundJobs = true;
    StubDriver::onDeal = [] {
        StubDriver::PauseHold::PauseAt(4321);
        if (handcount == 30000) Platform::RequestAbort();
    };
    EXPECT_THROW(Run(), Platform::AnalysisAborted);
    EXPECT_TRUE(StubDriver::PauseHold::Resumed());
    EXPECT_EQ(handcount, 30001);
    EXPECT_EQ(TextFiles::Read(host_->folder / "Strategy_F0"), "earlier chart\n");
    EXPECT_FALSE(std::filesystem::exists(host_->folder / "CheckWrite"));
}

}  // namespace

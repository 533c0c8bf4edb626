#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "analysis/simulation.h"
#include "platform/app_version.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/run_control.h"
#include "state/hand_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "stub_driver.h"
#include "support/recording_host.h"
#include "text_files.h"

namespace {

using namespace Module_Count;

TEST(SimulationPlan, BlocksAndDealsPerPhase) {
    struct Case {
        Integer request, blocks, deals;
    };
    const Case cases[] = {{100, 1, 10},     {105, 1, 10},     {9999, 1, 999},      {10000, 1, 1000},
                          {19999, 1, 1000}, {25000, 2, 1000}, {30000000, 3000, 1000}};
    for (const Case& c : cases) {
        const SimulationPlan plan = Simulation_Plan(c.request);
        EXPECT_EQ(plan.blocks, c.blocks) << c.request;
        EXPECT_EQ(plan.deals, c.deals) << c.request;
    }
}

class Simulation : public testing::Test {
protected:
    void SetUp() override {
        host_ = std::make_unique<TestSupport::RecordingHost>();
        StubDriver::host = host_.get();
        StubDriver::TwoRowGame();
        Window2::k_Strategies = 50000;
        Window2::F_AllowBackgroundJobs = false;
    }
    void TearDown() override {
        StubDriver::host = nullptr;
        Window2::F_AllowBackgroundJobs = true;
        Window2::n_Simulate = 10000;
    }
    void Simulate(Integer request, std::uint64_t seed = 1) {
        Window2::n_Simulate = request;
        Platform::SeedRandom(seed);
        host_->pausePolls = 0;
        host_->ticks = 0;
        Analyze_GameChart_MCS(StubDriver::kDriver);
    }
    std::unique_ptr<TestSupport::RecordingHost> host_;
};

TEST_F(Simulation, RequestsRaisedAndCutToTheBlockPlan) {
    struct Case {
        Integer request, deals, pauses;
        const char* status;  // beginning of the last status line
    };
    const Case cases[] = {{0, 100, 10, "100%, "},    {-5, 100, 10, "100%, "},       {105, 100, 10, "95%, "},
                          {9999, 9990, 10, "99%, "}, {19999, 10000, 10, "50%, "}, {25000, 20000, 20, "80%, "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        Simulate(c.request);
        EXPECT_EQ(handcount, c.deals);
        EXPECT_EQ(totalanalyzehand, std::max<Integer>(c.request, 100));
        EXPECT_EQ(host_->pausePolls, c.pauses);
        EXPECT_EQ(Window2::t_Progress.rfind(c.status, 0), 0u) << Window2::t_Progress;
        EXPECT_EQ(Window2::k_Progress, -1);
        EXPECT_NEAR(Total_Count(1) + Total_Count(2), c.deals, 1e-6);
    }
}

TEST_F(Simulation, SeededRunsRepeatAndAddUp) {
    Simulate(10000, 42);
    const std::string chart = TextFiles::Read(host_->folder / "Strategy_F0_Sim");
    const std::string check = TextFiles::Read(host_->folder / "CheckWrite");
    const double total1 = Total_Count(1);
    // The deal stands in the order drawn.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Module1::D_cards(i), Module1::RowCards(i - 1));

    // The return after the last phase is the whole run's; each phase's time
    // counts from the start, and the chart carries phase 10's.
    EXPECT_DOUBLE_EQ(PO_Analyze_Phase(10), Total_Count(1) * 2 / (Total_Count(1) + Total_Count(2)));
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(T_Analyze_Phase(p), 1000.0 * p);
    EXPECT_EQ(T_Analyze_Phase(30), T_Analyze_Phase(10));
    EXPECT_EQ(Window2::t_Progress, "100%, 166 sec. elapsed. (" + Fmt::Str(PO_Analyze_Phase(10)) + ")");
    for (Integer row = 1; row <= 2; ++row) {
        double sum = 0, byKept = 0;
        for (Integer p = 1; p <= 10; ++p) sum += p_f_count(p, row);
        for (Integer kept = 0; kept <= 5; ++kept) byKept += Total_Count_d(row, kept);
        EXPECT_NEAR(sum, Total_Count(row), 1e-9);
        EXPECT_NEAR(byKept, Total_Count(row), 1e-9);
    }
    long weights = 0;
    for (Integer h = 0; h <= 31; ++h)
        for (Integer j = 1; j <= N_Strategy_lastEV(h); ++j) weights += count(h, j);
    EXPECT_EQ(weights, 10000);
    // Phase lines of the check file weigh 1 each.
    std::stringstream lines(check);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "STUB");
    std::getline(lines, line);
    EXPECT_NE(line.find("\t1\t1\t16.66667"), std::string::npos) << line;

    Simulate(10000, 42);
    EXPECT_EQ(TextFiles::Read(host_->folder / "Strategy_F0_Sim"), chart);
    EXPECT_EQ(Total_Count(1), total1);
    Simulate(10000, 43);
    EXPECT_NE(Total_Count(1), total1);
}

// The report at the end of every phase: the bar and the status line with
// the return of the phases run so far, taken from the saved phases.
TEST_F(Simulation, EveryPhaseReportsTheReturnSoFar) {
    static std::vector<std::pair<int, std::string>> seen;  // bar and status line at each phase end
    static std::vector<double> returns;
    seen.clear();
    returns.clear();
    StubDriver::onDeal = [] {
        if (handcount > 0 && handcount % 1000 == 0) {
            seen.push_back({Window2::k_Progress, Window2::t_Progress});
            returns.push_back(PO_Analyze_Phase(handcount / 1000));
        }
    };
    Simulate(10000, 5);
    StubDriver::onDeal = nullptr;
    seen.push_back({100, Window2::t_Progress});
    returns.push_back(PO_Analyze_Phase(10));
    ASSERT_EQ(seen.size(), 10u);
    double sum[3] = {0, 0, 0};
    for (Integer p = 1; p <= 10; ++p) {
        SCOPED_TRACE(p);
        for (Integer row = 1; row <= 2; ++row) sum[row] += p_f_count(p, row);
        const double r = sum[1] * Module1::RHO(1) / (sum[1] + sum[2]) + sum[2] * Module1::RHO(2) / (sum[1] + sum[2]);
        EXPECT_DOUBLE_EQ(returns[static_cast<std::size_t>(p - 1)], r);
        EXPECT_EQ(seen[static_cast<std::size_t>(p - 1)].first, 10 * p);
        EXPECT_EQ(seen[static_cast<std::size_t>(p - 1)].second,
                  std::to_string(10 * p) + "%, " + std::to_string(1000 * p / 60) + " sec. elapsed. (" + Fmt::Str(r) + ")");
    }
    // The chart of the run: the time to the end of phase 10, the deals run
    // as its total, the return of all ten phases.
    const auto lines = TextFiles::Lines(TextFiles::Read(host_->folder / "Strategy_F0_Sim"));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "STUB\t1\t" + AppInfo::LongVersion + "\t166.6667\tsec.");
    EXPECT_EQ(lines[4], "Total\t \t10000.\t \t \t" + Fmt::FormatMask(returns.back(), "#.########e+"));
}

// From the game window: a pause holds the run at its next check point until
// resumed, and the run then ends as an uninterrupted one; an abort unwinds
// it with the totals of the finished phases and neither file written.
TEST_F(Simulation, PauseResumesWhereItStoppedAndAbortWritesNothing) {
    Window2::F_AllowBackgroundJobs = true;
    Simulate(10000, 9);
    const std::string chart = TextFiles::Read(host_->folder / "Strategy_F0_Sim");
    const double total1 = Total_Count(1);

    // Time paused is no running time: the chart's seconds stay.
    StubDriver::onDeal = [] { StubDriver::PauseHold::PauseAt(4321, 100000); };
    Simulate(10000, 9);
    EXPECT_TRUE(StubDriver::PauseHold::Resumed());
    EXPECT_EQ(handcount, 10000);
    EXPECT_EQ(Total_Count(1), total1);
    EXPECT_EQ(TextFiles::Read(host_->folder / "Strategy_F0_Sim"), chart);

    std::filesystem::remove(host_->folder / "CheckWrite");
    StubDriver::onDeal = [] {
        if (handcount == 2500) Platform::RequestAbort();
    };
    EXPECT_THROW(Simulate(10000, 9), Platform::AnalysisAborted);
    StubDriver::onDeal = nullptr;
    Platform::ResetRunRequests();
    EXPECT_EQ(handcount, 2501);
    for (Integer row = 1; row <= 2; ++row) EXPECT_EQ(Total_Count(row), p_f_count(1, row) + p_f_count(2, row));
    EXPECT_EQ(TextFiles::Read(host_->folder / "Strategy_F0_Sim"), chart);
    EXPECT_FALSE(std::filesystem::exists(host_->folder / "CheckWrite"));
}

}  // namespace

// The parallel deal runner: deals merged and events replayed in the order of
// the enumeration on every number of threads, a double sum taken in that
// order, the workers' own sums folded in, pause and abort from a worker and
// from the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "analysis/deal_run.h"
#include "platform/run_control.h"
#include "support/recording_host.h"

namespace {

using Module_Count::Deal5;

// A small enumeration: three phases of weights 4, 12 and 24 over the
// five-card deals of the first 12 cards (792 deals), a pause point after every
// (c1, c2), an outer pass after every c1, and the phase ends.
void SmallDeals(Module_Count::SuitClassVisitor& v) {
    const Integer weights[] = {4, 12, 24};
    for (Integer p = 1; p <= 3; ++p) {
        v.PhaseStart(p, weights[p - 1]);
        for (Integer a = 1; a <= 8; ++a) {
            for (Integer b = a + 1; b <= 9; ++b) {
                for (Integer c = b + 1; c <= 10; ++c)
                    for (Integer d = c + 1; d <= 11; ++d)
                        for (Integer e = d + 1; e <= 12; ++e) v.Deal(Deal5{a, b, c, d, e});
                v.BlockEnd(p);
            }
            v.OuterPassEnd(p);
        }
        v.PhaseEnd(p, weights[p - 1]);
    }
}
constexpr Integer kSmallDeals = 3 * 792;

struct Work {
    Int64 sum = 0;  // exact: order-free
    Integer deals = 0;
};
struct Out {
    double value = 0;
    Integer key = 0;
};

// A value that is not exact in a double, so the order of a sum shows.
double ValueOf(const Deal5& d, Integer weight) {
    return std::sqrt(static_cast<double>(d[0] * 7 + d[1] * 3 + d[2] + d[3] * 11 + d[4])) / weight + 1e-3 * d[4];
}

// The trace a run leaves: every merge and every event in the order the frame
// saw them, a double sum in that order, and the workers' exact sums.
struct Trace final : Module_Count::SuitClassVisitor {
    std::vector<std::string> lines;
    double sum = 0;
    Int64 exact = 0;
    Integer works = 0;
    void PhaseStart(Integer p, Integer w) override { lines.push_back("start " + std::to_string(p) + " " + std::to_string(w)); }
    void BlockEnd(Integer p) override { lines.push_back("block " + std::to_string(p)); }
    void OuterPassEnd(Integer p) override { lines.push_back("outer " + std::to_string(p)); }
    void PhaseEnd(Integer p, Integer w) override { lines.push_back("end " + std::to_string(p) + " " + std::to_string(w)); }
};

Module_Count::DealRunParts<Work, Out> PartsOf(Trace& t, std::function<void(const Deal5&)> onValue = nullptr) {
    Module_Count::DealRunParts<Work, Out> parts;
    parts.makeWork = [&t] {
        ++t.works;
        return std::make_unique<Work>();
    };
    parts.value = [onValue](Work& w, const Deal5& d, Integer weight, Out& out) {
        if (onValue) onValue(d);
        out.value = ValueOf(d, weight);
        out.key = d[0] * 100 + d[4];
        w.sum += d[0] + d[1] + d[2] + d[3] + d[4];
        ++w.deals;
    };
    parts.merge = [&t](const Deal5& d, Integer weight, const Out& out) {
        t.sum += out.value;
        t.lines.push_back(std::to_string(d[0]) + "," + std::to_string(d[4]) + " w" + std::to_string(weight) + " k" +
                          std::to_string(out.key));
    };
    parts.finish = [&t](Work& w) { t.exact += w.sum; };
    return parts;
}

class DealRun : public ::testing::Test {
protected:
    void TearDown() override { Platform::ResetRunRequests(); }
    TestSupport::RecordingHost host;
};

TEST_F(DealRun, EveryNumberOfThreadsReplaysTheEnumerationInOrder) {
    // What the enumeration itself hands over, in order.
    Trace direct;
    struct Direct final : Module_Count::SuitClassVisitor {
        explicit Direct(Trace& t) : t(t) {}
        void PhaseStart(Integer p, Integer w) override {
            weight = w;
            t.PhaseStart(p, w);
        }
        void Deal(const Deal5& d) override {
            t.sum += ValueOf(d, weight);
            t.exact += d[0] + d[1] + d[2] + d[3] + d[4];
            t.lines.push_back(std::to_string(d[0]) + "," + std::to_string(d[4]) + " w" + std::to_string(weight) +
                              " k" + std::to_string(d[0] * 100 + d[4]));
        }
        void BlockEnd(Integer p) override { t.BlockEnd(p); }
        void OuterPassEnd(Integer p) override { t.OuterPassEnd(p); }
        void PhaseEnd(Integer p, Integer w) override { t.PhaseEnd(p, w); }
        Trace& t;
        Integer weight = 0;
    } d(direct);
    SmallDeals(d);
    ASSERT_EQ(direct.lines.size(), static_cast<std::size_t>(kSmallDeals + 3 * (36 + 8 + 2)));

    for (Integer threads : {1, 2, 3, 4, 7}) {
        SCOPED_TRACE(threads);
        Trace t;
        Module_Count::Run_Deals(SmallDeals, t, PartsOf(t), kSmallDeals, threads);
        EXPECT_EQ(t.lines, direct.lines);
        EXPECT_EQ(t.sum, direct.sum);  // the same doubles added in the same order
        EXPECT_EQ(t.exact, direct.exact);
        EXPECT_EQ(t.works, threads);
    }
}

TEST_F(DealRun, BlocksAreSmallEnoughForEveryWorker) {
    EXPECT_EQ(Module_Count::DealRunBlockSize(134459, 8), 525);
    EXPECT_EQ(Module_Count::DealRunBlockSize(100, 8), 64);
    EXPECT_EQ(Module_Count::DealRunBlockSize(2598960, 2), 2048);
}

TEST_F(DealRun, SetThreadsOverridesTheDefault) {
    Module_Count::SetRunThreads(3);
    EXPECT_EQ(Module_Count::RunThreads(), 3);
    Module_Count::SetRunThreads(0);
    EXPECT_GE(Module_Count::RunThreads(), 1);
    // Unset, a run takes the processors the program may run on.
    if (!std::getenv("QUIL_THREADS")) {
        EXPECT_EQ(Module_Count::RunThreads(), Platform::ProcessorsAvailable());
    }
}

// An abort requested while the workers run: the run unwinds with
// AnalysisAborted on the frame's thread, every worker stopped, nothing
// finished.
TEST_F(DealRun, AnAbortOnAWorkerUnwindsTheFrame) {
    for (Integer threads : {1, 4}) {
        SCOPED_TRACE(threads);
        Platform::ResetRunRequests();
        Trace t;
        std::atomic<int> valued{0};
        const auto parts = PartsOf(t, [&](const Deal5&) {
            if (++valued == 1000) Platform::RequestAbort();
        });
        EXPECT_THROW(Module_Count::Run_Deals(SmallDeals, t, parts, kSmallDeals, threads), Platform::AnalysisAborted);
        EXPECT_EQ(t.exact, 0);  // no worker's sums folded in
        EXPECT_LT(t.lines.size(), static_cast<std::size_t>(kSmallDeals));
    }
}

// Any other exception of a worker reaches the frame's thread the same way.
TEST_F(DealRun, AWorkersExceptionReachesTheFrame) {
    Trace t;
    const auto parts = PartsOf(t, [](const Deal5& d) {
        if (d == Deal5{3, 4, 5, 6, 7}) throw std::runtime_error("bad deal");
    });
    EXPECT_THROW(Module_Count::Run_Deals(SmallDeals, t, parts, kSmallDeals, 4), std::runtime_error);
    // Merged up to the block before the one that failed, in order.
    ASSERT_FALSE(t.lines.empty());
    EXPECT_EQ(t.lines.front(), "start 1 4");
    EXPECT_EQ(t.exact, 0);
}

// Set once a worker has begun valuing the first block (GatedDeals waits for it).
std::atomic<bool> g_firstBlockTaken{false};

// SmallDeals, held once the first block has been handed over until a worker
// has taken it, so the frame's thread finds the oldest block in a worker's
// hands.
void GatedDeals(Module_Count::SuitClassVisitor& v) {
    struct Gate final : Module_Count::SuitClassVisitor {
        explicit Gate(Module_Count::SuitClassVisitor& to) : to(to) {}
        void PhaseStart(Integer p, Integer w) override { to.PhaseStart(p, w); }
        void Deal(const Deal5& d) override {
            to.Deal(d);
            if (++deals != Module_Count::DealRunBlockSize(kSmallDeals, 2)) return;
            for (int ms = 0; ms < 5000 && !g_firstBlockTaken; ++ms) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        void BlockEnd(Integer p) override { to.BlockEnd(p); }
        void OuterPassEnd(Integer p) override { to.OuterPassEnd(p); }
        void PhaseEnd(Integer p, Integer w) override { to.PhaseEnd(p, w); }
        Module_Count::SuitClassVisitor& to;
        Integer deals = 0;
    } gate(v);
    SmallDeals(gate);
}

// The frame's thread values blocks while it waits for the oldest, which a
// worker still holds. An exception there is kept with its block, as a
// worker's is: the run merges every block before it and then fails, and the
// oldest block is not dropped while its worker still writes into it.
TEST_F(DealRun, AnExceptionWhileTheFrameValuesABlockComesInDealOrder) {
    Trace whole;
    Module_Count::Run_Deals(SmallDeals, whole, PartsOf(whole), kSmallDeals, 1);

    g_firstBlockTaken = false;
    const std::thread::id frame = std::this_thread::get_id();
    std::atomic<bool> frameThrew{false};
    Trace t;
    const auto parts = PartsOf(t, [&](const Deal5&) {
        if (std::this_thread::get_id() == frame) {
            frameThrew = true;
            throw std::runtime_error("bad deal on the frame");
        }
        if (g_firstBlockTaken.exchange(true)) return;
        // The worker's first deal, of the oldest block: it goes on only
        // after the frame has failed on a later block.
        for (int ms = 0; ms < 5000 && !frameThrew; ++ms) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    EXPECT_THROW(Module_Count::Run_Deals(GatedDeals, t, parts, kSmallDeals, 2), std::runtime_error);
    // The first block whole, in order, and nothing after it.
    ASSERT_FALSE(t.lines.empty());
    ASSERT_LE(t.lines.size(), whole.lines.size());
    EXPECT_TRUE(std::equal(t.lines.begin(), t.lines.end(), whole.lines.begin()));
    const auto merged = std::count_if(t.lines.begin(), t.lines.end(), [](const std::string& line) {
        return line.find(" w") != std::string::npos;
    });
    EXPECT_EQ(merged, Module_Count::DealRunBlockSize(kSmallDeals, 2));
    EXPECT_EQ(t.exact, 0);
}

// The frame's own exception (its merge, a pause key's break) stops the
// workers too.
TEST_F(DealRun, AnExceptionOnTheFrameStopsTheWorkers) {
    Trace t;
    auto parts = PartsOf(t);
    Integer merged = 0;
    parts.merge = [&merged](const Deal5&, Integer, const Out&) {
        if (++merged == 700) throw Platform::AnalysisAborted{};
    };
    EXPECT_THROW(Module_Count::Run_Deals(SmallDeals, t, parts, kSmallDeals, 4), Platform::AnalysisAborted);
    EXPECT_EQ(merged, 700);
    EXPECT_EQ(t.exact, 0);
}

// A pause holds every worker within one deal; resume runs the rest, and the
// run is the whole enumeration in order.
TEST_F(DealRun, APauseHoldsEveryWorkerWithinOneDeal) {
    Trace whole;
    Module_Count::Run_Deals(SmallDeals, whole, PartsOf(whole), kSmallDeals, 1);

    constexpr Integer kThreads = 4;
    Trace t;
    std::atomic<int> valued{0};
    std::atomic<bool> go{false};
    auto parts = PartsOf(t, [&](const Deal5&) {
        ++valued;
        // Slow enough that the pause lands in the middle of the run.
        while (!go) std::this_thread::sleep_for(std::chrono::microseconds(50));
    });
    std::atomic<int> merged{0};
    parts.merge = [&merged, merge = parts.merge](const Deal5& d, Integer w, const Out& out) {
        merge(d, w, out);
        ++merged;
    };
    std::exception_ptr error;
    std::thread runner([&] {
        try {
            Module_Count::Run_Deals(SmallDeals, t, parts, kSmallDeals, kThreads);
        } catch (...) {
            error = std::current_exception();
        }
    });
    // Every worker stands in a deal; the pause is asked for, then the deals
    // under way may end.
    while (valued < kThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Platform::RequestPause();
    const int atRequest = valued;
    go = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const int held = valued;
    const int mergedHeld = merged;
    EXPECT_LE(held, atRequest + kThreads);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(valued, held);  // nothing moves while paused
    EXPECT_EQ(merged, mergedHeld);
    Platform::RequestResume();
    runner.join();
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(valued, kSmallDeals);
    EXPECT_EQ(t.lines, whole.lines);
    EXPECT_EQ(t.sum, whole.sum);
}

}  // namespace

#include <gtest/gtest.h>

#include <set>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

#include "platform/platform.h"
#include "platform/run_control.h"
#include "support/recording_host.h"

namespace {

TEST(PlatformLayer, RecordingHostSeesEveryCallInOrder) {
    TestSupport::RecordingHost host;
    Platform::MsgBox("first");
    Platform::MsgBox("second");
    Platform::Beep();
    Platform::PlayEndSound();
    Platform::YieldPoint();
    host.ticks = 120;
    EXPECT_EQ(Platform::Ticks(), 120);
    host.shift = true;
    EXPECT_TRUE(Platform::ShiftDown());
    host.pausePressed = true;
    EXPECT_TRUE(Platform::KeyPolled(Platform::PollKey::Pause));
    EXPECT_FALSE(Platform::KeyPolled(Platform::PollKey::Break));
    EXPECT_EQ(host.messages, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(host.sounds, 1);
    EXPECT_EQ(host.yields, 1);
}

// A run's worker thread does not yield to the host while it is marked; the
// other threads do.
TEST(PlatformLayer, WorkerThreadsOfARunDoNotYield) {
    TestSupport::RecordingHost host;
    std::thread worker([] {
        {
            const Platform::RunWorkerThread marked;
            for (int i = 0; i < 3; ++i) Platform::YieldPoint();
        }
        Platform::YieldPoint();  // the marker has ended
    });
    worker.join();
    EXPECT_EQ(host.yields, 1);
    Platform::YieldPoint();
    EXPECT_EQ(host.yields, 2);
}

// A program started on some cores only (taskset, a container's CPU set)
// counts those cores, not every hardware thread: a run on more threads than
// it has cores only adds hand-overs.
TEST(PlatformLayer, ProcessorsAvailableFollowTheAffinityMask) {
    const int all = Platform::ProcessorsAvailable();
    EXPECT_GE(all, 1);
#if defined(__linux__)
    cpu_set_t mine;
    ASSERT_EQ(sched_getaffinity(0, sizeof mine, &mine), 0);
    int first = 0;
    while (!CPU_ISSET(first, &mine)) ++first;
    int pinned = 0;
    std::thread worker([&] {  // the mask is the thread's: pin a thread of the test's own
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        if (sched_setaffinity(0, sizeof one, &one) == 0) pinned = Platform::ProcessorsAvailable();
    });
    worker.join();
    EXPECT_EQ(pinned, 1);
    EXPECT_EQ(all, CPU_COUNT(&mine));
#endif
}

TEST(PlatformLayer, RelativeNamesResolveAgainstTheAppFolder) {
    TestSupport::RecordingHost host;
    EXPECT_EQ(Platform::AppFile("Pref1"), host.folder / "Pref1");
    EXPECT_EQ(Platform::AppFile("/tmp/x"), std::filesystem::path("/tmp/x"));
    EXPECT_TRUE(std::filesystem::is_directory(Platform::AppFolder()));
}

TEST(PlatformLayer, HostsNestAndUninstall) {
    Platform::Host* before = Platform::Current();
    {
        TestSupport::RecordingHost outer;
        {
            TestSupport::RecordingHost inner;
            Platform::MsgBox("to inner");
            EXPECT_EQ(inner.messages.size(), 1u);
        }
        Platform::MsgBox("to outer");
        EXPECT_EQ(outer.messages.size(), 1u);
    }
    EXPECT_EQ(Platform::Current(), before);
}

TEST(PlatformLayer, SeededGeneratorRepeatsAndStaysInRange) {
    Platform::SeedRandom(42);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) first.push_back(Platform::Rnd());
    Platform::SeedRandom(42);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(Platform::Rnd(), first[i]);
    for (double x : first) {
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    EXPECT_GT(std::set<double>(first.begin(), first.end()).size(), 990u);
}

}  // namespace

namespace {

// The run clock stands still while the run waits out a pause, so elapsed
// times of a run count running time only. (The wait in RunCheckPoint is
// covered by the simulation's pause test.)
TEST(RunClock, PausedTimeIsNotCounted) {
    TestSupport::RecordingHost host;
    host.ticks = 1000;
    const std::int64_t start = Platform::RunTicks();
    host.ticks += 150;  // 2.5 s running
    EXPECT_EQ(Platform::RunTicks() - start, 150);
    {
        const Platform::PausedSpan paused;  // the pause message of a foreground run
        host.ticks += 693;                  // 11.55 s behind the message
        EXPECT_EQ(Platform::RunTicks() - start, 150);
        {
            const Platform::PausedSpan inner;
            host.ticks += 7;
        }
        EXPECT_EQ(Platform::RunTicks() - start, 150);
        host.ticks += 100;
    }
    EXPECT_EQ(Platform::RunTicks() - start, 150);
    host.ticks += 30;
    EXPECT_EQ(Platform::RunTicks() - start, 180);
}

}  // namespace

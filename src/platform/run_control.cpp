#include "platform/run_control.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "platform/platform.h"

namespace Platform {
namespace {
std::atomic<bool> g_pause{false};
std::atomic<bool> g_abort{false};
std::mutex g_mutex;
std::condition_variable g_changed;

// Paused time: the ticks of the spans that have ended, and the start of the
// one going on with its nesting depth. Guarded by g_clock.
std::mutex g_clock;
std::int64_t g_pausedTicks = 0;
std::int64_t g_pausedSince = 0;
int g_pausedDepth = 0;

void StartPausedSpan() {
    std::lock_guard<std::mutex> lock(g_clock);
    if (g_pausedDepth++ == 0) g_pausedSince = Ticks();
}

void EndPausedSpan() {
    std::lock_guard<std::mutex> lock(g_clock);
    if (--g_pausedDepth == 0) g_pausedTicks += Ticks() - g_pausedSince;
}

void Notify() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_changed.notify_all();
}
}  // namespace

void RequestPause() {
    g_pause = true;
    Notify();
}

void RequestResume() {
    g_pause = false;
    Notify();
}

void RequestAbort() {
    g_abort = true;
    Notify();
}

void ResetRunRequests() {
    g_pause = false;
    g_abort = false;
    Notify();
}

bool PauseRequested() { return g_pause; }
bool AbortRequested() { return g_abort; }

void RunCheckPoint() {
    if (g_pause && !g_abort) {
        // Only the time the run actually stands still is left out: the work
        // done between the request and this point was running time.
        const PausedSpan paused;
        std::unique_lock<std::mutex> lock(g_mutex);
        g_changed.wait(lock, [] { return !g_pause || g_abort; });
    }
    if (g_abort) throw AnalysisAborted{};
}

std::int64_t RunTicks() {
    std::lock_guard<std::mutex> lock(g_clock);
    const std::int64_t now = Ticks();
    const std::int64_t current = g_pausedDepth > 0 ? now - g_pausedSince : 0;
    return now - g_pausedTicks - current;
}

void ResetRunClock() {
    std::lock_guard<std::mutex> lock(g_clock);
    g_pausedTicks = 0;
    g_pausedSince = 0;
    g_pausedDepth = 0;
}

PausedSpan::PausedSpan() { StartPausedSpan(); }
PausedSpan::~PausedSpan() { EndPausedSpan(); }

}  // namespace Platform

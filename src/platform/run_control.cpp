#include "platform/run_control.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Platform {
namespace {
std::atomic<bool> g_pause{false};
std::atomic<bool> g_abort{false};
std::mutex g_mutex;
std::condition_variable g_changed;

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
        std::unique_lock<std::mutex> lock(g_mutex);
        g_changed.wait(lock, [] { return !g_pause || g_abort; });
    }
    if (g_abort) throw AnalysisAborted{};
}

}  // namespace Platform

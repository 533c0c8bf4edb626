/*
 * Routes every call to the outside world through one installed Host, or through SilentHost when
 * none is set. SilentHost writes messages to standard error, reports no keys and keeps time by the
 * steady clock. It also holds the process's random generator and the processor count.
 */
#include "platform/platform.h"

#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace Platform {
namespace {

class SilentHost final : public Host {
public:
    void MsgBox(const std::string& text) override { std::cerr << "[message] " << text << '\n'; }
    void Beep() override {}
    void PlayEndSound() override {}
    std::int64_t Ticks() override {
        using namespace std::chrono;
        // Multiplying before dividing turns microseconds into sixtieths of a second without losing
        // precision: 1,000,000 µs gives 60.
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count() * 60 / 1000000;
    }
    void YieldPoint() override {}
    bool ShiftDown() override { return false; }
    bool KeyPolled(PollKey) override { return false; }
    std::filesystem::path AppFolder() override { return std::filesystem::current_path(); }
};

SilentHost g_silent;
Host* g_host = &g_silent;

std::mt19937_64& Generator() {
    // Seeded once from random_device on first use; SeedRandom reseeds this same object.
    static std::mt19937_64 gen{std::random_device{}()};
    return gen;
}

}  // namespace

Host* Install(Host* host) {
    Host* previous = g_host;
    g_host = host ? host : &g_silent;
    // Returns null when the silent default was in place, so Install(previous) always restores what
    // was there before.
    return previous == &g_silent ? nullptr : previous;
}

Host* Current() { return g_host; }

void MsgBox(const std::string& text) { g_host->MsgBox(text); }
void Beep() { g_host->Beep(); }
void PlayEndSound() { g_host->PlayEndSound(); }
std::int64_t Ticks() { return g_host->Ticks(); }
namespace {
// Kept per thread, so marking a worker leaves the GUI thread's yields in place.
thread_local bool t_runWorker = false;
}  // namespace

RunWorkerThread::RunWorkerThread() { t_runWorker = true; }
RunWorkerThread::~RunWorkerThread() { t_runWorker = false; }

void YieldPoint() {
    if (!t_runWorker) g_host->YieldPoint();
}
bool ShiftDown() { return g_host->ShiftDown(); }
bool KeyPolled(PollKey key) { return g_host->KeyPolled(key); }
std::filesystem::path AppFolder() { return g_host->AppFolder(); }
void QuitApplication() { g_host->QuitApplication(); }

std::filesystem::path AppFile(const std::string& name) {
    std::filesystem::path p(name);
    if (p.is_absolute()) return p;
    return AppFolder() / p;
}

double Rnd() {
    // 53 random bits give every double in [0, 1) on the 2^-53 grid.
    return static_cast<double>(Generator()() >> 11) * 0x1.0p-53;
}

void SeedRandom(std::uint64_t seed) { Generator().seed(seed); }

int ProcessorsAvailable() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity count is used when the call succeeds with at least one CPU. Otherwise
    // hardware_concurrency is used, or 1 when it reports 0.
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return n;
    }
#endif
    const unsigned hardware = std::thread::hardware_concurrency();
    return hardware > 0 ? static_cast<int>(hardware) : 1;
}

}  // namespace Platform

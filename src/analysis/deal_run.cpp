/*
 * Picks the thread count of the whole-game runs and the size of their deal blocks. A count set by
 * SetRunThreads wins, then QUIL_THREADS, then the available processors.
 */
#include "analysis/deal_run.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Module_Count {
namespace {
std::atomic<Integer> g_setThreads{0};

Integer FromEnvironment() {
    const char* text = std::getenv("QUIL_THREADS");
    if (!text || !*text) return 0;
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    // Trailing text such as "4x", or a value below 1, counts as unset; values above 1024 are
    // capped at 1024.
    if (*end != '\0' || n < 1) return 0;
    return static_cast<Integer>(std::min<long>(n, 1024));
}
}  // namespace

Integer RunThreads() {
    if (const Integer set = g_setThreads.load(); set > 0) return set;
    // Read only once, so later changes to the environment are not seen.
    static const Integer fromEnvironment = FromEnvironment();
    if (fromEnvironment > 0) return fromEnvironment;
    return static_cast<Integer>(Platform::ProcessorsAvailable());
}

void SetRunThreads(Integer threads) { g_setThreads = threads > 0 ? threads : 0; }

Integer DealRunBlockSize(Integer deals, Integer threads) {
    // About 32 blocks per worker, 64 to 2,048 deals each.
    const Integer per = deals / std::max<Integer>(1, 32 * threads);
    // For example, 2,598,960 deals on 8 threads gives 2598960 / 256 = 10152, which is clamped to
    // 2048.
    return std::clamp<Integer>(per, 64, 2048);
}

}  // namespace Module_Count

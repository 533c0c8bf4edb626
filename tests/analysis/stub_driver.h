#pragma once
// A made-up per-deal driver for the analysis runs: the best hold and its
// row-1 draws follow from the card numbers, so runs are cheap and
// deterministic; every deal moves the recording host's clock by one tick.
#include <atomic>
#include <chrono>
#include <thread>

#include "analysis/deal_run.h"
#include "analysis/game_analysis.h"
#include "counting/binomial.h"
#include "counting/hold_core.h"
#include "counting/phase_weights.h"
#include "platform/run_control.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/tables.h"
#include "support/recording_host.h"

namespace StubDriver {

inline TestSupport::RecordingHost* host = nullptr;
inline std::atomic<int> starts{0};  // once per thread that values deals
inline void (*onDeal)() = nullptr;  // runs where the run adds each deal up, in deal order

inline void Start() { ++starts; }

// The valuation (on whichever thread values the deal): only its own
// per-deal state.
inline void Value() {
    using namespace Module_Count;
    Integer sum = 0;
    for (int i = 1; i <= 5; ++i) sum += Module1::D_cards(i);
    const Integer h = sum % 32;
    const Integer hits = (sum % 3) * (C_Variation(h) / 4);
    C_Count(h, 9) = hits;
    C_Count(h, 10) = C_Variation(h) - hits;
    C_EV(h) = static_cast<double>(hits) / C_Variation(h) * Module1::RHO(1);
    C_Mom(h) = 1 + static_cast<double>(hits) / C_Variation(h);
    C_Hit(h) = static_cast<double>(hits) / C_Variation(h);
    maxEVstrategy = h;
}

// The accumulation, on the run's own thread in deal order: the best hold's
// rows, the test's hook, and one tick of the host's clock.
inline void Accumulate() {
    Module_Count::Accumulate_F_Count();
    if (onDeal) onDeal();
    if (host) ++host->ticks;
}

inline constexpr Module_Count::DealDriver kDriver = {Start, Value, Accumulate};

// Row 1 pays 2 and is counted in category 9, row 2 is the remainder.
inline void TwoRowGame() {
    using namespace Module_Count;
    Module1::Rule_Name = "STUB";
    gamekind = 1;
    Module1::N_HandswithReturn = 2;
    Module1::N_Jokers = 0;
    Module1::RH(1) = 4;
    Module1::RH(2) = 0;
    Module1::RHO(1) = 2;
    Module1::RHO(2) = 0;
    Inv_C(1) = 9;
    Inv_C(2) = 10;
    Set_C_Variation();
    Set_Phase_Multiplier();
}

// A pause requested from within the run, and a resume from another thread
// 50 ms later, the recording host's clock moved on by pausedTicks meanwhile:
// call PauseAt from onDeal at every deal; after the run,
// Resumed() joins that thread and tells whether the deal after the pause
// came only once the resume was requested, that is whether the pause held.
class PauseHold {
public:
    static void PauseAt(long deal, long pausedTicks = 0) {
        if (Module_Count::handcount == deal) {
            resumed_ = false;
            sawResume_ = false;
            Platform::RequestPause();
            resumer_ = std::thread([pausedTicks] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (host) host->ticks += pausedTicks;
                resumed_ = true;
                Platform::RequestResume();
            });
        }
        if (Module_Count::handcount == deal + 1) sawResume_ = resumed_.load();
    }
    static bool Resumed() {
        if (resumer_.joinable()) resumer_.join();
        return sawResume_;
    }

private:
    static inline std::atomic<bool> resumed_{false};
    static inline std::atomic<bool> sawResume_{false};
    static inline std::thread resumer_;
};

}  // namespace StubDriver

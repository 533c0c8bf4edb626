/*
 * Prepares and closes whole-game analyses. It sizes the strategy tables from the clamped strategy
 * count, zeroes the per-row counters and formats progress text. It adds the best hold's result
 * counts, split by cards kept, and turns saved per-phase counts into averaged totals.
 * Analyze_Initialize_J runs Analyze_Initialize first, then sizes the joker tables beside the
 * natural ones. Hold_Detail and Hold_Detail_JW read maxEVstrategy, so they must run after a deal's
 * holds have been valued.
 */
#include "analysis/analysis_setup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "analysis/strategy_elements.h"
#include "counting/binomial.h"
#include "counting/hold_core.h"
#include "counting/holds.h"
#include "joker/joker_tables.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/run_control.h"
#include "rules/game_table.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/tables.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace Module_Count {

Integer Strategy_Room() {
    // The room is a fifth of the clamped count, capped by kStrategyCap: k = 50,000 gives 10,000
    // before the cap.
    const Integer k = std::clamp(Window2::k_Strategies, kMinStrategies, kMaxStrategies);
    return std::min(kStrategyCap, static_cast<Integer>(0.2 * k));
}

void Analyze_Initialize() {
    // The clamped value is written back, so later readers of k_Strategies see the same count the
    // tables were sized with.
    Window2::k_Strategies = std::clamp(Window2::k_Strategies, kMinStrategies, kMaxStrategies);
    const Integer k = Window2::k_Strategies;
    const Integer room = Strategy_Room();
    // Redim leaves every element fresh: 0 and "".
    count.Redim(32, room);
    elem_count.Redim(k);
    elem_EV.Redim(k);
    elem_predrawhand.Redim(k);
    elem_Strategy.Redim(k);
    hand_Strategy.Redim(32, room);
    lastEV.Redim(32, room);
    lastHit.Redim(32, room);
    lastMom.Redim(32, room);
    handcount = 0;
    N_Strategy_lastEV.Clear();
    Strategy_Game = gamekind;
    Reset_Strategy_Index();
    Set_C_Variation();
}

Integer Strategy_Room_J() {
    const Integer k = std::clamp(Window2::k_Strategies, kMinStrategies, kMaxStrategies);
    return std::min(kStrategyCap_J, static_cast<Integer>(0.1 * k));
}

Integer Strategy_List_J() {
    return static_cast<Integer>(0.5 * std::clamp(Window2::k_Strategies, kMinStrategies, kMaxStrategies));
}

void Analyze_Initialize_J() {
    // The natural tables are sized and reset first. The joker tables then take a tenth of k for
    // room and half of k for the list: k = 50,000 gives 5,000 (before kStrategyCap_J) and 25,000.
    Analyze_Initialize();
    const Integer room = Strategy_Room_J();
    const Integer list = Strategy_List_J();
    count_J.Redim(32, room);
    elem_count_J.Redim(list);
    elem_EV_J.Redim(list);
    elem_predrawhand_J.Redim(list);
    elem_Strategy_J.Redim(list);
    hand_Strategy_J.Redim(32, room);
    lastEV_J.Redim(32, room);
    lastHit_J.Redim(32, room);
    lastMom_J.Redim(32, room);
    N_Strategy_lastEV_J.Clear();
    Module_Count_J::Set_C_Variation_J();
}

void Initialize_Count_J() {
    // Result rows run from 1 to N_HandswithReturn. The kept column runs 0..5, one slot per number
    // of cards held.
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) {
        F_Count(row) = 0;
        F_Count_J(row) = 0;
        for (Integer kept = 0; kept <= 5; ++kept) {
            F_count_d(row, kept) = 0;
            F_count_d_J(row, kept) = 0;
        }
        Platform::YieldPoint();
    }
}

Integer Whole_Percent(Integer done, Integer total) {
    // An empty or negative total reads as 0%. The 64-bit product keeps 100 × done from
    // overflowing: 1,345 of 134,459 gives floor(134,500 / 134,459) = 1.
    if (total <= 0) return 0;
    return static_cast<Integer>(std::floor(static_cast<double>(std::int64_t{100} * done) / total));
}

String Progress_Update(Integer p) {
    // Phase p's time is measured from the start stored in T_Analyze_Phase(0). The text shows that
    // span divided by 60 and floored.
    T_Analyze_Phase(p) = static_cast<Double>(Platform::RunTicks()) - T_Analyze_Phase(0);
    Window2::k_Progress = ProgressPercent(handcount, totalanalyzehand);
    return Fmt::Str(Whole_Percent(handcount, totalanalyzehand)) + "%, " +
           Fmt::Str(static_cast<std::int64_t>(std::floor(T_Analyze_Phase(p) / 60))) + " sec. elapsed.";
}

void Report(Integer p) { Window2::Set_t_Progress(Progress_Update(p)); }

void Hold_Detail() {
    const Integer h = maxEVstrategy;
    const Integer kept = Holds::CardsKept(h);
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row)
        F_count_d(row, kept) += static_cast<UInt64>(C_Count(h, Inv_C(row)));
}

void Hold_Detail_JW() {
    const Integer h = maxEVstrategy;
    const Integer kept = Holds::CardsKept(h);
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) {
        // C_Count_T holds all results and C_Count_Multi the joker share. The difference goes to
        // the natural table and the share to the joker table.
        F_count_d(row, kept) += static_cast<UInt64>(C_Count_T(h, row) - C_Count_Multi(h, row));
        F_count_d_J(row, kept) += static_cast<UInt64>(C_Count_Multi(h, row));
        Platform::YieldPoint();
    }
}

Integer Phase_Weight(Integer p, PhaseWeights weights) {
    return weights == PhaseWeights::Table ? n_phase_multiplier(p) : 1;
}

// These are the draws left after the five dealt cards, 47 or 48 with a joker: keeping 3 gives
// Combin(47, 2) = 1,081, and keeping 5 gives 1.
Integer Draws_Of_Kept(Integer kept) { return Combin(Module1::N_Jokers != 0 ? 48 : 47, 5 - kept); }

void Write_Prepare_Total_Count(Integer nPhases, PhaseWeights weights) {
    const bool joker = Module1::N_Jokers != 0;
    double divisor[6];
    for (Integer kept = 0; kept <= 5; ++kept) divisor[kept] = Draws_Of_Kept(kept);
    // One row's sums from one table of saved counts, phase by phase in order.
    auto sums = [&](const Arr3<UInt64, kMaxPhase, kMaxRow, 5>& saved, Integer row, double acc[6]) {
        for (Integer p = 1; p <= nPhases; ++p) {
            const Integer w = Phase_Weight(p, weights);
            for (Integer kept = 0; kept <= 4; ++kept)
                acc[kept] = acc[kept] + (static_cast<double>(saved(p, row, kept)) / divisor[kept]) * w;
            // Kept-5 counts are not divided, since their divisor is 1. They are weighted in
            // integer arithmetic before the conversion to double.
            acc[5] = acc[5] + static_cast<double>(saved(p, row, 5) * static_cast<UInt64>(w));
        }
    };
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) {
        double acc[6] = {}, accJ[6] = {};
        sums(p_t_count_d, row, acc);
        // Joker totals are summed and written only when the deck has jokers. Otherwise
        // Total_Count_d_J is left as it was.
        if (joker) sums(p_t_count_d_J, row, accJ);
        for (Integer kept = 0; kept <= 5; ++kept) {
            Total_Count_d(row, kept) = acc[kept];
            if (joker) Total_Count_d_J(row, kept) = accJ[kept];
        }
    }
}

ResultsRecord Results_Record_Of(Boolean arrayMethod) {
    ResultsRecord r;
    r.game = gamekind;
    r.arrayMethod = arrayMethod;
    r.jokers = Module1::N_Jokers;
    // Outside the array method the record carries only the game, the flag and the joker count, and
    // the block fields stay as constructed.
    if (!arrayMethod) return r;
    const Module1::GameTraits& game = Module1::TraitsOf(gamekind);
    // Jokers take precedence over Power Aces, which take precedence over qualified cards. The
    // block scheme is chosen by that order.
    if (r.jokers > 0) {
        r.blocks = ResultBlocks::Jokers;
        r.lastBlock = r.jokers;
    } else if (Module2::F_PowerAces && game.PowerCards()) {
        // While "Power Aces" is on it names the blocks of every power-card game.
        r.blocks = ResultBlocks::PowerAces;
        r.lastBlock = 2;
    } else if (game.resultBlocks == ResultBlocks::QualifiedCards) {
        r.blocks = ResultBlocks::QualifiedCards;
        r.lastBlock = 2;
    }
    return r;
}

void Record_Totals(Boolean arrayMethod) { Totals_Record = Results_Record_Of(arrayMethod); }

}  // namespace Module_Count

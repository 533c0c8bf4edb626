#pragma once
// Whole-game totals and timing of the ordinary method.
#include "platform/arrays.h"
#include "platform/types.h"
#include "state/game_state.h"
#include "state/result_blocks.h"

namespace Module_Count {

inline constexpr long kMaxRow = Module1::kMaxRow;
inline constexpr long kMaxPhase = 40;

inline Arr<Double, kMaxRow> F_Count;        // per row: summed probabilities of the best holds
inline Arr<Double, kMaxRow> F_Count_J;      // the part whose final hand uses the joker
inline Arr<Double, kMaxRow> Total_Count;    // expected final hands per row (+100 x block)
inline Arr<Double, kMaxRow> Total_Count_J;
inline Arr2<Double, kMaxRow, 5> Total_Count_d;    // split by cards kept
inline Arr2<Double, kMaxRow, 5> Total_Count_d_J;
inline Arr2<UInt64, kMaxRow, 5> F_count_d;        // raw draw counts of the current phase
inline Arr2<UInt64, kMaxRow, 5> F_count_d_J;
inline Arr2<Double, kMaxPhase, kMaxRow> p_f_count;  // F_Count saved per phase
inline Arr3<UInt64, kMaxPhase, kMaxRow, 5> p_t_count_d;
inline Arr3<UInt64, kMaxPhase, kMaxRow, 5> p_t_count_d_J;
inline Arr<Double, 30> T_Analyze_Phase;     // ticks: 0 start, 1..29 per phase, 30 whole run
inline Arr<Double, 30> PO_Analyze_Phase;    // return after each simulation phase

// The record every routine that fills Total_Count leaves: which game and
// method produced the totals and which blocks they hold. Charts and result
// views take their layout from it, not from the switches in force, which may
// have changed since (a game change leaves the power-aces switch as it was).
struct ResultsRecord {
    Integer game = 0;  // 0: nothing counted yet
    Boolean arrayMethod = false;
    Integer jokers = 0;  // jokers in the deck counted
    ResultBlocks blocks = ResultBlocks::None;
    Integer lastBlock = 0;  // Total_Count holds blocks 0..lastBlock
};
inline ResultsRecord Totals_Record;

}  // namespace Module_Count

#pragma once
// Services every whole-game analysis of the ordinary method shares: the
// set-up of a run, the phase report, the cards-kept detail and the totals by
// cards kept.
#include "platform/types.h"
#include "state/totals.h"

namespace Module_Count {

// Most strategy elements one hold records, and the range the "Strategies"
// value is kept within.
inline constexpr Integer kStrategyCap = 4000;
inline constexpr Integer kMinStrategies = 1;
inline constexpr Integer kMaxStrategies = 2000000;

// Room per hold for strategy elements: min(4000, Int(0.2 x Strategies)),
// Strategies held within 1..2,000,000.
Integer Strategy_Room();

// Prepares a run: holds Window2::k_Strategies within its range, sizes the
// strategy elements (holds 0..32 by 0..room) and the strategy list (0..k),
// empties every element, forgets the element index and the cap messages of
// the last run, sets handcount to 0 and refreshes C_Variation.
void Analyze_Initialize();

// Most joker strategy elements one hold records.
inline constexpr Integer kStrategyCap_J = 2000;

// Room per hold for joker strategy elements: min(2000, Int(0.1 x
// Strategies)); the joker strategy list holds Int(0.5 x Strategies) entries.
Integer Strategy_Room_J();
Integer Strategy_List_J();

// Prepares a one-joker run: Analyze_Initialize, then the joker elements
// (holds 0..32 by 0..joker room) and the joker strategy list (0..Int(0.5 x
// k)) sized and emptied, and the draws per hold of the 53-card deck,
// C_Variation_J, filled.
void Analyze_Initialize_J();
// Clears the phase sums of a one-joker run, rows 1..N: F_Count, F_Count_J
// and the cards-kept detail F_count_d, F_count_d_J.
void Initialize_Count_J();

// Progress at the end of a phase (or block): T_Analyze_Phase(p) = ticks since
// the start, the bar's percentage, and the status line
// "<percent>%, <seconds> sec. elapsed.".
void Report(Integer p);
// Report's first two steps; returns the status line instead of showing it.
String Progress_Update(Integer p);
// The percentage of the status line: Floor(100 x done / total), the product
// formed exactly; 0 for a total of 0 or less.
Integer Whole_Percent(Integer done, Integer total);

// Adds the best hold's draw counts of every paytable row to
// F_count_d(row, cards the hold keeps).
void Hold_Detail();

// The same for a one-joker driver's best hold: its draws whose final hand
// lacks the joker (C_Count_T - C_Count_Multi) to F_count_d, those holding it
// (C_Count_Multi) to F_count_d_J. Raw counts, not weighted.
void Hold_Detail_JW();

// How the saved phases are weighted by the totals by cards kept and the
// phase check file: by the phase weight table (suit-class analyses) or 1
// each (the simulation).
enum class PhaseWeights { Table, Unit };
Integer Phase_Weight(Integer p, PhaseWeights weights);

// Draws of a hold keeping `kept` cards in the current deck: C(47, 5 - kept)
// without a joker, C(48, 5 - kept) with one.
Integer Draws_Of_Kept(Integer kept);

// Total_Count_d(row, kept) (and with a joker Total_Count_d_J) from the saved
// phases 1..nPhases: each count divided by the draws of its hold size, times
// the phase weight (kept 5 multiplied exactly, without a division).
void Write_Prepare_Total_Count(Integer nPhases, PhaseWeights weights = PhaseWeights::Table);

// Totals_Record for totals of the current game just counted by the ordinary
// method (arrayMethod false) or the array method. Result blocks exist only in
// array-method totals: one per joker count in a game with jokers; three by
// power cards held in the power-aces games (12, 13) while power aces are on
// and in the qualified-card games (45, 58; power aces, when on, name the
// blocks there too).
ResultsRecord Results_Record_Of(Boolean arrayMethod);
void Record_Totals(Boolean arrayMethod);

}  // namespace Module_Count

#pragma once
// Whole-game analysis of the 52-card games by the ordinary method: every
// suit class of five cards is valued once by the game family's per-deal
// driver and counted with the size of its class; the games whose pays single
// out particular cards value every deal once instead.
#include "analysis/analysis_setup.h"
#include "analysis/suit_classes.h"
#include "platform/types.h"

namespace Module_Count {

// The per-deal driver of a game family.
struct DealDriver {
    // Once before the first deal of a run, on every thread that values deals
    // (clears its dead-card matrix).
    void (*Start)();
    // Values Module1::D_cards(1..5) into the calling thread's per-deal state:
    // per-hold results and maxEVstrategy. Touches nothing shared.
    void (*Holds)();
    // Adds the best hold's row probabilities to F_Count (with one joker, the
    // part made with the joker to F_Count_J as well).
    void (*Accumulate)();

    // Values Module1::D_cards(1..5) and adds its best hold to F_Count.
    void Value() const {
        Holds();
        Accumulate();
    }
};

// The deals a run visits, in phases, and how the saved phases are weighted.
struct DealSet {
    void (*Enumerate)(SuitClassVisitor& visitor);
    Integer deals;   // totalanalyzehand
    Integer phases;  // the last phase; its time is also the run's (T_Analyze_Phase(30))
    PhaseWeights weights;
};
// The suit classes in the positional layout: 134,459 deals in 11 phases
// weighted 4, 12 or 24.
extern const DealSet kSuitClassSet;
// Every deal: 2,598,960 deals in one phase of weight 1.
extern const DealSet kAllDealSet;

// The drivers of the game families the strategy build values with: the
// kicker-bonus family (games 1-13), the high-pair families AB (41, 43) and
// XB (42, 44), the qualified-quads family (51, 52), the 96B family (53),
// the 96D family (54) and the XBJB family (61).
const DealDriver& Kicker_Bonus_Driver();
const DealDriver& High_Pair_Driver();
const DealDriver& High_Pair_Kicker_Driver();
const DealDriver& Qualified_Quads_Driver();
const DealDriver& Sixes_Nines_Bonus_Driver();
const DealDriver& Aces_Kings_Bonus_Driver();
const DealDriver& Black_Jack_Driver();
// The one-joker drivers of games 14, 15 and 16.
const DealDriver& Joker_Wild_Driver();
const DealDriver& Joker_Deluxe_Driver();
const DealDriver& Ranked3K_Joker_Driver();

// Totals only: Total_Count(1..N) over all 2,598,960 deals, T_Analyze_Phase
// (1..10 and 30), handcount 134,459, progress after every phase and -1 at the
// end. Collects no strategy elements and writes no file.
void Analyze_Gametotal(const DealDriver& driver);

// The same over the 53-card deck of the one-joker games: Total_Count(1..N)
// over all 2,869,685 deals and the part made with the joker Total_Count_J,
// T_Analyze_Phase(1..21 and 30), handcount 153,894, progress after every
// phase and -1 at the end. A run that missed deals says so:
// "Analysis Terminated." and the count.
void Analyze_Gametotal_OneJoker(const DealDriver& driver);

// How a chart analysis reports its progress.
enum class ChartProgress {
    // Only the bar, at phase ends; the status line keeps the caller's text
    // (games 1-3, 51, 52).
    PhaseEnds,
    // Report with its status line, also inside the long phases, 58 times per
    // run (games 4-13).
    Detailed,
    // The status line "Analyzing... <deals done> of <deals>" after each
    // OuterPassEnd, and Report at the end (game 61 over every deal).
    DealCounts,
};

// Totals plus strategy elements, the split by cards kept, the per-phase saves
// and, at the end, the full chart "Strategy_F0" and the phase check file
// "CheckWrite". An aborted run unwinds before either file is written.
void Analyze_GameChart_Run(const DealDriver& driver, ChartProgress progress, const DealSet& deals = kSuitClassSet);

// The chart run over the 53-card deck of the one-joker games: as above over
// phases 1..21 (natural elements in 1..11, joker elements in 12..21, the
// cards-kept detail with the joker part apart), T_Analyze_Phase(30) =
// T_Analyze_Phase(21); "Analysis Terminated." and the count when the count of
// deals is wrong. The progress at the ends of phases 1..20: the bar only
// (PhaseEnds), or Report with its status line, also inside phases 3, 5, 7
// and 11 and after phase 8's first two nests (Detailed).
void Analyze_GameChart_OneJoker(const DealDriver& driver, ChartProgress progress);

// The members by game family, with their drivers.
void Analyze_Gametotal_BP();   // games 1-3
void Analyze_GameChart_BP();   // games 1-3
void Analyze_Gametotal_DB();   // games 4-13
void Analyze_GameChart();      // games 4-13
void Analyze_GameChart_AB();   // games 41, 43 (no totals-only run)
void Analyze_GameChart_XB();   // games 42, 44 (no totals-only run)
void Analyze_GameChart_96();   // games 51, 52 (no totals-only run)
void Analyze_GameChart_96B();  // game 53 (no totals-only run)
void Analyze_GameChart_96D();  // game 54 (no totals-only run)
void Analyze_GameChart_XBJB(); // game 61, every deal (no totals-only run)
void Analyze_Gametotal_JW();   // game 14, over the 53-card deck
void Analyze_GameChart_JW();   // game 14
void Analyze_GameChart_JK();   // game 15 (no totals-only run)
void Analyze_GameChart_JX();   // game 16 (no totals-only run)

}  // namespace Module_Count

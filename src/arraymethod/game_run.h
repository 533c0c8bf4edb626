#pragma once
// The array method's whole-game run: one frame for every game it serves, and
// the table of rows that says, per group of games, what the frame calls.
//
// A run values every deal of its deal set with the row's binding (the hold
// evaluator of the game's member, weighted by the deal's class size), which
// adds the best hold's counts on the exact scale L into F_Count and
// F_Count_d; a chart run also files each deal with the row's element
// collector. At the end the exact sums become Total_Count and Total_Count_d
// (row j of block k at j + 100 k), the run time goes to T_Analyze_Phase(30),
// the row's writer writes "Strategy_F0", the totals are recorded as the
// array method's and the bar is hidden (k_Progress -1). An abort unwinds at
// a check point before the end: no chart, the earlier totals kept.
//
// Adding games: a row in RunRows() (game_run.cpp) with its games, member
// lookup, binding, collector, writer and deal set (its result blocks follow
// from its games' rows in the game table); a new deal set gives its
// enumeration, its number of visits and its report points.
#include <vector>

#include "analysis/suit_classes.h"
#include "arraymethod/members.h"
#include "state/module2_state.h"
#include "platform/types.h"

namespace Module2 {

// The deals a run visits, each with its weight (the deals of the deck it
// stands for).
struct DealSet {
    const char* name;
    void (*enumerate)(Module_Count::SuitClassVisitor& visitor);
    Integer deals;  // visits of a whole run: the count check and the progress total
    // Where the progress report (Report_Genius) is made: after the given
    // phase, after an outer pass (OuterPassEnd) of the given phase.
    bool (*reportAfterPhase)(Integer phase);
    bool (*reportAfterOuterPass)(Integer phase);
};

// The 134,459 suit classes of the 52-card deck, ascending cards; reports
// after phases 1-10 and after the first two nests of phase 8.
extern const DealSet kSuitClasses52;

// The state a deal is valued with: the evaluation and the sums of the worker
// that values it (the module's own on one thread).
struct RunWork {
    Evaluation& eval;
    GameSums& sums;
};

struct RunRow {
    std::vector<Integer> games;
    // The member that values the game's hands (looked up once per run).
    const Member* (*member)(Integer game) = MemberOfGame;
    // Values the deal in Module1::D_cards(1..5) (the calling thread's) with
    // the member into the work's evaluation and adds the best hold's counts x
    // its factor x weight to the work's F_Count and F_Count_d; false when it
    // could not value the deal (the deal is then not counted). Called on the
    // run's worker threads: it touches nothing but the work and the calling
    // thread's hand state.
    bool (*binding)(RunWork& work, const Member& member, Int64 weight) = nullptr;
    // Chart runs: files the deal just valued as a strategy element. Empty
    // while no collector serves the row. Make_Chart_Genius,
    // Make_Chart_Genius_DW and Record_Deal_Genius split across the workers
    // (the key on the worker, the filing on the frame in deal order); a run
    // with any other collector runs on one thread.
    void (*collector)() = nullptr;
    // Empties and sizes the strategy elements at the start of every run.
    void (*elementsStart)() = nullptr;
    // Writes the chart under the name given, at the end of every run; false
    // when it could not (its message shown).
    bool (*writer)(const String& name) = nullptr;
    const DealSet* deals = &kSuitClasses52;
    // Result blocks of the run: indexes 1..blocks x N. The table's rows take
    // them from their games' rows in the game table.
    Integer blocks = 1;
};
// A row's blocks when the game in force gives them at the start of each run
// (Blocks(): the power-aces games, by "Power Aces").
inline constexpr Integer kBlocksOfGame = 0;

// Every row; a game stands in at most one.
const std::vector<RunRow>& RunRows();
// The row of a game number, or nullptr.
const RunRow* RunRowOfGame(Integer game);

enum class RunKind { Totals, Chart };

// The run frame: one whole-game run of the current game (its rules, pays and
// prepared tables in force) with the row's parts. A chart run collects the
// strategy elements; a totals run leaves them empty. Both fill Total_Count
// and Total_Count_d. Lets Platform::AnalysisAborted through.
//
// The deals are valued on Module_Count::RunThreads() threads (the parallel
// deal runner, analysis/deal_run.h), each worker with its own evaluation and
// sums; the frame files the elements, counts the deals and replays the
// enumeration's pauses and reports in deal order, so the totals, the
// elements and every file are those of a run on one thread. With one thread
// the module's own evaluation and sums serve, as the hand window's do.
void Run_Genius(const RunRow& row, RunKind kind);

// The current game's totals and chart runs (what the route table holds):
// "Not Support: " and the game for a game without a row.
void Analyze_Genius_Total();
void Analyze_Genius_Chart();

}  // namespace Module2

#pragma once
// What a run of the game analysis window does, free of Qt: the analyser
// dispatcher, the random-deal simulation start, the batch runner with its
// job restore, and the game's return. The window's worker thread (or the
// "Analyze" handler in a foreground run) calls run_batchjobs or
// simulate_analyze_game; everything here reads the run options that
// Check_GUI copied from the window's controls.
#include <functional>
#include <mutex>

#include "analysis/game_analysis.h"
#include "platform/types.h"
#include "session/game_run.h"

namespace Window2 {

// The ordinary strategy build that follows a chart run when a build box is
// checked. Registered by the strategy-building code; without one the chart
// run's elements are left for it.
void RegisterStrategyBuild(std::function<void()> build);
// The ordinary strategy build of the current game with its route's driver
// (nothing for a game without one): what start-up registers.
void Ordinary_Strategy_Build();
// The array method's strategy build that follows its chart run when a build
// box is checked.
void RegisterArrayStrategyBuild(std::function<void()> build);

// Replaces every analyser the dispatcher and the simulation start would run,
// and the array method's table preparation, with one routine (tests use it
// to keep runs short); an empty function puts the real ones back.
void SetAnalyserStandIn(std::function<void()> standIn);

// Runs one whole-game analysis of the current game with the options in
// force; returns false when the game was refused (its message shown, nothing
// computed). The end signal follows either way. With the array method it
// shows "Fill Array..." while the tables are prepared, then "Analyzing...",
// and runs the chart run and the array build when a build box is checked,
// else the totals run.
bool run_analyze_game();

// Runs one random-deal simulation of the current game (games 1-13), then
// gives Module1::D_cards back its five cards. Held by a Session::RunGuard:
// called on its own it is a run, and ends with the busy flag cleared.
void simulate_analyze_game();

// Guards the job records while a background run goes on: the runner writes
// a job's state and result while the window lists the jobs and the user ticks
// them.
std::mutex& BatchJobsLock();

// Makes job k's game, option values, pays and output names the current ones.
void Read_BatchData(Integer k);

// Runs every ticked job in queue order, or the current game once when the
// queue is empty; ends by giving Module1::D_cards back its five cards. Held
// by a Session::RunGuard as the simulation is. setTimerPeriod (may be empty)
// is told 700 ms at the start and 300 ms at the end.
void run_batchjobs(const std::function<void(int)>& setTimerPeriod = {});

// The buttons of the "Expert Features" tab.
using ExpertAction = Session::ExpertAction;
// Why an expert action on a strategy that misses deals shows no return.
inline constexpr const char* kStrategyMissesDeals =
    "The elements of this strategy do not stand for every deal (a hold needed more room than \"Strategies\" "
    "gave it, or its file is short), so no return is shown. Raise \"Strategies\" and build the strategy again.";
// Runs one expert action on the current game with the options in force and
// the route's driver (the one-joker games read, re-rate and adopt both their
// sections). "Refurbish" with the array method takes the array road
// (Refurbish_Genius). Otherwise a game the route serves with no strategy
// driver and two or three jokers get the route's refusal text; "Build
// Detail" refuses elements not collected or read for
// this game; a chart that cannot be read ends the action. An action that
// re-rates or adopts a strategy whose elements do not stand for every deal
// of the deck (a hold's room was full when it was built, or the chart read
// was short: "This Strategy File maybe Corrupt.") would price part of the
// deals as the game: it shows kStrategyMissesDeals and ends, nothing
// re-rated or written and no return claimed. Returns whether
// the action ran to its end. Ends with the end signal (when it ran) and
// Module1::D_cards as it was; held by a Session::RunGuard as the simulation is.
bool run_expert_action(ExpertAction action);

// The running time of "Refurbish" (either method), kept as a run keeps its
// own: Start_Refurbish_Time sets Module_Count::T_Analyze_Phase(0) to
// Platform::RunTicks(), Store_Refurbish_Time sets T_Analyze_Phase(30) to the
// running ticks since, the time the action stood paused left out. The Payout
// status line shows it.
void Start_Refurbish_Time();
void Store_Refurbish_Time();

// The "Strategies" field as the options snapshot reads it: the text's
// leading number, fraction dropped (0 when it holds none, a negative number
// as typed), held to at most Module_Count::kMaxStrategies, the most room any
// action makes. Every road reads the run option from here: "Build Detail"
// orders the list by it without a run's set-up, so an unheld value would ask
// for room no run makes.
Integer Strategies_Field(const String& text);

// Whether the last run (simulation, the current game, or the last job the
// batch runner took) ran an analyser; a refused game counted nothing, and
// the counts of an earlier job are not its own.
bool LastRunCounted();

// Whether any job of the batch queue is ticked to run.
bool AnyBatchJobTicked();

// The return of the game last analysed into r_totalpayout (0 when nothing
// has been counted).
void Calc_Gamepayout();

// Module1::RHOM(0) := product of the row multipliers RHOM(1..N).
void Multiply_RowMultipliers();

}  // namespace Window2

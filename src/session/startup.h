#pragma once
// The start-up routine and the strategy lists' default palette.

namespace Module1 {

// Builds the shared tables, reads the preferences and loads the default game.
// Runs once per process, when the main window first opens; a later call (the
// main window created again) does nothing and returns false.
bool Main();

// The steps of Main without the once-per-process guard, in order: hand
// catalogue, palette, preferences, the default game's rules (game 1 when the
// preferred game is 0 or less or names no game), the game-independent
// counting tables, an empty log and the power-card multipliers and constants.
void Main_Steps();

// Sets PenColor(0..20) to the default palette and writes nothing else.
void Set_Color();

}  // namespace Module1

namespace Session {

// The program's start-up of its rules and tables (Module1::Main): runs once
// per process; a later call does nothing and returns false.
bool StartEngine();

// Looks for the folder "results" in the application folder and keeps its
// absolute path (ending in a separator) for the runs' output files; when
// there is none, keeps no path and returns false. While a game analysis runs
// (a main window opened again during it) it only looks: the run reads the
// path kept.
bool FindResultsFolder();

}  // namespace Session

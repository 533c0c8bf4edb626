#pragma once
// The one table that maps a game and a method to the engines that serve it:
// the hand window's driver, the game window's totals and chart runs with the
// strategy build's deal driver, the random-deal simulation and the array
// method's member. The hand window, the game window, the batch runner and the
// simulation read it; nothing else tests game numbers to pick an engine.
//
// A new family adds its games' row in routes.cpp (and a row in the route
// table test): a game without a field there is refused by the method.
#include "analysis/game_analysis.h"
#include "arraymethod/members.h"
#include "platform/types.h"

namespace Session {

enum class Method { Ordinary, Array };

// Where the refusal is shown: the hand window or a game run (the game
// window's Analyze, the batch runner, the simulation).
enum class Surface { HandWindow, GameRun };

// A per-deal driver of the ordinary method: values the 32 holds of the five
// cards in Module1::D_cards(1..5) under the rules in force.
using HandDriver = void (*)();
// A whole-game run of the current game (totals, chart or simulation).
using GameRun = void (*)();

struct Route {
    // ---- ordinary method ----
    HandDriver hand = nullptr;     // the hand window's driver
    GameRun totals = nullptr;      // totals-only whole-game run; none where only the chart run exists
    GameRun chart = nullptr;       // chart run: collects the strategy elements, writes the full chart
    const Module_Count::DealDriver* strategy = nullptr;  // the strategy build's deal driver
    GameRun simulation = nullptr;  // random-deal simulation
    // ---- array method ----
    // The member that values hands of the game in the hand window, looked up
    // when asked (it may depend on switches such as Power Aces); nullptr
    // where the method does not serve the game.
    const Module2::Member* (*arrayMember)(Integer gamekind) = nullptr;
    // Array-method whole-game runs (the run table's rows): totals only, and
    // the chart run that collects the strategy elements for a build.
    GameRun arrayTotals = nullptr;
    GameRun arrayChart = nullptr;
};

// The route of a game number; every field empty for a number that names no
// game.
const Route& RouteFor(Integer gamekind);

// The member of the array method for a hand of the game, or nullptr.
const Module2::Member* ArrayHandMember(Integer gamekind);

// The ordinary game run a game window run takes: the chart run when a build
// is requested or the game has no totals-only run, else the totals run;
// nullptr when the ordinary method does not run the game.
GameRun OrdinaryGameRun(Integer gamekind, bool buildRequested);

// The array method's game run: the chart run when a build is requested, else
// the totals run; nullptr when the method does not run the game.
GameRun ArrayGameRun(Integer gamekind, bool buildRequested);

// The program's refusal of a game that the method does not serve there. The
// hand window says "Not Support: " and the number; a game run says "This
// version do not support this game.", a return, "Code: -" and the number,
// except for the array method and for the games whose row asks for it
// (games 10-13, the array method's alone), which get "Not Support: " and the
// number.
String RefusalText(Integer gamekind, Method method, Surface surface);

}  // namespace Session

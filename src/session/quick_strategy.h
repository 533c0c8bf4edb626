#pragma once
// The quick strategy build of the current game: whether the game can be
// built at all, and the build with the game's own strategy driver from the
// route table.
#include <optional>

#include "platform/types.h"

namespace Session {

// The message that refuses the quick build of the current game, or none: a
// game with jokers ("This function does not support Joker Poker."), a game
// whose row does not allow the build, those numbered above 42 ("This
// function does not support type of game.") and a game without a strategy
// driver (the route table's game-run refusal).
std::optional<String> QuickBuildRefusal();

// Module_Count::Build_Quick with the current game's strategy driver; does
// nothing for a refused game.
void Run_Quick_Build();

// How far the running quick build is: the elements valued of the elements
// read (`all` is 0 until the build has read them).
struct QuickBuildProgress {
    Integer done = 0;
    Integer all = 0;
};
QuickBuildProgress QuickProgress();

// The build's Cancel: asks it to stop after the element it is valuing.
void RequestQuickStop();
// No stop asked for (a new Cancel button).
void ClearQuickStop();

}  // namespace Session

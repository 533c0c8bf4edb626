#pragma once
// The quick strategy build of the current game: whether the game can be
// built at all, the quick file, the build with the game's own strategy
// driver from the route table on a worker thread, its progress and Cancel,
// and what it leaves: the list's entries and the quick chart text.
#include <functional>
#include <optional>
#include <thread>
#include <vector>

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

// Reads the quick file "Strategy_Q" into the elements the build values; a
// file that cannot be read has shown its message, keeps what was read
// before and gives false.
bool ReadQuickFile();

// What a quick build leaves, taken on the GUI thread once it has ended.
struct QuickStrategy {
    bool stopped = false;         // stopped by Cancel: nothing to show, the stop cleared
    std::vector<Integer> listed;  // the strategy entries the list shows, in rank order
    String chartText;             // the quick chart (lines end in CR)
};

// A quick build (Run_Quick_Build) on a worker thread of its own, started
// when constructed; `ended` is called on that worker when the build has
// ended. Destroyed unfinished, it is asked to stop and waited for, and the
// stop is cleared. Nothing else may use the strategy elements meanwhile.
class QuickBuild {
public:
    explicit QuickBuild(std::function<void()> ended);
    ~QuickBuild();
    QuickBuild(const QuickBuild&) = delete;
    QuickBuild& operator=(const QuickBuild&) = delete;

    // Waits for the worker and takes what the build left; called once.
    QuickStrategy Finish();

private:
    bool finished_ = false;
    std::thread worker_;
};

}  // namespace Session

#pragma once
// Loading the rules of the game whose number stands in Module_Count::gamekind.
#include "platform/types.h"
#include "rules/rule_events.h"

namespace Module1 {

// The game whose rules are in force: the number last loaded by either loader,
// 0 before the first load.
inline Integer LoadedGameKind = 0;
// Counts the rule loads. Tables built for the rules of one load (the array
// method's subset-count tables) are stale after the next.
inline Integer RulesLoaded = 0;

// The interactive loader (main thread): calls the game's rule setter, then
// announces the Game menu's check mark, the option items that fit the game
// and the game's long name to the rule listener. Both loaders clear the hand
// id map before the setter writes it, count the load (which makes the
// array-method tables stale) and zero the evaluators' hand counters.
// A number that names no game loads nothing, announces nothing, sets
// Module_Count::gamekind back to the game in force and returns false.
bool Set_Rule();

// The batch loader: the same load and resets, with nothing announced. May run
// on the game analysis window's worker thread.
bool Set_Rule_Batch();

// Enabled state of the six option items for a game and the jokers of its
// deck: with jokers only "Joker Multiplier..." and "Set Full Paytable" are set
// (enabled) and the other four keep their state; without, all six are set,
// the four dialogs by the game's traits ("Power Aces..." for power aces,
// "Specify HighPair Rank..." for the high-pair option, "Specify Qualified
// Cards..." for qualified power cards, "Specify Qualified Quads..." for the
// qualified ranks). The windows' menu enabling applies the same sets.
OptionItemStates OptionItemsFor(Integer gamekind, Integer nJokers);

}  // namespace Module1

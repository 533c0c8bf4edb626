#include "rules/rule_loading.h"

#include "rules/game_table.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"

namespace Module1 {
namespace {

// Loads the rules of `game` and performs the resets every load makes.
void Load(const GameMenuEntry& game) {
    // No map entry may survive from the game loaded before.
    InvRH.Clear();
    game.setter();
    LoadedGameKind = game.gamekind;
    ++RulesLoaded;
    HN_Jokers = 0;
    HN_Deuces = 0;
    HN_BlackAces = 0;
}

// The game named by Module_Count::gamekind, or nullptr after putting the game
// in force back into it.
const GameMenuEntry* RequestedGame() {
    const GameMenuEntry* game = FindGame(Module_Count::gamekind);
    if (game == nullptr) Module_Count::gamekind = LoadedGameKind;
    return game;
}

}  // namespace

OptionItemStates OptionItemsFor(Integer gamekind, Integer nJokers) {
    OptionItemStates s;
    if (nJokers > 0) {
        s.JokerMulti = true;
        s.SetFullPayTable = true;
        return s;
    }
    const GameTraits& game = TraitsOf(gamekind);
    s.JokerMulti = false;
    s.SetFullPayTable = false;
    s.PowerAces = game.resultBlocks == Module_Count::ResultBlocks::PowerAces;
    s.xb = game.highPairOption;
    s.qk = game.resultBlocks == Module_Count::ResultBlocks::QualifiedCards;
    s.qq = game.qualifiedRanks;
    return s;
}

bool Set_Rule() {
    const GameMenuEntry* game = RequestedGame();
    if (game == nullptr) return false;
    Load(*game);
    if (RuleListener* listener = CurrentRuleListener()) {
        listener->GameChecked(game->gamekind);
        listener->OptionItemsEnabled(OptionItemsFor(game->gamekind, N_Jokers));
        listener->GameLabel(Rule_Name);
    }
    return true;
}

bool Set_Rule_Batch() {
    const GameMenuEntry* game = RequestedGame();
    if (game == nullptr) return false;
    Load(*game);
    return true;
}

}  // namespace Module1

#pragma once
// The games of natural cards, loaded through the program's own rule loader so
// that tests see exactly the flags, high-pair rank, qualified ranks and
// paytable each game's setter writes.
#include <array>

#include "rules/rule_loading.h"
#include "state/rule_maps.h"

namespace TestSupport {

struct NaturalGame {
    int game;
};

// Every game of natural cards, in game-number order.
inline constexpr std::array<NaturalGame, 33> kNaturalGames = {{
    {1},  {2},  {3},  {4},  {5},  {6},  {7},  {8},  {9},  {10}, {11}, {12}, {13}, {41}, {42}, {43}, {44},
    {45}, {51}, {52}, {53}, {54}, {55}, {56}, {57}, {58}, {60}, {61}, {62}, {63}, {71}, {72}, {91},
}};

inline const std::array<NaturalGame, 33>& NaturalGames() { return kNaturalGames; }

// Makes `game` the current game with its default rules. Returns false for a
// number that is not a game of natural cards.
inline bool LoadNaturalGame(int game) {
    bool natural = false;
    for (const NaturalGame& g : kNaturalGames) natural = natural || g.game == game;
    if (!natural) return false;
    Module_Count::gamekind = game;
    return Module1::Set_Rule_Batch();
}

}  // namespace TestSupport

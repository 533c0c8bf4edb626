#pragma once
// The key of the array method's subset-count tables: what they depend on.
#include <vector>

#include "platform/types.h"
#include "state/module2_state.h"

namespace Module2 {

// Paytable rows of block 0 whose pays the hand evaluator of the game in
// force compares, directly or through the rank orders derived from them, as
// its row says (ComparedPays): the ranked three of a kind of the two-joker
// games and games 25, 26 and 28; with three jokers also five of a kind, the
// wild royal, the straight flush and the ranked quads; the hands above id 8
// in the deuces and sevens games. Empty for the other games. Their block-0
// pays are part of the key.
std::vector<Integer> ClassifierPayRows();

// The key of the rules in force.
TablesKey CurrentTablesKey();

}  // namespace Module2

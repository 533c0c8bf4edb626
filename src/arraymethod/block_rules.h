#pragma once
// The block rule tables: before every use of the tables (a fill or a re-use)
// the paytable of the game in force gets its result blocks 1.. from block 0:
// the block pays, the block copies of the rows' hand ids and multipliers and
// the block entries of the hand-id map.
#include "platform/types.h"

namespace Module2 {

// Runs the block rule table of the game in force by what its row's result
// blocks stand for, if it has any: jokers (the joker games, the wild-card
// games with a joker), qualified power cards (games 45 and 58) or power aces
// (games 12 and 13 while "Power Aces" is on). Idempotent: blocks are derived
// afresh from block 0 each time.
void ApplyBlockRules();

// The hand-id map of blocks 1..blocks - 1: every id 0..99 that block 0 maps
// to a row gets id + 100 k mapped to that row + k x N.
void MapBlockIds(Integer blocks);

}  // namespace Module2

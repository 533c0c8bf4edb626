#pragma once
// Queueing a batch job: a snapshot of the current game, its paytable and its
// option values appended to Module1::batchjoblist as job n_BatchJobs + 1.
#include <string_view>

#include "platform/types.h"

namespace Module1 {

// A game's name made fit to stand in a file name: each path separator
// ('/' or '\') becomes '_', so the name never leaves the folder it is put in.
String FileNameFromGameName(std::string_view name);

}  // namespace Module1

namespace Window_Main {

// Appends a job built from the current globals: game, long name, high-pair
// rank, qualified ranks, joker multipliers (and the row multipliers, which
// every road sets to the one-joker multiplier), the power-ace constants and
// multipliers, the qualified cards, the full-paytable and power-aces
// switches, the pays (every
// joker block when the switch is on), the paytable's row count and the two
// output names, short game name "-" job number ("##00") "-Elem_Strategy" and
// "-Strategy_Genius". Never refuses and shows nothing.
void add_batchlist();

}  // namespace Window_Main

#pragma once
// The subset-count table fill and the table preparation, the one road into
// the array method's tables.
#include <functional>

#include "arraymethod/members.h"
#include "platform/types.h"

namespace Module2 {

// Receives the fill's progress in percent, once per pass of the second card
// loop, before the run's check point (pause, abort).
using FillProgress = std::function<void(Integer percent)>;

// Classifies every hand of the deck of D_Cards cards with the member and adds
// one to the cell of each of its 30 proper subsets of one to four cards and
// to Array1, at the hand's result index. Expects the tables sized for the
// game in force and zero, and its block rule table applied. Throws
// FillFailure for a hand whose block id the map cannot take to 1..Q, and
// lets Platform::AnalysisAborted through.
struct FillFailure {
    String text;
};
void Fill_Array(const Member& member, const FillProgress& progress = {});

// Makes the tables fit the rules in force. With valid tables only the game's
// block rule table runs; otherwise the tables are sized zeroed, the block
// rule table runs, the tables are filled, the scale is set and the key is
// recorded. Returns false after a message ("Not Support: " + the game for a
// game without a member, a lack of memory, an internal error) with the
// tables stale. An abort (Platform::AnalysisAborted) leaves them stale too
// and passes on. Every road into the tables (hand window, game runs and
// batch jobs, "Refurbish") comes through here, so the pays are checked here
// too: once the block rule table has run, pays the exact scale cannot hold
// (CheckPays) get its message and false, before any fill (valid tables stay
// valid, stale ones stay stale). The caller's hand in Module1::D_cards is
// kept.
bool Prepare_Genius(const FillProgress& progress = {});

// Whether the next Prepare_Genius fills the tables (for callers that show a
// progress dialog only while a fill runs).
bool TablesNeedFill();

// For tests: the next sizing fails as if the memory were not there.
void InjectAllocationFailure();

}  // namespace Module2

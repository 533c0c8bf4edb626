#pragma once
// Playing a strategy held in the element store under the paytable loaded
// now: re-rating (each element's deal takes its best hold under the current
// pays) and adoption (each element plays the hold it is filed under). Both
// rebuild the whole-game totals from the elements, each element's deal
// standing for as many deals as its weight, and the strategy list, and write
// their charts at the end. An aborted run unwinds before any file is
// written.
#include "analysis/game_analysis.h"
#include "platform/types.h"

namespace Module_Count {

// Caps of the strategy lists the two routines build.
inline constexpr Integer kRerateListCap = 4000;
inline constexpr Integer kAdoptListCap = 3000;
// Cap of the joker list of the one-joker games, both routines.
inline constexpr Integer kJokerListCap = 1000;

// Re-rates the elements of holds 0..31 with `driver`, holds in order and
// within a hold in filed order: lastEV and lastHit become those of the best
// hold of the element's deal (the element stays filed where it is), each
// element adds its best hold's row probabilities times its weight to
// Total_Count(1..N) and to Total_Count_d by the cards that hold keeps, and
// elements filed under a hold that keeps a card enter the list (at most
// min(kRerateListCap, list room) entries, totalstrategycount the entries
// filled). Then orders the list and writes "Strategy_F_R" and
// "Elem_Strategy_R"; with `log` first the refurbish log "RefurbishLog": a
// line with the game's name and number, one line per element (deal text,
// weight, filed hold, EV, hit probability, an empty field, then per paytable
// row the expected final hands of the element's deals), "//end". Progress: the truncated percentage of elements done,
// -1 at the end.
void Build_Strategy_Refurbish(const DealDriver& driver, bool log);

// Adopts the strategy: each element's deal is valued with `driver` and
// played with the hold it is filed under, whatever hold is best now; lastEV
// becomes that hold's EV and its draws, as row probabilities times the
// weight, make the totals. The list (at most min(kAdoptListCap, list room)
// entries) shows the filed holds. Writes "Strategy_F_R_Ad" and
// "Elem_Strategy_R_Ad". Progress: the percentage rounded up, -1 at the end.
void Adopt_Strategy(const DealDriver& driver);

// The same two for the one-joker games (14-16 with their drivers), run on
// the natural elements and then on the joker elements (whose deals hold
// card 53, the filed hold applied to the cards in their filed order). Each
// pass fills its own list: the natural one as above, the joker one at most
// min(kJokerListCap, joker list room) entries, labelled by
// Predraw_Description_JW. Both passes add into the four totals: Total_Count
// and Total_Count_J (the final hands that use the joker) by row,
// Total_Count_d (without the joker) and Total_Count_d_J (with it) by row and
// cards kept. The driver composes every draw, whatever the hand window's
// list shows. The re-rating's log puts "---" between the passes and gives
// each element line the N values of its final hands without the joker, then
// the N values of those with it. Progress runs over both passes.
void Build_Strategy_Refurbish_JW(const DealDriver& driver, bool log);
void Adopt_Strategy_JW(const DealDriver& driver);

}  // namespace Module_Count

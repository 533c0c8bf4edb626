#pragma once
// Strategy elements: every visited deal filed under its best hold. Deals
// whose best hold has exactly the same EV, moment and hit probability share
// one element, which adds up their weights and keeps the first of them as its
// example deal.
#include "platform/types.h"

namespace Module_Count {

// Files the deal in Module1::D_cards under maxEVstrategy with the weight
// Module_Count::phase. An element already recorded with the same (EV,
// moment, hit) gains the weight; otherwise a new element is appended with the
// deal's card numbers, each followed by a Tab, and its long hand text. A hold
// whose room is full (at most 4000 elements) records no new element; the
// first such deal of a hold in a run shows "Over 4000 Strategies in
// Make_Chart, maxStr:" and the hold. The lookup is a per-hold hash on the
// exact bits of the three values, so it finds what a search of the elements
// in recorded order would find.
void Make_Chart();

// The same for a deal holding the joker, into the joker elements (lastEV_J
// ...): at most min(2000, the room Analyze_Initialize_J gave) per hold; the
// first deal of a hold in a run that finds no room shows "Over1000
// Strategies in Make_Chart". A left-out deal still counts in every total.
void Make_Chart_JW();

// The deals the elements of holds 0..31 stand for, the sum of their
// weights: of the natural elements, and of the joker elements. Equal to the
// deals without the joker (and, in a one-joker game, with it) when no deal
// was left out, by a full hold or by a chart read short.
Int64 Element_Weights();
Int64 Element_Weights_J();

// Forgets the lookup indexes and the cap messages shown: the next Make_Chart
// or Make_Chart_JW rebuilds its index from the element arrays.
// Analyze_Initialize calls it.
void Reset_Strategy_Index();

}  // namespace Module_Count

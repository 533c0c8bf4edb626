#pragma once
// "Refurbish" of the "Expert Features" with the "Array Methd" box on: the
// array-method chart named by Module2::fname_str_genius is read, the tables
// are made ready for the rules in force, and its elements are re-rated.
#include "platform/types.h"

namespace Window2 {

// Refuses a game the array method does not serve ("Not Support: " and the
// number). Otherwise prepares the tables (a preparation that fails, such as
// pays the exact scale cannot hold, ends the action with its message and
// changes nothing), reads the chart (a chart that cannot be read ends the
// action with its message and changes nothing; so does a chart whose
// elements miss deals, after kStrategyMissesDeals), re-rates
// (Module2::Build_Strategy_Refurbish_Genius, which writes
// "Strategy_Genius_R", "Elem_Strategy_R" and the log when asked), then stores
// the elapsed time, the game's return and writes "Detail_R". Returns whether
// it ran to its end.
bool Refurbish_Genius();

}  // namespace Window2

#pragma once
// Strategy elements collected during a whole-game chart analysis, the
// labelled strategy list built from them, and the run's progress and flags.
#include <atomic>

#include "platform/arrays.h"
#include "platform/types.h"

namespace Module_Count {

// Elements per best hold h and element number n >= 1; re-dimensioned when an
// analysis starts (every hold the same room) or a chart is read (each hold
// the room its elements need).
inline DynRows<Double> lastEV;
inline DynRows<Double> lastMom;
inline DynRows<Double> lastHit;
inline DynRows<Integer> count;
inline DynRows<String> hand_Strategy;
inline Arr<Integer, 32> N_Strategy_lastEV;
// The game the elements were collected or read for (0: none yet).
inline Integer Strategy_Game = 0;
inline DynRows<Double> lastEV_J;
inline DynRows<Double> lastMom_J;
inline DynRows<Double> lastHit_J;
inline DynRows<Integer> count_J;
inline DynRows<String> hand_Strategy_J;
inline Arr<Integer, 32> N_Strategy_lastEV_J;

// The strategy list, entries 1..totalstrategycount.
inline DynArr<Double> elem_EV;
inline DynArr<String> elem_Strategy;
inline DynArr<String> elem_predrawhand;
inline DynArr<Integer> elem_count;
inline DynArr<Integer> sortlabels;
inline DynArr<Double> elem_EV_J;
inline DynArr<String> elem_Strategy_J;
inline DynArr<String> elem_predrawhand_J;
inline DynArr<Integer> elem_count_J;
inline DynArr<Integer> sortlabels_J;
inline Integer totalstrategycount = 0;
inline Integer totalstrategycount_J = 0;

// Progress and the deal's weight.
inline std::atomic<Integer> handcount{0};
inline std::atomic<Integer> totalanalyzehand{0};
inline Integer phase = 0;

inline thread_local String Predrawhand;  // kept-cards label of the hold in Hold_EVstrategy (per thread)
inline String temphandtext;           // strategy row last picked in a strategy list
inline std::atomic<bool> F_Quick_Stop{false};
inline std::atomic<bool> F_Analyze_Stop{false};

}  // namespace Module_Count

#pragma once
// The four totals of a one-joker game and the return the game window
// computes from them, for the checks of re-rating and adoption.
#include <vector>

#include "state/game_state.h"
#include "state/totals.h"

namespace JokerTotalsChecks {

// Per row 1..N: Total_Count, Total_Count_J, then for c = 0..5
// Total_Count_d(r, c) and Total_Count_d_J(r, c): 14 values a row.
inline std::vector<double> FourTotals() {
    using namespace Module_Count;
    std::vector<double> t;
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) {
        t.push_back(Total_Count(r));
        t.push_back(Total_Count_J(r));
        for (Integer c = 0; c <= 5; ++c) {
            t.push_back(Total_Count_d(r, c));
            t.push_back(Total_Count_d_J(r, c));
        }
    }
    return t;
}

// The natural final hands paid RHO, the wild ones RHO x RHOM, per deal.
inline double JokerReturn() {
    using namespace Module_Count;
    const Integer n = Module1::N_HandswithReturn;
    double s = 0;
    for (Integer r = 1; r <= n; ++r) s += Total_Count(r);
    double ret = 0;
    for (Integer r = 1; r <= n; ++r) ret += (Total_Count(r) - Total_Count_J(r)) * Module1::RHO(r) / s;
    for (Integer r = 1; r <= n; ++r) ret += Total_Count_J(r) * Module1::RHO(r) * Module1::RHOM(r) / s;
    return ret;
}

}  // namespace JokerTotalsChecks

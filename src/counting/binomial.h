#pragma once
#include "platform/types.h"

namespace Module_Count {

// C(n, k): 1 for k <= 0, 0 for 0 <= n < k. Computed in 64-bit integers, so it
// is exact for every argument whose result fits an Integer.
Integer Combin(Integer n, Integer k);
// Fills CombinB with C(n, k) for 1 <= k <= n <= 13 and 0 elsewhere.
void Make_CombinB();
// Draws of each hold pattern when `unseen` cards are left: C(unseen, 5 - kept).
// Writes element 0, then pairs i / 25+i, then 5+i / 15+i, then 31.
template <typename Table, typename V>
void FillVariation(Table& t, V k0, V k1, V k2, V k3, V k4) {
    t(0) = k0;
    for (int i = 1; i <= 5; ++i) {
        t(i) = k1;
        t(25 + i) = k4;
    }
    for (int i = 1; i <= 10; ++i) {
        t(5 + i) = k2;
        t(15 + i) = k3;
    }
    t(31) = 1;
}

// Fills C_Variation(0..31) with the draws of each hold from 47 unseen cards.
void Set_C_Variation();

}  // namespace Module_Count

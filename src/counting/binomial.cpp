#include "counting/binomial.h"

#include "state/tables.h"

namespace Module_Count {

Integer Combin(Integer n, Integer k) {
    if (k <= 0) return 1;
    if (n < k) return 0;
    // Multiply and divide step by step: after step i the value is C(n-k+i, i),
    // an integer, so every division is exact and nothing overflows 64 bits for
    // the arguments the program uses.
    Int64 value = 1;
    for (Int64 i = 1; i <= k; ++i) value = value * (n - k + i) / i;
    return static_cast<Integer>(value);
}

void Make_CombinB() {
    CombinB.Clear();
    for (Integer n = 1; n <= 13; ++n)
        for (Integer k = 1; k <= n; ++k) CombinB(n, k) = Combin(n, k);
}

void Set_C_Variation() { FillVariation(C_Variation, 1533939, 178365, 16215, 1081, 47); }

}  // namespace Module_Count

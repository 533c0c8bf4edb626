/*
 * Keeps J_PayMulti(1) and every RHOM row multiplier equal. A joker row's pay comes from block 1,
 * stored after the N plain rows, or pay times multiplier.
 */
#include "rules/joker_pay.h"

#include "state/game_state.h"
#include "state/module2_state.h"

namespace Module1 {

void SetJokerMultiplier(Double value) {
    J_PayMulti(1) = value;
    for (Integer row = 1; row <= N_HandswithReturn; ++row) RHOM(row) = value;
}

Double DerivedJokerPay(Integer row, Integer k) { return RHO(row) * J_PayMulti(k); }

Double JokerRowPay(Integer row) {
    if (Module2::F_SetFullPayTable) return RHO(row + N_HandswithReturn);
    return DerivedJokerPay(row, 1);
}

}  // namespace Module1

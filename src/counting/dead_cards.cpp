/*
 * Keeps the matrix in step with each deal. Prepare_DB wipes only the totals, cell (0, 0) and the
 * cells the previous deal marked, so Initialize_Discards must have emptied the matrix and the
 * record before the first deal.
 */
#include "counting/dead_cards.h"

#include "state/deal_state.h"

namespace Module_Count {

void Initialize_Discards() {
    Discards.Clear();
    prehand_D.Clear();
    prehand_E.Clear();
}

void Prepare_DB() {
    for (int s = 0; s <= 4; ++s) Discards(0, s) = 0;
    for (int r = 1; r <= 13; ++r) Discards(r, 0) = 0;
    for (int i = 1; i <= 5; ++i) Discards(prehand_D(i), prehand_E(i)) = 0;
    for (int i = 1; i <= 5; ++i) {
        prehand_D(i) = D(i);
        prehand_E(i) = E(i);
        Discards(D(i), E(i)) = 1;
        if (E(i) == 5) continue;
        Discards(0, E(i)) += 1;
        Discards(D(i), 0) += 1;
    }
}

}  // namespace Module_Count

#include "counting/phase_weights.h"

#include "state/tables.h"

namespace Module_Count {

void Set_Phase_Multiplier() {
    static constexpr Integer kWeights[] = {4, 12, 12, 12, 24, 12, 24, 24, 4, 12, 24,  // 52 cards
                                           4, 12, 6, 12, 24, 1, 4, 6, 12, 24};         // one joker
    n_phase_multiplier.Clear();
    Integer phase = 1;
    for (Integer w : kWeights) n_phase_multiplier(phase++) = w;
}

}  // namespace Module_Count

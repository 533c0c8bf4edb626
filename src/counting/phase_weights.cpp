/*
 * Loads the constexpr phase weights into n_phase_multiplier, phases 1 to 21, after clearing it.
 */
#include "counting/phase_weights.h"

#include "state/tables.h"

namespace Module_Count {

void Set_Phase_Multiplier() {
    n_phase_multiplier.Clear();
    for (Integer phase = 1; phase <= kPhasesOneJoker; ++phase)
        n_phase_multiplier(phase) = kPhaseWeight[static_cast<std::size_t>(phase)];
}

}  // namespace Module_Count

#pragma once
// Builds the tables of the decks with jokers (state/joker_state.h).
#include "state/joker_state.h"

namespace Module_Count_J {

void Set_C_Variation_J();

}  // namespace Module_Count_J

namespace Module_Count_2J {

void Set_C_Variation_2J();
void Set_C_Variation_3J();

}  // namespace Module_Count_2J

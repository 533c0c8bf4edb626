/*
 * Fills the joker decks' variation tables: each setter passes its own table and its own five
 * constants to Module_Count::FillVariation, and the setters differ in nothing else.
 */
#include "joker/joker_tables.h"

#include "counting/binomial.h"

namespace Module_Count_J {
void Set_C_Variation_J() {
    Module_Count::FillVariation(C_Variation_J, 1712304.0, 194580.0, 17296.0, 1128.0, 48.0);
}
}  // namespace Module_Count_J

namespace Module_Count_2J {
void Set_C_Variation_2J() { Module_Count::FillVariation(C_Variation_2J, 1906884, 211876, 18424, 1176, 49); }
void Set_C_Variation_3J() { Module_Count::FillVariation(C_Variation_3J, 2118760, 230300, 19600, 1225, 50); }
}  // namespace Module_Count_2J

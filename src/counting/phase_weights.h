#pragma once
// Weights of the enumeration phases of the ordinary whole-game analysis: the
// number of deals each representative deal of a phase stands for.
namespace Module_Count {

// Fills n_phase_multiplier: phases 1..11 of the 52-card suit-class
// enumeration, 12..21 the further phases of the one-joker enumeration; every
// other element is 0.
void Set_Phase_Multiplier();

}  // namespace Module_Count

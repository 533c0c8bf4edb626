/*
 * Writes a natural-card game's data into the shared rule state. The flag word is spread over
 * seventeen Boolean flags, and the rows go through WritePaytable with joker multiplier 1. The
 * extra map entries are written after the rows, so one can re-point a row's own id. The
 * qualified-ranks and power-card helpers write only their own parameters.
 */
#include "rules/setter_scheme.h"

#include <iterator>

#include "state/game_state.h"
#include "state/rule_maps.h"

namespace Module1::SetterScheme {

void WriteFlags(std::uint32_t flags) {
    Boolean* const targets[] = {
        &R_DucesWild,  &R_SevensWild, &F_JacksorBetter, &F_KingsorBetter, &F_AcesorBetter, &F_JokerAnything,
        &F_JokerRoyal, &F_ThreeJA,    &F_BonusQuads,    &F_HighKicker,    &F_LowKicker,    &F_AceKicker,
        &F_WheelSF,    &F_Ranked3K,   &F_QuadsDetail,   &F_2PwJB,         &F_4KwThreeDecues,
    };
    // Bit i goes to targets[i], so this array's order must match the Flag enum: flags 0b101 sets
    // R_DucesWild and F_JacksorBetter and clears the other fifteen.
    for (unsigned bit = 0; bit < std::size(targets); ++bit) *targets[bit] = (flags >> bit) & 1u;
}

void Load(const NaturalGame& game) {
    Rule_Name = game.name;
    Rule_Name_S = game.shortName;
    N_Jokers = 0;

    WriteFlags(game.flags);

    HighPair = game.highPair;

    WritePaytable(game.rows, 1.0, game.mapRowIds);
    const auto n = N_HandswithReturn;
    for (const MapEntry& e : game.map) InvRH(e.id) = e.row;

    if (game.writesJokerMultipliers) {
        J_PayMulti(1) = 0.0;
        J_PayMulti(2) = 0.0;
    }
    if (game.writesCategories)
        for (Integer r = 1; r <= n; ++r) Module_Count::Inv_C(r) = game.rows[static_cast<std::size_t>(r - 1)].category;
}

void SetQualifiedRanks(Integer x, Integer y, Integer z) {
    Module_Count::qualifiedquads(1) = x;
    Module_Count::qualifiedquads(2) = y;
    Module_Count::qualifiedquads(3) = z;
}

void SetPowerCards(Integer card1, Integer card2, Double multiOne, Double multiTwo) {
    Module_Count::qualifiedpowercard(1) = card1;
    Module_Count::qualifiedpowercard(2) = card2;
    A_PayMulti(1) = multiOne;
    A_PayMulti(2) = multiTwo;
}

}  // namespace Module1::SetterScheme

#include "rules/setter_scheme.h"

#include "counting/rule_maps.h"
#include "rules/game_state.h"

namespace Module1::SetterScheme {

void Load(const NaturalGame& game) {
    Rule_Name = game.name;
    Rule_Name_S = game.shortName;
    N_Jokers = 0;

    const auto on = [&](Flag f) { return (game.flags & f) != 0; };
    R_DucesWild = on(kDucesWild);
    R_SevensWild = on(kSevensWild);
    F_JacksorBetter = on(kJacksorBetter);
    F_KingsorBetter = on(kKingsorBetter);
    F_AcesorBetter = on(kAcesorBetter);
    F_JokerAnything = on(kJokerAnything);
    F_JokerRoyal = on(kJokerRoyal);
    F_ThreeJA = on(kThreeJA);
    F_BonusQuads = on(kBonusQuads);
    F_HighKicker = on(kHighKicker);
    F_LowKicker = on(kLowKicker);
    F_AceKicker = on(kAceKicker);
    F_WheelSF = on(kWheelSF);
    F_Ranked3K = on(kRanked3K);
    F_QuadsDetail = on(kQuadsDetail);
    F_2PwJB = on(k2PwJB);
    F_4KwThreeDecues = on(k4KwThreeDecues);

    HighPair = game.highPair;

    const auto n = static_cast<Integer>(game.rows.size());
    N_HandswithReturn = n;
    for (Integer r = 1; r <= n; ++r) {
        const PayRow& row = game.rows[static_cast<std::size_t>(r - 1)];
        RH(r) = row.id;
        RHO(r) = row.pay;
        RHOM(r) = 1.0;
    }

    if (game.mapRowIds)
        for (Integer r = 1; r <= n; ++r) InvRH(RH(r)) = r;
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

#include "rules/wild_rules.h"

#include <iterator>

#include "counting/rule_maps.h"
#include "joker/joker_tables.h"
#include "rules/game_state.h"

namespace Module1 {

void Load_Wild_Rules(const WildRules& rules) {
    Rule_Name = rules.name;
    Rule_Name_S = rules.short_name;
    N_Jokers = rules.n_jokers;

    Boolean* const flags[] = {
        &R_DucesWild,  &R_SevensWild,  &F_JacksorBetter, &F_KingsorBetter, &F_AcesorBetter, &F_JokerAnything,
        &F_JokerRoyal, &F_ThreeJA,     &F_BonusQuads,    &F_HighKicker,    &F_LowKicker,    &F_AceKicker,
        &F_WheelSF,    &F_Ranked3K,    &F_QuadsDetail,   &F_2PwJB,         &F_4KwThreeDecues,
    };
    for (unsigned bit = 0; bit < std::size(flags); ++bit) *flags[bit] = (rules.flags >> bit) & 1u;

    HighPair = 0;

    const auto n = static_cast<Integer>(rules.rows.size());
    N_HandswithReturn = n;
    if (rules.ordinary_maps) N_HandswithReturn_J = n - 1;

    for (Integer r = 1; r <= n; ++r) {
        const PayRow& row = rules.rows[static_cast<std::size_t>(r - 1)];
        RH(r) = row.id;
        RHO(r) = row.pay;
        RHOM(r) = rules.rhom;
    }
    for (Integer r = 1; r <= n; ++r) InvRH(RH(r)) = r;
    for (const MapEntry& e : rules.extra) InvRH(e.id) = e.row;

    if (rules.ordinary_maps) {
        for (Integer r = 1; r <= n; ++r) Module_Count::Inv_C(r) = rules.rows[static_cast<std::size_t>(r - 1)].engine;
        for (Integer r = 1; r <= n; ++r) Module_Count_J::Inv_C_J(r) = rules.rows[static_cast<std::size_t>(r - 1)].joker;
    }

    J_PayMulti(1) = rules.j_pay_multi[0];
    J_PayMulti(2) = rules.j_pay_multi[1];
    if (rules.j_pay_multi_3 >= 0) J_PayMulti(3) = rules.j_pay_multi_3;

    if (rules.order_3k)
        for (Integer i = 1; i <= 4; ++i) RHO_Order_3K(i) = i;
    if (rules.order_4k)
        for (Integer i = 1; i <= 4; ++i) RHO_Order_4K(i) = i;
}

}  // namespace Module1

/*
 * Copies a game's WildRules record into the rules module's shared state. SetterScheme writes the
 * names, joker count, flags and paytable. The extra hand-id entries, the joker pay multipliers
 * and, when asked, the counting maps and rank orders follow.
 */
#include "rules/wild_rules.h"

#include "state/game_state.h"
#include "state/joker_state.h"
#include "state/rule_maps.h"

namespace Module1 {

void Load_Wild_Rules(const WildRules& rules) {
    Rule_Name = rules.name;
    Rule_Name_S = rules.short_name;
    N_Jokers = rules.n_jokers;

    SetterScheme::WriteFlags(rules.flags);

    // HighPair is cleared on every load, so no earlier game's value carries over.
    HighPair = 0;

    const auto n = static_cast<Integer>(rules.rows.size());
    // Row n is hand id 0, so n - 1 rows remain; e.g. 10 rows give 9.
    if (rules.ordinary_maps) N_HandswithReturn_J = n - 1;

    SetterScheme::WritePaytable(rules.rows, rules.rhom);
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

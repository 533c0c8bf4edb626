/*
 * Builds the key of every setting the subset-count tables depend on, and lets TablesValidity tell
 * whether stored tables still match the rules in force. CurrentTablesKey gathers the game, the
 * rules load, the rule flags, the qualified ranks and cards, the joker, row and block counts, the
 * rank orders, and the block-0 pays of the rows ClassifierPayRows picks. Assigning true records
 * the current key. load rebuilds the key and compares it, so a later change to any of these
 * settings makes load return false.
 */
#include "arraymethod/tables_key.h"

#include "arraymethod/tables.h"
#include "rules/game_table.h"
#include "rules/rule_loading.h"
#include "state/game_state.h"
#include "state/rule_maps.h"

namespace Module2 {

std::vector<Integer> ClassifierPayRows() {
    using namespace Module1;
    std::vector<Integer> rows;
    const auto add = [&rows](Integer from, Integer to) {
        for (Integer r = from; r <= to; ++r) rows.push_back(r);
    };
    switch (TraitsOf(Module_Count::gamekind).comparedPays) {
        case ComparedPays::None: break;
        // The ranked three-of-a-kind rows, 15 to 18.
        case ComparedPays::RankedTrips: add(15, 18); break;
        case ComparedPays::RankedTripsAndQuads:
            // Five of a kind by rank, the wild royal and the straight flush
            // that three jokers weigh against the ranked quads, and the
            // ranked trips.
            add(2, 11);
            add(15, 18);
            break;
        case ComparedPays::WildHands:
            // Rows run from 1 to N_HandswithReturn - 1, and only those whose hand id RH exceeds 8
            // are added.
            for (Integer r = 1; r < N_HandswithReturn; ++r)
                if (RH(r) > 8) rows.push_back(r);
            break;
    }
    return rows;
}

TablesKey CurrentTablesKey() {
    using namespace Module1;
    TablesKey k;
    k.game = Module_Count::gamekind;
    k.rulesLoad = RulesLoaded;
    // The flags are stored in this fixed order, and the key comparison matches them position by
    // position, so the order must stay the same.
    k.flags = {R_DucesWild,  R_SevensWild, F_JacksorBetter, F_KingsorBetter, F_AcesorBetter, F_JokerAnything,
               F_JokerRoyal, F_ThreeJA,    F_BonusQuads,    F_HighKicker,    F_LowKicker,    F_AceKicker,
               F_WheelSF,    F_Ranked3K,   F_QuadsDetail,   F_2PwJB,         F_4KwThreeDecues};
    k.highPair = HighPair;
    for (Integer i = 0; i < 3; ++i) k.qualifiedRanks[i] = Module_Count::qualifiedquads(i + 1);
    for (Integer i = 0; i < 2; ++i) k.qualifiedCards[i] = Module_Count::qualifiedpowercard(i + 1);
    k.jokers = N_Jokers;
    k.rows = N_HandswithReturn;
    k.blocks = Blocks();
    for (Integer i = 0; i < 4; ++i) {
        k.order3K[i] = RHO_Order_3K(i + 1);
        k.order4K[i] = RHO_Order_4K(i + 1);
    }
    // The pays are pushed in the order ClassifierPayRows lists the rows.
    for (Integer r : ClassifierPayRows()) k.comparedPays.push_back(RHO(r));
    return k;
}

bool TablesValidity::load() const {
    // The key is built before the lock is taken, so the lock covers only the comparison.
    const TablesKey current = CurrentTablesKey();
    std::lock_guard<std::mutex> guard(lock_);
    return stored_ && key_ == current;
}

TablesValidity& TablesValidity::operator=(bool valid) {
    // An invalid state stores an empty key, so no stale key is kept. The key is built outside the
    // lock, as in load.
    TablesKey current = valid ? CurrentTablesKey() : TablesKey{};
    std::lock_guard<std::mutex> guard(lock_);
    stored_ = valid;
    key_ = std::move(current);
    return *this;
}

}  // namespace Module2

#include "support/counter_rules.h"

#include <vector>

#include "counting/rule_maps.h"
#include "rules/game_state.h"
#include "support/game_rules.h"
#include "support/natural_games.h"

namespace TestSupport {

namespace {
struct Row {
    int id;
    double pay;
    int category;
};
}  // namespace

void LoadBaseCounterRules(unsigned flags) {
    LoadNaturalGame(1);
    const bool kings = (flags & kKB) != 0;
    SetRuleFlags((flags & (kKB | kBQ | kWSF | kR3K)) | (kings ? 0u : kJB), kings ? 13 : 11);

    std::vector<Row> rows = {{10, 800, 1}};
    if (flags & kWSF) rows.push_back({20, 100, 19});
    rows.push_back({8, 50, 2});
    if (flags & kBQ)
        rows.insert(rows.end(), {{18, 160, 11}, {26, 80, 12}, {27, 50, 13}, {29, 50, 14}});
    else
        rows.push_back({7, 25, 3});
    rows.insert(rows.end(), {{6, 9, 4}, {5, 6, 5}, {4, 4, 6}});
    if (flags & kR3K)
        rows.insert(rows.end(), {{43, 4, 25}, {44, 3, 26}, {45, 3, 7}, {46, 3, 28}});
    else
        rows.push_back({3, 3, 7});
    rows.insert(rows.end(), {{2, 2, 8}, {kings ? 16 : 11, 1, 9}, {0, 0, 10}});

    const int n = static_cast<int>(rows.size());
    Module1::N_HandswithReturn = n;
    for (int id = 0; id <= Module1::kMaxHandId; ++id) Module1::InvRH(id) = n;
    for (int r = 1; r <= n; ++r) {
        const Row& row = rows[static_cast<std::size_t>(r - 1)];
        Module1::RH(r) = row.id;
        Module1::RHO(r) = row.pay;
        Module_Count::Inv_C(r) = row.category;
        Module1::InvRH(row.id) = r;
    }
}

}  // namespace TestSupport

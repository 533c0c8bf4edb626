#include "arraymethod/block_rules.h"

#include <cassert>

#include "arraymethod/tables.h"
#include "rules/game_table.h"
#include "rules/joker_pay.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"

namespace Module2 {
namespace {

using namespace Module1;

void CopyRowIds(Integer n, Integer blocks) {
    for (Integer j = 1; j <= n; ++j) {
        for (Integer k = 1; k < blocks; ++k) {
            RH(j + 100 * k) = RH(j);
            RHOM(j + 100 * k) = RHOM(j);
        }
    }
}

// Joker blocks: block k pays block 0 times J_PayMulti(k), unless the pays of
// every block are entered directly ("Set Full Paytable"). The paytable rows
// are those the game's setter loaded; the array method gives some games a
// long name of its own, and no high-pair rank.
void JokerBlocks(const GameTraits& game) {
    if (game.arrayMethodName) Rule_Name = game.arrayMethodName;
    N_Jokers = game.jokers;
    HighPair = 0;
    const Integer n = N_HandswithReturn;
    if (!F_SetFullPayTable) {
        CopyRowIds(n, game.jokers + 1);
        for (Integer j = 1; j <= n; ++j)
            for (Integer k = 1; k <= game.jokers; ++k) RHO(j + k * n) = DerivedJokerPay(j, k);
    }
    MapBlockIds(game.jokers + 1);
}

// Power-card blocks, always derived from block 0: k power cards multiply the
// pay by A_PayMulti(k). With power aces (games 12, 13) the part B_PayAdd(j)
// of a row's pay is left unmultiplied; with both aces the rows that are not
// aces hands keep B_PayAdd(0) instead.
void PowerBlocks(bool powerAces) {
    const Integer n = N_HandswithReturn;
    CopyRowIds(n, 3);
    const Double a1 = A_PayMulti(1);
    const Double a2 = A_PayMulti(2);
    for (Integer j = 1; j <= n; ++j) {
        if (powerAces) {
            const Double b = B_PayAdd(j);
            const bool acesRow = j == 4 || j == 5 || j == 6 || j == 19 || j == 23;
            RHO(j + n) = (RHO(j) - b) * a1 + b;
            RHO(j + 2 * n) = (RHO(j) - b) * a2 + (acesRow ? b : static_cast<Double>(B_PayAdd(0)));
        } else {
            RHO(j + n) = RHO(j) * a1;
            RHO(j + 2 * n) = RHO(j) * a2;
        }
    }
    MapBlockIds(3);
}

}  // namespace

void MapBlockIds(Integer blocks) {
    const Integer n = N_HandswithReturn;
    assert(blocks <= 1 || n <= 100);
    for (Integer id = 0; id <= 99; ++id) {
        const Integer row = InvRH(id);
        if (row == 0) continue;
        for (Integer k = 1; k < blocks && id + 100 * k <= kMaxHandId; ++k) InvRH(id + 100 * k) = row + k * n;
    }
}

void ApplyBlockRules() {
    using Module_Count::ResultBlocks;
    const GameTraits& game = TraitsOf(Module_Count::gamekind);
    switch (game.BlocksInForce(F_PowerAces)) {
        case ResultBlocks::None: return;
        case ResultBlocks::Jokers: JokerBlocks(game); return;
        case ResultBlocks::PowerAces: PowerBlocks(true); return;
        case ResultBlocks::QualifiedCards: PowerBlocks(false); return;
    }
}

}  // namespace Module2

#include "arraymethod/block_rules.h"

#include <cassert>

#include "arraymethod/members.h"
#include "arraymethod/tables.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"

namespace Module2 {
namespace {

using namespace Module1;

// The long name each joker and wild-plus-joker game carries in the array
// method, with its deck and rows; three names differ from the rule setter's.
struct BlockGame {
    Integer game;
    const char* name;
    Integer jokers;
    Integer rows;
};

constexpr BlockGame kBlockGames[] = {
    {14, "JOKER WILD", 1, 12},
    {15, "JOKER WILD DELUXE", 1, 18},
    {16, "Ranked 3K JOKER DELUXE", 1, 21},
    {17, "Ranked 3K JOKER DELUXE ACES OR BETTER", 1, 21},
    {18, "Ranked 3K JOKER DELUXE KINGS OR BETTER", 1, 21},
    {19, "Ranked 3K JOKER DELUXE Bonus Flush", 1, 23},
    {21, "Ranked 3K DOUBLE JOKERS", 2, 21},
    {22, "Ranked 3K DOUBLE JOKERS Aces+", 2, 21},
    {23, "Ranked 3K DOUBLE JOKERS Kings+", 2, 21},
    {28, "Ranked 3K TRIPLE JOKERS", 3, 21},
    {37, "DEUCES WILD DELUXE + Joker", 1, 23},
    {38, "SEVENS WILD DELUXE + Joker", 1, 23},
    {39, "DEUCES WILD DELUXE + Joker w/BonusDraw", 1, 30},
    {40, "DEUCES WILD DELUXE + Joker 3W Ranked", 1, 35},
};

const BlockGame* FindBlockGame(Integer game) {
    for (const BlockGame& g : kBlockGames)
        if (g.game == game) return &g;
    return nullptr;
}

void CopyRowIds(Integer n, Integer blocks) {
    for (Integer j = 1; j <= n; ++j) {
        for (Integer k = 1; k < blocks; ++k) {
            RH(j + 100 * k) = RH(j);
            RHOM(j + 100 * k) = RHOM(j);
        }
    }
}

// Joker blocks: block k pays block 0 times J_PayMulti(k), unless the pays of
// every block are entered directly ("Set Full Paytable").
void JokerBlocks(const BlockGame& g) {
    Rule_Name = g.name;
    N_Jokers = g.jokers;
    HighPair = 0;
    N_HandswithReturn = g.rows;
    const Integer n = g.rows;
    if (!F_SetFullPayTable) {
        CopyRowIds(n, g.jokers + 1);
        for (Integer j = 1; j <= n; ++j)
            for (Integer k = 1; k <= g.jokers; ++k) RHO(j + k * n) = RHO(j) * J_PayMulti(k);
    }
    MapBlockIds(g.jokers + 1);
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
    const Integer game = Module_Count::gamekind;
    const Member* member = MemberOfGame(game);
    if (member == nullptr) return;
    switch (member->rule) {
        case BlockRule::None: return;
        case BlockRule::Joker:
            if (const BlockGame* g = FindBlockGame(game)) JokerBlocks(*g);
            return;
        case BlockRule::PowerAces: PowerBlocks(true); return;
        case BlockRule::PowerCards: PowerBlocks(false); return;
    }
}

}  // namespace Module2

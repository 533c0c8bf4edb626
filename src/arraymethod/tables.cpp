/*
 * Sizes and fills the array method's tables. CombinC holds the binomials that Calc_Adr reads to
 * rank card subsets. Blocks and the two index conversions give the shape of the result blocks,
 * ReDim_Array allocates the tables, and Set_k_drawLCM gives each hold its factor to a common
 * scale. Make_CombinC has to run before Calc_Adr. ReDim_Array reads N_Jokers, N_HandswithReturn
 * and the game in force, and it records the sizes only after every Redim has succeeded.
 */
#include "arraymethod/tables.h"

#include <cassert>
#include <numeric>

#include "counting/binomial.h"
#include "counting/holds.h"
#include "rules/game_table.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"

namespace Module2 {

void Make_CombinC() {
    CombinC.Clear();
    for (Integer i = 1; i <= 55; ++i)
        for (Integer j = 1; j <= 5; ++j) CombinC(i, j) = Module_Count::Combin(i, j);
}

Integer Calc_Adr(Integer c1, Integer c2, Integer c3, Integer c4, Integer n, Integer k) {
    const auto C = [](Integer x, Integer j) { return CombinC(x, j); };
    switch (k) {
        // The sets that start below c1 come first, C(n, 2) - C(n - c1 + 1, 2) of them, and then c2
        // - c1 places among the sets that start at c1. With n = 4, (1, 2) gives 6 - 6 + 1 = 1 and
        // (3, 4) gives 6 - 1 + 1 = 6, the last of the C(4, 2) sets.
        case 2: return C(n, 2) - C(n - c1 + 1, 2) + (c2 - c1);
        // Each further card repeats the step on the smaller sets above the previous card, skipping
        // those whose next card lies below it.
        case 3: return C(n, 3) - C(n - c1 + 1, 3) + C(n - c1, 2) - C(n - c2 + 1, 2) + (c3 - c2);
        case 4:
            return C(n, 4) - C(n - c1 + 1, 4) + C(n - c1, 3) - C(n - c2 + 1, 3) + C(n - c2, 2) - C(n - c3 + 1, 2) +
                   (c4 - c3);
        default: return 0;
    }
}

Integer Blocks(Integer game) {
    using Module_Count::ResultBlocks;
    switch (Module1::TraitsOf(game).BlocksInForce(F_PowerAces)) {
        case ResultBlocks::PowerAces:
        case ResultBlocks::QualifiedCards: return 3;  // power cards held: none, one or both
        case ResultBlocks::Jokers:
        case ResultBlocks::None: break;
    }
    // One block for each joker count from 0 to N_Jokers.
    return Module1::N_Jokers + 1;
}

Integer Blocks() { return Blocks(Module_Count::gamekind); }

Integer RowIdOfResultIndex(Integer e, Integer rows, Integer blocks) {
    assert(rows >= 1 && (blocks <= 1 || rows <= 100));
    (void)blocks;
    // Block k is (e - 1) / rows. With rows = 30, e = 31 gives k = 1 and row id 31 - 30 + 100 =
    // 101. The assert on rows <= 100 keeps the ids of different blocks apart.
    const Integer k = (e - 1) / rows;
    return e - k * rows + 100 * k;
}

Integer ResultIndexOfRowId(Integer id, Integer rows, Integer blocks) {
    assert(rows >= 1 && (blocks <= 1 || rows <= 100));
    (void)blocks;
    // The inverse of the mapping above: with rows = 30, id 101 gives k = 1 and 101 - 100 + 30 =
    // 31.
    const Integer k = id / 100;
    return id - 100 * k + k * rows;
}

void ReleaseTables() {
    Array1.Redim(-1);
    Array2.Redim(-1, -1);
    Array3.Redim(-1, -1);
    Array4.Redim(-1, -1);
    Array5.Redim(-1, -1);
    C_Count.Redim(-1, -1);
    D_Cards = N_Rows = N_Blocks = Q_Results = 0;
}

void ReDim_Array() {
    ReleaseTables();  // the old tables go first: the new ones may need the room
    const Integer n = 52 + Module1::N_Jokers;
    const Integer rows = Module1::N_HandswithReturn;
    const Integer blocks = Blocks();
    // There are rows × blocks result indices, one for each row of each block.
    const Integer q = rows * blocks;
    try {
        C_Count.Redim(32, q);
        Array1.Redim(q);
        Array2.Redim(n, q);
        Array3.Redim(Module_Count::Combin(n, 2), q);
        Array4.Redim(Module_Count::Combin(n, 3), q);
        Array5.Redim(Module_Count::Combin(n, 4), q);
    } catch (...) {
        // Partly sized tables are dropped, and D_Cards, N_Rows, N_Blocks and Q_Results stay 0
        // because they are set only after this block.
        ReleaseTables();
        throw;
    }
    D_Cards = n;
    N_Rows = rows;
    N_Blocks = blocks;
    Q_Results = q;
}

Int64 DrawLCM(Integer unseen) {
    Int64 l = 1;
    // k starts at 1 because C(unseen, 0) = 1 adds nothing to the lcm.
    for (Integer k = 1; k <= 5; ++k) l = std::lcm(l, static_cast<Int64>(Module_Count::Combin(unseen, k)));
    return l;
}

void Set_k_drawLCM() {
    const Integer unseen = 47 + Module1::N_Jokers;
    const Int64 l = DrawLCM(unseen);
    // A hold that keeps CardsKept(h) cards draws 5 - kept of the unseen cards. L is a multiple of
    // every C(unseen, 0..5), so the division is exact, and a hold that keeps all five gets L
    // itself.
    for (Integer h = 0; h <= 31; ++h)
        k_drawLCM(h) = l / Module_Count::Combin(unseen, 5 - Holds::CardsKept(h));
}

}  // namespace Module2

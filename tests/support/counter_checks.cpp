/*
 * Shared steps of the draw counter tests: they fill the counting tables, put a deal into D_cards
 * from text or from the random generator, and read back the counts a per-deal driver has written.
 * Each check walks holds and paytable rows in a fixed order and stops at the first mismatch. It
 * returns that mismatch as readable text, so an empty string means every count agreed and callers
 * only test empty().
 */
#include "support/counter_checks.h"

#include <vector>

#include "counting/binomial.h"
#include "counting/dead_cards.h"
#include "counting/sf_windows.h"
#include "joker/joker_tables.h"
#include "rules/cards.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/tables.h"

namespace TestSupport {

// The tables are filled first, and the dead-card matrix and C_Count are reset last, so a test
// calling this before its deals never sees counts left by an earlier test.
void StartCountingRun() {
    Module_Count::Make_CombinB();
    Module_Count::Set_C_Variation();
    Module_Investigating::Set_K_SF();
    Module_Count::Initialize_Discards();
    Module_Count::C_Count.Clear();
}

// Spaces are dropped before parsing, so "As Ks 5d 7c 9h" reaches Inv_Textize_5Cards as
// "AsKs5d7c9h"; its success flag is returned unchanged.
bool DealHand(const std::string& hand) {
    std::string compact;
    for (char c : hand)
        if (c != ' ') compact += c;
    return Module1::Inv_Textize_5Cards(compact);
}

// RowCards counts from 0 while D_cards counts from 1, so D_cards(i) takes RowCards(i - 1).
void DealRandomHand() {
    Module1::Generate_5Cards();
    for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = Module1::RowCards(i - 1);
}

// Textize_5Cards writes the text into Dealthand_long, which is returned as a copy.
std::string DealText() {
    Module1::Textize_5Cards();
    return Module1::Dealthand_long;
}

// The brute force is keyed by paytable row while C_Count is keyed by engine category, so each row
// is translated through Inv_C before comparing. For example, a row 9 whose Inv_C is 9 compares
// C_Count(h, 9) with oracle.byRow(9).
std::string FirstDifferenceFromBruteForce(const GameEvaluator& game, int firstHold, int lastHold) {
    using Module_Count::C_Count;
    using Module_Count::Inv_C;
    // CountDraws enumerates every draw of one hold, so narrowing firstHold..lastHold is the way to
    // shorten a slow check.
    for (int h = firstHold; h <= lastHold; ++h) {
        const DrawCounts oracle = CountDraws(h, game);
        for (int row = 1; row <= Module1::N_HandswithReturn; ++row) {
            const Int64 expected = oracle.byRow(row);
            if (C_Count(h, Inv_C(row)) != expected)
                return "hold " + std::to_string(h) + " row " + std::to_string(row) + " category " +
                       std::to_string(Inv_C(row)) + ": " + std::to_string(C_Count(h, Inv_C(row))) +
                       ", brute force " + std::to_string(expected);
        }
    }
    return {};
}

// A negative row is reported before it enters the sum, so a negative count never shows up only as
// a wrong total.
std::string FirstHoldNotAddingUp() {
    using Module_Count::C_Count;
    using Module_Count::Inv_C;
    for (int h = 0; h <= 31; ++h) {
        // Rows are summed in the engine's Integer type, the same type C_Variation returns.
        Integer sum = 0;
        for (int row = 1; row <= Module1::N_HandswithReturn; ++row) {
            const Integer c = C_Count(h, Inv_C(row));
            if (c < 0) return "hold " + std::to_string(h) + " row " + std::to_string(row) + ": " + std::to_string(c);
            sum += c;
        }
        if (sum != Module_Count::C_Variation(h))
            return "hold " + std::to_string(h) + ": rows add up to " + std::to_string(sum);
    }
    return {};
}

// Catches counts written to categories the rules have switched off, and four-of-a-kind splits that
// disagree with the plain four-of-a-kind category 3.
std::string FirstHoldWithStrayCounts(const std::function<bool(int)>& switchedOn) {
    using Module_Count::C_Count;
    constexpr int kSplitQuads[] = {11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 29, 30};
    for (int h = 0; h <= 30; ++h) {
        const std::string hold = "hold " + std::to_string(h);
        Integer split = 0;
        for (int c : kSplitQuads) {
            if (C_Count(h, c) < 0) return hold + " category " + std::to_string(c) + ": " + std::to_string(C_Count(h, c));
            split += C_Count(h, c);
        }
        // With F_BonusQuads set, the split categories must together equal category 3; for example,
        // 4 draws in category 3 need the splits to sum to 4. With the flag clear, any split count
        // at all is stray.
        if (split != (Module1::F_BonusQuads ? C_Count(h, 3) : 0))
            return hold + ": four of a kind split into " + std::to_string(split) + " of " + std::to_string(C_Count(h, 3));
        // Categories run 1..30, and the caller's predicate decides which of them the loaded rules
        // switch on.
        for (int c = 1; c <= 30; ++c)
            if (!switchedOn(c) && C_Count(h, c) != 0)
                return hold + " category " + std::to_string(c) + " switched off: " + std::to_string(C_Count(h, c));
    }
    return {};
}

// Joker counts are kept by row, not by category, so the tally's hand ids are first regrouped into
// rows through InvRH and then compared with C_Count_T and C_Count_Multi row by row.
std::string FirstJokerHoldDifference(const DealTally& tally) {
    using Module_Count::C_Count_Multi;
    using Module_Count::C_Count_T;
    const Integer n = Module1::N_HandswithReturn;
    for (int h = 0; h <= 31; ++h) {
        const HoldTally& t = tally[static_cast<std::size_t>(h)];
        const std::string hold = "hold " + std::to_string(h);
        if (t.outOfRange != 0) return hold + ": hand ids out of range";
        // The vectors hold n + 1 entries so that rows 1..n index them directly; entry 0 stays
        // unused.
        std::vector<Int64> all(static_cast<std::size_t>(n + 1)), joker(static_cast<std::size_t>(n + 1));
        for (int id = 0; id < HoldTally::kIds; ++id) {
            const Integer row = Module1::InvRH(id);
            // Ids with no draws are skipped before the row check, so an id mapped to no row fails
            // only when some draw actually produces it.
            if (t.byId[static_cast<std::size_t>(id)] == 0) continue;
            if (row < 1 || row > n) return hold + ": hand id " + std::to_string(id) + " has no row";
            all[static_cast<std::size_t>(row)] += t.byId[static_cast<std::size_t>(id)];
            joker[static_cast<std::size_t>(row)] += t.byIdWithJoker[static_cast<std::size_t>(id)];
        }
        Int64 sum = 0;
        for (Integer j = 1; j <= n; ++j) {
            const std::string at = hold + " row " + std::to_string(j) + ": ";
            if (C_Count_T(h, j) != all[static_cast<std::size_t>(j)])
                return at + std::to_string(C_Count_T(h, j)) + " draws, brute force " +
                       std::to_string(all[static_cast<std::size_t>(j)]);
            if (C_Count_Multi(h, j) != joker[static_cast<std::size_t>(j)])
                return at + std::to_string(C_Count_Multi(h, j)) + " with the joker, brute force " +
                       std::to_string(joker[static_cast<std::size_t>(j)]);
            // The joker part is a subset of the row's draws, so it must lie between 0 and
            // C_Count_T.
            if (C_Count_Multi(h, j) < 0 || C_Count_Multi(h, j) > C_Count_T(h, j)) return at + "joker part out of range";
            sum += C_Count_T(h, j);
        }
        // The counter's row total must match both the joker draw total C_Variation_J(h) and the
        // number of hands the tally saw for that hold.
        if (sum != static_cast<Int64>(Module_Count_J::C_Variation_J(h)) || t.draws != sum)
            return hold + ": rows add up to " + std::to_string(sum) + " of " + std::to_string(t.draws);
    }
    return {};
}

}  // namespace TestSupport

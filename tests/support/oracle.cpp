/*
 * Brute-force counting of final hands over the shared deal in Module1::D_cards. ForEachFill walks
 * every combination of a card pool into chosen positions. Tally classifies each resulting hand
 * with the game's evaluator and adds it to a DrawCounts. CountDraws, CountAllHolds and
 * CountWholeDeck combine the two for one hold, all 32 holds, or every hand of a deck. SavedDeal
 * puts D_cards back when they return, so callers find the deal unchanged.
 */
#include "support/oracle.h"

#include <gtest/gtest.h>

#include "counting/holds.h"
#include "rules/evaluators.h"
#include "rules/evaluators_wild.h"
#include "state/hand_state.h"
#include "state/rule_maps.h"

namespace TestSupport {

namespace {

// Fills positions pos[0..n-1] of D_cards with every n-card combination of
// pool (in ascending pool order) and calls visit after each; n = 0 visits
// the cards as they stand once. Only the positions that change are written.
template <class Visit>
void ForEachFill(const std::vector<Integer>& pool, const int* pos, int n, Visit&& visit) {
    const int size = static_cast<int>(pool.size());
    // With more positions than pool cards no combination exists, so visit is never called.
    if (n > size) return;
    // Starts at the lowest combination, pool[0..n-1]. With n = 0 nothing is written, and the loop
    // visits once and then breaks because i starts at -1.
    int idx[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < n; ++i) {
        idx[i] = i;
        Module1::D_cards(pos[i]) = pool[static_cast<std::size_t>(i)];
    }
    while (true) {
        visit();
        // Finds the rightmost index not yet at its ceiling size - n + i. For example, with a pool
        // of 5 and n = 2, idx (3,4) has both at their ceilings, which ends the walk after C(5,2) =
        // 10 visits.
        int i = n - 1;
        while (i >= 0 && idx[i] == size - n + i) --i;
        if (i < 0) break;
        ++idx[i];
        // Each later index is reset to one past its predecessor, so the indices stay strictly
        // ascending. Each combination therefore comes once, in lexicographic order, and only
        // positions i..n-1 are rewritten.
        Module1::D_cards(pos[i]) = pool[static_cast<std::size_t>(idx[i])];
        for (int j = i + 1; j < n; ++j) {
            idx[j] = idx[j - 1] + 1;
            Module1::D_cards(pos[j]) = pool[static_cast<std::size_t>(idx[j])];
        }
    }
}

// Copies D_cards(1..5) on construction and writes them back on destruction, so the walks can
// overwrite the deal and the early returns still restore it.
class SavedDeal {
public:
    SavedDeal() {
        for (int i = 1; i <= 5; ++i) cards_[i] = Module1::D_cards(i);
    }
    ~SavedDeal() {
        for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = cards_[i];
    }

private:
    // Slot 0 is unused, so that indexes match the 1-based D_cards positions.
    Integer cards_[6] = {};
};

// Classifies the hand in D_cards and counts it.
void Tally(const GameEvaluator& game, DrawCounts& counts) {
    game.classify();
    ++counts.draws;
    const Integer id = Module1::HRank;
    // The block comes from the power cards in block games and from the jokers in joker-block
    // games; otherwise it is 0. For example, hand id 7 with one joker gives block id 107.
    const Integer block = game.blocks ? Module1::HN_BlackAces : game.jokerBlocks ? Module1::HN_Jokers : 0;
    const Integer blockId = id + 100 * block;
    // A hand whose id or block id is outside 0..kMaxHandId is counted only in draws and
    // outOfRange. The byId and byRow totals can therefore fall short of draws.
    if (id < 0 || id > Module1::kMaxHandId || blockId < 0 || blockId > Module1::kMaxHandId) {
        ++counts.outOfRange;
        return;
    }
    ++counts.byId(id);
    bool joker = false;
    // Cards above 52 are jokers.
    for (int i = 1; i <= 5; ++i) joker = joker || Module1::D_cards(i) > 52;
    if (joker) ++counts.byIdWithJoker(id);
    if (game.blocks || game.jokerBlocks) ++counts.byBlockId(blockId);
    // The row is looked up by the block id, which equals the hand id when neither block mode is
    // set.
    ++counts.byRow(Module1::InvRH(blockId));
}

}  // namespace

GameEvaluator EvaluatorOfGame(int game) {
    using namespace Module1;
    // Wraps a two-argument evaluator so that each call reads the qualified power cards current at
    // that moment, not those at construction.
    const auto powerCards = [](void (*member)(Integer, Integer)) {
        return [member] { member(Module_Count::qualifiedpowercard(1), Module_Count::qualifiedpowercard(2)); };
    };
    // Members left out of the braces stay false, so these evaluators use block 0 only.
    if (game >= 1 && game <= 9) return {Description_DB0};
    switch (game) {
        case 10: case 11: return {Description_DB0_PA};
        case 12: case 13: return {Description_DB0_PA, true};
        case 41: case 42: case 43: case 44: return {Description_XB};
        case 45: return {powerCards(Description_DB0_PQ), true};
        case 51: case 52: return {Description_96};
        case 53: return {Description_96B};
        case 54: return {Description_96D};
        case 55: return {Description_96S};
        case 56: return {Description_96Z};
        case 57: return {Description_96X};
        case 58: return {powerCards(Description_96X_QFH), true};
        case 60: case 91: return {Description_DB0_BMH};
        case 61: return {Description_BJB};
        case 62: return {Description_BKB};
        case 63: return {Description_BQB};
        case 71: case 72: return {Description_DB0_QC};
        // Wild-card games.
        case 14: case 15: case 16: case 17: case 18: case 21: case 22: case 23: case 28:
            // The third field marks joker-block games, whose result block comes from HN_Jokers.
            return {Description, false, true};
        case 19: return {Description_DB_BFL, false, true};
        case 25: return {[] { Description_R7W(11, 50); }};
        case 26: return {[] { Description_R7W(20, 46); }};
        case 31: case 32: return {[] { Description_DWD(2); }};
        case 37: return {[] { Description_DWD(2); }, false, true};
        case 33: return {[] { Description_7W(7); }};
        case 38: return {[] { Description_7W(7); }, false, true};
        case 35: return {[] { Description_7W(2); }};
        case 34: return {[] { Description_DWBD(2); }};
        case 39: return {[] { Description_DWBD(2); }, false, true};
        case 40: return {[] { Description_DWBW(2); }, false, true};
        // Returns an empty classifier, which CountDraws refuses.
        default: return {};
    }
}

DrawCounts CountDraws(Integer hold, const GameEvaluator& game) {
    DrawCounts counts;
    // A hold outside 0..31 or a missing classifier records a test failure and returns all-zero
    // counts.
    if (hold < 0 || hold > 31 || !game.classify) {
        ADD_FAILURE() << "CountDraws: hold " << hold << (game.classify ? "" : " without an evaluator");
        return counts;
    }
    SavedDeal saved;
    // The pool is this deck minus the five dealt cards; with no jokers it holds 47 cards.
    const Integer deckSize = 52 + Module1::N_Jokers;
    std::vector<Integer> pool;
    pool.reserve(static_cast<std::size_t>(deckSize));
    for (Integer c = 1; c <= deckSize; ++c) {
        bool dealt = false;
        for (int i = 1; i <= 5; ++i) dealt = dealt || Module1::D_cards(i) == c;
        if (!dealt) pool.push_back(c);
    }
    int pos[5];
    int n = 0;
    // Only the positions the hold does not keep are filled. Keeping nothing gives n = 5 and
    // C(47,5) = 1,533,939 hands; keeping all five gives n = 0 and one classification of the deal.
    for (int p = 1; p <= 5; ++p)
        if (!Holds::Keeps(hold, p)) pos[n++] = p;
    ForEachFill(pool, pos, n, [&] { Tally(game, counts); });
    return counts;
}

std::vector<DrawCounts> CountAllHolds(const GameEvaluator& game) {
    // Each CountDraws restores the deal, so every hold starts from the same five cards.
    std::vector<DrawCounts> all(32);
    for (Integer h = 0; h <= 31; ++h) all[static_cast<std::size_t>(h)] = CountDraws(h, game);
    return all;
}

void ForEachHand(const std::function<void()>& visit, Integer jokers) {
    SavedDeal saved;
    std::vector<Integer> deck;
    // Here the deck size comes from the jokers argument, not from Module1::N_Jokers.
    for (Integer c = 1; c <= 52 + jokers; ++c) deck.push_back(c);
    const int pos[5] = {1, 2, 3, 4, 5};
    // All five positions come from the full deck, so the current deal does not change which hands
    // are visited.
    ForEachFill(deck, pos, 5, visit);
}

DrawCounts CountWholeDeck(const GameEvaluator& game, Integer jokers) {
    DrawCounts counts;
    ForEachHand([&] { Tally(game, counts); }, jokers);
    return counts;
}

}  // namespace TestSupport

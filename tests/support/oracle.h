#pragma once
// The brute-force oracle: for a deal and a hold, every draw from the cards
// not dealt is completed into a final hand and classified by the game's own
// hand evaluator; the final hands are counted per hand id, per result-block
// id and per paytable row. Every draw counter and every array-method
// evaluator is checked against it.
#include <functional>
#include <vector>

#include "platform/arrays.h"
#include "platform/types.h"
#include "state/game_state.h"

namespace TestSupport {

// Classifies the five cards in Module1::D_cards(1..5): leaves the hand id in
// Module1::HRank and, for the power-card games, the power cards of the hand
// in Module1::HN_BlackAces.
using Classifier = std::function<void()>;

struct GameEvaluator {
    Classifier classify;
    // The final hand's power cards pick its result block: the block id
    // HRank + 100 x HN_BlackAces is what the paytable map is asked for.
    bool blocks = false;
    // The final hand's jokers pick its result block: HRank + 100 x
    // HN_Jokers. The rule setters write the map of block 0 only; the entries
    // of the other blocks exist once the array method has written them.
    bool jokerBlocks = false;
};

// The evaluator of a game as the game's own rules classify its hands (the
// qualified ranks and power cards are read at each call; the wild-card games
// pass their wild rank or wild cards). An empty classifier for a game
// without one here.
GameEvaluator EvaluatorOfGame(int game);

struct DrawCounts {
    Int64 draws = 0;
    Arr<Int64, Module1::kMaxHandId> byId;       // final hands per hand id HRank
    Arr<Int64, Module1::kMaxHandId> byBlockId;  // per block id (blocks only)
    Arr<Int64, Module1::kMaxRow> byRow;         // per paytable row, Module1::InvRH of the (block) id
    Int64 outOfRange = 0;                       // final hands whose id the map cannot take
    // The final hands holding a joker (card 53 or above), per hand id HRank.
    Arr<Int64, Module1::kMaxHandId> byIdWithJoker;
};

// Keeps the positions of hold pattern `hold` (0..31) of the deal in
// Module1::D_cards(1..5) and draws the others from the cards not dealt,
// 1..52 + Module1::N_Jokers. The deal is left as it was.
DrawCounts CountDraws(Integer hold, const GameEvaluator& game);
// All 32 holds of the deal, indexed by hold pattern.
std::vector<DrawCounts> CountAllHolds(const GameEvaluator& game);

// Calls visit once for each hand of the deck of 52 + jokers cards
// (2,598,960 hands without a joker), with the hand in Module1::D_cards(1..5)
// (ascending card numbers); D_cards is left as it was.
void ForEachHand(const std::function<void()>& visit, Integer jokers = 0);
// Every hand of that deck classified and counted as a final hand.
DrawCounts CountWholeDeck(const GameEvaluator& game, Integer jokers = 0);

}  // namespace TestSupport

#pragma once
// Brute force for many deals at once: every hand of the deck (52 cards and
// the jokers) is classified once by the game's evaluator and counted, for
// each deal, as the final hand of the one hold that keeps exactly the dealt
// cards the hand contains. So every draw of every hold of every deal is
// counted, as the oracle's CountDraws counts them one hold at a time.
#include <array>
#include <vector>

#include "platform/types.h"
#include "support/oracle.h"

namespace TestSupport {

struct HoldTally {
    static constexpr int kIds = 128;  // hand ids 0..127
    Int64 draws = 0;
    Int64 outOfRange = 0;                   // final hands of a hand id from 128 up
    std::array<Int64, kIds> byId{};         // final hands per hand id HRank
    std::array<Int64, kIds> byIdWithJoker{};  // the part holding a joker
};
using DealTally = std::array<HoldTally, 32>;  // by hold pattern

// The tallies of the deals (five distinct cards of the deck each), in order.
std::vector<DealTally> TallyDeals(const std::vector<std::array<Integer, 5>>& deals, const GameEvaluator& game,
                                  Integer jokers);

}  // namespace TestSupport

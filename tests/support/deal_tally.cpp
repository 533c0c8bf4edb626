/*
 * Tallies brute-force draw outcomes for many deals in one pass over the hands. Each final hand is
 * classified once by the game's evaluator and stored as a card bit set. Then, for each deal, every
 * stored hand is filed under the hold whose kept cards are exactly the deal cards it shares.
 */
#include "support/deal_tally.h"

#include <cstdint>

#include "counting/holds.h"
#include "state/hand_state.h"

namespace TestSupport {

std::vector<DealTally> TallyDeals(const std::vector<std::array<Integer, 5>>& deals, const GameEvaluator& game,
                                  Integer jokers) {
    // Every hand classified once: its cards as a bit set, its id, whether it
    // holds a joker.
    struct Hand {
        std::uint64_t cards;
        Integer id;
        bool joker;
    };
    std::vector<Hand> hands;
    ForEachHand(
        [&] {
            // classify reads the D_cards that ForEachHand has set and leaves its result in HRank.
            game.classify();
            Hand h{0, Module1::HRank, false};
            for (int i = 1; i <= 5; ++i) {
                // Each card number sets its own bit; card 53 still fits in 64 bits.
                h.cards |= std::uint64_t{1} << Module1::D_cards(i);
                h.joker = h.joker || Module1::D_cards(i) > 52;
            }
            hands.push_back(h);
        },
        jokers);
    std::array<int, 32> holdOfMask{};
    // This table inverts kKeptMask, turning a mask of kept deal positions back into a hold index.
    for (int h = 0; h < 32; ++h) holdOfMask[Holds::kKeptMask[static_cast<std::size_t>(h)]] = h;
    std::vector<DealTally> tallies(deals.size());
    for (std::size_t d = 0; d < deals.size(); ++d) {
        const std::array<Integer, 5>& deal = deals[d];
        DealTally& tally = tallies[d];
        for (const Hand& hand : hands) {
            unsigned mask = 0;
            // Bit p is set when deal card p is in the hand. A hand that shares deal cards 0 and 2
            // gives mask 5.
            for (unsigned p = 0; p < 5; ++p) mask |= static_cast<unsigned>(hand.cards >> deal[p] & 1u) << p;
            HoldTally& t = tally[static_cast<std::size_t>(holdOfMask[mask])];
            ++t.draws;
            // An out-of-range id still counts as a draw, but only outOfRange records it.
            if (hand.id < 0 || hand.id >= HoldTally::kIds) {
                ++t.outOfRange;
                continue;
            }
            ++t.byId[static_cast<std::size_t>(hand.id)];
            if (hand.joker) ++t.byIdWithJoker[static_cast<std::size_t>(hand.id)];
        }
    }
    return tallies;
}

}  // namespace TestSupport

#pragma once
// What the tests of the wild-card and joker members share: the games, their
// wild rank, seeded deals rich in wild cards, and the block checks of a deal
// valued with a joker in the deck.
#include <string>

#include "hold_evaluator_fixture.h"

namespace ArrayTest {

// The games of the wild-card and joker members.
inline constexpr Integer kWildGames[] = {14, 15, 16, 17, 18, 19, 21, 22, 23, 28,
                                         31, 32, 33, 34, 35, 37, 38, 39, 40};

// The wild rank of a game: deuces, sevens, or none (jokers only).
inline Integer WildRankOf(Integer game) {
    if (game == 33 || game == 38) return 7;
    return game >= 31 && game <= 40 ? 2 : 0;
}

inline std::string Text(const std::array<Integer, 5>& d) {
    std::string s;
    for (Integer c : d) s += " " + std::to_string(c);
    return s;
}

// `count` seeded deals of the game loaded: every second one holds one to all
// of the deck's jokers (in turn), every third two to four cards of the wild
// rank; the rest of each deal is random.
inline std::vector<std::array<Integer, 5>> WildDeals(Integer game, std::mt19937& rng, int count) {
    const Integer jokers = Module1::N_Jokers;
    const Integer rank = WildRankOf(game);
    std::vector<std::array<Integer, 5>> deals;
    for (int i = 0; i < count; ++i) {
        std::vector<Integer> with;
        if (jokers > 0 && i % 2 == 0)
            for (Integer j = 0; j <= (i / 2) % jokers; ++j) with.push_back(53 + j);
        if (rank > 0 && i % 3 == 0) {
            std::vector<Integer> suits{0, 1, 2, 3};
            std::shuffle(suits.begin(), suits.end(), rng);
            const int n = 2 + (i / 3) % 3;
            for (int k = 0; k < n && with.size() < 5; ++k) with.push_back(13 * suits[static_cast<std::size_t>(k)] + rank);
        }
        deals.push_back(RandomDeal(rng, with));
    }
    return deals;
}

// Sum of the counts of hold h in result block k.
inline Int64 BlockCount(Integer h, Integer k) {
    Int64 sum = 0;
    for (Integer j = 1; j <= Module2::N_Rows; ++j) sum += Module2::C_Count(h, j + k * Module2::N_Rows);
    return sum;
}

// After a deal of a one-joker game is valued: with the joker dealt (last
// card), a hold that keeps it ends only in block 1 and one that throws it
// away only in block 0; without it, a hold keeping n cards ends in block 1
// in C(47, 4 - n) of its draws, those that draw the joker. The mark of the
// dealt hand lies in the block of its jokers, and HRank is its id + 100 per
// joker. Every hold's counts times its factor make L.
inline void ExpectOneJokerBlocks(Int64 l) {
    const bool joker = Module1::D_cards(5) == 53;
    EXPECT_EQ(Module1::HN_Jokers, joker ? 1 : 0);
    EXPECT_EQ(Module1::HRank / 100, joker ? 1 : 0);
    EXPECT_EQ((Module2::C_Dealt - 1) / Module2::N_Rows, joker ? 1 : 0);
    for (Integer h = 0; h <= 31; ++h) {
        SCOPED_TRACE("hold " + std::to_string(h));
        const Integer kept = Holds::CardsKept(h);
        const Int64 draws = Module_Count::Combin(48, 5 - kept);
        Int64 scaled = 0;
        for (Integer e = 1; e <= Module2::Q_Results; ++e) scaled += Module2::C_Count(h, e) * Module2::k_drawLCM(h);
        EXPECT_EQ(scaled, l);
        if (!joker) {
            EXPECT_EQ(BlockCount(h, 1), h == 31 ? 0 : Module_Count::Combin(47, 4 - kept));
        } else if (Holds::Keeps(h, 5)) {
            EXPECT_EQ(BlockCount(h, 0), 0);
            EXPECT_EQ(BlockCount(h, 1), draws);
        } else {
            EXPECT_EQ(BlockCount(h, 0), draws);
            EXPECT_EQ(BlockCount(h, 1), 0);
        }
    }
}

}  // namespace ArrayTest

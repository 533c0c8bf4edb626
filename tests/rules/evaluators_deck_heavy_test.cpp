// Every hand of the 52-card deck through the evaluators: counts per hand id
// against the combinatorics of the deck, and members that must agree hand by
// hand.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "rules/evaluators.h"
#include "state/hand_state.h"
#include "state/rule_maps.h"
#include "support/game_rules.h"
#include "support/oracle.h"

namespace {

using namespace TestSupport;

struct DeckRow {
    int game;
    std::map<Integer, Int64> ids;  // every id not named occurs 0 times
};

// Counts worked out from the deck: 84,480 one-pair hands per rank, 123,552
// two pair (1,584 per two ranks), 4,224 trips per rank, 24 full houses per
// ordered two ranks, 4 quads per rank and kicker rank, 40 straight flushes
// with 4 royals, 5,108 flushes, 10,200 straights and 1,302,540 hands of
// nothing.
const std::vector<DeckRow>& DeckRows() {
    static const std::vector<DeckRow> rows = {
        {1,
         {{0, 1302540}, {1, 760320}, {11, 337920}, {2, 123552}, {3, 54912}, {4, 10200}, {5, 5108}, {6, 3744},
          {7, 624}, {8, 36}, {10, 4}}},
        {8,
         {{0, 1302540}, {1, 760320}, {11, 337920}, {2, 57024}, {49, 66528}, {43, 4224}, {44, 12672},
          {45, 25344}, {46, 12672}, {4, 10200}, {5, 5108}, {6, 3744}, {20, 4}, {8, 32}, {10, 4},
          {18, 24}, {31, 12}, {33, 12}, {26, 72}, {32, 24}, {36, 12}, {47, 36}, {27, 120}, {37, 24},
          {42, 72}, {41, 72}, {29, 72}, {30, 24}, {38, 12}, {48, 36}}},
        // Kings or better, bonus quads by rank group with low kickers.
        {6,
         {{0, 1302540}, {1, 929280}, {16, 168960}, {2, 123552}, {3, 54912}, {4, 10200}, {5, 5108},
          {6, 3744}, {18, 36}, {33, 12}, {26, 108}, {32, 36}, {27, 216}, {42, 72}, {29, 144}, {8, 36},
          {10, 4}}},
        // No suits: A-K-Q-J-T in any suits (4^5) and the other nine windows.
        {71,
         {{0, 1307648}, {97, 1024}, {4, 9216}, {1, 760320}, {11, 337920}, {2, 123552}, {3, 54912},
          {6, 3744}, {18, 48}, {26, 144}, {27, 288}, {29, 144}}},
        // Aces full: three aces with any of 12 pairs, 4 x 6 ways each.
        {10,
         {{0, 1302540}, {1, 760320}, {11, 337920}, {2, 57024}, {49, 66528}, {43, 4224}, {44, 12672},
          {45, 25344}, {46, 12672}, {4, 10200}, {5, 5108}, {6, 3456}, {56, 288}, {20, 4}, {8, 32}, {10, 4},
          {18, 24}, {31, 12}, {33, 12}, {26, 72}, {32, 24}, {36, 12}, {47, 36}, {27, 120}, {37, 24},
          {42, 72}, {41, 72}, {29, 72}, {30, 24}, {38, 12}, {48, 36}}},
        // The black jacks: the spade and club jacks as kickers, four jacks.
        {61,
         {{0, 1302540}, {1, 760320}, {11, 337920}, {2, 57024}, {49, 66528}, {43, 4224}, {44, 12672},
          {45, 25344}, {46, 12672}, {4, 10200}, {5, 5108}, {6, 3744}, {20, 4}, {8, 32}, {10, 4},
          {70, 2}, {18, 46}, {73, 6}, {26, 138}, {72, 12}, {27, 276}, {78, 48}, {71, 4}, {29, 92}}},
        // 6's and 9's Bonus, X, Y, Z = 9, 6, 7.
        {53,
         {{0, 1302540}, {1, 929280}, {57, 168960}, {2, 121968}, {65, 1584}, {62, 4224}, {63, 4224},
          {64, 4224}, {3, 42240}, {4, 10200}, {5, 5108}, {6, 3696}, {56, 48}, {61, 8}, {8, 28}, {10, 4},
          {54, 8}, {55, 88}, {58, 48}, {7, 480}}},
        // Aces and Deuces, X, Y, Z = 1, 2, 7, split quads with kickers.
        {56,
         {{0, 1302540}, {1, 760320}, {11, 337920}, {2, 123552 - 1584}, {65, 1584}, {62, 4224}, {63, 4224},
          {64, 4224}, {3, 42240}, {4, 10200}, {5, 5108}, {6, 3696}, {56, 48}, {20, 4}, {8, 32}, {10, 4},
          {74, 4}, {76, 44}, {75, 4}, {77, 44}, {85, 4}, {86, 4}, {58, 40}, {87, 40}, {88, 40}, {7, 400}}},
    };
    return rows;
}

TEST(WholeDeckHeavy, CountsByHandId) {
    for (const DeckRow& row : DeckRows()) {
        ASSERT_TRUE(SetGameFlags(row.game));
        const DrawCounts counts = CountWholeDeck(EvaluatorOfGame(row.game));
        EXPECT_EQ(counts.draws, 2598960);
        EXPECT_EQ(counts.outOfRange, 0);
        Int64 expectedTotal = 0;
        for (const auto& [id, n] : row.ids) expectedTotal += n;
        EXPECT_EQ(expectedTotal, 2598960) << "game " << row.game << ": the table itself";
        for (Integer id = 0; id <= Module1::kMaxHandId; ++id) {
            const auto it = row.ids.find(id);
            EXPECT_EQ(counts.byId(id), it == row.ids.end() ? 0 : it->second) << "game " << row.game << " id " << id;
        }
    }
}

// Every four of a kind of rank q with kicker k has its own id 13q + 87 + k;
// the four suits of the kicker give it 4 hands.
TEST(WholeDeckHeavy, PerKickerQuadsIds) {
    for (int game : {60, 91}) {
        SetGameFlags(game);
        const DrawCounts counts = CountWholeDeck(EvaluatorOfGame(game));
        for (Integer q = 1; q <= 13; ++q)
            for (Integer k = 1; k <= 13; ++k) EXPECT_EQ(counts.byId(13 * q + 87 + k), k == q ? 0 : 4) << q << " " << k;
        EXPECT_EQ(counts.byId(7), 0);
        // Game 60 pays queens or better, game 91 jacks or better, as 21.
        EXPECT_EQ(counts.byId(21), 84480 * (game == 60 ? 3 : 4));
        EXPECT_EQ(counts.byId(1), 84480 * (game == 60 ? 10 : 9));
    }
}

// Pairs of members that must give the same id for every hand.
TEST(WholeDeckHeavy, MembersThatAgreeHandByHand) {
    const struct {
        int game;
        void (*a)();
        std::function<void()> b;
    } pairs[] = {
        {51, Module1::Description_96, Module1::Description_96B},
        {52, Module1::Description_96, Module1::Description_96B},
        {58, Module1::Description_96X, [] { Module1::Description_96X_QFH(25, 25); }},
        {45, Module1::Description_XB, [] { Module1::Description_DB0_PQ(12, 38); }},
        {12, Module1::Description_DB0, Module1::Description_DB0_PA},
    };
    for (const auto& p : pairs) {
        SetGameFlags(p.game);
        long differ = 0, fullHouses = 0;
        ForEachHand([&] {
            p.a();
            const Integer id = Module1::HRank;
            p.b();
            // The power-card and aces-full members add their full house 56.
            if (Module1::HRank == 56 && id == 6 && (p.game == 45 || p.game == 12)) {
                ++fullHouses;
                return;
            }
            if (Module1::HRank != id) ++differ;
        });
        EXPECT_EQ(differ, 0) << "game " << p.game;
        EXPECT_EQ(fullHouses, p.game == 45 || p.game == 12 ? 288 : 0) << "game " << p.game;
    }
}

}  // namespace

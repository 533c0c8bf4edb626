// Every hand of a wild-card game's deck through the game's evaluator, under
// its default rules and pays: the hands add up to C(52 + jokers, 5), every id
// returned is paid by a row of the game, and counts per id or per row agree
// with counts worked out from the deck.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "counting/binomial.h"
#include "rules/evaluators_wild.h"
#include "rules/rule_loading.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/rule_maps.h"
#include "support/oracle.h"
#include "support/recording_host.h"

namespace {

using namespace TestSupport;

class WildDeckHeavy : public ::testing::Test {
protected:
    // Loads the game and counts every hand of its deck by hand id, with the
    // checks every game shares.
    DrawCounts Walk(int game, const GameEvaluator& eval) {
        Module_Count::gamekind = game;
        EXPECT_TRUE(Module1::Set_Rule_Batch());
        const Integer jokers = Module1::N_Jokers;
        const DrawCounts counts = CountWholeDeck(eval, jokers);
        const Int64 hands = Module_Count::Combin(52 + jokers, 5);
        EXPECT_EQ(counts.draws, hands) << "game " << game;
        EXPECT_EQ(counts.outOfRange, 0) << "game " << game;
        Int64 total = 0;
        for (Integer id = 0; id <= Module1::kMaxHandId; ++id) {
            total += counts.byId(id);
            if (counts.byId(id) == 0) continue;
            const Integer row = Module1::InvRH(id);
            EXPECT_TRUE(row >= 1 && row <= Module1::N_HandswithReturn)
                << "game " << game << ": id " << id << " (" << counts.byId(id) << " hands) has row " << row;
        }
        EXPECT_EQ(total, hands) << "game " << game;
        EXPECT_TRUE(host.messages.empty()) << "game " << game << ": " << host.messages.front();
        return counts;
    }
    DrawCounts Walk(int game) { return Walk(game, EvaluatorOfGame(game)); }

    // Hands per paytable row of block 0: every id counted on the row the
    // game's map gives it.
    static std::vector<Int64> Rows(const DrawCounts& counts) {
        std::vector<Int64> rows(static_cast<std::size_t>(Module1::N_HandswithReturn) + 1, 0);
        for (Integer id = 0; id <= Module1::kMaxHandId; ++id) {
            const Integer row = Module1::InvRH(id);
            if (counts.byId(id) != 0 && row >= 1 && row <= Module1::N_HandswithReturn)
                rows[static_cast<std::size_t>(row)] += counts.byId(id);
        }
        return rows;
    }

    static void ExpectIds(const DrawCounts& counts, int game, const std::map<Integer, Int64>& ids, bool all) {
        for (Integer id = 0; id <= Module1::kMaxHandId; ++id) {
            const auto it = ids.find(id);
            if (it != ids.end() || all) {
                EXPECT_EQ(counts.byId(id), it != ids.end() ? it->second : 0) << "game " << game << " id " << id;
            }
        }
    }

    RecordingHost host;
};

// Hands of one joker and four natural cards of different ranks, in no
// straight window, not all of one suit; `rankSets` is the number of such
// rank sets, 252 the suit patterns that are no flush.
constexpr Int64 JokerAloneHands(Int64 rankSets, Int64 jokers) { return rankSets * 252 * jokers; }
// Rank sets of four different ranks that one wild card makes a straight:
// spans of 3 (10) and 4 (9 x 3), and the ace with three of ten to king (4).
constexpr Int64 kWindowSets = 10 + 27 + 4;

TEST_F(WildDeckHeavy, JokerWildRows) {
    const DrawCounts counts = Walk(14);
    const std::vector<Int64> rows = Rows(counts);
    const Int64 expected[] = {0, 4, 13, 20, 180, 3120, 6552, 7804, 20532, 137280, 123552, 169848, 2400780};
    for (Integer r = 1; r <= 12; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(r)], expected[r]) << "row " << r;
    // "Joker Alone" by the counting argument.
    EXPECT_EQ(counts.byId(12), JokerAloneHands(715 - kWindowSets, 1));
}

TEST_F(WildDeckHeavy, JokerRanked3KRows) {
    const std::vector<Int64> rows = Rows(Walk(16));
    EXPECT_EQ(rows[15], 10560);
    EXPECT_EQ(rows[16], 31680);
    EXPECT_EQ(rows[17], 63360);
    EXPECT_EQ(rows[18], 31680);
}

TEST_F(WildDeckHeavy, BonusFlushRows) {
    const DrawCounts counts = Walk(19);
    const std::vector<Int64> rows = Rows(counts);
    EXPECT_EQ(rows[13], 205);
    EXPECT_EQ(rows[14], 1519);
    EXPECT_EQ(rows[15], 6080);
    // The joker alone, as in game 14.
    EXPECT_EQ(counts.byId(12), JokerAloneHands(715 - kWindowSets, 1));
}

// Two jokers: the joker alone; five of a kind, per rank 2 x 1 with one joker
// and 4 with two; wild royals, 4 suits x 5 x 2 with one joker and 4 x 10
// with two; three and four of a kind always split by rank group.
TEST_F(WildDeckHeavy, DoubleJokers) {
    const DrawCounts counts = Walk(21);
    EXPECT_EQ(counts.byId(12), JokerAloneHands(715 - kWindowSets, 2));
    ExpectIds(counts, 21, {{50, 6}, {51, 18}, {52, 36}, {53, 18}, {10, 4}, {13, 80}, {9, 0}, {7, 0}, {3, 0}}, false);
}

// Three jokers: five of a kind per rank 3 + 12 + 6; every wild royal, also
// two royal cards of a suit with three jokers, since the royal outpays every
// four of a kind.
TEST_F(WildDeckHeavy, TripleJokers) {
    const DrawCounts counts = Walk(28);
    ExpectIds(counts, 28, {{50, 21}, {51, 63}, {52, 126}, {53, 63}, {10, 4}, {13, 60 + 120 + 40}}, false);
    EXPECT_EQ(counts.byId(12), JokerAloneHands(715 - kWindowSets, 3));
}

// Two named wild cards (the jacks of spades and hearts): five of a kind per
// rank 2 + 4, none of jacks, whose two natural cards make four of a kind at
// most; the royal flushes of the wild jacks' suits hold their own jack and
// are natural.
TEST_F(WildDeckHeavy, NamedWildCards) {
    ExpectIds(Walk(25), 25, {{50, 6}, {51, 12}, {52, 36}, {53, 18}, {10, 4}, {3, 0}, {7, 0}, {9, 0}}, false);
}

// The four sevens by the fifth card; four natural cards of a rank with one of
// the five wild cards; the four sevens and the joker.
TEST_F(WildDeckHeavy, SevensWildPlusJoker) {
    ExpectIds(Walk(38), 38,
              {{67, 4}, {68, 12}, {69, 12}, {59, 20}, {81, 5}, {82, 15}, {83, 25}, {84, 15}, {60, 1}}, false);
}

// Loose deuces: natural four of a kind split by a kicker of A, 3 or 4 (the
// deuces are wild, so 44 natural kickers stand beside every four of a kind).
TEST_F(WildDeckHeavy, LooseDeucesKickers) {
    const DrawCounts counts = Walk(35);
    ExpectIds(counts, 35,
              {{33, 8}, {31, 36}, {32, 16}, {47, 72}, {42, 72}, {41, 192}, {48, 36}, {30, 96}, {67, 4}, {68, 12},
               {69, 8}, {59, 24}},
              false);
}

// The deuces games, whose counts by id are known for the whole deck: what
// the games share, with each game's own ids over it.
using IdCounts = std::map<Integer, Int64>;

IdCounts With(IdCounts base, const IdCounts& more) {
    for (const auto& [id, n] : more) base[id] = n;
    return base;
}

const IdCounts& DeucesCommon() {
    static const IdCounts ids = {{0, 1264368}, {1, 760320}, {2, 95040}, {3, 355080},
                                 {4, 62232},   {5, 14472},  {6, 12672}, {10, 4}};
    return ids;
}

const IdCounts& PlusJokerCommon() {
    static const IdCounts ids = {{0, 1380540}, {1, 760320}, {2, 95040}, {3, 458040}, {4, 84000}, {5, 18956},
                                 {6, 15048},   {10, 4},     {30, 132},  {31, 44},    {41, 220},  {47, 132},
                                 {59, 20},     {60, 1},     {67, 4},    {68, 12},    {69, 12},   {81, 5},
                                 {82, 15},     {83, 25},    {84, 15}};
    return ids;
}

TEST_F(WildDeckHeavy, DeucesWildById) {
    ExpectIds(Walk(31), 31, With(DeucesCommon(), {{7, 31552}, {8, 2068}, {9, 624}, {13, 480}, {59, 48}}), true);
}

TEST_F(WildDeckHeavy, DeucesDeluxeById) {
    ExpectIds(Walk(32), 32,
              With(DeucesCommon(), {{8, 2068},  {13, 480}, {18, 2880}, {26, 7008}, {27, 12736}, {29, 8400},
                                    {30, 132},  {31, 44},  {41, 220},  {47, 132},  {50, 48},    {51, 144},
                                    {52, 240},  {53, 144}, {59, 20},   {67, 4},    {68, 12},    {69, 12},
                                    {81, 4},    {82, 12},  {83, 20},   {84, 12}}),
              true);
}

TEST_F(WildDeckHeavy, ThreeDeucesById) {
    ExpectIds(Walk(34), 34,
              With(DeucesCommon(), {{8, 1572},  {13, 320}, {18, 2288}, {26, 6864}, {27, 11440}, {29, 6864},
                                    {30, 132},  {31, 44},  {41, 220},  {47, 132},  {50, 24},    {51, 72},
                                    {52, 120},  {53, 72},  {59, 20},   {66, 3568}, {67, 4},     {68, 12},
                                    {69, 12},   {81, 4},   {82, 12},   {83, 20},   {84, 12},    {90, 496},
                                    {91, 160},  {92, 24},  {93, 72},   {94, 120},  {95, 72}}),
              true);
}

TEST_F(WildDeckHeavy, DeucesPlusJokerById) {
    ExpectIds(Walk(37), 37,
              With(PlusJokerCommon(), {{8, 3648}, {13, 980}, {18, 5000}, {26, 10920}, {27, 20840}, {29, 14400},
                                       {50, 100}, {51, 300}, {52, 564}, {53, 348}}),
              true);
}

TEST_F(WildDeckHeavy, ThreeDeucesPlusJokerById) {
    ExpectIds(Walk(39), 39,
              With(PlusJokerCommon(), {{7, 5352},  {8, 3152},  {13, 740}, {18, 3520}, {26, 10560}, {27, 17600},
                                       {29, 10560}, {50, 76},  {51, 228}, {52, 380},  {53, 228},   {66, 3568},
                                       {90, 496},  {91, 240},  {92, 24},  {93, 120},  {94, 184},   {95, 72}}),
              true);
}

// Game 40: any three wild cards and a natural pair are 92-95 (10 ways to
// pick three of the wild cards, 6 pairs per rank); three deuces, the joker
// and a natural card are the royal 40 for an ace or ten to king under the
// default pays, 24 for six to nine and 25 for three to five (4 ways to pick
// the deuces); no four of a kind is left unsplit.
TEST_F(WildDeckHeavy, ThreeWilds) {
    ExpectIds(Walk(40), 40,
              {{40, 4 * 20}, {24, 4 * 16}, {25, 4 * 12}, {22, 0}, {23, 0}, {92, 60}, {93, 180}, {94, 300},
               {95, 180}, {60, 1}, {67, 4}, {68, 12}, {69, 12}, {59, 20}, {9, 0}, {7, 0}},
              false);
}

}  // namespace

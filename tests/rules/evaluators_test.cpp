// Hand ids of the natural-card evaluators, hand by hand, under chosen flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "rules/cards.h"
#include "rules/evaluators.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/rule_maps.h"
#include "support/game_rules.h"
#include "support/oracle.h"
#include "support/recording_host.h"

namespace {

using namespace TestSupport;
using Member = std::function<void()>;

// Puts a long hand text ("AsKdQcJhTs") into D_cards.
void Deal(const std::string& hand) { ASSERT_TRUE(Module1::Inv_Textize_5Cards(hand)) << hand; }

// Deals the hand, runs the evaluator and returns the id it leaves in Module1::HRank. The
// evaluators take no arguments and report only through shared state, so the id has to be read
// before the next deal replaces the cards.
Integer Classify(const Member& member, const std::string& hand) {
    Deal(hand);
    member();
    return Module1::HRank;
}

// One expectation row: the hand text, the rule-flag bits and the high-pair rank that SetRuleFlags
// receives, and the hand id that HRank must hold afterwards.
struct Case {
    const char* hand;
    unsigned flags;
    int highPair;
    Integer id;
};

// Runs every row against one evaluator. The flags are set row by row, not once, because one table
// mixes flag sets and a row must not inherit the rules of the row before it.
void Check(const Member& member, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SetRuleFlags(c.flags, c.highPair);
        // The message names the hand, the flags and the high-pair rank, because the same hand
        // appears in several rows and only these values tell the rows apart.
        EXPECT_EQ(Classify(member, c.hand), c.id) << c.hand << " flags " << c.flags << " h " << c.highPair;
    }
}

// Writes the three qualified ranks into indices 1 to 3 of Module_Count::qualifiedquads. The tests
// below call them X, Y and Z. EqualQualifiedRanks shows that a value outside 1..13 matches no
// card.
void SetQualified(Integer x, Integer y, Integer z) {
    Module_Count::qualifiedquads(1) = x;
    Module_Count::qualifiedquads(2) = y;
    Module_Count::qualifiedquads(3) = z;
}

// kAll & ~kBQ later clears only kBQ and keeps the other quad flags. In every such row the quads
// then give 7, so those flags act only together with kBQ.
constexpr unsigned kAllQuads = kBQ | kHK | kLK | kAK | kQD;
constexpr unsigned kAll = kJB | kKB | kAB | k3JA | kAllQuads | kWSF | kR3K | k2PJ;
constexpr unsigned k53 = kBQ | kHK | kWSF | kR3K | k2PJ;  // the flags of game 53

// The wheel straight flush As2s3s4s5s gives 8 without kWSF and 20 with it, while 2s3s4s5s6s stays
// 8 under kWSF, so that flag reaches only the ace-low case. KhAs2c3d4s gives 0 under kAll, so
// ranks do not wrap past the ace. KsAs2s3s4s gives 5, the same id as the plain flush 9hKhJh2h5h.
TEST(Description_DB0, StraightsAndFlushes) {
    Check(Module1::Description_DB0, {
        {"AsKsQsJsTs", 0, 0, 10},   {"AsKsQsJsTs", kAll, 0, 10}, {"AhKcQsJdTh", 0, 0, 4},
        {"As2s3s4s5s", 0, 0, 8},    {"As2s3s4s5s", kWSF, 0, 20}, {"2s3s4s5s6s", 0, 0, 8},
        {"2s3s4s5s6s", kWSF, 0, 8}, {"Ah2c3s4d5h", kWSF, 0, 4},  {"KhAs2c3d4s", kAll, 0, 0},
        {"KsAs2s3s4s", kAll, 0, 5}, {"9hKhJh2h5h", 0, 0, 5},     {"9dTcJsQhKd", 0, 0, 4},
        {"2h4c6s8dTh", kAll, 0, 0},
    });
}

// Precedence among pair flags: KK gives 1 with no flag, 11 under kJB, and 16 under kKB or under
// both, while QQ under kJB | kKB falls back to 11. JJ22 gives 49 only under k2PJ and TT22 stays 2.
// Trip jacks under k3JA | kR3K take the kR3K id 46 over the k3JA id 35.
TEST(Description_DB0, PairsTwoPairAndTrips) {
    Check(Module1::Description_DB0, {
        {"KsKh2c5d9s", 0, 0, 1},          {"KsKh2c5d9s", kJB, 0, 11},       {"KsKh2c5d9s", kKB, 0, 16},
        {"KsKh2c5d9s", kJB | kKB, 0, 16}, {"QsQh2c5d9s", kJB | kKB, 0, 11}, {"QsQh2c5d9s", kKB, 0, 1},
        {"TsTh2c5d9s", kJB, 0, 1},        {"AsAh2c5d9s", kKB, 0, 16},       {"JsJh2c2d9s", 0, 0, 2},
        {"JsJh2c2d9s", k2PJ, 0, 49},      {"TsTh2c2d9s", k2PJ, 0, 2},       {"7s7h7c2d9s", k3JA, 0, 3},
        {"JsJhJc2d9s", k3JA, 0, 35},      {"JsJhJc2d9s", k3JA | kR3K, 0, 46}, {"AsAhAc2d9s", kR3K, 0, 43},
        {"4s4h4c2d9s", kR3K, 0, 44},      {"TsThTc2d9s", kR3K, 0, 45},      {"5s5h5cKdKs", kAll, 0, 6},
    });
}

// With kBQ set, the quad id turns on the kicker: 3333A gives 26 under kBQ alone, 32 with kLK and
// 36 with kAK, and stays 36 when kLK and kAK are both set. With kBQ cleared, every quad in the
// last row gives 7 whatever the other quad flags are.
TEST(Description_DB0, FourOfAKindByKicker) {
    Check(Module1::Description_DB0, {
        {"3s3h3c3dAs", kBQ, 0, 26},        {"3s3h3c3dAs", kBQ | kLK, 0, 32}, {"3s3h3c3dAs", kBQ | kAK, 0, 36},
        {"3s3h3c3dAs", kBQ | kAK | kLK, 0, 36}, {"3s3h3c3d4s", kBQ | kAK, 0, 26}, {"KsKhKcKdQs", kBQ | kHK, 0, 30},
        {"AsAhAcAdKs", kBQ | kHK | kLK, 0, 31}, {"AsAhAcAd4s", kBQ | kHK | kLK, 0, 33},
        {"9s9h9c9d2s", kBQ | kLK | kAK, 0, 42}, {"9s9h9c9dAs", kBQ | kLK | kAK, 0, 37},
        {"9s9h9c9dJs", kBQ | kHK, 0, 41},  {"9s9h9c9d5s", kAllQuads, 0, 27}, {"AsAhAcAd5s", kAllQuads, 0, 18},
        {"KsKhKcKdAs", kBQ | kHK, 0, 30},  {"KsKhKcKdAs", kBQ | kHK | kAK, 0, 38}, {"KsKhKcKd3s", kBQ | kQD, 0, 48},
        {"KsKhKcKd9s", kAllQuads, 0, 29},  {"2s2h2c2dKs", kBQ | kQD, 0, 47},  {"2s2h2c2d9s", kAllQuads, 0, 26},
        {"AsAhAcAd4s", kAll & ~kBQ, 0, 7}, {"3s3h3c3dAs", kAll & ~kBQ, 0, 7}, {"KsKhKcKdAs", kAll & ~kBQ, 0, 7},
    });
}

TEST(Description_DB0, BlackAcesRanksAndSuits) {
    // All flags are off, so the ids below depend only on the cards.
    SetRuleFlags(0);
    const struct {
        const char* hand;
        Integer blackAces;
    } cases[] = {{"AsAcKd2h9s", 2}, {"AdAhKd2h9s", 0}, {"AsAdAhAc9s", 2}, {"Ac2c3c4c5c", 1}};
    for (const auto& c : cases) {
        // HN_BlackAces is seeded with 9 before each hand, so a passing check proves the evaluator
        // writes the count even when it is 0. Only the spade and club aces count: AdAh gives 0,
        // and four aces give 2.
        Module1::HN_BlackAces = 9;
        Classify(Module1::Description_DB0, c.hand);
        EXPECT_EQ(Module1::HN_BlackAces, c.blackAces) << c.hand;
    }
    // The cards go into D_cards as numbers, bypassing the hand text. The expected ranks and suits
    // fit rank (c-1)%13+1 and suit (c-1)/13+1 for all five; for example 40 gives 39%13+1 = 1 and
    // 39/13+1 = 4.
    const Integer cards[5] = {13, 1, 40, 27, 52};
    for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = cards[i - 1];
    Module1::Description_DB0();
    // D and E follow the deal positions, not sorted order: D(1) is the rank of D_cards(1), which
    // is 13 here even though aces come next.
    const Integer ranks[5] = {13, 1, 1, 1, 13}, suits[5] = {1, 1, 4, 3, 4};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(Module_Count::D(i), ranks[i - 1]) << i;
        EXPECT_EQ(Module_Count::E(i), suits[i - 1]) << i;
    }
    // Three rank-1 cards with two rank-13 cards give 6, the same id that 5s5h5cKdKs gets under
    // kAll.
    EXPECT_EQ(Module1::HRank, 6);
}

TEST(Description_DB0_BMH, PerKickerQuadsAndCumulativePair) {
    // The BMH evaluator gives each quad and kicker its own id (AAAA2 gives 102, 2222A gives 114).
    // Pairs pay through the high-pair rank: with h 12, JJ gives 1 while QQ and AA give 21, and
    // with h 0 or 1 even 22 gives 21. Under kJB, JJ gives 11 with h 12 but 21 with h 11, so the
    // high-pair rule takes precedence when it covers the pair.
    Check(Module1::Description_DB0_BMH, {
        {"AsAhAcAd2s", kAllQuads, 11, 102}, {"2s2h2c2dAs", kAllQuads, 11, 114}, {"7s7h7c7dKs", kAllQuads, 11, 191},
        {"KsKhKcKdQs", kAllQuads, 11, 268}, {"5s5h5c5dAs", 0, 11, 153},          {"JsJh2c5d9s", 0, 12, 1},
        {"QsQh2c5d9s", 0, 12, 21},          {"AsAh2c5d9s", 0, 12, 21},          {"AsAh2c5d9s", kAB, 12, 21},
        {"2s2h5c7d9s", 0, 0, 21},           {"2s2h5c7d9s", 0, 1, 21},           {"JsJh2c5d9s", kJB, 12, 11},
        {"JsJh2c5d9s", kJB, 11, 21},        {"KsKh2c5d9s", kKB, 14, 16},        {"KsKhKc5d9s", kR3K, 11, 46},
        {"As2s3s4s5s", kWSF, 11, 20},
    });
}

TEST(Description_DB0_BMH, LeavesBlackAcesAlone) {
    // HN_BlackAces is seeded with 5 and must still be 5 after both evaluators, so neither the BMH
    // nor the XB evaluator writes the count that Description_DB0 writes.
    SetRuleFlags(0, 11);
    Module1::HN_BlackAces = 5;
    Classify(Module1::Description_DB0_BMH, "AsAcKd2h9s");
    EXPECT_EQ(Module1::HN_BlackAces, 5);
    Classify(Module1::Description_XB, "AsAcKd2h9s");
    EXPECT_EQ(Module1::HN_BlackAces, 5);
}

TEST(Description_DB0_PA, ThreeAcesWithAnyPair) {
    // Flags of game 10. Three aces with any pair give 56, while two aces under three deuces or
    // kings stay at 6, the id of other full houses.
    const unsigned game10 = kJB | kAllQuads | kWSF | kR3K | k2PJ;
    Check(Module1::Description_DB0_PA, {
        {"AsAhAc2s2d", game10, 11, 56}, {"AsAhAcKsKd", game10, 11, 56}, {"2s2h2cAsAd", game10, 11, 6},
        {"KsKhKcAsAd", game10, 11, 6},  {"AsAhAcAd2s", game10, 11, 33}, {"JsJh2c5d9s", game10, 11, 11},
    });
    // Seeded with 0, so the expected 1 has to be written by this evaluator: of As, Ah and Ad, only
    // As counts.
    Module1::HN_BlackAces = 0;
    Classify(Module1::Description_DB0_PA, "AsAhAd2s2d");
    EXPECT_EQ(Module1::HN_BlackAces, 1);
}

TEST(Description_DB0_QC, NoSuitsAndTheNonSuitPairChain) {
    // Every five-in-a-row of AKQJT gives 97 whether suited or not, 9sTsJsQsKs under kWSF gives
    // only 4, and a five-card heart flush gives 0, so suits play no part. Pairs pay by h: with 13,
    // KK and AA give 16; with 11, JJ gives 11; with 1, only AA gives 17; with 10, TT and AA give
    // 21; with 0, KK pays nothing.
    Check(Module1::Description_DB0_QC, {
        {"AsKdQcJhTs", 0, 0, 97},   {"AsKsQsJsTs", 0, 0, 97},   {"9sTsJsQsKs", kWSF, 0, 4},
        {"As2s3s4s5s", kWSF, 0, 4}, {"2h5h7h9hJh", 0, 0, 0},    {"KsKh2c5d9s", 0, 13, 16},
        {"AsAh2c5d9s", 0, 13, 16},  {"QsQh2c5d9s", 0, 13, 1},   {"JsJh2c5d9s", 0, 11, 11},
        {"TsTh2c5d9s", 0, 11, 1},   {"AsAh2c5d9s", 0, 1, 17},   {"KsKh2c5d9s", 0, 1, 1},
        {"TsTh2c5d9s", 0, 10, 21},  {"AsAh2c5d9s", 0, 10, 21},  {"9s9h2c5d7s", 0, 10, 1},
        {"KsKh2c5d9s", 0, 0, 1},    {"JsJh2c5d9s", kJB, 10, 11}, {"TsTh2c5d9s", kJB, 10, 1},
        {"AsAh2c5d9s", kAB, 10, 17}, {"KsKh2c5d9s", kKB, 10, 16}, {"KsKhKcKd2s", kAllQuads, 10, 48},
    });
}

TEST(Description_XB, PayingPairChain) {
    // Under kAB, AA gives 17 whatever h is, and KK stays 1 even with h 12. Without flags, h 1 pays
    // only aces (21), h 10 pays tens and up (21), and h 0 pays no pair. kJB and kKB pay from jacks
    // and kings respectively, and k2PJ gives 49 for QQ22 but not for TT22.
    Check(Module1::Description_XB, {
        {"AsAh2c5d9s", kAB | kBQ, 0, 17},  {"AsAh2c5d9s", kAB | kBQ, 12, 17}, {"KsKh2c5d9s", kAB | kBQ, 12, 1},
        {"KsKh2c5d9s", kAB | kBQ, 1, 1},   {"AsAh2c5d9s", 0, 1, 21},          {"KsKh2c5d9s", 0, 1, 1},
        {"TsTh2c5d9s", 0, 10, 21},         {"KsKh2c5d9s", 0, 10, 21},         {"AsAh2c5d9s", 0, 10, 21},
        {"9s9h2c5d7s", 0, 10, 1},          {"AsAh2c5d9s", 0, 0, 1},           {"2s2h5c7d9s", 0, 0, 1},
        {"TsTh2c5d9s", kJB, 10, 1},        {"QsQh2c5d9s", kJB, 10, 11},       {"KsKh2c5d9s", kKB, 2, 16},
        {"QsQh2c5d9s", kKB, 2, 1},         {"QsQh2c2d9s", k2PJ, 0, 49},       {"TsTh2c2d9s", k2PJ, 10, 2},
        {"AsKsQsJsTs", kAll, 10, 10},      {"KsKhKcKdAs", kAllQuads, 12, 38},
    });
}

TEST(Description_DB0_PQ, QualifiedCardsAndFullHouse) {
    // Game 45's flags. pq binds a and b into a Member, because Check and Classify run evaluators
    // with no arguments.
    SetGameFlags(45);
    // The qualified column is read from HN_BlackAces, which this evaluator fills with a count:
    // QsQc gives 2 and QhQd gives 0 with a, b = 12, 38. With a, b = 0, 0, trip queens over kings
    // drop from 56 to 6 with a count of 0.
    const auto pq = [](Integer a, Integer b) { return [a, b] { Module1::Description_DB0_PQ(a, b); }; };
    const struct {
        const char* hand;
        Integer a, b;
        Integer id, qualified;
    } cases[] = {
        {"QsQc2c5d9s", 12, 38, 21, 2}, {"QsQcQd5d9s", 12, 38, 46, 2}, {"AsAc2c5d9s", 12, 38, 21, 0},
        {"QsJc2c5d9s", 12, 38, 0, 1},  {"QsQdQhKsKd", 12, 38, 56, 1}, {"KsKdKhQsQd", 12, 38, 6, 1},
        {"AsAhAc2s2d", 1, 27, 56, 2},  {"2s2h2cAsAd", 1, 27, 6, 1},   {"QsQdQhKsKd", 0, 0, 6, 0},
        {"JsJh2c5d9s", 12, 38, 1, 0},  {"QhQd2c5d9s", 12, 38, 21, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Classify(pq(c.a, c.b), c.hand), c.id) << c.hand;
        EXPECT_EQ(Module1::HN_BlackAces, c.qualified) << c.hand;
    }
}

TEST(Description_BJB, SpecialKickerCards) {
    // Game 61's flags. The kicker's suit matters here: AAAA with Js or Jc gives 70, but with Jh it
    // gives 18, the same as with Ks. Four jacks give 78 with any kicker, and with kBQ cleared they
    // fall to 7.
    const unsigned game61 = kJB | kAllQuads | kWSF | kR3K | k2PJ;
    Check(Module1::Description_BJB, {
        {"AsAhAcAdJs", game61, 11, 70}, {"AsAhAcAdJc", game61, 11, 70}, {"AsAhAcAdJh", game61, 11, 18},
        {"JsJhJcJd2s", game61, 11, 78}, {"JsJhJcJdAs", game61, 11, 78}, {"KsKhKcKdJc", game61, 11, 71},
        {"QsQhQcQdJs", game61, 11, 71}, {"7s7h7c7dJs", game61, 11, 72}, {"3s3h3c3dJc", game61, 11, 73},
        {"AsAhAcAdKs", game61, 11, 18}, {"KsKhKcKdAs", game61, 11, 29}, {"3s3h3c3dAs", game61, 11, 26},
        {"9s9h9c9d2s", game61, 11, 27}, {"JsJhJcJd2s", game61 & ~kBQ, 11, 7}, {"AsAhAcAdJs", 0, 11, 7},
        {"JsJh2c5d9s", game61, 11, 11}, {"JsJhJc5d5s", game61, 11, 6}, {"As2s3s4s5s", game61, 11, 20},
        {"As2s3s4s5s", kJB | kBQ, 11, 8}, {"QsQh2c2d9s", game61, 11, 49},
    });
}

TEST(Description_BKB, SpecialKickerCards) {
    // Game 62's flags. A Kc kicker on four aces gives 70, a Js kicker gives 18, and four fours
    // with Kh give 26. KK and AA pay 16 under h 13, QQ pays 1.
    const unsigned game62 = kKB | kAllQuads | kWSF | kR3K | k2PJ;
    Check(Module1::Description_BKB, {
        {"AsAhAcAdKc", game62, 13, 70}, {"AsAhAcAdJs", game62, 13, 18}, {"KsKhKcKd2s", game62, 13, 78},
        {"JsJhJcJdKs", game62, 13, 71}, {"5s5h5c5dKc", game62, 13, 72}, {"4s4h4c4dKh", game62, 13, 26},
        {"KsKh2c5d9s", game62, 13, 16}, {"AsAh2c5d9s", game62, 13, 16}, {"QsQh2c5d9s", game62, 13, 1},
    });
}

TEST(Description_BQB, SpecialKickerCardsAndHighPair) {
    // Game 63's flags. The kicker suit decides again: TTTT with Qs gives 72 but with Qh gives 27.
    // With h 12, QQ, KK and AA pay 21; with h 1, only AA pays; with h 0, AA gives 1. Under kJB, JJ
    // gives 11 even with h 0.
    const unsigned game63 = kAllQuads | kWSF | kR3K | k2PJ;
    Check(Module1::Description_BQB, {
        {"KsKhKcKdQs", game63, 12, 71}, {"QsQhQcQd2s", game63, 12, 78}, {"JsJhJcJdQc", game63, 12, 71},
        {"TsThTcTdQh", game63, 12, 27}, {"TsThTcTdQs", game63, 12, 72}, {"QsQh2c5d9s", game63, 12, 21},
        {"KsKh2c5d9s", game63, 12, 21}, {"AsAh2c5d9s", game63, 12, 21}, {"JsJh2c5d9s", game63, 12, 1},
        {"AsAh2c5d9s", game63, 1, 21},  {"KsKh2c5d9s", game63, 1, 1},   {"AsAh2c5d9s", game63, 0, 1},
        {"JsJh2c5d9s", game63 | kJB, 12, 11}, {"JsJh2c5d9s", game63 | kJB, 0, 11},
    });
}

TEST(KickerMembers, LeaveBlackAcesAlone) {
    SetGameFlags(61);
    for (const Member& m : {Member(Module1::Description_BJB), Member(Module1::Description_BKB),
                            Member(Module1::Description_BQB)}) {
        // Seeded with 7 for each of the three evaluators, so any write to the count would show.
        // None of the kicker evaluators touches it.
        Module1::HN_BlackAces = 7;
        Classify(m, "AsAcAhAdJs");
        EXPECT_EQ(Module1::HN_BlackAces, 7);
    }
}

// X, Y, Z = 9, 6, 7 under the flags of game 53.
TEST(QualifiedMembers, SixesAndNines) {
    // With kHK cleared, 9999 with a 6 kicker drops from 54 to 55. 7777 (the Z rank) gives 58,
    // while KKKK gives 7. Straights 5-9 and 6-T give 61 only while kWSF is set. A pair of 9s or 6s
    // gives 57 unless kJB is set, which turns it back to 1.
    SetQualified(9, 6, 7);
    Check(Module1::Description_96B, {
        {"9s9h9c9d6s", k53, 0, 54}, {"9s9h9c9d5s", k53, 0, 55}, {"6s6h6c6d9s", k53, 0, 54},
        {"7s7h7c7d9s", k53, 0, 58}, {"KsKhKcKd9s", k53, 0, 7},  {"9s9h9c9d6s", k53 & ~kHK, 0, 55},
        {"9s9h6c6d2s", k53, 0, 65}, {"KsKh6c6d2s", k53, 0, 2},  {"5s6s7s8s9s", k53, 0, 61},
        {"6s7s8s9sTs", k53, 0, 61}, {"As2s3s4s5s", k53, 0, 8},  {"5s6s7s8s9s", k53 & ~kWSF, 0, 8},
        {"9s9h2c5d7s", k53, 0, 57}, {"6s6h2c5d7s", k53, 0, 57}, {"9s9h2c5d7s", k53 | kJB, 0, 1},
        {"KsKh2c5d7s", k53, 0, 1},  {"KsKh2c5d7s", k53 | kJB, 0, 11}, {"9s9h9c5d2s", k53, 0, 62},
        {"6s6h6c5d2s", k53, 0, 63}, {"7s7h7c5d2s", k53, 0, 64}, {"8s8h8c5d2s", k53, 0, 3},
        {"9s9h9c5d2s", k53 & ~kR3K, 0, 3}, {"9s9h9c6d2s", k53, 0, 62},
    });
    // The sigma evaluator pays three X or Y with the other rank as one card 96 (999-6 and 666-9).
    // Quads other than X, Y or Z keep the kBQ ids 29, 18, 26 and 27, and fall to 7 without kBQ.
    Check(Module1::Description_96S, {
        {"KsKhKcKd2s", k53, 0, 29}, {"AsAhAcAd2s", k53, 0, 18}, {"3s3h3c3d2s", k53, 0, 26},
        {"TsThTcTd2s", k53, 0, 27}, {"7s7h7c7d2s", k53, 0, 58}, {"9s9h9c6d2s", k53, 0, 96},
        {"6s6h6c9dAs", k53, 0, 96}, {"9s9h9c5d2s", k53, 0, 62}, {"7s7h7c9d6s", k53, 0, 64},
        {"9s9h9c9d6s", k53, 0, 54}, {"5s6s7s8s9s", k53, 0, 61}, {"As2s3s4s5s", k53, 0, 8},
        {"9s9h2c5d7s", k53, 0, 57}, {"9s9h2c5d7s", k53 | kJB, 0, 1}, {"KsKhKcKd2s", k53 & ~kBQ, 0, 7},
    });
    // Description_96 differs from 96B: 9966 gives 2, while KK66 gives 49 and 999 gives 45.
    Check(Module1::Description_96, {
        {"9s9h6c6d2s", k53, 0, 2},  {"KsKh6c6d2s", k53, 0, 49}, {"9s9h9c5d2s", k53, 0, 45},
        {"As2s3s4s5s", k53, 0, 20}, {"9s9h2c5d7s", k53, 0, 57}, {"9s9h9c9d6s", k53, 0, 54},
    });
    // All six qualified evaluators agree that trips of X with a pair of Y, or trips of Y with a
    // pair of X, give 56, while trips of X with a pair of Z give 6.
    const Member members[] = {Module1::Description_96,  Module1::Description_96B, Module1::Description_96D,
                              Module1::Description_96S, Module1::Description_96Z, Module1::Description_96X};
    for (const Member& m : members)
        Check(m, {{"9s9h9c6s6d", k53, 0, 56}, {"6s6h6c9s9d", k53, 0, 56}, {"9s9h9c7s7d", k53, 0, 6}});
}

TEST(QualifiedMembers, SplitQuadsOfXAndY) {
    // X is the ace, Y the king and Z the jack. highKicker is checked under full game-53 flags and
    // plain with kHK cleared, where AAAA-K moves from 74 to 76 and KKKK-A from 75 to 77.
    SetQualified(1, 13, 11);
    const std::vector<Case> highKicker = {
        {"AsAhAcAdKs", k53, 0, 74}, {"AsAhAcAdQs", k53, 0, 76}, {"KsKhKcKdAs", k53, 0, 75},
        {"KsKhKcKd2s", k53, 0, 77}, {"JsJhJcJd2s", k53, 0, 58}, {"5s5h5c5dAs", k53, 0, 7},
        {"As2s3s4s5s", k53, 0, 20}, {"5s6s7s8s9s", k53, 0, 8},
    };
    const std::vector<Case> plain = {
        {"AsAhAcAdKs", k53 & ~kHK, 0, 76}, {"AsAhAcAdQs", k53 & ~kHK, 0, 76}, {"KsKhKcKdAs", k53 & ~kHK, 0, 77},
        {"KsKhKcKd2s", k53 & ~kHK, 0, 77}, {"JsJhJcJd2s", k53 & ~kHK, 0, 58}, {"5s5h5c5dAs", k53 & ~kHK, 0, 7},
    };
    Check(Module1::Description_96D, highKicker);
    Check(Module1::Description_96D, plain);
    // 96X shares 96D's quad ids for these rows, so it reuses the same vector.
    Check(Module1::Description_96X, highKicker);

    SetQualified(1, 2, 7);
    // X is the ace, Y the deuce and Z the seven. The Z quads 7777 now depend on the kicker (85
    // with A, 86 with 2, 58 with K), and so do 9999 (87, 88, or 7 with K). With kHK cleared, both
    // fall back to their plain ids.
    Check(Module1::Description_96Z, {
        {"7s7h7c7dAs", k53, 0, 85}, {"7s7h7c7d2s", k53, 0, 86}, {"7s7h7c7dKs", k53, 0, 58},
        {"9s9h9c9dAs", k53, 0, 87}, {"9s9h9c9d2s", k53, 0, 88}, {"9s9h9c9dKs", k53, 0, 7},
        {"AsAhAcAd2s", k53, 0, 74}, {"2s2h2c2dAs", k53, 0, 75}, {"7s7h7c7dAs", k53 & ~kHK, 0, 58},
        {"9s9h9c9dAs", k53 & ~kHK, 0, 7}, {"9s9h9c9d2s", k53 & ~kHK, 0, 7},
    });
}

// Two pair apart in games 53 and 54 is sixes and nines, whatever X and Y are.
TEST(QualifiedMembers, TwoPairOfSixesAndNinesWhateverXAndY) {
    // With X set to ace and Y to king, 96B and 96D still pay 6699 as 65 and AAKK as 2, and 6699
    // drops to 2 without k2PJ. 96X does the opposite and pays AAKK as 65.
    SetQualified(1, 13, 11);
    for (const Member& m : {Member(Module1::Description_96B), Member(Module1::Description_96D)})
        Check(m, {{"6s6h9c9d2s", k53, 0, 65}, {"AsAhKcKd2s", k53, 0, 2}, {"6s6h9c9d2s", k53 & ~k2PJ, 0, 2},
                  {"6s6hKcKd2s", k53, 0, 2}});
    Check(Module1::Description_96X, {{"AsAhKcKd2s", k53, 0, 65}, {"6s6h9c9d2s", k53, 0, 2}});
}

TEST(QualifiedMembers, PayingPairChainWithQualifiedPair) {
    // X is the ace and Y the queen. 96X then pays AA and QQ with 57 when h is 0, with 21 when h 12
    // covers them, and KK only through h. kJB or kAB override this: AA gives 11 under kJB and 17
    // under kAB.
    SetQualified(1, 12, 11);
    const unsigned game57 = k53 | kQD;
    Check(Module1::Description_96X, {
        {"AsAh2c5d9s", game57, 12, 21},       {"QsQh2c5d9s", game57, 12, 21},       {"KsKh2c5d9s", game57, 12, 21},
        {"JsJh2c5d9s", game57, 12, 1},        {"AsAh2c5d9s", game57, 0, 57},        {"QsQh2c5d9s", game57, 0, 57},
        {"KsKh2c5d9s", game57, 0, 1},         {"JsJh2c5d9s", game57 | kJB, 12, 11}, {"QsQh2c5d9s", game57 | kJB, 0, 11},
        {"AsAh2c5d9s", game57 | kJB, 0, 11},  {"AsAh2c5d9s", game57 | kAB, 0, 17},  {"QsQh2c5d9s", game57 | kAB, 0, 1},
        {"AsAh2c5d9s", game57, 1, 21},        {"QsQh2c5d9s", game57, 1, 57},        {"AsAhQcQd9s", game57, 12, 65},
    });
}

TEST(QualifiedMembers, EqualQualifiedRanks) {
    // X = Y: the Y tests never match on their own, and three X count as
    // three X with a Y in the sigma game.
    SetQualified(9, 9, 7);
    Check(Module1::Description_96S, {{"9s9h9c5d2s", k53, 0, 96}, {"9s9h9c9d2s", k53, 0, 55}});
    Check(Module1::Description_96B, {{"9s9h9c5d2s", k53, 0, 62}, {"9s9h2c2d5s", k53, 0, 2}});
    Check(Module1::Description_96D, {{"9s9h9c9d2s", k53, 0, 76}});
    // A qualified rank outside 1..13 matches no card.
    SetQualified(0, 14, -3);
    Check(Module1::Description_96Z, {{"9s9h9c9d2s", k53, 0, 7}, {"KsKh2c5d7s", k53, 0, 1}, {"KsKhKc5d7s", k53, 0, 3}});
}

TEST(QualifiedMembers, PowerQueensCountTheQualifiedCards) {
    // Uses game 58's flags. Description_96X runs first to fix the id, and the _QFH call with a and
    // b must leave that id in HRank as it was while setting HN_BlackAces to its qualified count;
    // the same hand counts 0 with 25, 25 and 2 with 12, 51.
    SetGameFlags(58);
    const struct {
        const char* hand;
        Integer a, b, qualified;
    } cases[] = {{"QdQhAc5d9s", 25, 25, 1}, {"QsQhAc5d9s", 25, 25, 0}, {"QsQhAc5d9s", 12, 51, 2},
                 {"QsQdAc5d9s", 12, 51, 1}};
    for (const auto& c : cases) {
        Deal(c.hand);
        Module1::Description_96X();
        const Integer id = Module1::HRank;
        Module1::Description_96X_QFH(c.a, c.b);
        EXPECT_EQ(Module1::HRank, id) << c.hand;
        EXPECT_EQ(Module1::HN_BlackAces, c.qualified) << c.hand;
    }
}

// Every member, for the flags of its games.
struct MemberOfGame {
    int game;
    Member member;
};

// The 17 games cover each evaluator through EvaluatorOfGame(g).classify. Callers apply
// SetGameFlags(game) before running it.
std::vector<MemberOfGame> AllMembers() {
    std::vector<MemberOfGame> all;
    const int games[] = {1, 8, 12, 71, 41, 45, 60, 61, 62, 63, 51, 53, 54, 55, 56, 57, 58};
    for (int g : games) all.push_back({g, EvaluatorOfGame(g).classify});
    return all;
}

TEST(EveryMember, FiveCardsOfOneRankAreAnError) {
    for (const auto& m : AllMembers()) {
        RecordingHost host;
        SetGameFlags(m.game);
        // The ranks of 5, 18, 31 and 44 all come out to 5 ((c-1)%13+1), and card 5 appears twice,
        // so the hand holds five cards of one rank.
        const Integer cards[5] = {5, 5, 18, 31, 44};
        for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = cards[i - 1];
        // HRank is seeded with 99 so the expected 0 shows the evaluator reset it. The recorded
        // messages must hold exactly one error text, and D must still be filled with the rank 5
        // for every position.
        Module1::HRank = 99;
        m.member();
        EXPECT_EQ(Module1::HRank, 0) << m.game;
        EXPECT_EQ(host.messages, std::vector<std::string>{"Error in Hand Description"}) << m.game;
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(Module_Count::D(i), 5) << m.game;
    }
}

// The five cards in any order give the same id, and D and E follow the
// positions. Checked on a spread of hands of the deck, in all 120 orders.
TEST(EveryMember, AnyOrderOfTheCardsGivesTheSameId) {
    for (const auto& m : AllMembers()) {
        SetGameFlags(m.game);
        long n = 0, mismatches = 0;
        ForEachHand([&] {
            // ForEachHand visits every hand. Only each 4001st hand is checked, which keeps 120
            // orders per member over 17 members affordable.
            if (n++ % 4001 != 0) return;
            std::array<Integer, 5> hand;
            for (int i = 0; i < 5; ++i) hand[static_cast<std::size_t>(i)] = Module1::D_cards(i + 1);
            m.member();
            const Integer id = Module1::HRank, aces = Module1::HN_BlackAces;
            std::array<int, 5> order = {0, 1, 2, 3, 4};
            // next_permutation starting from 0..4 yields the 119 other orders; the first run on
            // the dealt order is the baseline for id and aces.
            while (std::next_permutation(order.begin(), order.end())) {
                for (int i = 0; i < 5; ++i) Module1::D_cards(i + 1) = hand[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
                m.member();
                bool same = Module1::HRank == id && Module1::HN_BlackAces == aces;
                for (int i = 1; i <= 5; ++i)
                    same = same && Module_Count::D(i) == Cards::RankOf(Module1::D_cards(i)) &&
                           Module_Count::E(i) == Cards::SuitOf(Module1::D_cards(i));
                if (!same) ++mismatches;
            }
            // Puts the cards back as dealt, so D_cards holds what it held when the callback
            // started.
            for (int i = 0; i < 5; ++i) Module1::D_cards(i + 1) = hand[static_cast<std::size_t>(i)];
        });
        EXPECT_EQ(mismatches, 0) << "game " << m.game;
    }
}

}  // namespace

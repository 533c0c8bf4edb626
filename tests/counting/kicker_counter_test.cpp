#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "counting/base_counter.h"
#include "counting/hold_core.h"
#include "counting/holds.h"
#include "counting/kicker_counter.h"
#include "platform/platform.h"
#include "rules/cards.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/tables.h"
#include "state/totals.h"
#include "support/counter_checks.h"
#include "support/counter_rules.h"
#include "support/game_rules.h"
#include "support/natural_games.h"
#include "support/oracle.h"

namespace {

using namespace Module_Count;
using TestSupport::DealText;
using TestSupport::k2PJ;
using TestSupport::kAK;
using TestSupport::kBQ;
using TestSupport::kHK;
using TestSupport::kKB;
using TestSupport::kLK;
using TestSupport::kQD;
using TestSupport::kR3K;
using TestSupport::kWSF;

constexpr unsigned kKickers = kBQ | kHK | kLK | kAK | kQD;  // the five kicker flags
constexpr unsigned kAll = kKickers | kWSF | kR3K | k2PJ | kKB;

// The rules a case is counted under: a natural game as its setter loads it,
// or (game 0) the flags of the mask with a paytable row for every category
// they switch on.
struct Rules {
    int game;
    unsigned flags;
};

void Load(const Rules& rules) {
    if (rules.game != 0)
        ASSERT_TRUE(TestSupport::LoadNaturalGame(rules.game)) << rules.game;
    else
        TestSupport::LoadCounterRules(rules.flags);
}

std::string Name(const Rules& rules) {
    return rules.game != 0 ? "game " + std::to_string(rules.game) : "flags " + std::to_string(rules.flags);
}

void Deal(const std::string& hand) { ASSERT_TRUE(TestSupport::DealHand(hand)) << hand; }

struct WorkedCase {
    const char* hand;
    int hold;  // the first cards of the hand are kept: 0, 1 (first card), 6, 16, 26 ...
    Rules rules;
    std::vector<std::pair<int, int>> counts;  // category, draws
};

const WorkedCase kWorked[] = {
    // discard all
    {"2s 7h 9d Jc Ks", 0, {1, 0},
     {{1, 2}, {2, 20}, {3, 344}, {4, 2124}, {5, 2816}, {6, 6218}, {7, 31502}, {8, 71802}, {9, 185616},
      {10, 1233495}}},
    {"As Ks Qs Js Ts", 0, {1, 0},
     {{1, 3}, {2, 31}, {3, 344}, {4, 2124}, {5, 3883}, {6, 7173}, {7, 31502}, {8, 71802}, {9, 129552},
      {10, 1287525}}},
    {"Ac Ad 3s 3h 9d", 0, {4, 0},
     {{11, 0}, {15, 0}, {12, 70}, {16, 16}, {13, 215}, {14, 129}, {1, 2}, {2, 23}, {4, 2422}, {5, 2813},
      {6, 6631}, {7, 34644}, {8, 75595}, {9, 191448}, {10, 1219931}}},
    {"7s 7d 7c 7h 2s", 0, {8, 0},
     {{19, 3}, {2, 11}, {13, 80}, {21, 20}, {23, 55}, {24, 60}, {27, 50616}, {8, 34524}}},
    // keep one: the quads split by kicker
    {"As 2d 7c Jh Ks", 1, {0, kKickers},
     {{3, 52}, {11, 23}, {15, 11}, {17, 10}, {20, 2}, {21, 5}, {22, 1}, {12, 0}, {13, 0}, {14, 0}, {16, 0}}},
    {"As 2d 7c Jh Ks", 1, {0, kBQ}, {{3, 52}, {11, 44}, {12, 2}, {13, 5}, {14, 1}}},
    {"As 2d 7c Jh Ks", 1, {0, kBQ | kLK}, {{3, 52}, {11, 33}, {15, 11}, {16, 2}, {13, 5}, {14, 1}}},
    {"As 2d 7c Jh Ks", 1, {0, 0}, {{3, 52}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}}},
    {"As 2d 7c Jh Ks", 2, {0, kKickers}, {{3, 52}, {12, 23}, {16, 10}, {20, 3}, {23, 5}, {29, 10}, {30, 1}}},
    {"As 2d 7c Jh Ks", 3, {0, kKickers}, {{3, 52}, {12, 2}, {13, 25}, {14, 1}, {21, 3}, {23, 11}, {24, 10}}},
    {"As 2d 7c Jh Ks", 4, {0, kKickers}, {{3, 52}, {14, 23}, {18, 8}, {22, 3}, {24, 5}, {29, 2}, {30, 11}}},
    {"7s 7d 2c 9h Ks", 1, {0, kBQ}, {{3, 9}, {11, 1}, {12, 2}, {13, 4}, {14, 2}}},
    {"9s 9d 9c 9h Ks", 5, {0, kKickers},
     {{3, 55}, {14, 20}, {17, 1}, {18, 10}, {22, 4}, {24, 5}, {29, 3}, {30, 12}}},
    {"9s 9d 9c 9h Ks", 1, {0, kKickers}, {{3, 11}, {11, 1}, {12, 3}, {13, 5}, {14, 2}}},
    // keep one: full house, trips, two pair, pair, remainder
    {"Ks 5d 9c 2h 7s", 1, {1, 0}, {{4, 288}, {7, 4102}, {8, 8874}, {9, 45456}, {10, 118817}}},
    {"Ks 5d 9c 2h 7s", 1, {0, kR3K | k2PJ | kKB},
     {{25, 160}, {26, 361}, {7, 603}, {28, 2978}, {8, 774}, {27, 8100}, {9, 36744}}},
    {"Ks 5d 9c 2h 7s", 1, {0, kR3K | k2PJ}, {{9, 45456}}},
    {"5s 5d Kc Kh 9s", 1, {0, k2PJ}, {{8, 4578}, {27, 2543}}},
    // keep two
    {"As Ad 7c 9h Ks", 6, {0, kAll},
     {{3, 45}, {11, 22}, {15, 12}, {17, 11}, {4, 165}, {25, 1854}, {27, 2592}, {8, 0}, {9, 11559}}},
    {"4s 2h 9c Jd 6s", 6, {0, kAll}, {{3, 2}, {16, 2}, {20, 0}, {26, 250}, {27, 126}, {8, 585}}},
    {"7s 3h 9c Jd 6s", 6, {0, kAll}, {{3, 2}, {23, 1}, {12, 1}, {13, 0}, {21, 0}}},
    {"5s 7h 9c Jd 6s", 6, {0, kAll}, {{13, 2}, {27, 126}, {8, 585}}},
    {"Ks Qh 9c 2d 6s", 6, {0, k2PJ}, {{8, 0}, {27, 711}, {9, 5022}, {7, 281}, {4, 18}, {3, 2}}},
    // keep three
    {"Ks Qs Js 2c 3d", 16, {1, 0},
     {{1, 1}, {2, 1}, {5, 43}, {6, 30}, {7, 9}, {8, 27}, {9, 348}, {10, 622}}},
    {"7s 7d 7c 2h 9c", 16, {0, kKickers}, {{3, 46}, {13, 19}, {21, 4}, {23, 11}, {24, 12}, {4, 66}}},
    {"7s 7d 7c 2h 9c", 16, {0, kBQ | kLK}, {{3, 46}, {13, 46}, {23, 0}, {4, 66}}},
    {"As Ad Ac 3h 9c", 16, {0, kKickers}, {{3, 46}, {11, 23}, {15, 11}, {17, 12}, {4, 66}}},
    {"3s 3d 3c Kh 9c", 16, {0, kKickers}, {{3, 46}, {12, 23}, {16, 8}, {20, 4}, {29, 11}, {4, 66}}},
    {"Ks Kd Kc 2h 9c", 16, {0, kBQ | kHK}, {{3, 46}, {14, 34}, {18, 12}, {4, 66}}},
    {"Ks Kd Kc 2h 9c", 16, {0, kKickers}, {{3, 46}, {14, 23}, {18, 8}, {22, 4}, {30, 11}, {4, 66}}},
    {"3s 3d Ac Kh 9c", 16, {0, kKickers}, {{3, 1}, {20, 1}, {16, 0}, {4, 9}}},
    {"3s 3d Ac Kh 9c", 16, {0, kBQ | kLK}, {{3, 1}, {16, 1}, {4, 9}}},
    {"3s Jd Jc Kh 9c", 16, {0, kKickers}, {{3, 1}, {30, 1}, {4, 9}}},
    {"Js Jd Ac 2h 9c", 16, {0, kKickers}, {{3, 1}, {22, 1}, {18, 0}, {4, 9}}},
    {"Js Jd Ac 2h 9c", 16, {0, kBQ | kHK}, {{3, 1}, {18, 1}, {4, 9}}},
    {"Ks Kd 5c 3h 4c", 16, {0, kKB | kR3K | k2PJ}, {{7, 0}, {8, 0}, {9, 801}, {28, 84}, {27, 186}}},
    {"5s 5d Qc 3h 4c", 16, {0, k2PJ}, {{7, 84}, {8, 42}, {9, 0}, {27, 144}}},
    // keep four
    {"Ks Qs Js Ts 2c", 26, {1, 0}, {{1, 1}, {2, 1}, {5, 7}, {6, 6}, {9, 9}, {10, 23}}},
    {"9s 9d 9c 9h Ac", 26, {0, kKickers}, {{3, 47}, {13, 20}, {21, 3}, {23, 12}, {24, 12}}},
    {"3s 3d 3c 3h Kd", 26, {0, kKickers}, {{3, 47}, {12, 24}, {16, 8}, {20, 4}, {29, 11}}},
    {"Ks Kd Kc Kh 2c", 26, {0, kKickers}, {{3, 47}, {14, 24}, {18, 8}, {22, 4}, {30, 11}}},
    {"7s 7d 7c 2h 9c", 26, {0, kKickers}, {{3, 1}, {23, 1}, {4, 3}}},
    {"Js Jd 4c 4h 2s", 26, {0, k2PJ}, {{27, 43}, {8, 0}, {4, 4}}},
    {"5s 5d Kc 2h 9s", 26, {0, k2PJ}, {{7, 2}, {8, 3}, {27, 3}}},
};

TEST(KickerCounter, WorkedCounts) {
    TestSupport::StartCountingRun();
    for (const auto& w : kWorked) {
        Load(w.rules);
        Deal(w.hand);
        Seek_Strategy_DB();
        for (const auto& [category, draws] : w.counts)
            EXPECT_EQ(C_Count(w.hold, category), draws)
                << w.hand << " hold " << w.hold << " " << Name(w.rules) << " category " << category;
    }
}

// Every worked deal, every hold and every row, under the rules of its case
// and under all nine flags.
TEST(KickerCounter, WorkedDealsAgreeWithBruteForce) {
    TestSupport::StartCountingRun();
    std::set<std::pair<std::string, unsigned>> seen;
    for (const auto& w : kWorked) {
        for (const Rules rules : {w.rules, Rules{0, kAll}}) {
            if (!seen.insert({w.hand, rules.game * 100000u + rules.flags}).second) continue;
            Load(rules);
            Deal(w.hand);
            Seek_Strategy_DB();
            const int game = rules.game != 0 ? rules.game : 1;
            EXPECT_EQ(TestSupport::FirstDifferenceFromBruteForce(TestSupport::EvaluatorOfGame(game)), "")
                << w.hand << " " << Name(rules);
        }
    }
}

// The flag each kicker-bonus category needs besides its parent's; a category
// whose flags are not all set holds no draw.
bool SwitchedOn(int c) {
    using namespace Module1;
    const bool bq = F_BonusQuads;
    switch (c) {
        case 11: case 12: case 13: case 14: return bq;
        case 15: case 16: return bq && F_LowKicker;
        case 17: case 18: return bq && F_HighKicker;
        case 19: return F_WheelSF;
        case 20: case 21: case 22: return bq && F_AceKicker;
        case 23: return bq && F_AceKicker && F_LowKicker;
        case 24: return bq && F_AceKicker && F_HighKicker;
        case 25: case 26: case 28: return F_Ranked3K;
        case 27: return F_2PwJB;
        case 29: case 30: return bq && F_QuadsDetail;
        default: return true;
    }
}

// The rule sets of the games the counter serves, and all nine flags at once.
std::vector<Rules> GameRuleSets() {
    std::vector<Rules> sets;
    for (int g = 1; g <= 9; ++g) sets.push_back({g, 0});
    sets.push_back({0, kAll});
    return sets;
}

void PrintTo(const Rules& rules, std::ostream* os) { *os << Name(rules); }

std::string ParamName(const ::testing::TestParamInfo<Rules>& info) {
    return info.param.game != 0 ? "game" + std::to_string(info.param.game) : "allflags";
}

class KickerCounterRules : public ::testing::TestWithParam<Rules> {};

// Over random deals and every hold: the rows share out all the draws, no
// count is negative, the split quads add up to category 3, the categories of
// a cleared flag are empty, the best hold's row probabilities add up to 1.
TEST_P(KickerCounterRules, HoldsAddUpOverRandomDeals) {
    TestSupport::StartCountingRun();
    Load(GetParam());
    Platform::SeedRandom(2025);
    for (int deal = 0; deal < 200; ++deal) {
        TestSupport::DealRandomHand();
        F_Count.Clear();
        Seek_Strategy_DB();
        const std::string where = Name(GetParam()) + " " + DealText();
        ASSERT_EQ(TestSupport::FirstHoldNotAddingUp(), "") << where;
        ASSERT_EQ(TestSupport::FirstHoldWithStrayCounts(SwitchedOn), "") << where;
        double total = 0.0;
        for (int row = 1; row <= Module1::N_HandswithReturn; ++row) total += F_Count(row);
        ASSERT_NEAR(total, 1.0, 1e-12) << where;
    }
}

TEST_P(KickerCounterRules, RandomDealsAgreeWithBruteForce) {
    const Rules& rules = GetParam();
    TestSupport::StartCountingRun();
    Load(rules);
    const auto game = TestSupport::EvaluatorOfGame(rules.game != 0 ? rules.game : 1);
    Platform::SeedRandom(11 + static_cast<std::uint64_t>(rules.game * 1000 + rules.flags));
    for (int deal = 0; deal < 25; ++deal) {
        TestSupport::DealRandomHand();
        Seek_Strategy_DB();
        const std::string difference = TestSupport::FirstDifferenceFromBruteForce(game);
        ASSERT_EQ(difference, "") << Name(rules) << " " << DealText();
    }
}

INSTANTIATE_TEST_SUITE_P(, KickerCounterRules, ::testing::ValuesIn(GameRuleSets()), ParamName);

// Every combination of the kicker flags with F_BonusQuads, the others
// switched on in turn: the carvings of one group depend on the flags of the
// others (20 from 16 or 12, 22 from 18 or 14). Holds that draw five are left
// to the game rule sets above.
class KickerCounterFlags : public ::testing::TestWithParam<unsigned> {};

TEST_P(KickerCounterFlags, DealsAgreeWithBruteForce) {
    const unsigned bits = GetParam();
    unsigned flags = kBQ;
    if (bits & 1) flags |= kHK;
    if (bits & 2) flags |= kLK;
    if (bits & 4) flags |= kAK;
    if (bits & 8) flags |= kQD;
    const unsigned others[] = {k2PJ, kR3K, kWSF, kKB};
    flags |= others[bits % 4];
    TestSupport::StartCountingRun();
    TestSupport::LoadCounterRules(flags);
    Platform::SeedRandom(97 + bits);
    // Deals rich in quads draws: a kept pair or trips of each rank group.
    const char* deals[] = {"As Ad Ac 3h 9c", "3s 3d Ac Kh 9c", "7s 7d 7c Kh 2h", "Js Jd 4c Ah 9c"};
    for (const char* hand : deals) {
        Deal(hand);
        Seek_Strategy_DB();
        ASSERT_EQ(TestSupport::FirstDifferenceFromBruteForce(TestSupport::EvaluatorOfGame(1), 1), "")
            << "flags " << flags << " " << hand;
    }
    for (int deal = 0; deal < 2; ++deal) {
        TestSupport::DealRandomHand();
        Seek_Strategy_DB();
        ASSERT_EQ(TestSupport::FirstDifferenceFromBruteForce(TestSupport::EvaluatorOfGame(1), 1), "")
            << "flags " << flags << " " << DealText();
    }
}

INSTANTIATE_TEST_SUITE_P(Kickers, KickerCounterFlags, ::testing::Range(0u, 16u));

// Games 1-3 are valued by the base counter in a whole-game analysis and by
// the kicker-bonus counter in the hand window: both must give the same rows,
// values and best hold.
TEST(KickerCounter, SameAsBaseCounterInGames1To3) {
    TestSupport::StartCountingRun();
    for (int g = 1; g <= 3; ++g) {
        ASSERT_TRUE(TestSupport::LoadNaturalGame(g));
        Platform::SeedRandom(300 + static_cast<std::uint64_t>(g));
        for (int deal = 0; deal < 300; ++deal) {
            TestSupport::DealRandomHand();
            Seek_Strategy_BP();
            Integer base[32][31];
            double ev[32], hit[32], mom[32];
            for (int h = 0; h <= 31; ++h) {
                for (int row = 1; row <= Module1::N_HandswithReturn; ++row) base[h][row] = C_Count(h, Inv_C(row));
                ev[h] = C_EV(h);
                hit[h] = C_Hit(h);
                mom[h] = C_Mom(h);
            }
            const Integer best = maxEVstrategy;
            maxEVstrategy = -1;
            Seek_Strategy_DB();
            const std::string where = "game " + std::to_string(g) + " " + DealText();
            for (int h = 0; h <= 31; ++h) {
                for (int row = 1; row <= Module1::N_HandswithReturn; ++row)
                    ASSERT_EQ(C_Count(h, Inv_C(row)), base[h][row]) << where << " hold " << h << " row " << row;
                ASSERT_EQ(C_EV(h), ev[h]) << where << " hold " << h;
                ASSERT_EQ(C_Hit(h), hit[h]) << where << " hold " << h;
                ASSERT_EQ(C_Mom(h), mom[h]) << where << " hold " << h;
            }
            ASSERT_EQ(maxEVstrategy, best) << where;
        }
    }
}

// Category 27 is cleared on every call, so a game without two pair with
// jacks or better never reads what a game with it left behind.
TEST(KickerCounter, TwoPairSplitIsClearedWithoutItsFlag) {
    TestSupport::StartCountingRun();
    TestSupport::LoadCounterRules(k2PJ);
    Deal("Ks Qh 9c 2d 6s");
    Seek_Strategy_DB();
    ASSERT_GT(C_Count(0, 27), 0);
    ASSERT_GT(C_Count(1, 27), 0);
    TestSupport::LoadCounterRules(0);
    Seek_Strategy_DB();
    for (int h = 0; h <= 30; ++h) EXPECT_EQ(C_Count(h, 27), 0) << "hold " << h;
}

// The one-joker driver of game 16 counts the holds that throw the dealt joker
// away with the joker left out of the matrix and Discards(0, 0) one lower, so
// that the natural cards are drawn from 48. Every category but the remainder
// must then be the brute-force count over those 48; the remainder is still
// formed from the draws of 47, which that driver corrects.
TEST(KickerCounter, DrawsFromTheCellsLiveCards) {
    TestSupport::StartCountingRun();
    TestSupport::LoadCounterRules(kAll & ~kKB);
    constexpr Integer kJoker = 53;
    const char* naturals[] = {"As Ad Ac 5s", "Ks 5d 9c 2h", "Qs Qd 5c 8h", "7s 7d 7c Kh", "As 9d Kc 4c", "Js Jd 4c 4h"};
    for (const char* four : naturals) {
        Deal(std::string(four) + " 2c");  // the fifth card becomes the joker
        Module1::D_cards(5) = kJoker;
        for (int h = 0; h <= 30; ++h) {
            if (Holds::Keeps(h, 5)) continue;
            // Ranks and suits of the natural cards (the oracle's evaluator
            // overwrites them).
            for (int p = 1; p <= 4; ++p) {
                D(p) = Cards::RankOf(Module1::D_cards(p));
                E(p) = Cards::SuitOf(Module1::D_cards(p));
            }
            int kept[4];
            int k = 0;
            for (int p = 1; p <= 4; ++p)
                if (Holds::Keeps(h, p)) kept[k++] = p;
            // The matrix as the previous call of the fixed order leaves it:
            // the four natural cards dead but those EnterKeptCards puts back.
            const int n = h == 0 ? 0 : h <= 5 ? h : h <= 15 ? h - 5 : h <= 25 ? h - 15 : h - 25;
            const int previous = k == 0 ? 0 : n > 1 ? k : k - 1;
            Discards.Clear();
            for (int p = 1; p <= 4; ++p) PutBack(p);
            for (int i = 1; i <= previous; ++i) {
                prehand(i) = kept[i - 1];
                TakeOut(kept[i - 1]);
            }
            Discards(0, 0) = 4 - k;
            switch (k) {
                case 0: Count_Hold0_DB(); break;
                case 1: Count_Hold1_DB(kept[0]); break;
                case 2: Count_Hold2_DB(n, kept[0], kept[1]); break;
                case 3: Count_Hold3_DB(n, kept[0], kept[1], kept[2]); break;
                default: Count_Hold4_DB(n, kept[0], kept[1], kept[2], kept[3]); break;
            }
            const auto oracle = TestSupport::CountDraws(h, TestSupport::EvaluatorOfGame(1));
            const Integer last = Module1::N_HandswithReturn;
            for (int row = 1; row < last; ++row)
                ASSERT_EQ(C_Count(h, Inv_C(row)), oracle.byRow(row)) << four << " hold " << h << " row " << row;
            const Int64 extra = oracle.draws - C_Variation(h);  // C(48, 5 - k) - C(47, 5 - k)
            ASSERT_EQ(C_Count(h, 10) + extra, oracle.byRow(last)) << four << " hold " << h;
        }
    }
}

}  // namespace

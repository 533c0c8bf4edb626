#pragma once
// The worked counts of the kicker-bonus counter (games 1-9), the rules each
// case is counted under and the rule sets of its games; shared by the quick
// and the heavy tests.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "counting/kicker_counter.h"
#include "platform/platform.h"
#include "support/counter_checks.h"
#include "support/counter_rules.h"
#include "support/game_rules.h"
#include "support/natural_games.h"
#include "support/oracle.h"

namespace KickerCounterCases {

using namespace Module_Count;
using TestSupport::k2PJ;
using TestSupport::kAK;
using TestSupport::kBQ;
using TestSupport::kHK;
using TestSupport::kKB;
using TestSupport::kLK;
using TestSupport::kQD;
using TestSupport::kR3K;
using TestSupport::kWSF;

inline constexpr unsigned kKickers = kBQ | kHK | kLK | kAK | kQD;  // the five kicker flags
inline constexpr unsigned kAll = kKickers | kWSF | kR3K | k2PJ | kKB;

// The rules a case is counted under: a natural game as its setter loads it,
// or (game 0) the flags of the mask with a paytable row for every category
// they switch on.
struct Rules {
    int game;
    unsigned flags;
};

inline void Load(const Rules& rules) {
    if (rules.game != 0)
        ASSERT_TRUE(TestSupport::LoadNaturalGame(rules.game)) << rules.game;
    else
        TestSupport::LoadCounterRules(rules.flags);
}

inline std::string Name(const Rules& rules) {
    return rules.game != 0 ? "game " + std::to_string(rules.game) : "flags " + std::to_string(rules.flags);
}

inline void Deal(const std::string& hand) { ASSERT_TRUE(TestSupport::DealHand(hand)) << hand; }

struct WorkedCase {
    const char* hand;
    int hold;  // the first cards of the hand are kept: 0, 1 (first card), 6, 16, 26 ...
    Rules rules;
    std::vector<std::pair<int, int>> counts;  // category, draws
};

inline const WorkedCase kWorked[] = {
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

// The rule sets of the games the counter serves, and all nine flags at once.
inline std::vector<Rules> GameRuleSets() {
    std::vector<Rules> sets;
    for (int g = 1; g <= 9; ++g) sets.push_back({g, 0});
    sets.push_back({0, kAll});
    return sets;
}

inline void PrintTo(const Rules& rules, std::ostream* os) { *os << Name(rules); }

inline std::string ParamName(const ::testing::TestParamInfo<Rules>& info) {
    return info.param.game != 0 ? "game" + std::to_string(info.param.game) : "allflags";
}

// The first `cases` worked cases: every hold and every row of their deals
// against brute force, under the rules of the case and under all nine flags.
inline void CheckWorkedDeals(std::size_t cases) {
    TestSupport::StartCountingRun();
    std::set<std::pair<std::string, unsigned>> seen;
    for (std::size_t i = 0; i < cases && i < std::size(kWorked); ++i) {
        const WorkedCase& w = kWorked[i];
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

// Random deals of a rule set against brute force, from its seed.
inline void CheckRandomDeals(const Rules& rules, int deals) {
    TestSupport::StartCountingRun();
    Load(rules);
    const auto game = TestSupport::EvaluatorOfGame(rules.game != 0 ? rules.game : 1);
    Platform::SeedRandom(11 + static_cast<std::uint64_t>(rules.game * 1000 + rules.flags));
    for (int deal = 0; deal < deals; ++deal) {
        TestSupport::DealRandomHand();
        Seek_Strategy_DB();
        const std::string difference = TestSupport::FirstDifferenceFromBruteForce(game);
        ASSERT_EQ(difference, "") << Name(rules) << " " << TestSupport::DealText();
    }
}

}  // namespace KickerCounterCases

#pragma once
// The worked counts of the base counter (games 1-3) and the rule sets it
// serves; shared by the quick and the heavy tests.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "counting/base_counter.h"
#include "platform/platform.h"
#include "support/counter_checks.h"
#include "support/counter_rules.h"
#include "support/game_rules.h"
#include "support/natural_games.h"
#include "support/oracle.h"

namespace BaseCounterCases {

using namespace Module_Count;
using TestSupport::kBQ;
using TestSupport::kKB;
using TestSupport::kR3K;
using TestSupport::kWSF;

// Puts a hand written "As Ks 5d 7c 9h" into D_cards.
inline void Deal(const std::string& hand) { ASSERT_TRUE(TestSupport::DealHand(hand)) << hand; }

struct WorkedCase {
    const char* hand;
    int hold;
    unsigned flags;  // base counter flags; the paytable names every category they switch on
    std::vector<std::pair<int, int>> counts;  // category, draws
};

// Worked counts: the first cards of the hand are kept, the others thrown away.
inline const WorkedCase kWorked[] = {
    // discard all
    {"As Ks 5d 7c 9h", 0, 0,
     {{1, 3}, {2, 19}, {3, 344}, {4, 2124}, {5, 2816}, {6, 5978}, {7, 31502}, {8, 71802}, {9, 185616},
      {10, 1233735}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {19, 0}, {25, 0}, {26, 0}, {28, 0}}},
    {"As Ks 5d 7c 9h", 0, kBQ, {{3, 344}, {11, 0}, {12, 129}, {13, 129}, {14, 86}}},
    {"As Ks 5d 7c 9h", 0, kKB, {{9, 64776}, {10, 1354575}}},
    {"As Ks 5d 7c 9h", 0, kWSF | kR3K,
     {{2, 17}, {19, 2}, {7, 12810}, {25, 886}, {26, 10152}, {28, 7654}}},
    // keep one
    {"As Ks 5d 7c 9h", 1, 0,
     {{1, 0}, {2, 1}, {3, 52}, {4, 288}, {5, 329}, {6, 383}, {7, 4102}, {8, 8874}, {9, 43389}, {10, 120947}}},
    {"As Ks 5d 7c 9h", 1, kBQ, {{3, 52}, {11, 44}, {12, 3}, {13, 3}, {14, 2}}},
    {"As Ks 5d 7c 9h", 1, kKB, {{9, 34677}}},
    {"As Ks 5d 7c 9h", 1, kWSF | kR3K, {{2, 0}, {19, 1}, {7, 603}, {25, 2658}, {26, 480}, {28, 361}}},
    {"As Ks 5d 7c 9h", 2, 0, {{1, 0}, {2, 1}}},
    {"As Ks 5d 7c 9h", 2, kBQ, {{14, 46}}},
    {"As Ks 5d 7c 9h", 3, 0, {{2, 5}, {6, 971}, {9, 13290}, {10, 150293}}},
    {"As Ks 5d 7c 9h", 3, kWSF, {{2, 4}, {19, 1}}},
    {"As Ks 5d 7c 9h", 4, 0, {{2, 5}, {6, 907}}},
    {"As Ks 5d 7c 9h", 5, 0, {{2, 5}, {6, 971}}},
    // keep two
    {"Js Jd 2c 5h 9d", 6, 0, {{3, 45}, {4, 165}, {7, 1854}, {8, 2592}, {9, 11559}, {10, 0}}},
    {"Js Jd 2c 5h 9d", 6, kKB, {{9, 0}, {10, 11559}}},
    {"Js Jd 2c 5h 9d", 6, kBQ | kR3K, {{3, 45}, {14, 45}, {28, 1854}, {7, 0}, {10, 0}}},
    {"5s 5d 2c 8h 9d", 6, 0, {{3, 45}, {4, 165}, {7, 1854}, {8, 2592}, {9, 0}, {10, 11559}}},
    {"Js Jd Jc 5h 9d", 6, 0, {{3, 0}, {4, 108}, {7, 969}, {8, 2778}, {9, 12360}, {10, 0}}},
    {"Js Jd Jc Jh 9d", 6, 0, {{3, 0}, {4, 45}, {7, 0}, {8, 2970}, {9, 13200}, {10, 0}}},
    {"As Kd 2c 5h 9d", 6, 0, {{3, 2}, {4, 18}, {7, 281}, {8, 711}, {9, 5022}, {6, 64}, {10, 10117}}},
    {"As Kd 2c 5h 9d", 6, kKB, {{9, 4578}, {10, 10561}}},
    {"As Kd 2c 5h 9d", 6, kBQ | kR3K,
     {{11, 1}, {14, 1}, {25, 123}, {26, 9}, {7, 18}, {28, 131}}},
    {"2s 7d 4c 8h 9d", 6, 0, {{9, 888}}},
    {"Js 7d 4c 8h 9d", 6, 0, {{9, 2955}}},
    {"Qs 3d 3c 3h 6s", 6, 0, {{3, 1}, {4, 3}, {7, 170}, {8, 381}, {9, 3222}}},
    {"As Ks 2d 7c 9h", 6, 0, {{1, 1}, {2, 0}, {5, 164}, {6, 63}}},
    {"5h 6h 7h Kc 2d", 6, 0, {{2, 1}, {5, 119}, {6, 191}}},
    {"As 2s 3d 9c 9h", 6, 0, {{2, 1}, {19, 0}, {5, 164}, {6, 47}}},
    {"As 2s 3d 9c 9h", 6, kWSF, {{2, 0}, {19, 1}, {5, 164}, {6, 47}}},
    {"As 5s 3s 9c 9h", 6, 0, {{2, 0}, {5, 120}, {6, 48}}},
    {"Ts Ks Js 9s 2d", 6, 0, {{1, 0}, {2, 0}, {5, 84}, {6, 84}}},
    {"Qd Kd Tc Ad 4h", 6, 0, {{1, 0}, {2, 1}, {5, 119}, {6, 83}}},
    // keep three
    {"3s 4s 5s Ad 2c", 16, 0, {{2, 3}, {19, 0}, {5, 42}, {6, 34}}},
    {"3s 4s 5s Ad 2c", 16, kWSF, {{2, 2}, {19, 1}, {5, 42}, {6, 34}}},
    {"As Qs Ks Js Td", 16, 0, {{1, 0}, {2, 0}, {5, 36}, {6, 9}}},
    {"Th Jh Qh 9c Ks", 16, 0, {{1, 1}, {2, 2}, {5, 42}, {6, 30}}},
    {"2d 3d 4d 5d 9s", 16, kWSF, {{2, 0}, {19, 0}, {5, 36}, {6, 24}}},
    {"As 2s 3s 4s 5s", 16, kWSF, {{2, 0}, {19, 0}, {5, 28}, {6, 9}}},
    {"Js Qs Ks As Ts", 16, 0, {{1, 0}, {2, 0}, {5, 28}, {6, 21}}},
    {"5h 9h Kh 2c 3c", 16, 0, {{1, 0}, {2, 0}, {19, 0}, {5, 45}, {6, 0}}},
    {"7c 7d 8c 9c Tc", 16, 0, {{1, 0}, {2, 0}, {19, 0}, {5, 0}, {6, 0}}},
    {"As Ad Ac 5s 5d", 16, 0, {{3, 46}, {4, 67}, {7, 968}, {8, 0}, {9, 0}, {10, 0}}},
    {"As Ad Ac 5s 5d", 16, kBQ | kR3K, {{11, 46}, {25, 968}, {7, 0}, {10, 0}}},
    {"7s 7d 7c 7h Kd", 16, 0, {{3, 0}, {4, 69}, {7, 1012}}},
    {"Qs Qd Qc Qh 2d", 16, kR3K, {{4, 69}, {28, 1012}, {7, 0}}},
    {"Js Jd 5c 9h 2s", 16, 0, {{3, 1}, {4, 9}, {7, 84}, {8, 186}, {9, 801}, {10, 0}}},
    {"Js Jd 5c 9h 2s", 16, kBQ, {{14, 1}}},
    {"Js Jd 5c 9h 2s", 16, kKB, {{9, 0}, {10, 801}}},
    {"Js Jd 5c Jh 9s", 16, 0, {{3, 0}, {4, 6}, {7, 43}, {8, 192}, {9, 840}}},
    {"3s 3d 8c 8h Th", 16, 0, {{3, 1}, {4, 5}, {7, 86}, {8, 149}, {9, 0}, {10, 840}}},
    {"8s 3d 8c 3h Th", 16, 0, {{3, 1}, {4, 5}, {7, 86}, {8, 149}, {9, 0}, {10, 840}}},
    {"Ks Kd 2c 2h Qd", 16, 0, {{3, 1}, {4, 5}, {7, 86}, {8, 149}, {9, 840}}},
    {"Ks Kd 2c 2h Qd", 16, kKB, {{9, 840}}},
    {"4s 4d Kc 4h Kh", 16, kBQ | kR3K, {{3, 0}, {12, 0}, {4, 3}, {26, 44}, {8, 154}, {9, 0}}},
    {"As Kd 5c 9h 2s", 16, 0, {{7, 9}, {8, 27}, {9, 240}, {10, 805}}},
    {"As Kd 5c 9h 2s", 16, kR3K, {{25, 3}, {28, 3}, {7, 3}}},
    {"As Kd 5c 9h 2s", 16, kKB, {{9, 228}, {10, 817}}},
    {"2s 5d 8c 9h Th", 16, 0, {{7, 9}, {8, 27}, {9, 24}, {10, 1021}}},
    {"2s 5d 8c 9h Th", 16, kKB, {{9, 12}, {10, 1033}}},
    // keep four
    {"Ks Qs Js Ts 3h", 26, 0, {{1, 1}, {2, 1}, {5, 7}, {6, 6}, {9, 9}, {10, 23}}},
    {"Ks Qs Js Ts 9s", 26, 0, {{1, 1}, {2, 0}, {5, 7}, {6, 6}, {9, 9}, {10, 24}}},
    {"As 2s 3s 4s 9h", 26, kWSF, {{19, 1}, {2, 0}, {5, 8}, {6, 3}, {9, 3}}},
    {"As 2s 3s 4s 9h", 26, 0, {{19, 0}, {2, 1}}},
    {"7s 7d 7c 7h Ks", 26, kBQ, {{3, 47}, {13, 47}}},
    {"As Ad Ac Ks 5d", 26, kBQ | kR3K, {{3, 1}, {11, 1}, {4, 3}, {25, 43}, {7, 0}}},
    {"Js Jd 9c 9h 2d", 26, 0, {{4, 4}, {8, 43}}},
    {"Qs Qd 5c 8h Qc", 26, 0, {{7, 1}, {8, 6}, {9, 40}}},
    {"As Kd 7c 3h 2d", 26, kKB, {{9, 6}}},
};

// The rule sets the base counter serves: games 1-3 as their setters load
// them, and every combination of its four flags with a row per category.
struct RuleSet {
    std::string name;
    int game;        // a natural game, or 0 for the flag combination
    unsigned flags;
    int randomDeals;  // deals compared with brute force
};

inline void Load(const RuleSet& rules) {
    if (rules.game != 0)
        ASSERT_TRUE(TestSupport::LoadNaturalGame(rules.game));
    else
        TestSupport::LoadBaseCounterRules(rules.flags);
}

inline std::vector<RuleSet> RuleSets() {
    std::vector<RuleSet> sets = {{"game1", 1, 0, 40}, {"game2", 2, 0, 40}, {"game3", 3, 0, 40}};
    for (unsigned f = 0; f < 16; ++f) {
        unsigned flags = 0;
        if (f & 1) flags |= kBQ;
        if (f & 2) flags |= kKB;
        if (f & 4) flags |= kWSF;
        if (f & 8) flags |= kR3K;
        sets.push_back({"flags" + std::to_string(f), 0, flags, 12});
    }
    return sets;
}

inline void PrintTo(const RuleSet& rules, std::ostream* os) { *os << rules.name; }

// Every hold of the deal in D_cards against brute force, row by row: each row
// names one category, so this compares the counter's categories one by one.
inline void ExpectAgreesWithBruteForce(const std::string& what) {
    Seek_Strategy_BP();
    const std::string difference = TestSupport::FirstDifferenceFromBruteForce(TestSupport::EvaluatorOfGame(1));
    EXPECT_EQ(difference, "") << what << " " << TestSupport::DealText();
}

// Random deals of a rule set against brute force, from its seed.
inline void CheckRandomDeals(const RuleSet& rules, int deals) {
    TestSupport::StartCountingRun();
    Load(rules);
    Platform::SeedRandom(7 + static_cast<std::uint64_t>(rules.game * 100 + rules.flags));
    for (int deal = 0; deal < deals; ++deal) {
        TestSupport::DealRandomHand();
        ExpectAgreesWithBruteForce(rules.name);
    }
}

// The first `hands` distinct hands of the worked counts, dealt in a natural
// game, against brute force.
inline void CheckWorkedDeals(int game, std::size_t hands) {
    TestSupport::StartCountingRun();
    ASSERT_TRUE(TestSupport::LoadNaturalGame(game));
    std::set<std::string> seen;
    for (const auto& w : kWorked) {
        if (seen.size() == hands) break;
        if (!seen.insert(w.hand).second) continue;
        Deal(w.hand);
        ExpectAgreesWithBruteForce("game " + std::to_string(game));
    }
}

}  // namespace BaseCounterCases

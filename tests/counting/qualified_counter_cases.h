#pragma once
// The worked counts of the qualified-quads counter (games 51 and 52), the
// rules each case is counted under and the rule sets of the random deals;
// shared by the quick and the heavy tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "counting/qualified_counter.h"
#include "platform/platform.h"
#include "state/rule_maps.h"
#include "support/counter_checks.h"
#include "support/counter_rules.h"
#include "support/game_rules.h"
#include "support/natural_games.h"
#include "support/oracle.h"

namespace QualifiedCounterCases {

using namespace Module_Count;
using TestSupport::k2PJ;
using TestSupport::kBQ;
using TestSupport::kHK;
using TestSupport::kJB;
using TestSupport::kKB;
using TestSupport::kR3K;
using TestSupport::kWSF;

inline constexpr unsigned kA8 = kJB | kBQ | kHK;  // the flags game 51 loads
inline constexpr unsigned k69 = kBQ | kHK;        // the flags game 52 loads
inline constexpr unsigned kAll = kJB | kKB | kBQ | kHK | kWSF | kR3K | k2PJ;

using Ranks = std::array<int, 3>;  // X, Y, Z; all 0 for the game's own

// A case's rules: the game's flags, paytable and qualified ranks as its
// setter loads them; with other flags (or, if asked, the game's paytable with
// other flags) or other ranks.
struct Rules {
    int game;
    unsigned flags;
    Ranks xyz{};
    bool gamePaytable = false;
};

inline Ranks OwnRanks(const Rules& rules) {
    if (rules.xyz[0] != 0) return rules.xyz;
    return rules.game == 51 ? Ranks{1, 8, 7} : Ranks{9, 6, 7};
}

inline void Load(const Rules& rules) {
    const Ranks xyz = OwnRanks(rules);
    if (rules.gamePaytable || rules.flags == (rules.game == 51 ? kA8 : k69)) {
        ASSERT_TRUE(TestSupport::LoadNaturalGame(rules.game)) << rules.game;
        TestSupport::SetRuleFlags(rules.flags);
        for (int i = 1; i <= 3; ++i) qualifiedquads(i) = xyz[static_cast<std::size_t>(i - 1)];
    } else {
        // A row for every category the flags switch on, so that every hand
        // id the evaluator gives has its row.
        TestSupport::LoadQualifiedCounterRules(rules.flags, xyz[0], xyz[1], xyz[2]);
    }
}

inline std::string Name(const Rules& rules) {
    std::string name = "game " + std::to_string(rules.game) + " flags " + std::to_string(rules.flags);
    for (int i = 1; i <= 3; ++i) name += " " + std::to_string(qualifiedquads(i));
    return name;
}

inline void Deal(const std::string& hand) { ASSERT_TRUE(TestSupport::DealHand(hand)) << hand; }

struct WorkedCase {
    const char* hand;
    int hold;  // hold pattern index
    Rules rules;
    std::vector<std::pair<int, int>> counts;  // category, draws
};

inline const WorkedCase kWorked[] = {
    // discard all
    {"As Ad Ac Ah Ks", 0, {51, kA8},
     {{1, 0}, {2, 31}, {11, 43}, {17, 0}, {12, 43}, {3, 387}, {15, 0}, {4, 2838}, {5, 2807}, {6, 7905}, {7, 37840},
      {8, 85140}, {9, 149760}, {10, 1247145}}},
    {"9s 6d 9c 6h 7s", 0, {52, k69},
     {{11, 0}, {12, 0}, {15, 0}, {17, 0}, {1, 4}, {2, 14}, {3, 430}, {4, 2422}, {5, 2820}, {6, 5102}, {7, 34644},
      {8, 75595}, {9, 23040}, {10, 1389868}}},
    {"2s 3s 4s 5s 6s", 0, {51, kA8 | kWSF}, {{19, 3}, {2, 27}}},
    {"8s 2d 3c 4h 9s", 0, {51, kA8}, {{17, 3}, {11, 40}}},
    {"2s 3d 4c 5h 9s", 0, {51, kJB | kHK}, {{3, 344}, {11, 0}, {12, 0}, {17, 0}}},
    // keep one
    {"9s 9d 6c 2h Ks", 3, {52, k69},
     {{11, 42}, {17, 2}, {12, 1}, {3, 8}, {15, 3}, {2, 5}, {1, 0}, {4, 294}, {5, 490}, {6, 955}, {7, 4177},
      {8, 9033}, {9, 33075}, {10, 130280}}},
    {"As 8d 8c Kh 2s", 1, {51, kA8},
     {{1, 1}, {2, 0}, {11, 42}, {17, 2}, {12, 1}, {3, 8}, {15, 3}, {4, 294}, {5, 329}, {6, 383}, {7, 4177},
      {8, 9033}, {9, 43260}, {10, 120832}}},
    {"Ts Js 5d 5c 7h", 2, {51, kA8}, {{1, 0}, {2, 0}, {3, 51}, {11, 2}, {12, 0}, {17, 0}, {9, 45324}, {10, 118431}}},
    // keep two: quads, full houses, trips, two pair (2c 5h 9d thrown)
    {"As Ad 2c 5h 9d", 6, {51, kA8}, {{11, 41}, {17, 4}, {15, 16}, {4, 149}, {7, 1854}, {8, 2592}}},
    {"7s 7d 2c 5h 9d", 6, {51, kA8}, {{12, 45}, {4, 165}, {15, 0}}},
    {"Ks Kd 2c 5h 9d", 6, {51, kA8}, {{3, 45}}},
    {"Ks Kd Kc 5h 9d", 6, {51, kA8}, {{3, 0}, {4, 108}, {7, 969}}},
    {"As 8d 2c 5h 9d", 6, {51, kA8}, {{17, 2}, {11, 0}, {15, 18}, {7, 281}, {8, 711}}},
    {"As 8d Ac 5h 9d", 6, {51, kA8}, {{17, 1}, {15, 9}}},
    {"As Kd 2c 5h 9d", 6, {51, kA8}, {{11, 1}, {3, 1}}},
    {"As 8d Ad Ac Ah", 6, {51, kA8}, {{17, 1}, {15, 0}, {7, 176}, {8, 198}}},
    {"9s 6d 2c 5h Td", 6, {52, k69}, {{17, 2}, {15, 18}}},
    {"5s 9d 2c 3h 4d", 6, {51, kA8 | kR3K | k2PJ}, {{27, 144}, {8, 567}}},
    {"Js Jd 2c 3h 4d", 6, {51, kA8 | kR3K | k2PJ}, {{27, 2592}, {8, 0}, {28, 1854}}},
    {"6s 6d 2c 3h 4d", 6, {51, kA8 | kR3K | k2PJ}, {{27, 984}, {8, 1608}}},
    // keep two: straights
    {"5s 6d 9h Ks 2c", 6, {51, kA8}, {{6, 224}}},
    {"5s 6d 4s 4d 4c", 6, {51, kA8}, {{6, 112}}},
    {"5s 6d 5h 6c 4c", 6, {51, kA8}, {{6, 208}}},
    {"As 5d 9h Kc 7c", 6, {51, kA8}, {{6, 64}}},
    {"As Kd 2c 5h 9d", 6, {51, kA8}, {{6, 64}}},
    {"2s 3d 9h Kc 8c", 6, {51, kA8}, {{6, 128}}},
    {"4s 5d 9h Kc Qc", 6, {51, kA8}, {{6, 256}}},
    {"Ts Jd 2h 3c 4c", 6, {51, kA8}, {{6, 256}}},
    {"Qs Kd 2h 3c 4c", 6, {51, kA8}, {{6, 128}}},
    {"Js Qs 2h 3c 4c", 6, {51, kA8}, {{1, 1}, {2, 2}, {6, 189}}},
    {"Ts Ks 2h 3c 4c", 6, {51, kA8}, {{6, 126}}},
    {"9s Ks 2h 3c 4c", 6, {51, kA8}, {{6, 63}}},
    {"As 3s 9h Kc 8c", 6, {51, kA8 | kWSF}, {{6, 63}, {19, 1}, {2, 0}}},
    // keep two: paying pairs
    {"Js Jd 2c 5h 9d", 6, {51, kA8}, {{9, 11559}}},
    {"Js Jd Jc 5h 9d", 6, {51, kA8}, {{9, 12360}}},
    {"7s 7d 2c 5h 9d", 6, {51, kA8}, {{9, 0}}},
    {"Qs Qd 2c 5h 9d", 6, {51, kA8 | kKB}, {{9, 0}}},
    {"9s 9d 2c 5h Kd", 6, {52, k69}, {{9, 11559}}},
    {"Js Jd 2c 5h Kd", 6, {52, k69}, {{9, 0}}},
    {"As Kd 2c 5h 9d", 6, {51, kA8}, {{9, 5022}}},
    {"Js 5d 2c 6h 9d", 6, {51, kA8}, {{9, 2955}}},
    {"5s Jd 2c 6h 9d", 6, {51, kA8}, {{9, 2955}}},
    {"5s 6d 2c 7h 9d", 6, {51, kA8}, {{9, 888}}},
    {"Qs 5d 2c 7h 9d", 6, {51, kA8 | kKB}, {{9, 444}}},
    {"9s 6d 2c 7h 3d", 6, {52, k69}, {{9, 4578}}},
    {"9s 5d 2c 7h 3d", 6, {52, k69}, {{9, 2511}}},
    {"5s 7d 2c 8h 3d", 6, {52, k69}, {{9, 444}}},
    // keep three: flushes
    {"Ts Js Qs 2d 3c", 16, {51, kA8}, {{1, 1}, {2, 2}, {5, 42}}},
    {"Js Qs Ks Ts 2d", 16, {51, kA8}, {{1, 0}, {2, 0}, {5, 36}}},
    {"5s 7s Ts 2d 3c", 16, {51, kA8}, {{2, 0}, {5, 45}}},
    {"9s Ts Js 2d 3c", 16, {51, kA8}, {{1, 0}, {2, 3}}},
    // keep three: quads and full houses
    {"As Ad Ac Kd Qd", 16, {51, kA8}, {{11, 42}, {17, 4}, {15, 6}, {4, 60}}},
    {"As Ad Ac 8d Qd", 16, {51, kA8}, {{11, 43}, {17, 3}, {15, 3}, {4, 63}}},
    {"As Ad Ac Qd Qc", 16, {51, kA8}, {{11, 42}, {17, 4}, {15, 6}, {4, 61}}},
    {"As Ad Ac Ah Qd", 16, {51, kA8}, {{11, 0}, {17, 0}, {3, 0}, {15, 6}, {4, 63}}},
    {"As Ad Ac Kd Qd", 16, {51, kJB | kBQ}, {{11, 46}, {17, 0}}},
    {"As Ad Ac Kd Qd", 16, {51, kJB | kHK}, {{3, 46}, {11, 0}, {17, 0}, {15, 6}, {4, 60}}},
    {"8s 8d 8c Kd Qd", 16, {51, kA8}, {{11, 42}, {17, 4}, {15, 6}, {4, 60}}},
    {"7s 7d 7c Kd Qd", 16, {51, kA8}, {{12, 46}, {4, 66}}},
    {"Ks Kd Kc 2d Qd", 16, {51, kA8}, {{3, 46}, {4, 66}}},
    {"As Ad 8c 2d Qd", 16, {51, kA8}, {{17, 1}, {11, 0}, {15, 9}, {4, 0}}},
    {"As 8d 8c 2d Qd", 16, {51, kA8}, {{17, 1}, {11, 0}, {15, 9}, {4, 0}}},
    {"As Ad 8c Ah 2d", 16, {51, kA8}, {{17, 0}, {15, 6}}},
    {"As Ad 8c 8h 2d", 16, {51, kA8}, {{17, 1}, {15, 5}}},
    {"As Ad 8c Ac Ah", 16, {51, kA8}, {{17, 0}, {11, 0}, {15, 3}}},
    {"As Ad Kc 2d Qd", 16, {51, kA8}, {{11, 1}, {4, 9}}},
    {"Ks Kd 8c 2d Qd", 16, {51, kA8}, {{3, 1}, {4, 9}}},
    {"7s 7d Kc 2d Qd", 16, {51, kA8}, {{12, 1}, {4, 9}}},
    {"As 8d 7c 2d Qd", 16, {51, kA8}, {{3, 0}, {11, 0}, {12, 0}, {17, 0}, {15, 0}, {4, 0}}},
    // keep three: straights
    {"5s 6d 7c 8h Ks", 16, {51, kA8}, {{6, 40}}},
    {"2s 3d 4c 9h Kc", 16, {51, kA8}, {{6, 32}}},
    {"As Qd Kc 2h 3h", 16, {51, kA8}, {{6, 16}}},
    {"Ts Jd Qc 2h 3h", 16, {51, kA8}, {{6, 48}}},
    {"Js Qd Kc 2h 3h", 16, {51, kA8}, {{6, 32}}},
    {"9s Ts Js 2h 3h", 16, {51, kA8}, {{6, 45}}},
    {"Ts Js Qs 2h 3h", 16, {51, kA8}, {{6, 45}}},
    {"As 2s 3s 9h Kh", 16, {51, kA8}, {{6, 15}}},
    {"5s 6d 7c 5h 2h", 16, {51, kA8}, {{6, 48}}},
    // keep three: trips
    {"8s 8d 8c 2h Ks", 16, {51, kA8}, {{7, 969}}},
    {"8s 8d 8c 8h Ks", 16, {51, kA8}, {{7, 1012}}},
    {"As Ad Ac 2h Ks", 16, {51, kA8 | kR3K}, {{25, 969}, {7, 0}}},
    {"8s 8d 3c 9h Qc", 16, {51, kA8}, {{7, 84}}},
    {"8s 8d 3c 8h 3d", 16, {51, kA8}, {{7, 44}}},
    {"8s 8d 3c 8h 8c", 16, {51, kA8}, {{7, 0}}},
    {"5s 9d Kc 2h 3c", 16, {51, kA8 | kR3K}, {{7, 6}, {28, 3}}},
    {"5s 9d Kc 2h 3c", 16, {51, kA8}, {{7, 9}}},
    {"5s 9d Kc 5h 2c", 16, {51, kA8}, {{7, 7}}},
    {"5s 9d Kc 9h 9c", 16, {51, kA8}, {{7, 6}}},
    // keep three: two pair
    {"As Ad Kc 5h 2h", 16, {51, kA8}, {{8, 186}}},
    {"As Ad Kc 5h 2h", 16, {51, kA8 | k2PJ}, {{27, 186}, {8, 0}}},
    {"5s 5d Kc 8h 2h", 16, {51, kA8 | k2PJ}, {{27, 144}, {8, 42}}},
    {"7s 7d 9c 9h 2h", 16, {51, kA8 | k2PJ}, {{27, 24}, {8, 125}}},
    {"7s Ks Kd 7d 7c", 16, {51, kA8 | k2PJ}, {{27, 110}, {8, 0}}},
    {"As Ad 2c Ah 2h", 16, {51, kA8}, {{8, 154}}},
    {"4s Td Tc 2h 3h", 16, {51, kA8 | k2PJ}, {{27, 24}, {8, 162}}},
    {"5s 9d Kc 9h 2h", 16, {51, kA8 | k2PJ}, {{27, 15}, {8, 6}}},
    {"As Jd Kc Ah Jh", 16, {51, kA8 | k2PJ}, {{27, 16}, {8, 0}}},
    // keep three: paying pairs
    {"5s Jd Jc 2h 3h", 16, {51, kA8}, {{9, 801}}},
    {"As Ad 9c Kh Kd", 16, {51, kA8}, {{9, 800}}},
    {"8s 8d Kc 2h 3h", 16, {51, kA8}, {{9, 0}}},
    {"2s 7d Jc 9h 9c", 16, {51, kA8}, {{9, 132}}},
    {"2s 7d Jc 9h 9c", 16, {51, kA8 | kKB}, {{9, 12}}},
    {"As 7d Jc 9h 9c", 16, {51, kA8}, {{9, 240}}},
    {"2s 7d Tc Ah Ad", 16, {51, kA8}, {{9, 19}}},
    {"6s 6d 9c 2h Kh", 16, {52, k69}, {{9, 801}}},
    {"5s 5d 9c 2h Kh", 16, {52, k69}, {{9, 0}}},
    {"4s Jd Jc 2h Kh", 16, {52, k69}, {{9, 0}}},
    {"4s 6d 9c 6h Kh", 16, {52, k69}, {{9, 195}}},
    {"2s 5d 9c 3h 4h", 16, {52, k69}, {{9, 120}}},
    {"2s 3d 4c 9h 6h", 16, {52, k69}, {{9, 6}}},
    // keep four: flushes
    {"Ts Js Qs Ks 2d", 26, {51, kA8}, {{1, 1}, {2, 1}, {5, 7}, {6, 6}}},
    {"Ts Js Qs Ks 9s", 26, {51, kA8}, {{1, 1}, {2, 0}, {5, 7}}},
    {"Ts Js Qs Ks As", 26, {51, kA8}, {{1, 0}, {2, 1}, {5, 7}}},
    {"As Ts Js Qs 2d", 26, {51, kA8}, {{1, 1}, {2, 0}, {5, 8}}},
    {"As Ts Js Qs Ks", 26, {51, kA8}, {{1, 0}, {5, 8}}},
    {"9s Ts Js Qs 2d", 26, {51, kA8}, {{1, 0}, {2, 2}, {5, 7}}},
    {"3s 4s 5s 6s 2d", 26, {51, kA8}, {{2, 2}}},
    {"3s 4s 5s 6s 7s", 26, {51, kA8}, {{2, 1}, {5, 7}}},
    {"2s 3s 4s 5s 9d", 26, {51, kA8}, {{2, 2}, {19, 0}, {5, 7}, {6, 6}}},
    {"2s 3s 4s 5s 9d", 26, {51, kA8 | kWSF}, {{2, 1}, {19, 1}, {5, 7}, {6, 6}}},
    {"2s 3s 4s 5s As", 26, {51, kA8 | kWSF}, {{2, 1}, {19, 0}}},
    {"As 2s 3s 4s 9d", 26, {51, kA8}, {{2, 1}, {5, 8}}},
    {"As 2s 3s 4s 9d", 26, {51, kA8 | kWSF}, {{19, 1}, {2, 0}, {5, 8}}},
    {"As 2s 3s 4s 5s", 26, {51, kA8 | kWSF}, {{19, 0}, {2, 0}, {5, 8}}},
    {"3s 5s 6s 7s 9d", 26, {51, kA8}, {{2, 1}}},
    {"9s Js Qs Ks 2d", 26, {51, kA8}, {{2, 1}, {1, 0}}},
    {"2s 3s 4s 7s 9d", 26, {51, kA8}, {{2, 0}, {5, 9}}},
    {"2s 3s 4s 7s 9s", 26, {51, kA8}, {{5, 8}}},
    // keep four: quads and full houses
    {"As Ad Ac Ah Kd", 26, {51, kA8}, {{11, 43}, {17, 4}}},
    {"As Ad Ac Ah 8d", 26, {51, kA8}, {{11, 44}, {17, 3}}},
    {"As Ad Ac Ah Kd", 26, {51, kJB | kBQ}, {{11, 47}, {17, 0}}},
    {"8s 8d 8c 8h Ad", 26, {51, kA8}, {{11, 44}, {17, 3}}},
    {"8s 8d 8c 8h Ad", 26, {52, k69}, {{3, 47}, {11, 0}, {17, 0}}},
    {"7s 7d 7c 7h 2d", 26, {51, kA8}, {{12, 47}}},
    {"7s 7d 7c 7h 2d", 26, {51, kJB | kHK}, {{3, 47}, {11, 0}, {12, 0}, {17, 0}}},
    {"8s 8d 8c Ah 5d", 26, {51, kA8}, {{17, 1}, {11, 0}, {15, 3}}},
    {"8s 8d 8c Ah Ad", 26, {51, kA8}, {{17, 1}, {15, 2}}},
    {"8s 8d 8c Kh 5d", 26, {51, kA8}, {{11, 1}, {4, 3}}},
    {"8s 8d 8c Kh 8h", 26, {51, kA8}, {{11, 0}, {4, 3}}},
    {"As Ad 8c 8h 5d", 26, {51, kA8}, {{15, 4}}},
    {"As Ad 8c 8h Ac", 26, {51, kA8}, {{15, 3}}},
    {"9s 9d 6c 6h 2d", 26, {52, k69}, {{15, 4}}},
    // equal qualified ranks: four X count once as X, never in 12 or 17
    {"As Ad Ac Ah Kd", 26, {51, kA8, {1, 1, 7}}, {{11, 47}, {17, 0}, {12, 0}}},
    {"As Ad Ac Ah Kd", 26, {51, kA8, {1, 8, 1}}, {{11, 43}, {17, 4}, {12, 0}}},
    {"As Ad Ac Ah Kd", 26, {51, kA8, {1, 0, 7}}, {{11, 47}, {17, 0}}},
    // keep four: straights
    {"Ts Jd Qs Ks 2d", 26, {51, kA8}, {{6, 8}}},
    {"Ts Jd Qs Ks 9h", 26, {51, kA8}, {{6, 7}}},
    {"As 2d 3s 4s 5h", 26, {51, kA8}, {{6, 3}}},
    {"2s 3d 4s 5s 6h", 26, {51, kA8}, {{6, 7}}},
    {"3s 4d 5s 6s Th", 26, {51, kA8}, {{6, 8}}},
    {"As Jd Qs Ks Th", 26, {51, kA8}, {{6, 3}}},
    {"9s Jd Qs Ks Th", 26, {51, kA8}, {{6, 3}}},
    {"As 2d 3s Ks 9h", 26, {51, kA8}, {{6, 0}}},
    // keep four: trips, two pair, pairs, remainder
    {"7s 7d 7c 7h Ks", 26, {51, kA8 | kR3K | k2PJ}, {{7, 0}, {25, 0}, {26, 0}, {28, 0}, {8, 0}, {27, 0}, {9, 0}}},
    {"7s 7d 7c Ks 7h", 26, {51, kA8 | kR3K}, {{7, 44}}},
    {"As Ad Ac 5s 9h", 26, {51, kA8 | kR3K}, {{25, 43}, {7, 0}}},
    {"As Ad Ac 5s 9h", 26, {51, kA8}, {{7, 43}}},
    {"3s 3d 8c Qh Ks", 26, {51, kA8}, {{7, 2}, {8, 6}}},
    // game 51's paytable names neither 26 nor 27: their draws stay in 10
    {"3s 3d 8c Qh Ks", 26, {51, kA8 | kR3K | k2PJ, {}, true}, {{26, 2}, {8, 3}, {27, 3}, {10, 44}}},
    {"Js Jd 4c 4h 9s", 26, {51, kA8}, {{8, 43}, {9, 0}}},
    {"Js Jd 4c 4h 9s", 26, {51, kA8 | k2PJ}, {{27, 43}, {8, 0}}},
    {"2s 9d 9c Kh 5s", 26, {52, k69}, {{7, 2}, {8, 6}, {9, 39}}},
    {"2s 9d 9c Kh 5s", 26, {51, kA8}, {{9, 0}}},
    {"6s 9d Kc 2h 5s", 26, {52, k69}, {{9, 6}}},
    {"6s 9d Kc 2h 5s", 26, {51, kA8}, {{9, 3}}},
    {"6s 9d Kc 2h 5s", 26, {51, kA8 | kKB}, {{9, 3}}},
    {"6s 9d Kc 2h 5s", 26, {52, k69 | kKB}, {{9, 6}}},
    {"6s 9d Jc 2h 5s", 26, {51, kA8}, {{9, 3}}},
    {"6s 9d Jc 2h 5s", 26, {51, kA8 | kKB}, {{9, 0}}},
    {"2s 5d 8c Jh Ks", 26, {52, k69}, {{9, 0}, {10, 47}}},
    {"2s 5d 8c Jh Ks", 26, {51, kA8}, {{9, 3}, {10, 44}}},
};

// The rules a deal is checked under by brute force: every engine category of
// the counter read through a paytable row of its own.
struct CategoryRules {
    unsigned flags;
    Ranks xyz;
};

inline void LoadCategoryRules(const CategoryRules& rules) {
    TestSupport::LoadQualifiedCounterRules(rules.flags, rules.xyz[0], rules.xyz[1], rules.xyz[2]);
}

inline std::string Name(const CategoryRules& rules) {
    return "flags " + std::to_string(rules.flags) + " X, Y, Z " + std::to_string(rules.xyz[0]) + " " +
           std::to_string(rules.xyz[1]) + " " + std::to_string(rules.xyz[2]);
}

inline void PrintTo(const CategoryRules& rules, std::ostream* os) { *os << Name(rules); }

// Rule sets over random deals: the two games as loaded; every flag with the
// paying pair of X or Y; and qualified ranks the option may set, equal ones
// and a rank outside 1..13 included.
inline std::vector<CategoryRules> RandomDealRules() {
    return {
        {kA8 | kWSF | kR3K | k2PJ, {1, 8, 7}},  // game 51's ranks, every flag
        {kAll & ~kJB, {9, 6, 7}},               // game 52's ranks, every flag
        {k69 | kKB, {13, 12, 1}},               // kings and queens: the pair of X or Y, not of kings
        {k69, {5, 5, 9}},                       // X = Y
        {kA8 | k2PJ, {11, 4, 11}},              // Z = X
        {k69 | kR3K, {2, 10, 10}},              // Z = Y
        {k69 | kWSF, {3, 0, 3}},                // Y names no card, Z = X
        {kJB | kHK | kR3K, {1, 8, 7}},          // no bonus quads
    };
}

using RuleSet = std::tuple<int, CategoryRules>;  // a natural game, or 0 and the category rules

inline void LoadRuleSet(const RuleSet& set) {
    const auto& [game, rules] = set;
    if (game != 0)
        ASSERT_TRUE(TestSupport::LoadNaturalGame(game));
    else
        LoadCategoryRules(rules);
}

inline std::string RuleSetText(const RuleSet& set) {
    const auto& [game, rules] = set;
    return game != 0 ? "game " + std::to_string(game) : Name(rules);
}

inline std::vector<std::tuple<int, CategoryRules>> AllRuleSets() {
    std::vector<std::tuple<int, CategoryRules>> sets = {{51, {}}, {52, {}}};
    for (const auto& rules : RandomDealRules()) sets.emplace_back(0, rules);
    return sets;
}

inline std::string ParamName(const ::testing::TestParamInfo<std::tuple<int, CategoryRules>>& info) {
    const auto& [game, rules] = info.param;
    return game != 0 ? "game" + std::to_string(game) : "rules" + std::to_string(info.index - 2);
}

// The first `cases` worked cases, from the case's hold up, and every row:
// under the case's flags and qualified ranks, and under every flag the
// counter reads.
inline void CheckWorkedDeals(std::size_t cases) {
    TestSupport::StartCountingRun();
    const auto game = TestSupport::EvaluatorOfGame(51);
    std::set<std::string> seen;
    for (std::size_t i = 0; i < cases && i < std::size(kWorked); ++i) {
        const WorkedCase& w = kWorked[i];
        const Ranks own = OwnRanks(w.rules);
        for (const CategoryRules rules : {CategoryRules{w.rules.flags, own}, CategoryRules{kAll, own}}) {
            const std::string name = std::string(w.hand) + " hold " + std::to_string(w.hold) + " " + Name(rules);
            if (!seen.insert(name).second) continue;
            LoadCategoryRules(rules);
            Deal(w.hand);
            Seek_Strategy_96();
            EXPECT_EQ(TestSupport::FirstDifferenceFromBruteForce(game, w.hold), "") << name;
        }
    }
}

// The random deals of a rule set against brute force, from its seed: 35 for
// a game, 10 for category rules, or at most `most`.
inline void CheckRandomDeals(const RuleSet& set, int most) {
    TestSupport::StartCountingRun();
    LoadRuleSet(set);
    const auto& [game, rules] = set;
    const auto evaluator = TestSupport::EvaluatorOfGame(51);
    Platform::SeedRandom(5100 + static_cast<std::uint64_t>(game * 100 + rules.flags + rules.xyz[0]));
    const int deals = std::min(game != 0 ? 35 : 10, most);
    for (int deal = 0; deal < deals; ++deal) {
        TestSupport::DealRandomHand();
        Seek_Strategy_96();
        ASSERT_EQ(TestSupport::FirstDifferenceFromBruteForce(evaluator), "")
            << RuleSetText(set) << " " << TestSupport::DealText();
    }
}

}  // namespace QualifiedCounterCases

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "counting/base_counter.h"
#include "counting/binomial.h"
#include "counting/deal_state.h"
#include "counting/hold_core.h"
#include "counting/results.h"
#include "counting/rule_maps.h"
#include "counting/seek_strategy.h"
#include "counting/sf_windows.h"
#include "counting/tables.h"
#include "platform/platform.h"
#include "rules/cards.h"
#include "rules/game_state.h"
#include "rules/hand_state.h"
#include "rules/setters.h"

namespace {

using namespace Module_Count;

enum Flag : unsigned { kBonusQuads = 1, kKingsorBetter = 2, kWheelSF = 4, kRanked3K = 8 };

void SetFlags(unsigned flags) {
    Module1::F_BonusQuads = flags & kBonusQuads;
    Module1::F_KingsorBetter = flags & kKingsorBetter;
    Module1::F_WheelSF = flags & kWheelSF;
    Module1::F_Ranked3K = flags & kRanked3K;
}

// Paytable rows naming engine categories, the last row the remainder.
void SetRowMap(std::initializer_list<Integer> categories) {
    Integer row = 0;
    for (Integer c : categories) {
        ++row;
        Inv_C(row) = c;
        Module1::RHO(row) = 0.0;
    }
    Module1::N_HandswithReturn = row;
    Module1::InvRH(0) = row;
}
const std::initializer_list<Integer> kJacksRows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const std::initializer_list<Integer> kRankedRows = {1, 19, 2, 11, 12, 13, 14, 4, 5, 6, 25, 26, 7, 28, 8, 9, 10};

Integer ParseCard(const std::string& t) {
    const std::string ranks = "A23456789TJQK", suits = "sdch";
    return static_cast<Integer>(suits.find(t[1]) * 13 + ranks.find(t[0]) + 1);
}

// Enters the five cards as the deal preparation does: all of them dead.
void EnterCards(const Integer (&cards)[5]) {
    Discards.Clear();
    for (int i = 1; i <= 5; ++i) {
        D(i) = Cards::RankOf(cards[i - 1]);
        E(i) = Cards::SuitOf(cards[i - 1]);
        PutBack(i);
    }
}

void EnterDeal(const std::string& hand) {
    Integer cards[5];
    for (int i = 0; i < 5; ++i) cards[i] = ParseCard(hand.substr(static_cast<size_t>(3 * i), 2));
    EnterCards(cards);
}

void PrepareTables() {
    Make_CombinB();
    Set_C_Variation();
    Module_Investigating::Set_K_SF();
}

const DrawCounter kBase = {nullptr, Count_Hold0_BP, Count_Hold1_BP, Count_Hold2_BP, Count_Hold3_BP, Count_Hold4_BP};

// Counts every hold of the hand (the dealt hand itself paying nothing).
void CountHand(const std::string& hand, unsigned flags, std::initializer_list<Integer> rows) {
    PrepareTables();
    SetFlags(flags);
    SetRowMap(rows);
    Module1::HRank = 0;
    EnterDeal(hand);
    Count_All_Holds(kBase);
}

struct WorkedCase {
    const char* hand;
    int hold;
    unsigned flags;
    bool rankedRows;  // the rows of the ranked-trips map instead of those of game 1
    std::vector<std::pair<int, int>> counts;  // category, draws
};

// Worked counts by hand: the first cards of the hand are kept.
const WorkedCase kWorked[] = {
    // discard all
    {"As Ks 5d 7c 9h", 0, 0, false,
     {{1, 3}, {2, 19}, {3, 344}, {4, 2124}, {5, 2816}, {6, 5978}, {7, 31502}, {8, 71802}, {9, 185616},
      {10, 1233735}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {19, 0}, {25, 0}, {26, 0}, {28, 0}}},
    {"As Ks 5d 7c 9h", 0, kBonusQuads, false, {{3, 344}, {11, 0}, {12, 129}, {13, 129}, {14, 86}}},
    {"As Ks 5d 7c 9h", 0, kKingsorBetter, false, {{9, 64776}, {10, 1354575}}},
    {"As Ks 5d 7c 9h", 0, kWheelSF | kRanked3K, false,
     {{2, 17}, {19, 2}, {7, 12810}, {25, 886}, {26, 10152}, {28, 7654}}},
    // keep one
    {"As Ks 5d 7c 9h", 1, 0, false,
     {{1, 0}, {2, 1}, {3, 52}, {4, 288}, {5, 329}, {6, 383}, {7, 4102}, {8, 8874}, {9, 43389}, {10, 120947}}},
    {"As Ks 5d 7c 9h", 1, kBonusQuads, false, {{3, 52}, {11, 44}, {12, 3}, {13, 3}, {14, 2}}},
    {"As Ks 5d 7c 9h", 1, kKingsorBetter, false, {{9, 34677}}},
    {"As Ks 5d 7c 9h", 1, kWheelSF | kRanked3K, false, {{2, 0}, {19, 1}, {7, 603}, {25, 2658}, {26, 480}, {28, 361}}},
    {"As Ks 5d 7c 9h", 2, 0, false, {{1, 0}, {2, 1}}},
    {"As Ks 5d 7c 9h", 2, kBonusQuads, false, {{14, 46}}},
    {"As Ks 5d 7c 9h", 3, 0, false, {{2, 5}, {6, 971}, {9, 13290}, {10, 150293}}},
    {"As Ks 5d 7c 9h", 3, kWheelSF, false, {{2, 4}, {19, 1}}},
    {"As Ks 5d 7c 9h", 4, 0, false, {{2, 5}, {6, 907}}},
    {"As Ks 5d 7c 9h", 5, 0, false, {{2, 5}, {6, 971}}},
    // keep two
    {"Js Jd 2c 5h 9d", 6, 0, false, {{3, 45}, {4, 165}, {7, 1854}, {8, 2592}, {9, 11559}, {10, 0}}},
    {"Js Jd 2c 5h 9d", 6, kKingsorBetter, false, {{9, 0}, {10, 11559}}},
    {"Js Jd 2c 5h 9d", 6, kBonusQuads | kRanked3K, true, {{3, 45}, {14, 45}, {28, 1854}, {7, 0}, {10, 0}}},
    {"5s 5d 2c 8h 9d", 6, 0, false, {{3, 45}, {4, 165}, {7, 1854}, {8, 2592}, {9, 0}, {10, 11559}}},
    {"Js Jd Jc 5h 9d", 6, 0, false, {{3, 0}, {4, 108}, {7, 969}, {8, 2778}, {9, 12360}, {10, 0}}},
    {"Js Jd Jc Jh 9d", 6, 0, false, {{3, 0}, {4, 45}, {7, 0}, {8, 2970}, {9, 13200}, {10, 0}}},
    {"As Kd 2c 5h 9d", 6, 0, false, {{3, 2}, {4, 18}, {7, 281}, {8, 711}, {9, 5022}, {6, 64}, {10, 10117}}},
    {"As Kd 2c 5h 9d", 6, kKingsorBetter, false, {{9, 4578}, {10, 10561}}},
    {"As Kd 2c 5h 9d", 6, kBonusQuads | kRanked3K, true,
     {{11, 1}, {14, 1}, {25, 123}, {26, 9}, {7, 18}, {28, 131}}},
    {"2s 7d 4c 8h 9d", 6, 0, false, {{9, 888}}},
    {"Js 7d 4c 8h 9d", 6, 0, false, {{9, 2955}}},
    {"Qs 3d 3c 3h 6s", 6, 0, false, {{3, 1}, {4, 3}, {7, 170}, {8, 381}, {9, 3222}}},
    {"As Ks 2d 7c 9h", 6, 0, false, {{1, 1}, {2, 0}, {5, 164}, {6, 63}}},
    {"5h 6h 7h Kc 2d", 6, 0, false, {{2, 1}, {5, 119}, {6, 191}}},
    {"As 2s 3d 9c 9h", 6, 0, false, {{2, 1}, {19, 0}, {5, 164}, {6, 47}}},
    {"As 2s 3d 9c 9h", 6, kWheelSF, false, {{2, 0}, {19, 1}, {5, 164}, {6, 47}}},
    {"As 5s 3s 9c 9h", 6, 0, false, {{2, 0}, {5, 120}, {6, 48}}},
    {"Ts Ks Js 9s 2d", 6, 0, false, {{1, 0}, {2, 0}, {5, 84}, {6, 84}}},
    {"Qd Kd Tc Ad 4h", 6, 0, false, {{1, 0}, {2, 1}, {5, 119}, {6, 83}}},
    // keep three
    {"3s 4s 5s Ad 2c", 16, 0, false, {{2, 3}, {19, 0}, {5, 42}, {6, 34}}},
    {"3s 4s 5s Ad 2c", 16, kWheelSF, false, {{2, 2}, {19, 1}, {5, 42}, {6, 34}}},
    {"As Qs Ks Js Td", 16, 0, false, {{1, 0}, {2, 0}, {5, 36}, {6, 9}}},
    {"Th Jh Qh 9c Ks", 16, 0, false, {{1, 1}, {2, 2}, {5, 42}, {6, 30}}},
    {"2d 3d 4d 5d 9s", 16, kWheelSF, false, {{2, 0}, {19, 0}, {5, 36}, {6, 24}}},
    {"As 2s 3s 4s 5s", 16, kWheelSF, false, {{2, 0}, {19, 0}, {5, 28}, {6, 9}}},
    {"Js Qs Ks As Ts", 16, 0, false, {{1, 0}, {2, 0}, {5, 28}, {6, 21}}},
    {"5h 9h Kh 2c 3c", 16, 0, false, {{1, 0}, {2, 0}, {19, 0}, {5, 45}, {6, 0}}},
    {"7c 7d 8c 9c Tc", 16, 0, false, {{1, 0}, {2, 0}, {19, 0}, {5, 0}, {6, 0}}},
    {"As Ad Ac 5s 5d", 16, 0, false, {{3, 46}, {4, 67}, {7, 968}, {8, 0}, {9, 0}, {10, 0}}},
    {"As Ad Ac 5s 5d", 16, kBonusQuads | kRanked3K, true, {{11, 46}, {25, 968}, {7, 0}, {10, 0}}},
    {"7s 7d 7c 7h Kd", 16, 0, false, {{3, 0}, {4, 69}, {7, 1012}}},
    {"Qs Qd Qc Qh 2d", 16, kRanked3K, false, {{4, 69}, {28, 1012}, {7, 0}}},
    {"Js Jd 5c 9h 2s", 16, 0, false, {{3, 1}, {4, 9}, {7, 84}, {8, 186}, {9, 801}, {10, 0}}},
    {"Js Jd 5c 9h 2s", 16, kBonusQuads, false, {{14, 1}}},
    {"Js Jd 5c 9h 2s", 16, kKingsorBetter, false, {{9, 0}, {10, 801}}},
    {"Js Jd 5c Jh 9s", 16, 0, false, {{3, 0}, {4, 6}, {7, 43}, {8, 192}, {9, 840}}},
    {"3s 3d 8c 8h Th", 16, 0, false, {{3, 1}, {4, 5}, {7, 86}, {8, 149}, {9, 0}, {10, 840}}},
    {"8s 3d 8c 3h Th", 16, 0, false, {{3, 1}, {4, 5}, {7, 86}, {8, 149}, {9, 0}, {10, 840}}},
    {"Ks Kd 2c 2h Qd", 16, 0, false, {{3, 1}, {4, 5}, {7, 86}, {8, 149}, {9, 840}}},
    {"Ks Kd 2c 2h Qd", 16, kKingsorBetter, false, {{9, 840}}},
    {"4s 4d Kc 4h Kh", 16, kBonusQuads | kRanked3K, true, {{3, 0}, {12, 0}, {4, 3}, {26, 44}, {8, 154}, {9, 0}}},
    {"As Kd 5c 9h 2s", 16, 0, false, {{7, 9}, {8, 27}, {9, 240}, {10, 805}}},
    {"As Kd 5c 9h 2s", 16, kRanked3K, false, {{25, 3}, {28, 3}, {7, 3}}},
    {"As Kd 5c 9h 2s", 16, kKingsorBetter, false, {{9, 228}, {10, 817}}},
    {"2s 5d 8c 9h Th", 16, 0, false, {{7, 9}, {8, 27}, {9, 24}, {10, 1021}}},
    {"2s 5d 8c 9h Th", 16, kKingsorBetter, false, {{9, 12}, {10, 1033}}},
    // keep four
    {"Ks Qs Js Ts 3h", 26, 0, false, {{1, 1}, {2, 1}, {5, 7}, {6, 6}, {9, 9}, {10, 23}}},
    {"Ks Qs Js Ts 9s", 26, 0, false, {{1, 1}, {2, 0}, {5, 7}, {6, 6}, {9, 9}, {10, 24}}},
    {"As 2s 3s 4s 9h", 26, kWheelSF, false, {{19, 1}, {2, 0}, {5, 8}, {6, 3}, {9, 3}}},
    {"As 2s 3s 4s 9h", 26, 0, false, {{19, 0}, {2, 1}}},
    {"7s 7d 7c 7h Ks", 26, kBonusQuads, false, {{3, 47}, {13, 47}}},
    {"As Ad Ac Ks 5d", 26, kBonusQuads | kRanked3K, false, {{3, 1}, {11, 1}, {4, 3}, {25, 43}, {7, 0}}},
    {"Js Jd 9c 9h 2d", 26, 0, false, {{4, 4}, {8, 43}}},
    {"Qs Qd 5c 8h Qc", 26, 0, false, {{7, 1}, {8, 6}, {9, 40}}},
    {"As Kd 7c 3h 2d", 26, kKingsorBetter, false, {{9, 6}}},
};

TEST(BaseCounter, WorkedCounts) {
    for (const auto& w : kWorked) {
        CountHand(w.hand, w.flags, w.rankedRows ? kRankedRows : kJacksRows);
        for (const auto& [category, draws] : w.counts)
            EXPECT_EQ(C_Count(w.hold, category), draws)
                << w.hand << " hold " << w.hold << " flags " << w.flags << " category " << category;
    }
}

// Rule sets the base counter serves: games 1-3 and the flag combinations of
// its categories under a map that names every one of them.
struct RuleSet {
    const char* name;
    void (*load)();
};
void LoadRanked() {
    Module1::Set_Rules_JB();
    SetFlags(kBonusQuads | kWheelSF | kRanked3K);
    SetRowMap(kRankedRows);
}
void LoadRankedKings() {
    LoadRanked();
    Module1::F_KingsorBetter = true;
}
const RuleSet kRuleSets[] = {
    {"game 1", Module1::Set_Rules_JB},
    {"game 2", Module1::Set_Rules_KB},
    {"game 3", Module1::Set_Rules_DB},
    {"all categories", LoadRanked},
    {"all categories, kings", LoadRankedKings},
};

void DealRandom(Integer (&cards)[5]) {
    Module1::Generate_5Cards();
    for (int i = 0; i < 5; ++i) cards[i] = Module1::RowCards(i);
}

TEST(BaseCounter, RowsAddUpToTheDrawsOfEveryHold) {
    PrepareTables();
    for (const auto& rules : kRuleSets) {
        rules.load();
        Platform::SeedRandom(8);
        for (int deal = 0; deal < 300; ++deal) {
            Integer cards[5];
            DealRandom(cards);
            EnterCards(cards);
            Module1::HRank = 0;
            Count_All_Holds(kBase);
            for (int h = 0; h <= 30; ++h) {
                Integer sum = 0;
                for (int row = 1; row <= Module1::N_HandswithReturn; ++row) {
                    const Integer c = C_Count(h, Inv_C(row));
                    ASSERT_GE(c, 0) << rules.name << " deal " << deal << " hold " << h << " row " << row;
                    sum += c;
                }
                ASSERT_EQ(sum, C_Variation(h)) << rules.name << " deal " << deal << " hold " << h;
                // Every four of a kind is in 3 and, with the bonus flag, in its rank group.
                const Integer groups = C_Count(h, 11) + C_Count(h, 12) + C_Count(h, 13) + C_Count(h, 14);
                ASSERT_EQ(groups, Module1::F_BonusQuads ? C_Count(h, 3) : 0) << rules.name << " hold " << h;
                if (!Module1::F_WheelSF) {
                    ASSERT_EQ(C_Count(h, 19), 0);
                }
                if (!Module1::F_Ranked3K) {
                    ASSERT_EQ(C_Count(h, 25), 0);
                    ASSERT_EQ(C_Count(h, 26), 0);
                    ASSERT_EQ(C_Count(h, 28), 0);
                }
                ASSERT_EQ(C_Count(h, 27), 0);
            }
        }
    }
}

}  // namespace

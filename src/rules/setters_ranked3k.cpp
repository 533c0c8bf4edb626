// Rule setters of the Ranked 3K games (8-13): quads split by rank group and
// kicker, trips by rank group, the wheel straight flush and two pair with
// jacks or better. The QFH variants add a row for aces full (hand id 56)
// above the full house.
#include "rules/game_table.h"
#include "rules/setter_scheme.h"
#include "rules/setters.h"
#include "state/game_state.h"
#include "state/rule_maps.h"

namespace Module1 {
namespace {

using namespace SetterScheme;

constexpr PayRow kRXJ[] = {
    {10, 1000, 1},  // RF
    {20, 100, 19},  // WSF
    {8, 100, 2},  // SF
    {33, 160, 15},  // 4A/L
    {31, 320, 17},  // 4A/H
    {18, 160, 11},  // 4A
    {36, 80, 20},  // 4L/A
    {32, 40, 16},  // 4L/L
    {26, 40, 12},  // 4L
    {47, 80, 29},  // 4L/H
    {38, 160, 22},  // 4H/A
    {30, 160, 18},  // 4H/H
    {29, 80, 14},  // 4H
    {48, 80, 30},  // 4H/L
    {37, 80, 21},  // 4M/A
    {41, 80, 24},  // 4M/H
    {42, 40, 23},  // 4M/L
    {27, 40, 13},  // 4M
    {6, 7, 4},  // FH
    {5, 5, 5},  // FL
    {4, 4, 6},  // ST
    {43, 3, 25},  // 3A
    {44, 2, 26},  // 3L
    {45, 2, 7},  // 3M
    {46, 3, 28},  // 3H
    {49, 1, 27},  // 2P/J
    {2, 1, 8},  // 2P
    {11, 1, 9},  // JB
    {0, 0, 10},  // NA
};

constexpr PayRow kRXK[] = {
    {10, 800, 1},  // RF
    {20, 250, 19},  // WSF
    {8, 50, 2},  // SF
    {33, 400, 15},  // 4A/L
    {31, 160, 17},  // 4A/H
    {18, 160, 11},  // 4A
    {36, 200, 20},  // 4L/A
    {32, 200, 16},  // 4L/L
    {26, 80, 12},  // 4L
    {47, 80, 29},  // 4L/H
    {38, 100, 22},  // 4H/A
    {30, 50, 18},  // 4H/H
    {29, 50, 14},  // 4H
    {48, 50, 30},  // 4H/L
    {37, 100, 21},  // 4M/A
    {41, 50, 24},  // 4M/H
    {42, 100, 23},  // 4M/L
    {27, 50, 13},  // 4M
    {6, 7, 4},  // FH
    {5, 5, 5},  // FL
    {4, 4, 6},  // ST
    {43, 3, 25},  // 3A
    {44, 3, 26},  // 3L
    {45, 2, 7},  // 3M
    {46, 2, 28},  // 3H
    {49, 1, 27},  // 2P/J
    {2, 1, 8},  // 2P
    {16, 1, 9},  // KB
    {0, 0, 10},  // NA
};

constexpr PayRow kRXJ_QFH[] = {
    {10, 1000},  // RF
    {20, 100},  // WSF
    {8, 100},  // SF
    {33, 165},  // 4A/L
    {31, 165},  // 4A/H
    {18, 165},  // 4A
    {36, 80},  // 4L/A
    {32, 80},  // 4L/L
    {26, 80},  // 4L
    {47, 80},  // 4L/H
    {38, 40},  // 4H/A
    {30, 40},  // 4H/H
    {29, 40},  // 4H
    {48, 40},  // 4H/L
    {37, 40},  // 4M/A
    {41, 40},  // 4M/H
    {42, 40},  // 4M/L
    {27, 40},  // 4M
    {56, 9},  // QFH
    {6, 7},  // FH
    {5, 5},  // FL
    {4, 4},  // ST
    {43, 5},  // 3A
    {44, 3},  // 3L
    {45, 3},  // 3M
    {46, 3},  // 3H
    {49, 1},  // 2P/J
    {2, 1},  // 2P
    {11, 1},  // JB
    {0, 0},  // NA
};

constexpr PayRow kRXK_QFH[] = {
    {10, 800},  // RF
    {20, 250},  // WSF
    {8, 50},  // SF
    {33, 400},  // 4A/L
    {31, 160},  // 4A/H
    {18, 160},  // 4A
    {36, 200},  // 4L/A
    {32, 200},  // 4L/L
    {26, 80},  // 4L
    {47, 80},  // 4L/H
    {38, 100},  // 4H/A
    {30, 50},  // 4H/H
    {29, 50},  // 4H
    {48, 50},  // 4H/L
    {37, 100},  // 4M/A
    {41, 50},  // 4M/H
    {42, 100},  // 4M/L
    {27, 50},  // 4M
    {56, 9},  // QFH
    {6, 7},  // FH
    {5, 5},  // FL
    {4, 4},  // ST
    {43, 3},  // 3A
    {44, 3},  // 3L
    {45, 2},  // 3M
    {46, 2},  // 3H
    {49, 1},  // 2P/J
    {2, 1},  // 2P
    {16, 1},  // KB
    {0, 0},  // NA
};

constexpr MapEntry kNoPairPay29[] = {{39, 29}, {1, 29}};
constexpr MapEntry kNoPairPay30[] = {{39, 30}, {1, 30}};

// The QFH games are served by the array method only (the ordinary counters
// have no category for the aces-full row), so they write no engine
// categories. Games 12 and 13, their power-aces variants, load the same rules
// and multiply pays by A_PayMulti(0..4); loading a game with power aces puts
// back the plain 1, 2, 4, 8, 16, so values another game wrote into elements 1
// and 2 never carry over.
void ResetPowerAceMultipliers() {
    if (TraitsOf(Module_Count::gamekind).resultBlocks != Module_Count::ResultBlocks::PowerAces) return;
    A_PayMulti(0) = 1.0;
    A_PayMulti(1) = 2.0;
    A_PayMulti(2) = 4.0;
    A_PayMulti(3) = 8.0;
    A_PayMulti(4) = 16.0;
}

}  // namespace

void Set_Rules_RXJ() {
    Load({"RANKED3K DELUXE JACKS+", "RXJ", kJacksorBetter | kRankedDeluxe, 11, kRXJ, kNoPairPay29});
}

void Set_Rules_RXK() {
    Load({"RANKED 3K DELUXE KINGS+", "RXK", kKingsorBetter | kRankedDeluxe, 13, kRXK, kNoPairPay29});
}

void Set_Rules_RXJ_QFH() {
    Load({.name = "RANKED3K DELUXE JACKS+ QFH",
          .shortName = "RXJ3",
          .flags = kJacksorBetter | kRankedDeluxe,
          .highPair = 11,
          .rows = kRXJ_QFH,
          .map = kNoPairPay30,
          .writesCategories = false});
    ResetPowerAceMultipliers();
}

void Set_Rules_RXK_QFH() {
    Load({.name = "RANKED 3K DELUXE KINGS+ QFH",
          .shortName = "RXK3",
          .flags = kKingsorBetter | kRankedDeluxe,
          .highPair = 13,
          .rows = kRXK_QFH,
          .map = kNoPairPay30,
          .writesCategories = false});
    ResetPowerAceMultipliers();
}

}  // namespace Module1

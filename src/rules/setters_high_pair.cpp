// Rule setters of the high-pair games (41-45): a single pair pays only as a
// pair of aces (41, 42) or of the high-pair rank or better (43-45).
#include "rules/setter_scheme.h"
#include "rules/setters.h"

namespace Module1 {
namespace {

using namespace SetterScheme;

constexpr PayRow kAB[] = {
    {10, 1000, 1},  // RF
    {8, 50, 2},  // SF
    {18, 160, 11},  // 4A
    {26, 80, 12},  // 4L
    {27, 50, 13},  // 4M
    {29, 50, 14},  // 4H
    {6, 9, 4},  // FH
    {5, 5, 5},  // FL
    {4, 4, 6},  // ST
    {3, 3, 7},  // 3K
    {2, 2, 8},  // 2P
    {17, 1, 9},  // AB
    {0, 0, 10},  // NA
};

constexpr PayRow kRXA[] = {
    {10, 800, 1},  // RF
    {20, 250, 19},  // WSF
    {8, 50, 2},  // SF
    {33, 800, 15},  // 4A/L
    {31, 160, 17},  // 4A/H
    {18, 160, 11},  // 4A
    {36, 400, 20},  // 4L/A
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
    {45, 3, 7},  // 3M
    {46, 3, 28},  // 3H
    {49, 1, 27},  // 2P/J
    {2, 1, 8},  // 2P
    {17, 1, 9},  // AB
    {0, 0, 10},  // NA
};

constexpr PayRow kHB[] = {
    {10, 800, 1},  // RF
    {8, 50, 2},  // SF
    {18, 160, 11},  // 4A
    {26, 80, 12},  // 4L
    {27, 50, 13},  // 4M
    {29, 50, 14},  // 4H
    {6, 9, 4},  // FH
    {5, 5, 5},  // FL
    {4, 4, 6},  // ST
    {3, 3, 7},  // 3K
    {2, 1, 8},  // 2P
    {21, 1, 9},  // HP
    {0, 0, 10},  // NA
};

constexpr PayRow kRXH[] = {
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
    {44, 2, 26},  // 3L
    {45, 2, 7},  // 3M
    {46, 3, 28},  // 3H
    {49, 1, 27},  // 2P/J
    {2, 1, 8},  // 2P
    {21, 1, 9},  // HP
    {0, 0, 10},  // NA
};

constexpr PayRow kRXH_QFH[] = {
    {10, 1000},  // RF
    {20, 200},  // WSF
    {8, 50},  // SF
    {33, 160},  // 4A/L
    {31, 160},  // 4A/H
    {18, 160},  // 4A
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
    {56, 7},  // QFH
    {6, 7},  // FH
    {5, 5},  // FL
    {4, 4},  // ST
    {43, 3},  // 3A
    {44, 3},  // 3L
    {45, 3},  // 3M
    {46, 3},  // 3H
    {49, 1},  // 2P/J
    {2, 1},  // 2P
    {21, 1},  // HP
    {0, 0},  // NA
};

constexpr MapEntry kNoPairPay13[] = {{39, 13}, {1, 13}};
constexpr MapEntry kNoPairPay29[] = {{39, 29}, {1, 29}};
constexpr MapEntry kNoPairPay30[] = {{39, 30}, {1, 30}};

}  // namespace

void Set_Rules_AB() { Load({"ACES OR BETTER", "AB", kAcesorBetter | kBonusQuads, 1, kAB, kNoPairPay13}); }

void Set_Rules_RXA() {
    Load({"RANKED 3K DELUXE ACES+", "RXA", kAcesorBetter | kRankedDeluxe, 1, kRXA, kNoPairPay29});
}

void Set_Rules_HB() { Load({"X'S OR BETTER", "XB", kBonusQuads, 10, kHB, kNoPairPay13}); }

void Set_Rules_RXH() { Load({"RANKED 3K DELUXE Xs+", "RXH", kRankedDeluxe, 12, kRXH, kNoPairPay29}); }

// Power bonus: a final hand holding one or both queens of spades and clubs
// (cards 12 and 38) is paid twice or four times its row; served by the array
// method only, so no engine categories.
void Set_Rules_RXH_QFH() {
    Load({.name = "RANKED 3K DELUXE Xs+ QFH",
          .shortName = "RXH3",
          .flags = kRankedDeluxe,
          .highPair = 12,
          .rows = kRXH_QFH,
          .map = kNoPairPay30,
          .writesCategories = false});
    SetPowerCards(12, 38, 2.0, 4.0);
}

}  // namespace Module1

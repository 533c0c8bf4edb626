// Rule setters of the qualified-rank games (51-58): bonus hands named after
// the game's qualified ranks X, Y and Z, and in game 58 two qualified power
// cards that multiply the pay.
#include "rules/setter_scheme.h"
#include "rules/setters.h"

namespace Module1 {
namespace {

using namespace SetterScheme;

constexpr PayRow kA8[] = {
    {10, 800, 1},  // RF
    {8, 50, 2},  // SF
    {54, 80, 17},  // QXYk
    {55, 80, 11},  // QXY
    {58, 50, 12},  // QZ
    {7, 25, 3},  // 4K
    {56, 8, 15},  // QFH
    {6, 8, 4},  // FH
    {5, 5, 5},  // FL
    {4, 4, 6},  // ST
    {3, 3, 7},  // 3K
    {2, 2, 8},  // 2P
    {11, 1, 9},  // JB
    {0, 0, 10},  // NA
};

constexpr PayRow k96[] = {
    {10, 1196, 1},  // RF
    {8, 50, 2},  // SF
    {54, 396, 17},  // QXYk
    {55, 196, 11},  // QXY
    {58, 50, 12},  // QZ
    {7, 50, 3},  // 4K
    {56, 50, 15},  // QFH
    {6, 9, 4},  // FH
    {5, 6, 5},  // FL
    {4, 5, 6},  // ST
    {3, 3, 7},  // 3K
    {2, 1, 8},  // 2P
    {57, 1, 9},  // PXY
    {0, 0, 10},  // NA
};

constexpr PayRow k96B[] = {
    {10, 1000, 1},  // RF
    {61, 96, 19},  // SF69
    {8, 50, 2},  // SF
    {54, 396, 17},  // QXYk
    {55, 196, 11},  // QXY
    {58, 50, 12},  // QZ
    {7, 50, 3},  // 4K
    {56, 96, 15},  // QFH
    {6, 9, 4},  // FH
    {5, 6, 5},  // FL
    {4, 5, 6},  // ST
    {62, 4, 25},  // 3X
    {63, 4, 26},  // 3Y
    {64, 3, 28},  // 3Z
    {3, 3, 7},  // 3K
    {65, 2, 27},  // 2P69
    {2, 1, 8},  // 2P
    {57, 1, 9},  // PXY
    {0, 0, 10},  // NA
};

constexpr PayRow k96D[] = {
    {10, 1000, 1},  // RF
    {20, 50, 19},  // WSF
    {8, 50, 2},  // SF
    {74, 800, 17},  // 4XY
    {75, 400, 14},  // 4YX
    {76, 160, 11},  // 4X
    {77, 80, 13},  // 4Y
    {58, 50, 12},  // QZ
    {7, 50, 3},  // 4K
    {56, 48, 15},  // QFH
    {6, 8, 4},  // FH
    {5, 6, 5},  // FL
    {4, 5, 6},  // ST
    {62, 3, 25},  // 3X
    {63, 3, 26},  // 3Y
    {64, 2, 28},  // 3Z
    {3, 2, 7},  // 3K
    {65, 2, 27},  // 2P69
    {2, 2, 8},  // 2P
    {57, 1, 9},  // PXY
    {0, 0, 10},  // NA
};

constexpr PayRow k96S[] = {
    {10, 800},  // RF
    {61, 50},  // SF69
    {8, 50},  // SF
    {54, 25},  // QXYk
    {55, 25},  // QXY
    {58, 25},  // QZ
    {18, 80},  // 4A
    {26, 40},  // 4L
    {27, 25},  // 4M
    {29, 25},  // 4H
    {56, 25},  // QFH
    {6, 9},  // FH
    {5, 6},  // FL
    {4, 4},  // ST
    {96, 25},  // Q3K
    {62, 3},  // 3X
    {63, 3},  // 3Y
    {64, 3},  // 3Z
    {3, 3},  // 3K
    {65, 25},  // 2P69
    {2, 1},  // 2P
    {11, 1},  // JB
    {0, 0},  // NA
};

constexpr PayRow k96Z[] = {
    {10, 400},  // RF
    {20, 30},  // WSF
    {8, 30},  // SF
    {74, 100},  // 4XY
    {75, 40},  // 4YX
    {76, 8},  // 4X
    {77, 8},  // 4Y
    {58, 8},  // QZ
    {85, 40},  // 4ZX
    {86, 8},  // 4ZY
    {87, 40},  // 4KX
    {88, 8},  // 4KY
    {7, 8},  // 4K
    {56, 3},  // QFH
    {6, 3},  // FH
    {5, 2},  // FL
    {4, 2},  // ST
    {62, 2},  // 3X
    {63, 2},  // 3Y
    {64, 2},  // 3Z
    {3, 2},  // 3K
    {65, 1},  // 2P69
    {2, 1},  // 2P
    {11, 1},  // JB
    {0, 0},  // NA
};

constexpr PayRow k96X[] = {
    {10, 1000, 1},  // RF
    {20, 50, 19},  // WSF
    {8, 50, 2},  // SF
    {74, 800, 17},  // 4XY
    {75, 400, 14},  // 4YX
    {76, 160, 11},  // 4X
    {77, 80, 13},  // 4Y
    {58, 50, 12},  // QZ
    {7, 50, 3},  // 4K
    {56, 72, 15},  // QFH
    {6, 8, 4},  // FH
    {5, 6, 5},  // FL
    {4, 5, 6},  // ST
    {62, 3, 25},  // 3X
    {63, 3, 26},  // 3Y
    {64, 3, 28},  // 3Z
    {3, 3, 7},  // 3K
    {65, 1, 27},  // 2P69
    {2, 1, 8},  // 2P
    {21, 1, 9},  // HP
    {0, 0, 10},  // NA
};

constexpr PayRow kAQB_QFH[] = {
    {10, 1000},  // RF
    {20, 60},  // WSF
    {8, 60},  // SF
    {74, 800},  // 4XY
    {75, 400},  // 4YX
    {76, 200},  // 4X
    {77, 100},  // 4Y
    {58, 60},  // QZ
    {7, 60},  // 4K
    {56, 30},  // QFH
    {6, 8},  // FH
    {5, 6},  // FL
    {4, 4},  // ST
    {62, 4},  // 3X
    {63, 4},  // 3Y
    {64, 3},  // 3Z
    {3, 3},  // 3K
    {65, 1},  // 2P69
    {2, 1},  // 2P
    {21, 1},  // HP
    {0, 0},  // NA
};

constexpr MapEntry kNoPairPay14[] = {{39, 14}, {1, 14}};
constexpr MapEntry kNoPairPay19[] = {{39, 19}, {1, 19}};
constexpr MapEntry kNoPairPay21[] = {{39, 21}, {1, 21}};
constexpr MapEntry kNoPairPay23[] = {{39, 23}, {1, 23}};
constexpr MapEntry kNoPairPay25[] = {{39, 25}, {1, 25}};
// Games 57 and 58 pay the pair of queens or better as hand id 21; a pair of
// X or Y below the high-pair rank (57, once the rank is changed) pays nothing.
constexpr MapEntry kNoPairPayAQ[] = {{57, 21}, {39, 21}, {1, 21}};

}  // namespace

void Set_Rules_A8() {
    Load({"ACES AND EIGHTS", "A8", kJacksorBetter | kBonusQuads | kHighKicker, 0, kA8, kNoPairPay14});
    SetQualifiedRanks(1, 8, 7);
}

void Set_Rules_96() {
    Load({"6's and 9's", "69", kBonusQuads | kHighKicker, 0, k96, kNoPairPay14});
    SetQualifiedRanks(9, 6, 7);
}

void Set_Rules_96B() {
    Load({"6's and 9's Bonus", "69B", kBonusQuads | kHighKicker | kWheelSF | kRanked3K | k2PwJB, 0, k96B,
          kNoPairPay19});
    SetQualifiedRanks(9, 6, 7);
}

void Set_Rules_96D() {
    Load({"Aces and Kings Bonus", "AKbp", kBonusQuads | kHighKicker | kWheelSF | kRanked3K | kQuadsDetail | k2PwJB,
          0, k96D, kNoPairPay21});
    SetQualifiedRanks(1, 13, 11);
}

// Games 55-58 are served by the array method only; 55, 56 and 58 write no
// engine categories.
void Set_Rules_96S() {
    Load({.name = "6's and 9's Sigma",
          .shortName = "69S",
          .flags = kJacksorBetter | kBonusQuads | kHighKicker | kWheelSF | kRanked3K | k2PwJB,
          .highPair = 0,
          .rows = k96S,
          .map = kNoPairPay23,
          .writesCategories = false});
    SetQualifiedRanks(9, 6, 7);
}

void Set_Rules_96Z() {
    Load({.name = "Aces and Deuces",
          .shortName = "AD",
          .flags = kJacksorBetter | kBonusQuads | kHighKicker | kWheelSF | kRanked3K | kQuadsDetail | k2PwJB,
          .highPair = 0,
          .rows = k96Z,
          .map = kNoPairPay25,
          .writesCategories = false});
    SetQualifiedRanks(1, 2, 7);
}

void Set_Rules_96X() {
    Load({"Aces and Queens Bonus", "AQB", kBonusQuads | kHighKicker | kWheelSF | kRanked3K | kQuadsDetail | k2PwJB,
          12, k96X, kNoPairPayAQ});
    SetQualifiedRanks(1, 12, 11);
}

// Both power-card entries name the queen of diamonds (card 25): until the
// user names two different cards a hand holds at most one of them.
void Set_Rules_AQB_QFH() {
    Load({.name = "Cash Queen AQBX",
          .shortName = "AQBX",
          .flags = kBonusQuads | kHighKicker | kWheelSF | kRanked3K | kQuadsDetail | k2PwJB,
          .highPair = 12,
          .rows = kAQB_QFH,
          .map = kNoPairPayAQ,
          .writesCategories = false});
    SetQualifiedRanks(1, 12, 13);
    SetPowerCards(25, 25, 1.2, 1.2);
}

}  // namespace Module1

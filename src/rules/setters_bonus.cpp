// Rule setters of Jacks or Better, Kings or Better and the five bonus games
// built on them (games 1-7).
#include "rules/setter_scheme.h"
#include "rules/setters.h"

namespace Module1 {
namespace {

using namespace SetterScheme;

constexpr PayRow kJB[] = {
    {10, 1000, 1},  // RF
    {8, 100, 2},  // SF
    {7, 20, 3},  // 4K
    {6, 6, 4},  // FH
    {5, 5, 5},  // FL
    {4, 4, 6},  // ST
    {3, 3, 7},  // 3K
    {2, 2, 8},  // 2P
    {11, 1, 9},  // JB
    {0, 0, 10},  // NA
};

constexpr PayRow kKB[] = {
    {10, 1000, 1},  // RF
    {8, 100, 2},  // SF
    {7, 20, 3},  // 4K
    {6, 6, 4},  // FH
    {5, 5, 5},  // FL
    {4, 4, 6},  // ST
    {3, 3, 7},  // 3K
    {2, 2, 8},  // 2P
    {16, 1, 9},  // KB
    {0, 0, 10},  // NA
};

constexpr PayRow kDB[] = {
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
    {2, 1, 8},  // 2P
    {11, 1, 9},  // JB
    {0, 0, 10},  // NA
};

constexpr PayRow kDDB[] = {
    {10, 800, 1},  // RF
    {8, 50, 2},  // SF
    {33, 400, 15},  // 4A/L
    {32, 160, 16},  // 4L/L
    {18, 160, 11},  // 4A
    {26, 80, 12},  // 4L
    {27, 50, 13},  // 4M
    {29, 50, 14},  // 4H
    {6, 9, 4},  // FH
    {5, 6, 5},  // FL
    {4, 4, 6},  // ST
    {3, 3, 7},  // 3K
    {2, 1, 8},  // 2P
    {11, 1, 9},  // JB
    {0, 0, 10},  // NA
};

constexpr PayRow kDDJ[] = {
    {10, 1000, 1},  // RF
    {8, 50, 2},  // SF
    {31, 320, 17},  // 4A/H
    {30, 160, 18},  // 4H/H
    {18, 160, 11},  // 4A
    {26, 40, 12},  // 4L
    {27, 40, 13},  // 4M
    {29, 80, 14},  // 4H
    {6, 7, 4},  // FH
    {5, 6, 5},  // FL
    {4, 4, 6},  // ST
    {3, 3, 7},  // 3K
    {2, 1, 8},  // 2P
    {11, 1, 9},  // JB
    {0, 0, 10},  // NA
};

constexpr PayRow kTBK[] = {
    {10, 800, 1},  // RF
    {8, 50, 2},  // SF
    {33, 800, 15},  // 4A/L
    {32, 160, 16},  // 4L/L
    {18, 400, 11},  // 4A
    {26, 80, 12},  // 4L
    {27, 50, 13},  // 4M
    {29, 50, 14},  // 4H
    {6, 9, 4},  // FH
    {5, 6, 5},  // FL
    {4, 4, 6},  // ST
    {3, 3, 7},  // 3K
    {2, 1, 8},  // 2P
    {16, 1, 9},  // KB
    {0, 0, 10},  // NA
};

constexpr PayRow kTJK[] = {
    {10, 1000, 1},  // RF
    {8, 50, 2},  // SF
    {31, 800, 17},  // 4A/H
    {30, 160, 18},  // 4H/H
    {18, 320, 11},  // 4A
    {26, 80, 12},  // 4L
    {27, 40, 13},  // 4M
    {29, 40, 14},  // 4H
    {6, 7, 4},  // FH
    {5, 5, 5},  // FL
    {4, 4, 6},  // ST
    {3, 3, 7},  // 3K
    {2, 1, 8},  // 2P
    {16, 1, 9},  // KB
    {0, 0, 10},  // NA
};

// A pair below the paying rank (1) and a pair that does not qualify (39) pay
// nothing, on the last row.
constexpr MapEntry kNoPairPay10[] = {{39, 10}, {1, 10}};
constexpr MapEntry kNoPairPay13[] = {{39, 13}, {1, 13}};
// The kicker variants the flags produce but these games pay with the plain
// quads of their rank: four 5s-10s with a low (42) or high (41) kicker.
constexpr MapEntry kLowKicker5to10[] = {{42, 7}, {39, 15}, {1, 15}};
constexpr MapEntry kHighKicker5to10[] = {{41, 7}, {39, 15}, {1, 15}};

}  // namespace

void Set_Rules_JB() { Load({"JACKS OR BETTER", "JB", kJacksorBetter, 11, kJB, kNoPairPay10}); }

void Set_Rules_KB() { Load({"KINGS OR BETTER", "KB", kKingsorBetter, 13, kKB, kNoPairPay10}); }

void Set_Rules_DB() { Load({"DOUBLE BONUS", "DB", kJacksorBetter | kBonusQuads, 11, kDB, kNoPairPay13}); }

void Set_Rules_DDB() {
    Load({"DOUBLE DOUBLE BONUS", "DDB", kJacksorBetter | kBonusQuads | kLowKicker, 11, kDDB, kLowKicker5to10});
}

void Set_Rules_DDJ() {
    Load({"DOUBLE DOUBLE JACKPOT", "DDJ", kJacksorBetter | kBonusQuads | kHighKicker, 11, kDDJ, kHighKicker5to10});
}

void Set_Rules_TBK() {
    Load({"TRIPLE DOUBLE BONUS", "TB", kKingsorBetter | kBonusQuads | kLowKicker, 13, kTBK, kLowKicker5to10});
}

void Set_Rules_TJK() {
    Load({"TRIPLE DOUBLE JACKPOT", "TDJ", kKingsorBetter | kBonusQuads | kHighKicker, 13, kTJK, kHighKicker5to10});
}

}  // namespace Module1

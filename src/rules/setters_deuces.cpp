// Rule setters of the wild-rank games: deuces or sevens wild, with or without
// a joker, and the deuces games that pay three wild cards on rows of their own.
#include "rules/setters.h"
#include "rules/wild_rules.h"

namespace Module1 {

// 31 "Deuces Wild"
void Set_Rules_DW() {
    static constexpr PayRow kRows[] = {
        {10, 1000},         //  1 RF
        {15, 100},          //  2 4D
        {13, 20},           //  3 WR
        {9, 12},            //  4 5K
        {8, 9},             //  5 SF
        {7, 4},             //  6 4K
        {6, 4},             //  7 FH
        {5, 3},             //  8 FL
        {4, 2},             //  9 ST
        {3, 1},             // 10 3K
        {2, 0},             // 11 2P
        {0, 0},             // 12 NA
    };
    static constexpr MapEntry kExtra[] = {
        {59, 2}, {1, 12}, {39, 12},
    };
    Load_Wild_Rules({
        .name = "DEUCES WILD",
        .short_name = "DW",
        .n_jokers = 0,
        .flags = kDucesWild | kJokerRoyal,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {1, 0},
    });
}

// Games 32 and 33 share their paytable and map: four wild cards by the fifth
// card, four natural cards plus a wild card, five of a kind by rank group,
// and every other four of a kind on the one row "4K".
namespace {

constexpr PayRow kDeucesDeluxeRows[] = {
    {10, 1000},         //  1 RF
    {67, 400},          //  2 4WA
    {68, 200},          //  3 4W/H
    {15, 200},          //  4 4D
    {69, 200},          //  5 4W/L
    {81, 200},          //  6 4A+W
    {82, 100},          //  7 4H+W
    {83, 100},          //  8 4M+W
    {84, 100},          //  9 4L+W
    {13, 25},           // 10 WR
    {50, 20},           // 11 5A
    {51, 10},           // 12 5F
    {52, 10},           // 13 5M
    {53, 10},           // 14 5L
    {8, 9},             // 15 SF
    {7, 4},             // 16 4K
    {6, 3},             // 17 FH
    {5, 2},             // 18 FL
    {4, 2},             // 19 ST
    {3, 1},             // 20 3K
    {2, 0},             // 21 2P
    {0, 0},             // 22 NA
};
constexpr MapEntry kDeucesDeluxeExtra[] = {
    {59, 4}, {18, 16}, {29, 16}, {27, 16}, {26, 16}, {31, 16}, {30, 16}, {41, 16}, {47, 16},
    {1, 22}, {39, 22},
};

}  // namespace

// 32 "Deuces Wild Deluxe"
void Set_Rules_RXDW() {
    Load_Wild_Rules({
        .name = "DEUCES WILD SUPER DELUXE",
        .short_name = "DWX",
        .n_jokers = 0,
        .flags = kDucesWild | kJokerRoyal | kBonusQuads | kQuadsDetail | k4KwThreeDecues,
        .rows = kDeucesDeluxeRows,
        .extra = kDeucesDeluxeExtra,
        .rhom = 1,
        .j_pay_multi = {1, 0},
    });
}

// 33 "Sevens Wild Deluxe"
void Set_Rules_RX7W() {
    Load_Wild_Rules({
        .name = "SEVENS WILD SUPER DELUXE",
        .short_name = "7WX",
        .n_jokers = 0,
        .flags = kSevensWild | kJokerRoyal | kBonusQuads | kQuadsDetail | k4KwThreeDecues,
        .rows = kDeucesDeluxeRows,
        .extra = kDeucesDeluxeExtra,
        .rhom = 1,
        .j_pay_multi = {1, 0},
    });
}

// 34 "Deuces Wild Deluxe (3D)"
void Set_Rules_RXDWBD() {
    static constexpr PayRow kRows[] = {
        {10, 1000},         //  1 RF
        {67, 208},          //  2 4WA
        {68, 108},          //  3 4W/H
        {15, 108},          //  4 4D
        {69, 108},          //  5 4W/L
        {81, 200},          //  6 4A+W
        {82, 100},          //  7 4H+W
        {83, 100},          //  8 4M+W
        {84, 100},          //  9 4L+W
        {13, 25},           // 10 WR
        {50, 20},           // 11 5A
        {51, 10},           // 12 5F
        {52, 10},           // 13 5M
        {53, 10},           // 14 5L
        {8, 8},             // 15 SF
        {7, 3},             // 16 4K
        {6, 3},             // 17 FH
        {5, 2},             // 18 FL
        {4, 2},             // 19 ST
        {3, 1},             // 20 3K
        {2, 0},             // 21 2P
        {91, 29},           // 22 RD3D
        {92, 24},           // 23 5A3D
        {95, 14},           // 24 5H3D
        {94, 14},           // 25 5M3D
        {93, 14},           // 26 5L3D
        {90, 12},           // 27 SF3D
        {66, 7},            // 28 4Kw3D
        {0, 0},             // 29 NA
    };
    static constexpr MapEntry kExtra[] = {
        {59, 4}, {18, 16}, {29, 16}, {27, 16}, {26, 16}, {31, 16}, {30, 16}, {41, 16}, {47, 16},
        {1, 29}, {39, 29},
    };
    Load_Wild_Rules({
        .name = "DEUCES WILD SUPER DELUXE 3D Ranked",
        .short_name = "DWX2",
        .n_jokers = 0,
        .flags = kDucesWild | kJokerRoyal | kBonusQuads | kQuadsDetail | k4KwThreeDecues,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {1, 0},
    });
}

// 35 "Loose Deuces Wild Deluxe"
void Set_Rules_RXLDW() {
    static constexpr PayRow kRows[] = {
        {10, 1000},         //  1 RF
        {67, 400},          //  2 4WA
        {68, 200},          //  3 4W/H
        {15, 200},          //  4 4D
        {69, 400},          //  5 4W/L
        {33, 200},          //  6 4A/L
        {18, 100},          //  7 4A
        {48, 40},           //  8 4H/L
        {29, 20},           //  9 4H
        {42, 40},           // 10 4M/L
        {27, 20},           // 11 4M
        {32, 40},           // 12 4L/L
        {26, 20},           // 13 4L
        {13, 25},           // 14 WR
        {50, 20},           // 15 5A
        {51, 10},           // 16 5F
        {52, 10},           // 17 5M
        {53, 10},           // 18 5L
        {8, 8},             // 19 SF
        {7, 4},             // 20 4K
        {6, 3},             // 21 FH
        {5, 2},             // 22 FL
        {4, 1},             // 23 ST
        {3, 1},             // 24 3K
        {2, 0},             // 25 2P
        {0, 0},             // 26 NA
    };
    static constexpr MapEntry kExtra[] = {
        {59, 4}, {81, 6}, {82, 8}, {83, 10}, {84, 12}, {31, 7}, {30, 9}, {41, 11}, {47, 13},
        {18, 20}, {29, 20}, {27, 20}, {26, 20}, {1, 26}, {39, 26},
    };
    Load_Wild_Rules({
        .name = "LOOSE DEUCES WILD DELUXE",
        .short_name = "LDW",
        .n_jokers = 0,
        .flags = kDucesWild | kJokerRoyal | kBonusQuads | kLowKicker | kQuadsDetail | k4KwThreeDecues,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {1, 0},
    });
}

// Games 37 and 38 share their map: four wild-rank cards with a middle card on
// the row showing "4D", every other four of a kind on the row "4K".
namespace {

constexpr MapEntry kPlusJokerExtra[] = {
    {59, 5}, {18, 17}, {29, 17}, {27, 17}, {26, 17}, {31, 17}, {30, 17}, {41, 17}, {47, 17},
    {1, 23}, {39, 23},
};

}  // namespace

// 37 "Deuces Wild Plus Joker"
void Set_Rules_RXDWJ() {
    static constexpr PayRow kRows[] = {
        {10, 800},          //  1 RF
        {60, 2000},         //  2 5W
        {67, 25},           //  3 4WA
        {68, 25},           //  4 4W/H
        {15, 25},           //  5 4D
        {69, 25},           //  6 4W/L
        {81, 9},            //  7 4A+W
        {82, 9},            //  8 4H+W
        {83, 9},            //  9 4M+W
        {84, 9},            // 10 4L+W
        {13, 12},           // 11 WR
        {50, 9},            // 12 5A
        {51, 9},            // 13 5F
        {52, 9},            // 14 5M
        {53, 9},            // 15 5L
        {8, 6},             // 16 SF
        {7, 3},             // 17 4K
        {6, 3},             // 18 FH
        {5, 3},             // 19 FL
        {4, 2},             // 20 ST
        {3, 1},             // 21 3K
        {2, 0},             // 22 2P
        {0, 0},             // 23 NA
    };
    Load_Wild_Rules({
        .name = "DEUCES WILD DELUXE + Joker",
        .short_name = "DWXJ",
        .n_jokers = 1,
        .flags = kDucesWild | kJokerRoyal | kBonusQuads | kQuadsDetail | k4KwThreeDecues,
        .rows = kRows,
        .extra = kPlusJokerExtra,
        .rhom = 1,
        .j_pay_multi = {1, 1},
    });
}

// 38 "Sevens Wild Plus Joker"
void Set_Rules_RX7WJ() {
    static constexpr PayRow kRows[] = {
        {10, 500},          //  1 RF
        {60, 1000},         //  2 5W
        {67, 100},          //  3 4WA
        {68, 100},          //  4 4W/H
        {15, 100},          //  5 4D
        {69, 100},          //  6 4W/L
        {81, 8},            //  7 4A+W
        {82, 8},            //  8 4H+W
        {83, 8},            //  9 4M+W
        {84, 8},            // 10 4L+W
        {13, 10},           // 11 WR
        {50, 8},            // 12 5A
        {51, 8},            // 13 5F
        {52, 8},            // 14 5M
        {53, 8},            // 15 5L
        {8, 4},             // 16 SF
        {7, 3},             // 17 4K
        {6, 3},             // 18 FH
        {5, 2},             // 19 FL
        {4, 1},             // 20 ST
        {3, 1},             // 21 3K
        {2, 0},             // 22 2P
        {0, 0},             // 23 NA
    };
    Load_Wild_Rules({
        .name = "SEVENS WILD DELUXE + Joker",
        .short_name = "7WXJ",
        .n_jokers = 1,
        .flags = kSevensWild | kJokerRoyal | kBonusQuads | kQuadsDetail | k4KwThreeDecues,
        .rows = kRows,
        .extra = kPlusJokerExtra,
        .rhom = 2,
        .j_pay_multi = {2, 1},
    });
}

// 39 "Deuces Wild Deluxe (3D) Plus Joker"
void Set_Rules_RXDWJBD() {
    static constexpr PayRow kRows[] = {
        {10, 1000},         //  1 RF
        {60, 2000},         //  2 5W
        {67, 208},          //  3 4WA
        {68, 108},          //  4 4W/H
        {15, 108},          //  5 4D
        {69, 108},          //  6 4W/L
        {81, 200},          //  7 4A+W
        {82, 100},          //  8 4H+W
        {83, 100},          //  9 4M+W
        {84, 100},          // 10 4L+W
        {13, 25},           // 11 WR
        {50, 20},           // 12 5A
        {51, 10},           // 13 5F
        {52, 10},           // 14 5M
        {53, 10},           // 15 5L
        {8, 8},             // 16 SF
        {7, 3},             // 17 4K
        {6, 3},             // 18 FH
        {5, 2},             // 19 FL
        {4, 2},             // 20 ST
        {3, 1},             // 21 3K
        {2, 0},             // 22 2P
        {91, 29},           // 23 RD3D
        {92, 24},           // 24 5A3D
        {95, 14},           // 25 5H3D
        {94, 14},           // 26 5M3D
        {93, 14},           // 27 5L3D
        {90, 12},           // 28 SF3D
        {66, 7},            // 29 4Kw3D
        {0, 0},             // 30 NA
    };
    static constexpr MapEntry kExtra[] = {
        {59, 5}, {18, 17}, {29, 17}, {27, 17}, {26, 17}, {31, 17}, {30, 17}, {41, 17}, {47, 17},
        {1, 30}, {39, 30},
    };
    Load_Wild_Rules({
        .name = "DEUCES WILD DELUXE + Joker 3D Ranked",
        .short_name = "DWXJ2",
        .n_jokers = 1,
        .flags = kDucesWild | kJokerRoyal | kBonusQuads | kQuadsDetail | k4KwThreeDecues,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {2, 1},
    });
}

// 40 "Deuces Wild Deluxe (3W) Plus Joker"
void Set_Rules_RXDWJBW() {
    static constexpr PayRow kRows[] = {
        {10, 1000},         //  1 RF
        {60, 2000},         //  2 5W
        {67, 208},          //  3 4WA
        {68, 108},          //  4 4W/H
        {15, 108},          //  5 4D
        {69, 108},          //  6 4W/L
        {81, 200},          //  7 4A+W
        {82, 100},          //  8 4H+W
        {83, 100},          //  9 4M+W
        {84, 100},          // 10 4L+W
        {13, 25},           // 11 WR
        {50, 20},           // 12 5A
        {51, 10},           // 13 5F
        {52, 10},           // 14 5M
        {53, 10},           // 15 5L
        {8, 8},             // 16 SF
        {7, 3},             // 17 4K
        {6, 3},             // 18 FH
        {5, 2},             // 19 FL
        {4, 2},             // 20 ST
        {3, 1},             // 21 3K
        {2, 0},             // 22 2P
        {40, 30},           // 23 WR4W
        {22, 25},           // 24 5A4W
        {23, 15},           // 25 5F4W
        {24, 15},           // 26 5M4W
        {25, 15},           // 27 5L4W
        {91, 29},           // 28 RD3D
        {92, 24},           // 29 5A3D
        {95, 14},           // 30 5H3D
        {94, 14},           // 31 5M3D
        {93, 14},           // 32 5L3D
        {90, 12},           // 33 SF3D
        {66, 7},            // 34 4Kw3D
        {0, 0},             // 35 NA
    };
    static constexpr MapEntry kExtra[] = {
        {59, 5}, {18, 17}, {29, 17}, {27, 17}, {26, 17}, {31, 17}, {30, 17}, {41, 17}, {47, 17},
        {1, 35}, {39, 35},
    };
    Load_Wild_Rules({
        .name = "DEUCES WILD DELUXE + Joker 3W Ranked",
        .short_name = "DWXJ3",
        .n_jokers = 1,
        .flags = kDucesWild | kJokerRoyal | kBonusQuads | kQuadsDetail | k4KwThreeDecues,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {2, 1},
    });
}

}  // namespace Module1

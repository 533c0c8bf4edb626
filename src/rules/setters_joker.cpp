// Rule setters of the games played with one, two or three jokers, and of the
// two games with two named wild cards (their cards are named by the callers
// of the evaluator, not here).
#include "rules/setters.h"
#include "rules/wild_rules.h"

namespace Module1 {

// A row reads {hand id, pay} and, in games 14-16, which the ordinary method
// also plays, {hand id, pay, natural-draw category, joker-draw category}.

// 14 "Joker Wild"
void Set_Rules_JW() {
    static constexpr PayRow kRows[] = {
        {10, 1000, 1, 0},   //  1 RF
        {9, 100, 0, 8},     //  2 5K
        {13, 100, 0, 1},    //  3 WR
        {8, 50, 2, 2},      //  4 SF
        {7, 20, 3, 3},      //  5 4K
        {6, 8, 4, 4},       //  6 FH
        {5, 6, 5, 5},       //  7 FL
        {4, 5, 6, 6},       //  8 ST
        {3, 2, 7, 7},       //  9 3K
        {2, 1, 8, 0},       // 10 2P
        {12, 1, 0, 10},     // 11 JA
        {0, 0, 10, 0},      // 12 NA
    };
    static constexpr MapEntry kExtra[] = {
        {1, 12}, {39, 12},
    };
    Load_Wild_Rules({
        .name = "JOKER WILD",
        .short_name = "JW",
        .n_jokers = 1,
        .flags = kJokerAnything | kJokerRoyal,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {1, 1},
        .ordinary_maps = true,
    });
}

// 15 "Joker Wild Deluxe"
void Set_Rules_JWX() {
    static constexpr PayRow kRows[] = {
        {10, 1000, 1, 0},   //  1 RF
        {50, 400, 0, 15},   //  2 5A
        {51, 200, 0, 18},   //  3 5F
        {52, 100, 0, 17},   //  4 5M
        {53, 100, 0, 16},   //  5 5L
        {13, 100, 0, 1},    //  6 WR
        {8, 50, 2, 2},      //  7 SF
        {18, 40, 11, 11},   //  8 4A
        {29, 20, 14, 14},   //  9 4H
        {27, 10, 13, 13},   // 10 4M
        {26, 10, 12, 12},   // 11 4L
        {6, 8, 4, 4},       // 12 FH
        {5, 6, 5, 5},       // 13 FL
        {4, 5, 6, 6},       // 14 ST
        {3, 2, 7, 7},       // 15 3K
        {2, 1, 8, 0},       // 16 2P
        {12, 1, 0, 10},     // 17 JA
        {0, 0, 10, 0},      // 18 NA
    };
    static constexpr MapEntry kExtra[] = {
        {1, 18}, {39, 18},
    };
    Load_Wild_Rules({
        .name = "JOKER WILD DELUXE",
        .short_name = "JWX",
        .n_jokers = 1,
        .flags = kJokerAnything | kJokerRoyal | kBonusQuads,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {1, 1},
        .ordinary_maps = true,
    });
}

// 16 "Joker Ranked 3K"
void Set_Rules_RXW() {
    static constexpr PayRow kRows[] = {
        {10, 1000, 1, 0},   //  1 RF
        {50, 320, 0, 15},   //  2 5A
        {51, 160, 0, 18},   //  3 5F
        {52, 80, 0, 17},    //  4 5M
        {53, 80, 0, 16},    //  5 5L
        {13, 100, 0, 1},    //  6 WR
        {8, 50, 2, 2},      //  7 SF
        {18, 40, 11, 11},   //  8 4A
        {29, 20, 14, 14},   //  9 4H
        {27, 10, 13, 13},   // 10 4M
        {26, 10, 12, 12},   // 11 4L
        {6, 8, 4, 4},       // 12 FH
        {5, 6, 5, 5},       // 13 FL
        {4, 5, 6, 6},       // 14 ST
        {43, 3, 25, 19},    // 15 3A
        {46, 2, 28, 20},    // 16 3H
        {45, 2, 7, 7},      // 17 3M
        {44, 2, 26, 21},    // 18 3L
        {2, 1, 8, 0},       // 19 2P
        {12, 1, 0, 10},     // 20 JA
        {0, 0, 10, 0},      // 21 NA
    };
    static constexpr MapEntry kExtra[] = {
        {1, 21}, {39, 21},
    };
    Load_Wild_Rules({
        .name = "Ranked 3K JOKER DELUXE",
        .short_name = "RXJ",
        .n_jokers = 1,
        .flags = kJokerAnything | kJokerRoyal | kBonusQuads | kRanked3K,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {1, 1},
        .ordinary_maps = true,
    });
}

// 17 "Joker Ranked 3K Aces+"
void Set_Rules_RXWA() {
    static constexpr PayRow kRows[] = {
        {10, 1000},         //  1 RF
        {50, 320},          //  2 5A
        {51, 160},          //  3 5F
        {52, 80},           //  4 5M
        {53, 80},           //  5 5L
        {13, 100},          //  6 WR
        {8, 50},            //  7 SF
        {18, 40},           //  8 4A
        {29, 20},           //  9 4H
        {27, 10},           // 10 4M
        {26, 10},           // 11 4L
        {6, 8},             // 12 FH
        {5, 5},             // 13 FL
        {4, 4},             // 14 ST
        {43, 3},            // 15 3A
        {46, 2},            // 16 3H
        {45, 2},            // 17 3M
        {44, 2},            // 18 3L
        {2, 1},             // 19 2P
        {17, 1},            // 20 AB
        {0, 0},             // 21 NA
    };
    static constexpr MapEntry kExtra[] = {
        {1, 21}, {39, 21},
    };
    Load_Wild_Rules({
        .name = "Ranked 3K JOKER DELUXE ACES OR BETTER",
        .short_name = "RXJA",
        .n_jokers = 1,
        .flags = kAcesorBetter | kJokerRoyal | kBonusQuads | kRanked3K,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {1, 1},
    });
}

// 18 "Joker Ranked 3K Kings+"
void Set_Rules_RXWK() {
    static constexpr PayRow kRows[] = {
        {10, 1000},         //  1 RF
        {50, 320},          //  2 5A
        {51, 160},          //  3 5F
        {52, 80},           //  4 5M
        {53, 80},           //  5 5L
        {13, 100},          //  6 WR
        {8, 50},            //  7 SF
        {18, 40},           //  8 4A
        {29, 20},           //  9 4H
        {27, 10},           // 10 4M
        {26, 10},           // 11 4L
        {6, 8},             // 12 FH
        {5, 5},             // 13 FL
        {4, 4},             // 14 ST
        {43, 3},            // 15 3A
        {46, 2},            // 16 3H
        {45, 1},            // 17 3M
        {44, 1},            // 18 3L
        {2, 1},             // 19 2P
        {16, 1},            // 20 KB
        {0, 0},             // 21 NA
    };
    static constexpr MapEntry kExtra[] = {
        {1, 21}, {39, 21},
    };
    Load_Wild_Rules({
        .name = "Ranked 3K JOKER DELUXE KINGS OR BETTER",
        .short_name = "RXK",
        .n_jokers = 1,
        .flags = kKingsorBetter | kJokerRoyal | kBonusQuads | kRanked3K,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {1, 1},
    });
}

// 19 "Joker Wild Bonus Flush"
void Set_Rules_RXW_BFL() {
    static constexpr PayRow kRows[] = {
        {10, 1000},         //  1 RF
        {50, 400},          //  2 5A
        {51, 200},          //  3 5F
        {52, 100},          //  4 5M
        {53, 100},          //  5 5L
        {13, 40},           //  6 WR
        {8, 40},            //  7 SF
        {18, 40},           //  8 4A
        {29, 20},           //  9 4H
        {27, 10},           // 10 4M
        {26, 10},           // 11 4L
        {6, 5},             // 12 FH
        {98, 20},           // 13 AFL
        {89, 8},            // 14 QFL
        {5, 4},             // 15 FL
        {4, 2},             // 16 ST
        {43, 1},            // 17 3A
        {46, 1},            // 18 3H
        {45, 1},            // 19 3M
        {44, 1},            // 20 3L
        {2, 1},             // 21 2P
        {12, 1},            // 22 JA
        {0, 0},             // 23 NA
    };
    static constexpr MapEntry kExtra[] = {
        {1, 23}, {39, 23},
    };
    Load_Wild_Rules({
        .name = "Ranked 3K JOKER DELUXE Bonus Flush",
        .short_name = "RXJ",
        .n_jokers = 1,
        .flags = kJokerAnything | kJokerRoyal | kBonusQuads | kRanked3K,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {1, 1},
    });
}

// 21 "Double Jokers Ranked 3K"
void Set_Rules_RX2J() {
    static constexpr PayRow kRows[] = {
        {10, 1000},         //  1 RF
        {50, 200},          //  2 5A
        {51, 160},          //  3 5F
        {52, 80},           //  4 5M
        {53, 80},           //  5 5L
        {13, 80},           //  6 WR
        {8, 40},            //  7 SF
        {18, 20},           //  8 4A
        {29, 16},           //  9 4H
        {27, 8},            // 10 4M
        {26, 8},            // 11 4L
        {6, 5},             // 12 FH
        {5, 4},             // 13 FL
        {4, 3},             // 14 ST
        {43, 2},            // 15 3A
        {46, 2},            // 16 3H
        {45, 2},            // 17 3M
        {44, 2},            // 18 3L
        {2, 1},             // 19 2P
        {12, 1},            // 20 JA
        {0, 0},             // 21 NA
    };
    static constexpr MapEntry kExtra[] = {
        {1, 21}, {39, 21},
    };
    Load_Wild_Rules({
        .name = "Ranked 3K DOUBLE JOKERS",
        .short_name = "R2J",
        .n_jokers = 2,
        .flags = kJokerAnything | kJokerRoyal | kBonusQuads | kRanked3K,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {1, 1},
        .order_3k = true,
    });
}

// 22 "Double Jokers Ranked 3K Aces+"
void Set_Rules_RX2JA() {
    static constexpr PayRow kRows[] = {
        {10, 1000},         //  1 RF
        {50, 160},          //  2 5A
        {51, 100},          //  3 5F
        {52, 60},           //  4 5M
        {53, 60},           //  5 5L
        {13, 80},           //  6 WR
        {8, 40},            //  7 SF
        {18, 16},           //  8 4A
        {29, 10},           //  9 4H
        {27, 6},            // 10 4M
        {26, 6},            // 11 4L
        {6, 5},             // 12 FH
        {5, 4},             // 13 FL
        {4, 3},             // 14 ST
        {43, 2},            // 15 3A
        {46, 2},            // 16 3H
        {45, 2},            // 17 3M
        {44, 2},            // 18 3L
        {2, 1},             // 19 2P
        {17, 1},            // 20 AB
        {0, 0},             // 21 NA
    };
    static constexpr MapEntry kExtra[] = {
        {1, 21}, {39, 21},
    };
    Load_Wild_Rules({
        .name = "Ranked 3K DOUBLE JOKERS ACES OR BETTER",
        .short_name = "R2JA",
        .n_jokers = 2,
        .flags = kAcesorBetter | kJokerRoyal | kBonusQuads | kRanked3K,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {1, 1},
        .order_3k = true,
    });
}

// 23 "Double Jokers Ranked 3K Kings+"
void Set_Rules_RX2JK() {
    static constexpr PayRow kRows[] = {
        {10, 1000},         //  1 RF
        {50, 160},          //  2 5A
        {51, 100},          //  3 5F
        {52, 60},           //  4 5M
        {53, 60},           //  5 5L
        {13, 60},           //  6 WR
        {8, 30},            //  7 SF
        {18, 16},           //  8 4A
        {29, 10},           //  9 4H
        {27, 6},            // 10 4M
        {26, 6},            // 11 4L
        {6, 5},             // 12 FH
        {5, 4},             // 13 FL
        {4, 3},             // 14 ST
        {43, 2},            // 15 3A
        {46, 2},            // 16 3H
        {45, 1},            // 17 3M
        {44, 1},            // 18 3L
        {2, 1},             // 19 2P
        {16, 1},            // 20 KB
        {0, 0},             // 21 NA
    };
    static constexpr MapEntry kExtra[] = {
        {1, 21}, {39, 21},
    };
    Load_Wild_Rules({
        .name = "Ranked 3K DOUBLE JOKERS KINGS OR BETTER",
        .short_name = "R2JK",
        .n_jokers = 2,
        .flags = kKingsorBetter | kJokerRoyal | kBonusQuads | kRanked3K,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {1, 1},
        .order_3k = true,
    });
}

// 25 "One Eyed-Jack's Wild"
void Set_Rules_EYJ() {
    static constexpr PayRow kRows[] = {
        {10, 800},          //  1 RF
        {50, 75},           //  2 5A
        {51, 75},           //  3 5F
        {52, 75},           //  4 5M
        {53, 75},           //  5 5L
        {13, 200},          //  6 WR
        {8, 50},            //  7 SF
        {18, 15},           //  8 4A
        {29, 15},           //  9 4H
        {27, 15},           // 10 4M
        {26, 15},           // 11 4L
        {6, 5},             // 12 FH
        {5, 3},             // 13 FL
        {4, 2},             // 14 ST
        {43, 1},            // 15 3A
        {46, 1},            // 16 3H
        {45, 1},            // 17 3M
        {44, 1},            // 18 3L
        {2, 1},             // 19 2P
        {0, 0},             // 20 NA
    };
    static constexpr MapEntry kExtra[] = {
        {1, 20}, {39, 20},
    };
    Load_Wild_Rules({
        .name = "Ranked 3K One-Eyed JACK's Wild",
        .short_name = "EYJ",
        .n_jokers = 0,
        .flags = kSevensWild | kJokerRoyal | kBonusQuads | kRanked3K,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {1, 0},
        .order_3k = true,
    });
}

// 26 "Red Sevens Wild"
void Set_Rules_R7W() {
    static constexpr PayRow kRows[] = {
        {10, 1000},         //  1 RF
        {50, 160},          //  2 5A
        {51, 80},           //  3 5F
        {52, 40},           //  4 5M
        {53, 40},           //  5 5L
        {13, 100},          //  6 WR
        {8, 40},            //  7 SF
        {18, 32},           //  8 4A
        {29, 16},           //  9 4H
        {27, 8},            // 10 4M
        {26, 8},            // 11 4L
        {6, 5},             // 12 FH
        {5, 4},             // 13 FL
        {4, 3},             // 14 ST
        {43, 1},            // 15 3A
        {46, 1},            // 16 3H
        {45, 1},            // 17 3M
        {44, 1},            // 18 3L
        {2, 1},             // 19 2P
        {0, 0},             // 20 NA
    };
    static constexpr MapEntry kExtra[] = {
        {1, 20}, {39, 20},
    };
    Load_Wild_Rules({
        .name = "Ranked 3K Red Sevens Wild",
        .short_name = "R7W",
        .n_jokers = 0,
        .flags = kSevensWild | kJokerRoyal | kBonusQuads | kRanked3K,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {1, 0},
        .order_3k = true,
    });
}

// 28 "Triple Jokers"
void Set_Rules_RX3J() {
    static constexpr PayRow kRows[] = {
        {10, 1000},         //  1 RF
        {50, 100},          //  2 5A
        {51, 60},           //  3 5F
        {52, 40},           //  4 5M
        {53, 40},           //  5 5L
        {13, 50},           //  6 WR
        {8, 30},            //  7 SF
        {18, 10},           //  8 4A
        {29, 6},            //  9 4H
        {27, 4},            // 10 4M
        {26, 4},            // 11 4L
        {6, 4},             // 12 FH
        {5, 3},             // 13 FL
        {4, 2},             // 14 ST
        {43, 1},            // 15 3A
        {46, 1},            // 16 3H
        {45, 1},            // 17 3M
        {44, 1},            // 18 3L
        {2, 1},             // 19 2P
        {12, 0},            // 20 JA
        {0, 0},             // 21 NA
    };
    static constexpr MapEntry kExtra[] = {
        {1, 21}, {39, 21},
    };
    Load_Wild_Rules({
        .name = "Ranked 3K TRIPLE JOKERS",
        .short_name = "R3J",
        .n_jokers = 3,
        .flags = kJokerAnything | kJokerRoyal | kBonusQuads | kRanked3K,
        .rows = kRows,
        .extra = kExtra,
        .rhom = 1,
        .j_pay_multi = {1, 1},
        .j_pay_multi_3 = 1,
        .order_3k = true,
        .order_4k = true,
    });
}

}  // namespace Module1

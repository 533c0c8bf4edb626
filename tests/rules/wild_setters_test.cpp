// The 21 joker and wild-card rule setters against their default rule sets,
// one table row per game. Each game is loaded twice: once over a scrambled
// state, and once more after the user-editable values have been changed, so
// the test sees both that every value is written and that entries the game
// does not own are left alone.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "joker/joker_tables.h"
#include "rules/catalogue.h"
#include "rules/setters.h"
#include "state/game_state.h"
#include "state/rule_maps.h"

namespace {

// One line of a game's pay schedule; its position in ExpectedGame::rows, plus one, is the row
// number that RH, RHO and the category arrays use. For games whose ordinary field is false, the
// two category fields keep their -1 defaults and are never read, because CheckGame then expects
// the count arrays to keep their scrambled values.
struct ExpectedRow {
    // Hand id that the setter must write into RH at this row; the inverse map must send it back
    // here unless ExpectedGame::extra moves it.
    Integer id;
    const char* code;  // the catalogue's short code of the id, as the pay schedule shows it
    // Default pay that the setter must write into RHO at this row; the last row of every game has
    // 0 here.
    Double pay;
    Integer engine = -1;  // categories of the ordinary method; -1 where the game has none
    // Category that Module_Count_J::Inv_C_J must hold for this row; 0 means the joker counter does
    // not count the row, and 10 is kept for the row just above the no-win row.
    Integer joker = -1;
};

// Everything one game's setter must leave behind; CheckGame compares the global state against it
// after both the first load and the second.
struct ExpectedGame {
    // Used only in the trace message, to name the game.
    int game;
    // Called with no arguments; all of its effects are on the Module1 globals that CheckGame
    // reads.
    void (*setter)();
    const char* name;
    const char* short_name;
    // Expected value of N_Jokers; 0 for the deuces-only and sevens-only games.
    Integer jokers;
    // Names from Flags() that must be true after loading; every other flag in Flags() must be
    // false.
    std::set<std::string> flags_true;
    // The size of this list is the expected N_HandswithReturn, and the last entry is always the
    // no-win row with id 0 and pay 0.
    std::vector<ExpectedRow> rows;
    std::vector<std::pair<Integer, Integer>> extra;  // hand id -> row, over the rows' own ids
    // Value that RHOM must hold on each row from 1 to n.
    Double rhom;
    Double j_pay_multi_1;
    Double j_pay_multi_2;
    // Empty when the game does not own J_PayMulti(3); that slot must then still hold the scrambled
    // kNoMulti, and EditOwnedValues leaves it alone.
    std::optional<Double> j_pay_multi_3;
    // When true, RHO_Order_3K(1..4) must read 1, 2, 3, 4; when false those slots must keep
    // kNoOrder.
    bool order_3k;
    bool order_4k;
    // True only for games 14, 15 and 16 in this table; it switches on the N_HandswithReturn_J,
    // Inv_C and Inv_C_J checks and the editing of those values.
    bool ordinary;
    std::vector<Integer> produced;  // every hand id the game's evaluator can give
};

// Built once, on the first call, as a function-local static, and returned by reference so that
// each loop walks the same table without copying it.
const std::vector<ExpectedGame>& Games() {
    static const std::vector<ExpectedGame> games = {
        {
            14, Module1::Set_Rules_JW, "JOKER WILD", "JW", 1,
            {"F_JokerAnything", "F_JokerRoyal"},
            {
                {10, "RF", 1000, 1, 0},
                {9, "5K", 100, 0, 8},
                {13, "WR", 100, 0, 1},
                {8, "SF", 50, 2, 2},
                {7, "4K", 20, 3, 3},
                {6, "FH", 8, 4, 4},
                {5, "FL", 6, 5, 5},
                {4, "ST", 5, 6, 6},
                {3, "3K", 2, 7, 7},
                {2, "2P", 1, 8, 0},
                {12, "JA", 1, 0, 10},
                {0, "NA", 0, 10, 0},
            },
            {{1, 12}, {39, 12}},
            1, 1, 1, std::nullopt, false, false, true,
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13},
        },
        {
            15, Module1::Set_Rules_JWX, "JOKER WILD DELUXE", "JWX", 1,
            {"F_JokerAnything", "F_JokerRoyal", "F_BonusQuads"},
            {
                {10, "RF", 1000, 1, 0},
                {50, "5A", 400, 0, 15},
                {51, "5F", 200, 0, 18},
                {52, "5M", 100, 0, 17},
                {53, "5L", 100, 0, 16},
                {13, "WR", 100, 0, 1},
                {8, "SF", 50, 2, 2},
                {18, "4A", 40, 11, 11},
                {29, "4H", 20, 14, 14},
                {27, "4M", 10, 13, 13},
                {26, "4L", 10, 12, 12},
                {6, "FH", 8, 4, 4},
                {5, "FL", 6, 5, 5},
                {4, "ST", 5, 6, 6},
                {3, "3K", 2, 7, 7},
                {2, "2P", 1, 8, 0},
                {12, "JA", 1, 0, 10},
                {0, "NA", 0, 10, 0},
            },
            {{1, 18}, {39, 18}},
            1, 1, 1, std::nullopt, false, false, true,
            {0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 13, 18, 26, 27, 29, 50, 51, 52, 53},
        },
        {
            16, Module1::Set_Rules_RXW, "Ranked 3K JOKER DELUXE", "RXJ", 1,
            {"F_JokerAnything", "F_JokerRoyal", "F_BonusQuads", "F_Ranked3K"},
            {
                {10, "RF", 1000, 1, 0},
                {50, "5A", 320, 0, 15},
                {51, "5F", 160, 0, 18},
                {52, "5M", 80, 0, 17},
                {53, "5L", 80, 0, 16},
                {13, "WR", 100, 0, 1},
                {8, "SF", 50, 2, 2},
                {18, "4A", 40, 11, 11},
                {29, "4H", 20, 14, 14},
                {27, "4M", 10, 13, 13},
                {26, "4L", 10, 12, 12},
                {6, "FH", 8, 4, 4},
                {5, "FL", 6, 5, 5},
                {4, "ST", 5, 6, 6},
                {43, "3A", 3, 25, 19},
                {46, "3H", 2, 28, 20},
                {45, "3M", 2, 7, 7},
                {44, "3L", 2, 26, 21},
                {2, "2P", 1, 8, 0},
                {12, "JA", 1, 0, 10},
                {0, "NA", 0, 10, 0},
            },
            {{1, 21}, {39, 21}},
            1, 1, 1, std::nullopt, false, false, true,
            {0, 1, 2, 4, 5, 6, 8, 10, 12, 13, 18, 26, 27, 29, 43, 44, 45, 46, 50, 51, 52, 53},
        },
        {
            17, Module1::Set_Rules_RXWA, "Ranked 3K JOKER DELUXE ACES OR BETTER", "RXJA", 1,
            {"F_AcesorBetter", "F_JokerRoyal", "F_BonusQuads", "F_Ranked3K"},
            {
                {10, "RF", 1000},
                {50, "5A", 320},
                {51, "5F", 160},
                {52, "5M", 80},
                {53, "5L", 80},
                {13, "WR", 100},
                {8, "SF", 50},
                {18, "4A", 40},
                {29, "4H", 20},
                {27, "4M", 10},
                {26, "4L", 10},
                {6, "FH", 8},
                {5, "FL", 5},
                {4, "ST", 4},
                {43, "3A", 3},
                {46, "3H", 2},
                {45, "3M", 2},
                {44, "3L", 2},
                {2, "2P", 1},
                {17, "AB", 1},
                {0, "NA", 0},
            },
            {{1, 21}, {39, 21}},
            1, 1, 1, std::nullopt, false, false, false,
            {0, 1, 2, 4, 5, 6, 8, 10, 13, 17, 18, 26, 27, 29, 43, 44, 45, 46, 50, 51, 52, 53},
        },
        {
            18, Module1::Set_Rules_RXWK, "Ranked 3K JOKER DELUXE KINGS OR BETTER", "RXK", 1,
            {"F_KingsorBetter", "F_JokerRoyal", "F_BonusQuads", "F_Ranked3K"},
            {
                {10, "RF", 1000},
                {50, "5A", 320},
                {51, "5F", 160},
                {52, "5M", 80},
                {53, "5L", 80},
                {13, "WR", 100},
                {8, "SF", 50},
                {18, "4A", 40},
                {29, "4H", 20},
                {27, "4M", 10},
                {26, "4L", 10},
                {6, "FH", 8},
                {5, "FL", 5},
                {4, "ST", 4},
                {43, "3A", 3},
                {46, "3H", 2},
                {45, "3M", 1},
                {44, "3L", 1},
                {2, "2P", 1},
                {16, "KB", 1},
                {0, "NA", 0},
            },
            {{1, 21}, {39, 21}},
            1, 1, 1, std::nullopt, false, false, false,
            {0, 1, 2, 4, 5, 6, 8, 10, 13, 16, 18, 26, 27, 29, 43, 44, 45, 46, 50, 51, 52, 53},
        },
        {
            19, Module1::Set_Rules_RXW_BFL, "Ranked 3K JOKER DELUXE Bonus Flush", "RXJ", 1,
            {"F_JokerAnything", "F_JokerRoyal", "F_BonusQuads", "F_Ranked3K"},
            {
                {10, "RF", 1000},
                {50, "5A", 400},
                {51, "5F", 200},
                {52, "5M", 100},
                {53, "5L", 100},
                {13, "WR", 40},
                {8, "SF", 40},
                {18, "4A", 40},
                {29, "4H", 20},
                {27, "4M", 10},
                {26, "4L", 10},
                {6, "FH", 5},
                {98, "AFL", 20},
                {89, "QFL", 8},
                {5, "FL", 4},
                {4, "ST", 2},
                {43, "3A", 1},
                {46, "3H", 1},
                {45, "3M", 1},
                {44, "3L", 1},
                {2, "2P", 1},
                {12, "JA", 1},
                {0, "NA", 0},
            },
            {{1, 23}, {39, 23}},
            1, 1, 1, std::nullopt, false, false, false,
            {0, 1, 2, 4, 5, 6, 8, 10, 12, 13, 18, 26, 27, 29, 43, 44, 45, 46, 50, 51, 52, 53, 89, 98},
        },
        {
            21, Module1::Set_Rules_RX2J, "Ranked 3K DOUBLE JOKERS", "R2J", 2,
            {"F_JokerAnything", "F_JokerRoyal", "F_BonusQuads", "F_Ranked3K"},
            {
                {10, "RF", 1000},
                {50, "5A", 200},
                {51, "5F", 160},
                {52, "5M", 80},
                {53, "5L", 80},
                {13, "WR", 80},
                {8, "SF", 40},
                {18, "4A", 20},
                {29, "4H", 16},
                {27, "4M", 8},
                {26, "4L", 8},
                {6, "FH", 5},
                {5, "FL", 4},
                {4, "ST", 3},
                {43, "3A", 2},
                {46, "3H", 2},
                {45, "3M", 2},
                {44, "3L", 2},
                {2, "2P", 1},
                {12, "JA", 1},
                {0, "NA", 0},
            },
            {{1, 21}, {39, 21}},
            1, 1, 1, std::nullopt, true, false, false,
            {0, 1, 2, 4, 5, 6, 8, 10, 12, 13, 18, 26, 27, 29, 43, 44, 45, 46, 50, 51, 52, 53},
        },
        {
            22, Module1::Set_Rules_RX2JA, "Ranked 3K DOUBLE JOKERS ACES OR BETTER", "R2JA", 2,
            {"F_AcesorBetter", "F_JokerRoyal", "F_BonusQuads", "F_Ranked3K"},
            {
                {10, "RF", 1000},
                {50, "5A", 160},
                {51, "5F", 100},
                {52, "5M", 60},
                {53, "5L", 60},
                {13, "WR", 80},
                {8, "SF", 40},
                {18, "4A", 16},
                {29, "4H", 10},
                {27, "4M", 6},
                {26, "4L", 6},
                {6, "FH", 5},
                {5, "FL", 4},
                {4, "ST", 3},
                {43, "3A", 2},
                {46, "3H", 2},
                {45, "3M", 2},
                {44, "3L", 2},
                {2, "2P", 1},
                {17, "AB", 1},
                {0, "NA", 0},
            },
            {{1, 21}, {39, 21}},
            1, 1, 1, std::nullopt, true, false, false,
            {0, 1, 2, 4, 5, 6, 8, 10, 13, 17, 18, 26, 27, 29, 43, 44, 45, 46, 50, 51, 52, 53},
        },
        {
            23, Module1::Set_Rules_RX2JK, "Ranked 3K DOUBLE JOKERS KINGS OR BETTER", "R2JK", 2,
            {"F_KingsorBetter", "F_JokerRoyal", "F_BonusQuads", "F_Ranked3K"},
            {
                {10, "RF", 1000},
                {50, "5A", 160},
                {51, "5F", 100},
                {52, "5M", 60},
                {53, "5L", 60},
                {13, "WR", 60},
                {8, "SF", 30},
                {18, "4A", 16},
                {29, "4H", 10},
                {27, "4M", 6},
                {26, "4L", 6},
                {6, "FH", 5},
                {5, "FL", 4},
                {4, "ST", 3},
                {43, "3A", 2},
                {46, "3H", 2},
                {45, "3M", 1},
                {44, "3L", 1},
                {2, "2P", 1},
                {16, "KB", 1},
                {0, "NA", 0},
            },
            {{1, 21}, {39, 21}},
            1, 1, 1, std::nullopt, true, false, false,
            {0, 1, 2, 4, 5, 6, 8, 10, 13, 16, 18, 26, 27, 29, 43, 44, 45, 46, 50, 51, 52, 53},
        },
        {
            25, Module1::Set_Rules_EYJ, "Ranked 3K One-Eyed JACK's Wild", "EYJ", 0,
            {"R_SevensWild", "F_JokerRoyal", "F_BonusQuads", "F_Ranked3K"},
            {
                {10, "RF", 800},
                {50, "5A", 75},
                {51, "5F", 75},
                {52, "5M", 75},
                {53, "5L", 75},
                {13, "WR", 200},
                {8, "SF", 50},
                {18, "4A", 15},
                {29, "4H", 15},
                {27, "4M", 15},
                {26, "4L", 15},
                {6, "FH", 5},
                {5, "FL", 3},
                {4, "ST", 2},
                {43, "3A", 1},
                {46, "3H", 1},
                {45, "3M", 1},
                {44, "3L", 1},
                {2, "2P", 1},
                {0, "NA", 0},
            },
            {{1, 20}, {39, 20}},
            1, 1, 0, std::nullopt, true, false, false,
            {0, 1, 2, 4, 5, 6, 8, 10, 13, 18, 26, 27, 29, 43, 44, 45, 46, 50, 51, 52, 53},
        },
        {
            26, Module1::Set_Rules_R7W, "Ranked 3K Red Sevens Wild", "R7W", 0,
            {"R_SevensWild", "F_JokerRoyal", "F_BonusQuads", "F_Ranked3K"},
            {
                {10, "RF", 1000},
                {50, "5A", 160},
                {51, "5F", 80},
                {52, "5M", 40},
                {53, "5L", 40},
                {13, "WR", 100},
                {8, "SF", 40},
                {18, "4A", 32},
                {29, "4H", 16},
                {27, "4M", 8},
                {26, "4L", 8},
                {6, "FH", 5},
                {5, "FL", 4},
                {4, "ST", 3},
                {43, "3A", 1},
                {46, "3H", 1},
                {45, "3M", 1},
                {44, "3L", 1},
                {2, "2P", 1},
                {0, "NA", 0},
            },
            {{1, 20}, {39, 20}},
            1, 1, 0, std::nullopt, true, false, false,
            {0, 1, 2, 4, 5, 6, 8, 10, 13, 18, 26, 27, 29, 43, 44, 45, 46, 50, 51, 52, 53},
        },
        {
            28, Module1::Set_Rules_RX3J, "Ranked 3K TRIPLE JOKERS", "R3J", 3,
            {"F_JokerAnything", "F_JokerRoyal", "F_BonusQuads", "F_Ranked3K"},
            {
                {10, "RF", 1000},
                {50, "5A", 100},
                {51, "5F", 60},
                {52, "5M", 40},
                {53, "5L", 40},
                {13, "WR", 50},
                {8, "SF", 30},
                {18, "4A", 10},
                {29, "4H", 6},
                {27, "4M", 4},
                {26, "4L", 4},
                {6, "FH", 4},
                {5, "FL", 3},
                {4, "ST", 2},
                {43, "3A", 1},
                {46, "3H", 1},
                {45, "3M", 1},
                {44, "3L", 1},
                {2, "2P", 1},
                {12, "JA", 0},
                {0, "NA", 0},
            },
            {{1, 21}, {39, 21}},
            1, 1, 1, 1, true, true, false,
            {0, 1, 2, 4, 5, 6, 8, 10, 12, 13, 18, 26, 27, 29, 43, 44, 45, 46, 50, 51, 52, 53},
        },
        {
            31, Module1::Set_Rules_DW, "DEUCES WILD", "DW", 0,
            {"R_DucesWild", "F_JokerRoyal"},
            {
                {10, "RF", 1000},
                {15, "4D", 100},
                {13, "WR", 20},
                {9, "5K", 12},
                {8, "SF", 9},
                {7, "4K", 4},
                {6, "FH", 4},
                {5, "FL", 3},
                {4, "ST", 2},
                {3, "3K", 1},
                {2, "2P", 0},
                {0, "NA", 0},
            },
            {{59, 2}, {1, 12}, {39, 12}},
            1, 1, 0, std::nullopt, false, false, false,
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 59},
        },
        {
            32, Module1::Set_Rules_RXDW, "DEUCES WILD SUPER DELUXE", "DWX", 0,
            {"R_DucesWild", "F_JokerRoyal", "F_BonusQuads", "F_QuadsDetail", "F_4KwThreeDecues"},
            {
                {10, "RF", 1000},
                {67, "4WA", 400},
                {68, "4W/H", 200},
                {15, "4D", 200},
                {69, "4W/L", 200},
                {81, "4A+W", 200},
                {82, "4H+W", 100},
                {83, "4M+W", 100},
                {84, "4L+W", 100},
                {13, "WR", 25},
                {50, "5A", 20},
                {51, "5F", 10},
                {52, "5M", 10},
                {53, "5L", 10},
                {8, "SF", 9},
                {7, "4K", 4},
                {6, "FH", 3},
                {5, "FL", 2},
                {4, "ST", 2},
                {3, "3K", 1},
                {2, "2P", 0},
                {0, "NA", 0},
            },
            {{59, 4}, {18, 16}, {29, 16}, {27, 16}, {26, 16}, {31, 16}, {30, 16}, {41, 16}, {47, 16}, {1, 22}, {39, 22}},
            1, 1, 0, std::nullopt, false, false, false,
            {0, 1, 2, 3, 4, 5, 6, 8, 10, 13, 18, 26, 27, 29, 30, 31, 41, 47, 50, 51, 52, 53, 59, 67, 68, 69, 81, 82, 83, 84},
        },
        {
            33, Module1::Set_Rules_RX7W, "SEVENS WILD SUPER DELUXE", "7WX", 0,
            {"R_SevensWild", "F_JokerRoyal", "F_BonusQuads", "F_QuadsDetail", "F_4KwThreeDecues"},
            {
                {10, "RF", 1000},
                {67, "4WA", 400},
                {68, "4W/H", 200},
                {15, "4D", 200},
                {69, "4W/L", 200},
                {81, "4A+W", 200},
                {82, "4H+W", 100},
                {83, "4M+W", 100},
                {84, "4L+W", 100},
                {13, "WR", 25},
                {50, "5A", 20},
                {51, "5F", 10},
                {52, "5M", 10},
                {53, "5L", 10},
                {8, "SF", 9},
                {7, "4K", 4},
                {6, "FH", 3},
                {5, "FL", 2},
                {4, "ST", 2},
                {3, "3K", 1},
                {2, "2P", 0},
                {0, "NA", 0},
            },
            {{59, 4}, {18, 16}, {29, 16}, {27, 16}, {26, 16}, {31, 16}, {30, 16}, {41, 16}, {47, 16}, {1, 22}, {39, 22}},
            1, 1, 0, std::nullopt, false, false, false,
            {0, 1, 2, 3, 4, 5, 6, 8, 10, 13, 18, 26, 27, 29, 50, 51, 52, 53, 59, 67, 68, 69, 81, 82, 83, 84},
        },
        {
            34, Module1::Set_Rules_RXDWBD, "DEUCES WILD SUPER DELUXE 3D Ranked", "DWX2", 0,
            {"R_DucesWild", "F_JokerRoyal", "F_BonusQuads", "F_QuadsDetail", "F_4KwThreeDecues"},
            {
                {10, "RF", 1000},
                {67, "4WA", 208},
                {68, "4W/H", 108},
                {15, "4D", 108},
                {69, "4W/L", 108},
                {81, "4A+W", 200},
                {82, "4H+W", 100},
                {83, "4M+W", 100},
                {84, "4L+W", 100},
                {13, "WR", 25},
                {50, "5A", 20},
                {51, "5F", 10},
                {52, "5M", 10},
                {53, "5L", 10},
                {8, "SF", 8},
                {7, "4K", 3},
                {6, "FH", 3},
                {5, "FL", 2},
                {4, "ST", 2},
                {3, "3K", 1},
                {2, "2P", 0},
                {91, "RD3D", 29},
                {92, "5A3D", 24},
                {95, "5H3D", 14},
                {94, "5M3D", 14},
                {93, "5L3D", 14},
                {90, "SF3D", 12},
                {66, "4Kw3D", 7},
                {0, "NA", 0},
            },
            {{59, 4}, {18, 16}, {29, 16}, {27, 16}, {26, 16}, {31, 16}, {30, 16}, {41, 16}, {47, 16}, {1, 29}, {39, 29}},
            1, 1, 0, std::nullopt, false, false, false,
            {0, 1, 2, 3, 4, 5, 6, 8, 10, 13, 18, 26, 27, 29, 30, 31, 41, 47, 50, 51, 52, 53, 59, 66, 67, 68, 69, 81, 82, 83, 84, 90, 91, 92, 93, 94, 95},
        },
        {
            35, Module1::Set_Rules_RXLDW, "LOOSE DEUCES WILD DELUXE", "LDW", 0,
            {"R_DucesWild", "F_JokerRoyal", "F_BonusQuads", "F_LowKicker", "F_QuadsDetail", "F_4KwThreeDecues"},
            {
                {10, "RF", 1000},
                {67, "4WA", 400},
                {68, "4W/H", 200},
                {15, "4D", 200},
                {69, "4W/L", 400},
                {33, "4A/L", 200},
                {18, "4A", 100},
                {48, "4H/L", 40},
                {29, "4H", 20},
                {42, "4M/L", 40},
                {27, "4M", 20},
                {32, "4L/L", 40},
                {26, "4L", 20},
                {13, "WR", 25},
                {50, "5A", 20},
                {51, "5F", 10},
                {52, "5M", 10},
                {53, "5L", 10},
                {8, "SF", 8},
                {7, "4K", 4},
                {6, "FH", 3},
                {5, "FL", 2},
                {4, "ST", 1},
                {3, "3K", 1},
                {2, "2P", 0},
                {0, "NA", 0},
            },
            {{59, 4}, {81, 6}, {82, 8}, {83, 10}, {84, 12}, {31, 7}, {30, 9}, {41, 11}, {47, 13}, {18, 20}, {29, 20}, {27, 20}, {26, 20}, {1, 26}, {39, 26}},
            1, 1, 0, std::nullopt, false, false, false,
            {0, 1, 2, 3, 4, 5, 6, 8, 10, 13, 18, 26, 27, 29, 30, 31, 32, 33, 41, 42, 47, 48, 50, 51, 52, 53, 59, 67, 68, 69, 81, 82, 83, 84},
        },
        {
            37, Module1::Set_Rules_RXDWJ, "DEUCES WILD DELUXE + Joker", "DWXJ", 1,
            {"R_DucesWild", "F_JokerRoyal", "F_BonusQuads", "F_QuadsDetail", "F_4KwThreeDecues"},
            {
                {10, "RF", 800},
                {60, "5W", 2000},
                {67, "4WA", 25},
                {68, "4W/H", 25},
                {15, "4D", 25},
                {69, "4W/L", 25},
                {81, "4A+W", 9},
                {82, "4H+W", 9},
                {83, "4M+W", 9},
                {84, "4L+W", 9},
                {13, "WR", 12},
                {50, "5A", 9},
                {51, "5F", 9},
                {52, "5M", 9},
                {53, "5L", 9},
                {8, "SF", 6},
                {7, "4K", 3},
                {6, "FH", 3},
                {5, "FL", 3},
                {4, "ST", 2},
                {3, "3K", 1},
                {2, "2P", 0},
                {0, "NA", 0},
            },
            {{59, 5}, {18, 17}, {29, 17}, {27, 17}, {26, 17}, {31, 17}, {30, 17}, {41, 17}, {47, 17}, {1, 23}, {39, 23}},
            1, 1, 1, std::nullopt, false, false, false,
            {0, 1, 2, 3, 4, 5, 6, 8, 10, 13, 18, 26, 27, 29, 30, 31, 41, 47, 50, 51, 52, 53, 59, 60, 67, 68, 69, 81, 82, 83, 84},
        },
        {
            38, Module1::Set_Rules_RX7WJ, "SEVENS WILD DELUXE + Joker", "7WXJ", 1,
            {"R_SevensWild", "F_JokerRoyal", "F_BonusQuads", "F_QuadsDetail", "F_4KwThreeDecues"},
            {
                {10, "RF", 500},
                {60, "5W", 1000},
                {67, "4WA", 100},
                {68, "4W/H", 100},
                {15, "4D", 100},
                {69, "4W/L", 100},
                {81, "4A+W", 8},
                {82, "4H+W", 8},
                {83, "4M+W", 8},
                {84, "4L+W", 8},
                {13, "WR", 10},
                {50, "5A", 8},
                {51, "5F", 8},
                {52, "5M", 8},
                {53, "5L", 8},
                {8, "SF", 4},
                {7, "4K", 3},
                {6, "FH", 3},
                {5, "FL", 2},
                {4, "ST", 1},
                {3, "3K", 1},
                {2, "2P", 0},
                {0, "NA", 0},
            },
            {{59, 5}, {18, 17}, {29, 17}, {27, 17}, {26, 17}, {31, 17}, {30, 17}, {41, 17}, {47, 17}, {1, 23}, {39, 23}},
            2, 2, 1, std::nullopt, false, false, false,
            {0, 1, 2, 3, 4, 5, 6, 8, 10, 13, 18, 26, 27, 29, 50, 51, 52, 53, 59, 60, 67, 68, 69, 81, 82, 83, 84},
        },
        {
            39, Module1::Set_Rules_RXDWJBD, "DEUCES WILD DELUXE + Joker 3D Ranked", "DWXJ2", 1,
            {"R_DucesWild", "F_JokerRoyal", "F_BonusQuads", "F_QuadsDetail", "F_4KwThreeDecues"},
            {
                {10, "RF", 1000},
                {60, "5W", 2000},
                {67, "4WA", 208},
                {68, "4W/H", 108},
                {15, "4D", 108},
                {69, "4W/L", 108},
                {81, "4A+W", 200},
                {82, "4H+W", 100},
                {83, "4M+W", 100},
                {84, "4L+W", 100},
                {13, "WR", 25},
                {50, "5A", 20},
                {51, "5F", 10},
                {52, "5M", 10},
                {53, "5L", 10},
                {8, "SF", 8},
                {7, "4K", 3},
                {6, "FH", 3},
                {5, "FL", 2},
                {4, "ST", 2},
                {3, "3K", 1},
                {2, "2P", 0},
                {91, "RD3D", 29},
                {92, "5A3D", 24},
                {95, "5H3D", 14},
                {94, "5M3D", 14},
                {93, "5L3D", 14},
                {90, "SF3D", 12},
                {66, "4Kw3D", 7},
                {0, "NA", 0},
            },
            {{59, 5}, {18, 17}, {29, 17}, {27, 17}, {26, 17}, {31, 17}, {30, 17}, {41, 17}, {47, 17}, {1, 30}, {39, 30}},
            1, 2, 1, std::nullopt, false, false, false,
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 13, 18, 26, 27, 29, 30, 31, 41, 47, 50, 51, 52, 53, 59, 60, 66, 67, 68, 69, 81, 82, 83, 84, 90, 91, 92, 93, 94, 95},
        },
        {
            40, Module1::Set_Rules_RXDWJBW, "DEUCES WILD DELUXE + Joker 3W Ranked", "DWXJ3", 1,
            {"R_DucesWild", "F_JokerRoyal", "F_BonusQuads", "F_QuadsDetail", "F_4KwThreeDecues"},
            {
                {10, "RF", 1000},
                {60, "5W", 2000},
                {67, "4WA", 208},
                {68, "4W/H", 108},
                {15, "4D", 108},
                {69, "4W/L", 108},
                {81, "4A+W", 200},
                {82, "4H+W", 100},
                {83, "4M+W", 100},
                {84, "4L+W", 100},
                {13, "WR", 25},
                {50, "5A", 20},
                {51, "5F", 10},
                {52, "5M", 10},
                {53, "5L", 10},
                {8, "SF", 8},
                {7, "4K", 3},
                {6, "FH", 3},
                {5, "FL", 2},
                {4, "ST", 2},
                {3, "3K", 1},
                {2, "2P", 0},
                {40, "WR4W", 30},
                {22, "5A4W", 25},
                {23, "5F4W", 15},
                {24, "5M4W", 15},
                {25, "5L4W", 15},
                {91, "RD3D", 29},
                {92, "5A3D", 24},
                {95, "5H3D", 14},
                {94, "5M3D", 14},
                {93, "5L3D", 14},
                {90, "SF3D", 12},
                {66, "4Kw3D", 7},
                {0, "NA", 0},
            },
            {{59, 5}, {18, 17}, {29, 17}, {27, 17}, {26, 17}, {31, 17}, {30, 17}, {41, 17}, {47, 17}, {1, 35}, {39, 35}},
            1, 2, 1, std::nullopt, false, false, false,
            {0, 1, 2, 3, 4, 5, 6, 8, 10, 13, 18, 22, 23, 24, 25, 26, 27, 29, 30, 31, 40, 41, 47, 50, 51, 52, 53, 59, 60, 66, 67, 68, 69, 81, 82, 83, 84, 90, 91, 92, 93, 94, 95},
        },
    };
    return games;
}

// Name and address pairs for the 17 global Boolean flags. Scramble, EditOwnedValues and CheckGame
// all walk this one list, so a flag is written and checked under the same name that flags_true
// uses. The spelling must match exactly, because CheckGame looks each name up with count.
const std::vector<std::pair<const char*, Boolean*>>& Flags() {
    using namespace Module1;
    // Addresses rather than values, so that the same loop can both clear or invert the globals and
    // read them back.
    static const std::vector<std::pair<const char*, Boolean*>> flags = {
        {"R_DucesWild", &R_DucesWild},         {"R_SevensWild", &R_SevensWild},
        {"F_JacksorBetter", &F_JacksorBetter}, {"F_KingsorBetter", &F_KingsorBetter},
        {"F_AcesorBetter", &F_AcesorBetter},   {"F_JokerAnything", &F_JokerAnything},
        {"F_JokerRoyal", &F_JokerRoyal},       {"F_ThreeJA", &F_ThreeJA},
        {"F_BonusQuads", &F_BonusQuads},       {"F_HighKicker", &F_HighKicker},
        {"F_LowKicker", &F_LowKicker},         {"F_AceKicker", &F_AceKicker},
        {"F_WheelSF", &F_WheelSF},             {"F_Ranked3K", &F_Ranked3K},
        {"F_QuadsDetail", &F_QuadsDetail},     {"F_2PwJB", &F_2PwJB},
        {"F_4KwThreeDecues", &F_4KwThreeDecues},
    };
    return flags;
}

// Values no setter ever writes, so an entry still holding one was not touched.
constexpr Integer kNoRow = -1;
// Marks untouched RH entries; kept apart from the row sentinel so that a hand id copied into
// InvRH, or the reverse, shows up as a mismatch.
constexpr Integer kNoId = -7;
// Shared by RHO and RHOM; no game pays a negative amount, so any -7.5 that remains means the entry
// was never written.
constexpr Double kNoPay = -7.5;
// Marks untouched Inv_C and Inv_C_J entries, from index 0 to past the last row.
constexpr Integer kNoCategory = -3;
constexpr Integer kNoCount = -5;
// Marks J_PayMulti slots that the game does not own; slot 0 must keep it for every game.
constexpr Double kNoMulti = -9;
constexpr Integer kNoOrder = -2;

// Puts every value a setter may write into a state that no correct load leaves behind. Scalars get
// values that no expected game has (N_Jokers 9, HighPair 7), and arrays are filled with the
// sentinels above. CheckGame can then tell apart an entry the setter wrote from one it left alone,
// both inside the game's rows and beyond them.
void Scramble() {
    using namespace Module1;
    Rule_Name = "?";
    Rule_Name_S = "?";
    // No game in the table has 9 jokers, so keeping this value fails the N_Jokers check.
    N_Jokers = 9;
    // Every game expects HighPair to be 0, so 7 left here fails the check.
    HighPair = 7;
    N_HandswithReturn = kNoCount;
    N_HandswithReturn_J = kNoCount;
    // All flags start false, so the first load proves that the setter raises its true flags.
    // Whether it also lowers the others is shown only by the second load, after EditOwnedValues
    // has inverted them.
    for (auto& [name, flag] : Flags()) *flag = false;
    RH.Fill(kNoId);
    RHO.Fill(kNoPay);
    RHOM.Fill(kNoPay);
    // Every id from 0 to kMaxHandId starts unmapped, so any id that CheckGame expects to stay
    // unmapped proves the setter did not write it.
    InvRH.Fill(kNoRow);
    J_PayMulti.Fill(kNoMulti);
    RHO_Order_3K.Fill(kNoOrder);
    RHO_Order_4K.Fill(kNoOrder);
    // Non-ordinary games must leave both category arrays exactly as set here; CheckGame reads
    // indices 0 to 30 back.
    Module_Count::Inv_C.Fill(kNoCategory);
    Module_Count_J::Inv_C_J.Fill(kNoCategory);
}

// What a user, a chart import or a batch restore may change between two loads
// of the same game, limited to what the setter owns and so must restore.
void EditOwnedValues(const ExpectedGame& g) {
    using namespace Module1;
    // Both names differ from every name in the table, so the second load must write them again.
    Rule_Name = "edited";
    Rule_Name_S = "edited";
    N_Jokers = 0;
    HighPair = 5;
    // Inverting every flag makes each one differ from its expected value, so the second load
    // checks that the setter writes every flag in Flags(), false ones included.
    for (auto& [name, flag] : Flags()) *flag = !*flag;
    const Integer n = N_HandswithReturn;
    for (Integer r = 1; r <= n; ++r) {
        RHO(r) = 99;
        RHOM(r) = 3;
        // Must come before RH(r) = 1, because it uses the id the setter wrote. Reversed, it would
        // zero InvRH(1) n times and leave the rest of the map intact, so a setter that never
        // rewrites the map would pass.
        InvRH(RH(r)) = 0;
        // Every row now shows id 1, so both the row ids and the duplicate-id check depend on the
        // setter writing RH again.
        RH(r) = 1;
        // Only ordinary games own the category arrays; for the others the arrays must keep
        // kNoCategory, and editing them here would make CheckGame fail for a reason other than the
        // setter.
        if (g.ordinary) {
            Module_Count::Inv_C(r) = 0;
            Module_Count_J::Inv_C_J(r) = 0;
        }
    }
    // Ids that extra moves off their rows are zeroed as well, so their mapping must be written
    // again and not kept from the first load.
    for (const auto& [id, row] : g.extra) InvRH(id) = 0;
    J_PayMulti(1) = 5;
    J_PayMulti(2) = 5;
    // Touched only when the game owns the third multiplier, so kNoMulti stays in place for the
    // others.
    if (g.j_pay_multi_3) J_PayMulti(3) = 5;
    for (Integer i = 1; i <= 4; ++i) {
        // 5 - i reverses the order to 4, 3, 2, 1, so the second load must write the order array
        // 1..4 back, and not just leave it.
        if (g.order_3k) RHO_Order_3K(i) = 5 - i;
        if (g.order_4k) RHO_Order_4K(i) = 5 - i;
    }
    // With a count of 3, CheckGame's ASSERT on the row count fails unless the setter writes
    // N_HandswithReturn again.
    N_HandswithReturn = 3;
    // Only ordinary games own this count; the others must leave it at kNoCount.
    if (g.ordinary) N_HandswithReturn_J = 2;
}

// Compares the loaded state with g section by section: names, scalars and flags; the rows; the
// no-win row and the slots above it; the whole inverse map; the joker multipliers and order
// arrays; and, for ordinary games, the category arrays. EXPECT is used so one load reports every
// mismatch. The row count uses ASSERT, which returns from this helper only, because every later
// loop depends on n.
void CheckGame(const ExpectedGame& g) {
    using namespace Module1;
    EXPECT_EQ(Rule_Name, g.name);
    EXPECT_EQ(Rule_Name_S, g.short_name);
    EXPECT_EQ(N_Jokers, g.jokers);
    // Checked for every game without condition, so every setter must write HighPair.
    EXPECT_EQ(HighPair, 0);
    // Each flag must be true exactly when its name is in flags_true.
    for (auto& [name, flag] : Flags()) EXPECT_EQ(*flag, g.flags_true.count(name) == 1) << name;

    const auto n = static_cast<Integer>(g.rows.size());
    // With a wrong count, the row loops below would compare the wrong range, so the rest of this
    // check is skipped. The test still goes on to the next load.
    ASSERT_EQ(N_HandswithReturn, n);
    std::set<Integer> ids;
    for (Integer r = 1; r <= n; ++r) {
        // The table is 0-based and the rows are 1-based, hence r - 1.
        const ExpectedRow& e = g.rows[static_cast<std::size_t>(r - 1)];
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(RH(r), e.id);
        // Ties each id to the code the schedule lists, so a wrong id in the table or in the setter
        // shows up as a wrong code as well as a wrong id.
        EXPECT_EQ(HSS(RH(r)), e.code);
        EXPECT_EQ(RHO(r), e.pay);
        EXPECT_EQ(RHOM(r), g.rhom);
        // insert reports false for an id it already holds, which catches two rows showing the same
        // hand.
        EXPECT_TRUE(ids.insert(RH(r)).second) << "hand id on two rows";
    }
    // The last row is the no-win row; nothing above it is written.
    EXPECT_EQ(RH(n), 0);
    // The last row pays nothing; with the map check below this makes row n the no-win row.
    EXPECT_EQ(RHO(n), 0);
    // Row n + 1 must keep the scrambled values, so the setter writes nothing past its own count.
    // EditOwnedValues never touches it either, so the check also holds on the second load.
    EXPECT_EQ(RH(n + 1), kNoId);
    EXPECT_EQ(RHO(n + 1), kNoPay);
    EXPECT_EQ(RHOM(n + 1), kNoPay);

    // The map holds exactly the rows' own ids and the extra entries, the
    // extras winning where an id is moved off the row that shows it.
    std::map<Integer, Integer> map;
    // Rows are entered first and extras after them, so an extra replaces the row's own entry. Game
    // 35: id 18 sits on row 7, but its extra {18, 20} wins, so InvRH(18) must be 20, the 4K row,
    // which pays 4.
    for (Integer r = 1; r <= n; ++r) map[g.rows[static_cast<std::size_t>(r - 1)].id] = r;
    for (const auto& [id, row] : g.extra) map[id] = row;
    // Every id from 0 to kMaxHandId is checked, including ids the game never uses; those must
    // still hold kNoRow after both loads.
    for (Integer id = 0; id <= kMaxHandId; ++id) {
        const auto it = map.find(id);
        EXPECT_EQ(InvRH(id), it == map.end() ? kNoRow : it->second) << "hand id " << id;
    }
    // Ids named in extra are left out of the round-trip check below, because they map to another
    // row on purpose.
    std::set<Integer> moved;
    for (const auto& [id, row] : g.extra) moved.insert(id);
    // For every other row, RH and InvRH must be inverse to each other: the row's id leads back to
    // the same row.
    for (Integer r = 1; r <= n; ++r)
        if (!moved.count(RH(r))) {
            EXPECT_EQ(InvRH(RH(r)), r) << "row " << r;
        }
    // Every id the game's evaluator can give must land on a row from 1 to n, so no result is left
    // without a pay, even if that pay is 0.
    for (Integer id : g.produced) {
        EXPECT_GE(InvRH(id), 1) << "hand id " << id << " is not paid by this game";
        EXPECT_LE(InvRH(id), n) << "hand id " << id;
    }
    // Ids 1 and 39 both go to the no-win row; in game 14, with 12 rows, both map to row 12.
    EXPECT_EQ(InvRH(1), n);
    EXPECT_EQ(InvRH(39), n);

    // No setter in the table owns slot 0, so it must keep the scrambled value.
    EXPECT_EQ(J_PayMulti(0), kNoMulti);
    EXPECT_EQ(J_PayMulti(1), g.j_pay_multi_1);
    EXPECT_EQ(J_PayMulti(2), g.j_pay_multi_2);
    // Games without a third multiplier must leave slot 3 at kNoMulti.
    EXPECT_EQ(J_PayMulti(3), g.j_pay_multi_3.value_or(kNoMulti));
    for (Integer i = 1; i <= 4; ++i) {
        // Owned order arrays must read 1, 2, 3, 4 after loading; the others must keep kNoOrder in
        // all four slots.
        EXPECT_EQ(RHO_Order_3K(i), g.order_3k ? i : kNoOrder);
        EXPECT_EQ(RHO_Order_4K(i), g.order_4k ? i : kNoOrder);
    }

    // Games outside the ordinary engine must not write its count or its category arrays; indices 0
    // to 30 are read back as sentinels, and the remaining checks are skipped.
    if (!g.ordinary) {
        EXPECT_EQ(N_HandswithReturn_J, kNoCount);
        for (Integer r = 0; r <= 30; ++r) {
            EXPECT_EQ(Module_Count::Inv_C(r), kNoCategory);
            EXPECT_EQ(Module_Count_J::Inv_C_J(r), kNoCategory);
        }
        return;
    }
    // The ordinary one-joker engine: row N-1 takes the joker remainder, row N
    // the natural remainder, and no other category is counted twice.
    EXPECT_EQ(N_HandswithReturn_J, n - 1);
    std::set<Integer> engine, joker;
    for (Integer r = 1; r <= n; ++r) {
        const ExpectedRow& e = g.rows[static_cast<std::size_t>(r - 1)];
        EXPECT_EQ(Module_Count::Inv_C(r), e.engine) << "row " << r;
        EXPECT_EQ(Module_Count_J::Inv_C_J(r), e.joker) << "row " << r;
        // Row n is skipped because its engine category 10 would trip the check below and the
        // duplicate checks; its values are checked on their own after the loop.
        if (r == n) continue;
        // Category 0 means the row is not counted, so 0 may repeat. Game 14 has joker category 0
        // on rows 1 and 10 and engine category 0 on rows 2, 3 and 11. Any nonzero category must
        // appear on one row only.
        if (e.engine != 0) {
            EXPECT_TRUE(engine.insert(e.engine).second) << "row " << r;
        }
        if (e.joker != 0) {
            EXPECT_TRUE(joker.insert(e.joker).second) << "row " << r;
        }
        // Engine category 10 is kept for the natural remainder on row n, so no earlier row may use
        // it.
        EXPECT_NE(e.engine, 10) << "row " << r;
    }
    // In every ordinary game the row just above the no-win row is the JA row, id 12.
    EXPECT_EQ(RH(n - 1), 12);
    EXPECT_EQ(Module_Count_J::Inv_C_J(n - 1), 10);
    EXPECT_EQ(Module_Count::Inv_C(n), 10);
    EXPECT_EQ(Module_Count_J::Inv_C_J(n), 0);
    // Index 0 and index n + 1 lie outside the rows and must keep kNoCategory, so the setter writes
    // categories only for rows 1 to n.
    EXPECT_EQ(Module_Count::Inv_C(0), kNoCategory);
    EXPECT_EQ(Module_Count::Inv_C(n + 1), kNoCategory);
    EXPECT_EQ(Module_Count_J::Inv_C_J(n + 1), kNoCategory);
}

// Fixture for the setter test; it adds only the one-time setup below.
class WildSetters : public ::testing::Test {
protected:
    // Runs once for the whole suite, before any test in it, so Set_Hands has already been called
    // when a setter runs and when CheckGame looks codes up with HSS.
    static void SetUpTestSuite() { Module1::Set_Hands(); }
};

// For each game: scramble, load, check; then change what the game owns, load again without
// scrambling, and check the same expectations. The first pass proves every owned value is written.
// The second proves the setter overwrites edited values and still leaves alone the sentinels
// outside what it owns.
TEST_F(WildSetters, EveryGameStoresItsDefaultRulesAndRestoresThemWhenLoadedAgain) {
    // A table that lost or gained a game would still pass game by game, so the count is fixed
    // here.
    ASSERT_EQ(Games().size(), 21u);
    for (const ExpectedGame& g : Games()) {
        SCOPED_TRACE("game " + std::to_string(g.game));
        // Scrambling once per game removes the previous game's rows and flags, so the untouched
        // checks compare only against this game's own writes.
        Scramble();
        g.setter();
        {
            SCOPED_TRACE("first load");
            CheckGame(g);
        }
        // No Scramble here, so unowned entries still hold the sentinels from the first scramble,
        // while owned ones hold the edited values the setter must replace.
        EditOwnedValues(g);
        g.setter();
        {
            // Separates failures of the second load from those of the first in the trace.
            SCOPED_TRACE("loaded again");
            CheckGame(g);
        }
    }
}

}  // namespace

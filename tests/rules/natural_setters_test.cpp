// The rule setters of the natural-card games, checked against their default
// paytables game by game in one table: every value a setter writes, that it
// writes nothing else, and the invariants every engine relies on.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "joker/joker_tables.h"
#include "rules/catalogue.h"
#include "rules/setters.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "support/recording_host.h"

namespace {

// One expected paytable row of a game. A row's number is its position in GameCase::rows plus one,
// so the first element is row 1. The test compares id with RH(r), code with HandCode(RH(r)), pay
// with RHO(r) and category with Module_Count::Inv_C(r).
struct Row {
    // The last row of every game must carry id 0, which is checked among the invariants.
    int id;
    const char* code;  // catalogue code of the id, to catch a wrong id
    // Compared with RHO(r) by exact equality, so it must match the setter's value exactly.
    double pay;
    int category;      // ignored where the game writes no categories
};

// One extra InvRH expectation: hand id `id` must map to row `row`. These are added after the rows'
// own ids, so an entry here replaces an own-id expectation for the same id.
struct Entry {
    int id;
    int row;
};

// Which rows' own hand ids the map sends to their rows, besides the listed entries.
enum class OwnIds { All, AllButLast, Listed };

// Everything EveryGameLoadsItsRulesAndDefaultPaytable expects after loading one game. Fields that
// are left empty or unset, such as qualifiedRanks, powerCards and aPayMulti, mean the matching
// globals must still hold kStale afterwards.
struct GameCase {
    // Written to Module_Count::gamekind before the setter runs. It also picks the game-specific
    // exceptions in the invariant checks: 60, 71, 72 and 91, plus the full-category check for 8,
    // 9, 42 and 44.
    int game;
    // Called with no arguments. Games 10 and 12 share Set_Rules_RXJ_QFH, and games 11 and 13 share
    // Set_Rules_RXK_QFH. Their table entries differ only in aPayMulti, so gamekind alone must
    // select that difference.
    void (*setter)();
    const char* name;
    const char* shortName;
    // Expected value of HighPair. It is 0 for the games that list qualifiedRanks.
    int highPair;
    // Expected N_HandswithReturn and the required size of rows. It also bounds every row-by-row
    // loop in the test.
    int n;
    // Split on whitespace. Each word must be one of the seventeen names in RuleFlags, otherwise
    // the misspelling check fails.
    std::string flagsTrue;  // names of the flags set True
    std::vector<Row> rows;
    // Extra id-to-row entries, applied on top of the own ids chosen by ownIds.
    std::vector<Entry> map;
    // All expects rows 1..n to map their own ids. AllButLast expects rows 1..n-1. Listed expects
    // only the entries in map.
    OwnIds ownIds;
    // When false, Inv_C must remain kStale for every row, 0 through kMaxRow.
    bool categories;
    // When true, J_PayMulti(1) and J_PayMulti(2) must read 0.0 and indices 0, 3 and 4 must keep
    // kStale. When false, all five must keep kStale.
    bool jokerMultipliers;
    // Expected Module_Count::qualifiedquads(1..3), in that order.
    std::optional<std::array<int, 3>> qualifiedRanks = std::nullopt;
    // Expected Module_Count::qualifiedpowercard(1..2), in that order.
    std::optional<std::array<int, 2>> powerCards = std::nullopt;
    // (index, value) pairs for A_PayMulti over indices 0..4. Any index not listed here must keep
    // kStale.
    std::vector<std::pair<int, double>> aPayMulti = {};  // elements written
};

// Hand id of four of rank q (1..13) with kicker rank k. Example: four 5s with a 3 kicker give
// 13*5+87+3 = 155. Ids run from 101 (q=k=1) to 269 (q=k=13). When q equals k the result is 14q+87,
// which the per-kicker test expects to stay unmapped in game 91.
int PerKickerId(int q, int k) { return 13 * q + 87 + k; }

// Game 60: four of rank q with kicker k is paid by the cell of q's group and
// k's group (A, 2-5, 6-9, T-K); every kicker of a group is mapped, q itself
// included. The other ids map to their own rows, the unpaid pairs to row 29.
std::vector<Entry> LooseBonusMap() {
    // Ace is group 0, 2-5 is group 1, 6-9 is group 2, and ten through king is group 3. This
    // matches the column and row order of cell.
    const auto group = [](int rank) { return rank == 1 ? 0 : rank <= 5 ? 1 : rank <= 9 ? 2 : 3; };
    //                                 kicker A  2-5  6-9  T-K
    const int cell[4][4] = {/* aces */ {0, 4, 5, 6},
                            /* 2-5  */ {7, 8, 9, 10},
                            /* 6-9  */ {11, 12, 13, 14},
                            /* T-K  */ {15, 16, 17, 18}};
    // Fixed entries send the non-quad ids to rows 1-3 and 19-28. Ids 0, 39 and 1 go to row 29, the
    // game's last row, which pays nothing.
    std::vector<Entry> map = {{10, 1}, {20, 2}, {8, 3},   {6, 19},  {5, 20},  {4, 21},  {43, 22}, {44, 23},
                              {45, 24}, {46, 25}, {49, 26}, {2, 27}, {21, 28}, {0, 29}, {39, 29}, {1, 29}};
    // Adds 168 per-kicker entries, one for each (q, k) pair except aces with an ace kicker, whose
    // cell is 0 and is skipped. Example: q=10, k=1 gives groups (3, 0), so cell 15. Id 13*10+87+1
    // = 218 therefore maps to row 15, "4H/A".
    for (int q = 1; q <= 13; ++q)
        for (int k = 1; k <= 13; ++k)
            if (cell[group(q)][group(k)] != 0) map.push_back({PerKickerId(q, k), cell[group(q)][group(k)]});
    // Returned by value, so the table builder may call it once per Games() construction.
    return map;
}

// Game 91: rows 1-3, then 156 quads rows, one per (q, k) with k != q, in
// blocks by q and kickers rising, then rows 160-170.
std::vector<Row> AllQuadsRows() {
    // Rows 1-3. The quads blocks follow as rows 4-159 and the tail as rows 160-170, giving n = 3 +
    // 156 + 11 = 170.
    std::vector<Row> rows = {{10, "RF", 1000, 0}, {20, "WSF", 200, 0}, {8, "SF", 50, 0}};
    // Id and code of each block's last row.
    const Row blockEnd[13] = {{18, "4A", 0, 0}, {26, "4L", 0, 0}, {26, "4L", 0, 0}, {26, "4L", 0, 0},
                              {27, "4M", 0, 0}, {27, "4M", 0, 0}, {28, "47", 0, 0}, {27, "4M", 0, 0},
                              {27, "4M", 0, 0}, {27, "4M", 0, 0}, {78, "4J", 0, 0}, {29, "4H", 0, 0},
                              {79, "4K", 0, 0}};
    // Each rank q gets a block of 12 rows, one per kicker k != q in rising order. The block for
    // q=1 therefore covers rows 4-15, q=2 covers rows 16-27, and so on.
    for (int q = 1; q <= 13; ++q) {
        for (int k = 1; k <= 13; ++k) {
            // No hand has the quad rank as its own kicker, so that pair gets no row. AllQuadsMap
            // must skip the same pair to stay aligned.
            if (k == q) continue;
            // Example pays: four aces with a 3 kicker pay 400 and with a 9 kicker pay 160. Four 3s
            // with an ace kicker pay 160 (k=1 passes k <= 4) and with a 7 kicker pay 80. Ranks 5
            // and up pay 50.
            double pay = 50;
            if (q == 1) pay = (k >= 2 && k <= 4) ? 400 : 160;
            else if (q <= 4) pay = k <= 4 ? 160 : 80;
            // A placeholder id and code. Only the last row of each block is given a catalogue id,
            // in the next step.
            rows.push_back({99, "-", pay, 0});
        }
        // Overwrites the block's last row, which is kicker 13 for every rank except kings, where
        // it is kicker 12. Example: row 159 (four kings, queen kicker) gets blockEnd[12].
        rows.back().id = blockEnd[q - 1].id;
        rows.back().code = blockEnd[q - 1].code;
    }
    // Rows 160-170, ending with the NA row so that row n keeps hand id 0.
    const std::vector<Row> tail = {{6, "FH", 8, 0},   {5, "FL", 5, 0},   {4, "ST", 4, 0},   {43, "3A", 3, 0},
                                   {44, "3L", 3, 0},  {45, "3M", 3, 0},  {46, "3H", 3, 0},  {49, "2P/J", 1, 0},
                                   {2, "2P", 1, 0},   {21, "HP", 1, 0},  {0, "NA", 0, 0}};
    // Appended after all 13 blocks, so the tail starts at row 3 + 13*12 + 1 = 160.
    rows.insert(rows.end(), tail.begin(), tail.end());
    return rows;
}

// Game 91's map: a running row counter over the pairs (q, k), k != q.
std::vector<Entry> AllQuadsMap() {
    // Walks the (q, k) pairs in the same order as AllQuadsRows. The pre-incremented counter
    // therefore gives each pair the row number of its quads row.
    std::vector<Entry> map = {{10, 1}, {20, 2}, {8, 3}};
    // Starts at 3 so that the first pair, four aces with a 2 kicker, gets row 4. Example: four 7s
    // with a king kicker come after 6*12 = 72 earlier pairs plus 12 in their own block, giving row
    // 87 and id 13*7+87+13 = 191.
    int row = 3;
    for (int q = 1; q <= 13; ++q)
        for (int k = 1; k <= 13; ++k)
            if (k != q) map.push_back({PerKickerId(q, k), ++row});
    // Ids of tail rows 160-169, listed in the same order as the tail of AllQuadsRows.
    const int tailIds[] = {6, 5, 4, 43, 44, 45, 46, 49, 2, 21};
    for (int i = 0; i < 10; ++i) map.push_back({tailIds[i], 160 + i});
    // Row 170 is the NA row. It collects ids 39, 1 and 0, just as the last row does in the other
    // games.
    for (int id : {39, 1, 0}) map.push_back({id, 170});
    return map;
}

// The eight flags of the ranked three-of-a-kind layouts.
const std::string kDeluxe =
    "F_BonusQuads F_HighKicker F_LowKicker F_AceKicker F_WheelSF F_Ranked3K F_QuadsDetail F_2PwJB";

// Built once, on the first call, as a function-local static. The helper functions above therefore
// run once per test program. The order of the vector is the order in which the test loads the
// games.
const std::vector<GameCase>& Games() {
    static const std::vector<GameCase> games = {
    {.game = 1,
     .setter = Module1::Set_Rules_JB,
     .name = "JACKS OR BETTER",
     .shortName = "JB",
     .highPair = 11,
     .n = 10,
     .flagsTrue = "F_JacksorBetter",
     .rows = {
        {10, "RF", 1000, 1}, {8, "SF", 100, 2}, {7, "4K", 20, 3}, {6, "FH", 6, 4}, {5, "FL", 5, 5},
        {4, "ST", 4, 6}, {3, "3K", 3, 7}, {2, "2P", 2, 8}, {11, "JB", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{39, 10}, {1, 10}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true},
    {.game = 2,
     .setter = Module1::Set_Rules_KB,
     .name = "KINGS OR BETTER",
     .shortName = "KB",
     .highPair = 13,
     .n = 10,
     .flagsTrue = "F_KingsorBetter",
     .rows = {
        {10, "RF", 1000, 1}, {8, "SF", 100, 2}, {7, "4K", 20, 3}, {6, "FH", 6, 4}, {5, "FL", 5, 5},
        {4, "ST", 4, 6}, {3, "3K", 3, 7}, {2, "2P", 2, 8}, {16, "KB", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{39, 10}, {1, 10}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true},
    {.game = 3,
     .setter = Module1::Set_Rules_DB,
     .name = "DOUBLE BONUS",
     .shortName = "DB",
     .highPair = 11,
     .n = 13,
     .flagsTrue = "F_JacksorBetter F_BonusQuads",
     .rows = {
        {10, "RF", 1000, 1}, {8, "SF", 50, 2}, {18, "4A", 160, 11}, {26, "4L", 80, 12}, {27, "4M", 50, 13},
        {29, "4H", 50, 14}, {6, "FH", 9, 4}, {5, "FL", 5, 5}, {4, "ST", 4, 6}, {3, "3K", 3, 7},
        {2, "2P", 1, 8}, {11, "JB", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{39, 13}, {1, 13}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true},
    {.game = 4,
     .setter = Module1::Set_Rules_DDB,
     .name = "DOUBLE DOUBLE BONUS",
     .shortName = "DDB",
     .highPair = 11,
     .n = 15,
     .flagsTrue = "F_JacksorBetter F_BonusQuads F_LowKicker",
     .rows = {
        {10, "RF", 800, 1}, {8, "SF", 50, 2}, {33, "4A/L", 400, 15}, {32, "4L/L", 160, 16},
        {18, "4A", 160, 11}, {26, "4L", 80, 12}, {27, "4M", 50, 13}, {29, "4H", 50, 14}, {6, "FH", 9, 4},
        {5, "FL", 6, 5}, {4, "ST", 4, 6}, {3, "3K", 3, 7}, {2, "2P", 1, 8}, {11, "JB", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{42, 7}, {39, 15}, {1, 15}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true},
    {.game = 5,
     .setter = Module1::Set_Rules_DDJ,
     .name = "DOUBLE DOUBLE JACKPOT",
     .shortName = "DDJ",
     .highPair = 11,
     .n = 15,
     .flagsTrue = "F_JacksorBetter F_BonusQuads F_HighKicker",
     .rows = {
        {10, "RF", 1000, 1}, {8, "SF", 50, 2}, {31, "4A/H", 320, 17}, {30, "4H/H", 160, 18},
        {18, "4A", 160, 11}, {26, "4L", 40, 12}, {27, "4M", 40, 13}, {29, "4H", 80, 14}, {6, "FH", 7, 4},
        {5, "FL", 6, 5}, {4, "ST", 4, 6}, {3, "3K", 3, 7}, {2, "2P", 1, 8}, {11, "JB", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{41, 7}, {39, 15}, {1, 15}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true},
    {.game = 6,
     .setter = Module1::Set_Rules_TBK,
     .name = "TRIPLE DOUBLE BONUS",
     .shortName = "TB",
     .highPair = 13,
     .n = 15,
     .flagsTrue = "F_KingsorBetter F_BonusQuads F_LowKicker",
     .rows = {
        {10, "RF", 800, 1}, {8, "SF", 50, 2}, {33, "4A/L", 800, 15}, {32, "4L/L", 160, 16},
        {18, "4A", 400, 11}, {26, "4L", 80, 12}, {27, "4M", 50, 13}, {29, "4H", 50, 14}, {6, "FH", 9, 4},
        {5, "FL", 6, 5}, {4, "ST", 4, 6}, {3, "3K", 3, 7}, {2, "2P", 1, 8}, {16, "KB", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{42, 7}, {39, 15}, {1, 15}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true},
    {.game = 7,
     .setter = Module1::Set_Rules_TJK,
     .name = "TRIPLE DOUBLE JACKPOT",
     .shortName = "TDJ",
     .highPair = 13,
     .n = 15,
     .flagsTrue = "F_KingsorBetter F_BonusQuads F_HighKicker",
     .rows = {
        {10, "RF", 1000, 1}, {8, "SF", 50, 2}, {31, "4A/H", 800, 17}, {30, "4H/H", 160, 18},
        {18, "4A", 320, 11}, {26, "4L", 80, 12}, {27, "4M", 40, 13}, {29, "4H", 40, 14}, {6, "FH", 7, 4},
        {5, "FL", 5, 5}, {4, "ST", 4, 6}, {3, "3K", 3, 7}, {2, "2P", 1, 8}, {16, "KB", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{41, 7}, {39, 15}, {1, 15}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true},
    {.game = 8,
     .setter = Module1::Set_Rules_RXJ,
     .name = "RANKED3K DELUXE JACKS+",
     .shortName = "RXJ",
     .highPair = 11,
     .n = 29,
     .flagsTrue = "F_JacksorBetter " + kDeluxe,
     .rows = {
        {10, "RF", 1000, 1}, {20, "WSF", 100, 19}, {8, "SF", 100, 2}, {33, "4A/L", 160, 15},
        {31, "4A/H", 320, 17}, {18, "4A", 160, 11}, {36, "4L/A", 80, 20}, {32, "4L/L", 40, 16},
        {26, "4L", 40, 12}, {47, "4L/H", 80, 29}, {38, "4H/A", 160, 22}, {30, "4H/H", 160, 18},
        {29, "4H", 80, 14}, {48, "4H/L", 80, 30}, {37, "4M/A", 80, 21}, {41, "4M/H", 80, 24},
        {42, "4M/L", 40, 23}, {27, "4M", 40, 13}, {6, "FH", 7, 4}, {5, "FL", 5, 5}, {4, "ST", 4, 6},
        {43, "3A", 3, 25}, {44, "3L", 2, 26}, {45, "3M", 2, 7}, {46, "3H", 3, 28}, {49, "2P/J", 1, 27},
        {2, "2P", 1, 8}, {11, "JB", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{39, 29}, {1, 29}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true},
    {.game = 9,
     .setter = Module1::Set_Rules_RXK,
     .name = "RANKED 3K DELUXE KINGS+",
     .shortName = "RXK",
     .highPair = 13,
     .n = 29,
     .flagsTrue = "F_KingsorBetter " + kDeluxe,
     .rows = {
        {10, "RF", 800, 1}, {20, "WSF", 250, 19}, {8, "SF", 50, 2}, {33, "4A/L", 400, 15},
        {31, "4A/H", 160, 17}, {18, "4A", 160, 11}, {36, "4L/A", 200, 20}, {32, "4L/L", 200, 16},
        {26, "4L", 80, 12}, {47, "4L/H", 80, 29}, {38, "4H/A", 100, 22}, {30, "4H/H", 50, 18},
        {29, "4H", 50, 14}, {48, "4H/L", 50, 30}, {37, "4M/A", 100, 21}, {41, "4M/H", 50, 24},
        {42, "4M/L", 100, 23}, {27, "4M", 50, 13}, {6, "FH", 7, 4}, {5, "FL", 5, 5}, {4, "ST", 4, 6},
        {43, "3A", 3, 25}, {44, "3L", 3, 26}, {45, "3M", 2, 7}, {46, "3H", 2, 28}, {49, "2P/J", 1, 27},
        {2, "2P", 1, 8}, {16, "KB", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{39, 29}, {1, 29}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true},
    {.game = 10,
     .setter = Module1::Set_Rules_RXJ_QFH,
     .name = "RANKED3K DELUXE JACKS+ QFH",
     .shortName = "RXJ3",
     .highPair = 11,
     .n = 30,
     .flagsTrue = "F_JacksorBetter " + kDeluxe,
     .rows = {
        {10, "RF", 1000, 0}, {20, "WSF", 100, 0}, {8, "SF", 100, 0}, {33, "4A/L", 165, 0},
        {31, "4A/H", 165, 0}, {18, "4A", 165, 0}, {36, "4L/A", 80, 0}, {32, "4L/L", 80, 0}, {26, "4L", 80, 0},
        {47, "4L/H", 80, 0}, {38, "4H/A", 40, 0}, {30, "4H/H", 40, 0}, {29, "4H", 40, 0}, {48, "4H/L", 40, 0},
        {37, "4M/A", 40, 0}, {41, "4M/H", 40, 0}, {42, "4M/L", 40, 0}, {27, "4M", 40, 0}, {56, "QFH", 9, 0},
        {6, "FH", 7, 0}, {5, "FL", 5, 0}, {4, "ST", 4, 0}, {43, "3A", 5, 0}, {44, "3L", 3, 0},
        {45, "3M", 3, 0}, {46, "3H", 3, 0}, {49, "2P/J", 1, 0}, {2, "2P", 1, 0}, {11, "JB", 1, 0},
        {0, "NA", 0, 0}
    },
     .map = {{39, 30}, {1, 30}},
     .ownIds = OwnIds::All,
     .categories = false,
     .jokerMultipliers = true},
    {.game = 11,
     .setter = Module1::Set_Rules_RXK_QFH,
     .name = "RANKED 3K DELUXE KINGS+ QFH",
     .shortName = "RXK3",
     .highPair = 13,
     .n = 30,
     .flagsTrue = "F_KingsorBetter " + kDeluxe,
     .rows = {
        {10, "RF", 800, 0}, {20, "WSF", 250, 0}, {8, "SF", 50, 0}, {33, "4A/L", 400, 0}, {31, "4A/H", 160, 0},
        {18, "4A", 160, 0}, {36, "4L/A", 200, 0}, {32, "4L/L", 200, 0}, {26, "4L", 80, 0}, {47, "4L/H", 80, 0},
        {38, "4H/A", 100, 0}, {30, "4H/H", 50, 0}, {29, "4H", 50, 0}, {48, "4H/L", 50, 0},
        {37, "4M/A", 100, 0}, {41, "4M/H", 50, 0}, {42, "4M/L", 100, 0}, {27, "4M", 50, 0}, {56, "QFH", 9, 0},
        {6, "FH", 7, 0}, {5, "FL", 5, 0}, {4, "ST", 4, 0}, {43, "3A", 3, 0}, {44, "3L", 3, 0},
        {45, "3M", 2, 0}, {46, "3H", 2, 0}, {49, "2P/J", 1, 0}, {2, "2P", 1, 0}, {16, "KB", 1, 0},
        {0, "NA", 0, 0}
    },
     .map = {{39, 30}, {1, 30}},
     .ownIds = OwnIds::All,
     .categories = false,
     .jokerMultipliers = true},
    {.game = 12,
     .setter = Module1::Set_Rules_RXJ_QFH,
     .name = "RANKED3K DELUXE JACKS+ QFH",
     .shortName = "RXJ3",
     .highPair = 11,
     .n = 30,
     .flagsTrue = "F_JacksorBetter " + kDeluxe,
     .rows = {
        {10, "RF", 1000, 0}, {20, "WSF", 100, 0}, {8, "SF", 100, 0}, {33, "4A/L", 165, 0},
        {31, "4A/H", 165, 0}, {18, "4A", 165, 0}, {36, "4L/A", 80, 0}, {32, "4L/L", 80, 0}, {26, "4L", 80, 0},
        {47, "4L/H", 80, 0}, {38, "4H/A", 40, 0}, {30, "4H/H", 40, 0}, {29, "4H", 40, 0}, {48, "4H/L", 40, 0},
        {37, "4M/A", 40, 0}, {41, "4M/H", 40, 0}, {42, "4M/L", 40, 0}, {27, "4M", 40, 0}, {56, "QFH", 9, 0},
        {6, "FH", 7, 0}, {5, "FL", 5, 0}, {4, "ST", 4, 0}, {43, "3A", 5, 0}, {44, "3L", 3, 0},
        {45, "3M", 3, 0}, {46, "3H", 3, 0}, {49, "2P/J", 1, 0}, {2, "2P", 1, 0}, {11, "JB", 1, 0},
        {0, "NA", 0, 0}
    },
     .map = {{39, 30}, {1, 30}},
     .ownIds = OwnIds::All,
     .categories = false,
     .jokerMultipliers = true,
     .aPayMulti = {{0, 1.0}, {1, 2.0}, {2, 4.0}, {3, 8.0}, {4, 16.0}}},
    {.game = 13,
     .setter = Module1::Set_Rules_RXK_QFH,
     .name = "RANKED 3K DELUXE KINGS+ QFH",
     .shortName = "RXK3",
     .highPair = 13,
     .n = 30,
     .flagsTrue = "F_KingsorBetter " + kDeluxe,
     .rows = {
        {10, "RF", 800, 0}, {20, "WSF", 250, 0}, {8, "SF", 50, 0}, {33, "4A/L", 400, 0}, {31, "4A/H", 160, 0},
        {18, "4A", 160, 0}, {36, "4L/A", 200, 0}, {32, "4L/L", 200, 0}, {26, "4L", 80, 0}, {47, "4L/H", 80, 0},
        {38, "4H/A", 100, 0}, {30, "4H/H", 50, 0}, {29, "4H", 50, 0}, {48, "4H/L", 50, 0},
        {37, "4M/A", 100, 0}, {41, "4M/H", 50, 0}, {42, "4M/L", 100, 0}, {27, "4M", 50, 0}, {56, "QFH", 9, 0},
        {6, "FH", 7, 0}, {5, "FL", 5, 0}, {4, "ST", 4, 0}, {43, "3A", 3, 0}, {44, "3L", 3, 0},
        {45, "3M", 2, 0}, {46, "3H", 2, 0}, {49, "2P/J", 1, 0}, {2, "2P", 1, 0}, {16, "KB", 1, 0},
        {0, "NA", 0, 0}
    },
     .map = {{39, 30}, {1, 30}},
     .ownIds = OwnIds::All,
     .categories = false,
     .jokerMultipliers = true,
     .aPayMulti = {{0, 1.0}, {1, 2.0}, {2, 4.0}, {3, 8.0}, {4, 16.0}}},
    {.game = 41,
     .setter = Module1::Set_Rules_AB,
     .name = "ACES OR BETTER",
     .shortName = "AB",
     .highPair = 1,
     .n = 13,
     .flagsTrue = "F_AcesorBetter F_BonusQuads",
     .rows = {
        {10, "RF", 1000, 1}, {8, "SF", 50, 2}, {18, "4A", 160, 11}, {26, "4L", 80, 12}, {27, "4M", 50, 13},
        {29, "4H", 50, 14}, {6, "FH", 9, 4}, {5, "FL", 5, 5}, {4, "ST", 4, 6}, {3, "3K", 3, 7},
        {2, "2P", 2, 8}, {17, "AB", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{39, 13}, {1, 13}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true},
    {.game = 42,
     .setter = Module1::Set_Rules_RXA,
     .name = "RANKED 3K DELUXE ACES+",
     .shortName = "RXA",
     .highPair = 1,
     .n = 29,
     .flagsTrue = "F_AcesorBetter " + kDeluxe,
     .rows = {
        {10, "RF", 800, 1}, {20, "WSF", 250, 19}, {8, "SF", 50, 2}, {33, "4A/L", 800, 15},
        {31, "4A/H", 160, 17}, {18, "4A", 160, 11}, {36, "4L/A", 400, 20}, {32, "4L/L", 200, 16},
        {26, "4L", 80, 12}, {47, "4L/H", 80, 29}, {38, "4H/A", 100, 22}, {30, "4H/H", 50, 18},
        {29, "4H", 50, 14}, {48, "4H/L", 50, 30}, {37, "4M/A", 100, 21}, {41, "4M/H", 50, 24},
        {42, "4M/L", 100, 23}, {27, "4M", 50, 13}, {6, "FH", 7, 4}, {5, "FL", 5, 5}, {4, "ST", 4, 6},
        {43, "3A", 3, 25}, {44, "3L", 3, 26}, {45, "3M", 3, 7}, {46, "3H", 3, 28}, {49, "2P/J", 1, 27},
        {2, "2P", 1, 8}, {17, "AB", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{39, 29}, {1, 29}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true},
    {.game = 43,
     .setter = Module1::Set_Rules_HB,
     .name = "X'S OR BETTER",
     .shortName = "XB",
     .highPair = 10,
     .n = 13,
     .flagsTrue = "F_BonusQuads",
     .rows = {
        {10, "RF", 800, 1}, {8, "SF", 50, 2}, {18, "4A", 160, 11}, {26, "4L", 80, 12}, {27, "4M", 50, 13},
        {29, "4H", 50, 14}, {6, "FH", 9, 4}, {5, "FL", 5, 5}, {4, "ST", 4, 6}, {3, "3K", 3, 7},
        {2, "2P", 1, 8}, {21, "HP", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{39, 13}, {1, 13}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true},
    {.game = 44,
     .setter = Module1::Set_Rules_RXH,
     .name = "RANKED 3K DELUXE Xs+",
     .shortName = "RXH",
     .highPair = 12,
     .n = 29,
     .flagsTrue = kDeluxe,
     .rows = {
        {10, "RF", 800, 1}, {20, "WSF", 250, 19}, {8, "SF", 50, 2}, {33, "4A/L", 400, 15},
        {31, "4A/H", 160, 17}, {18, "4A", 160, 11}, {36, "4L/A", 200, 20}, {32, "4L/L", 200, 16},
        {26, "4L", 80, 12}, {47, "4L/H", 80, 29}, {38, "4H/A", 100, 22}, {30, "4H/H", 50, 18},
        {29, "4H", 50, 14}, {48, "4H/L", 50, 30}, {37, "4M/A", 100, 21}, {41, "4M/H", 50, 24},
        {42, "4M/L", 100, 23}, {27, "4M", 50, 13}, {6, "FH", 7, 4}, {5, "FL", 5, 5}, {4, "ST", 4, 6},
        {43, "3A", 3, 25}, {44, "3L", 2, 26}, {45, "3M", 2, 7}, {46, "3H", 3, 28}, {49, "2P/J", 1, 27},
        {2, "2P", 1, 8}, {21, "HP", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{39, 29}, {1, 29}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true},
    {.game = 45,
     .setter = Module1::Set_Rules_RXH_QFH,
     .name = "RANKED 3K DELUXE Xs+ QFH",
     .shortName = "RXH3",
     .highPair = 12,
     .n = 30,
     .flagsTrue = kDeluxe,
     .rows = {
        {10, "RF", 1000, 0}, {20, "WSF", 200, 0}, {8, "SF", 50, 0}, {33, "4A/L", 160, 0}, {31, "4A/H", 160, 0},
        {18, "4A", 160, 0}, {36, "4L/A", 80, 0}, {32, "4L/L", 80, 0}, {26, "4L", 80, 0}, {47, "4L/H", 80, 0},
        {38, "4H/A", 40, 0}, {30, "4H/H", 40, 0}, {29, "4H", 40, 0}, {48, "4H/L", 40, 0}, {37, "4M/A", 40, 0},
        {41, "4M/H", 40, 0}, {42, "4M/L", 40, 0}, {27, "4M", 40, 0}, {56, "QFH", 7, 0}, {6, "FH", 7, 0},
        {5, "FL", 5, 0}, {4, "ST", 4, 0}, {43, "3A", 3, 0}, {44, "3L", 3, 0}, {45, "3M", 3, 0},
        {46, "3H", 3, 0}, {49, "2P/J", 1, 0}, {2, "2P", 1, 0}, {21, "HP", 1, 0}, {0, "NA", 0, 0}
    },
     .map = {{39, 30}, {1, 30}},
     .ownIds = OwnIds::All,
     .categories = false,
     .jokerMultipliers = true,
     .powerCards = std::array<int, 2>{12, 38},
     .aPayMulti = {{1, 2.0}, {2, 4.0}}},
    {.game = 51,
     .setter = Module1::Set_Rules_A8,
     .name = "ACES AND EIGHTS",
     .shortName = "A8",
     .highPair = 0,
     .n = 14,
     .flagsTrue = "F_JacksorBetter F_BonusQuads F_HighKicker",
     .rows = {
        {10, "RF", 800, 1}, {8, "SF", 50, 2}, {54, "QXYk", 80, 17}, {55, "QXY", 80, 11}, {58, "QZ", 50, 12},
        {7, "4K", 25, 3}, {56, "QFH", 8, 15}, {6, "FH", 8, 4}, {5, "FL", 5, 5}, {4, "ST", 4, 6},
        {3, "3K", 3, 7}, {2, "2P", 2, 8}, {11, "JB", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{39, 14}, {1, 14}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true,
     .qualifiedRanks = std::array<int, 3>{1, 8, 7}},
    {.game = 52,
     .setter = Module1::Set_Rules_96,
     .name = "6's and 9's",
     .shortName = "69",
     .highPair = 0,
     .n = 14,
     .flagsTrue = "F_BonusQuads F_HighKicker",
     .rows = {
        {10, "RF", 1196, 1}, {8, "SF", 50, 2}, {54, "QXYk", 396, 17}, {55, "QXY", 196, 11}, {58, "QZ", 50, 12},
        {7, "4K", 50, 3}, {56, "QFH", 50, 15}, {6, "FH", 9, 4}, {5, "FL", 6, 5}, {4, "ST", 5, 6},
        {3, "3K", 3, 7}, {2, "2P", 1, 8}, {57, "PXY", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{39, 14}, {1, 14}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true,
     .qualifiedRanks = std::array<int, 3>{9, 6, 7}},
    {.game = 53,
     .setter = Module1::Set_Rules_96B,
     .name = "6's and 9's Bonus",
     .shortName = "69B",
     .highPair = 0,
     .n = 19,
     .flagsTrue = "F_BonusQuads F_HighKicker F_WheelSF F_Ranked3K F_2PwJB",
     .rows = {
        {10, "RF", 1000, 1}, {61, "SF69", 96, 19}, {8, "SF", 50, 2}, {54, "QXYk", 396, 17},
        {55, "QXY", 196, 11}, {58, "QZ", 50, 12}, {7, "4K", 50, 3}, {56, "QFH", 96, 15}, {6, "FH", 9, 4},
        {5, "FL", 6, 5}, {4, "ST", 5, 6}, {62, "3X", 4, 25}, {63, "3Y", 4, 26}, {64, "3Z", 3, 28},
        {3, "3K", 3, 7}, {65, "2P69", 2, 27}, {2, "2P", 1, 8}, {57, "PXY", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{39, 19}, {1, 19}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true,
     .qualifiedRanks = std::array<int, 3>{9, 6, 7}},
    {.game = 54,
     .setter = Module1::Set_Rules_96D,
     .name = "Aces and Kings Bonus",
     .shortName = "AKbp",
     .highPair = 0,
     .n = 21,
     .flagsTrue = "F_BonusQuads F_HighKicker F_WheelSF F_Ranked3K F_QuadsDetail F_2PwJB",
     .rows = {
        {10, "RF", 1000, 1}, {20, "WSF", 50, 19}, {8, "SF", 50, 2}, {74, "4XY", 800, 17}, {75, "4YX", 400, 14},
        {76, "4X", 160, 11}, {77, "4Y", 80, 13}, {58, "QZ", 50, 12}, {7, "4K", 50, 3}, {56, "QFH", 48, 15},
        {6, "FH", 8, 4}, {5, "FL", 6, 5}, {4, "ST", 5, 6}, {62, "3X", 3, 25}, {63, "3Y", 3, 26},
        {64, "3Z", 2, 28}, {3, "3K", 2, 7}, {65, "2P69", 2, 27}, {2, "2P", 2, 8}, {57, "PXY", 1, 9},
        {0, "NA", 0, 10}
    },
     .map = {{39, 21}, {1, 21}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true,
     .qualifiedRanks = std::array<int, 3>{1, 13, 11}},
    {.game = 55,
     .setter = Module1::Set_Rules_96S,
     .name = "6's and 9's Sigma",
     .shortName = "69S",
     .highPair = 0,
     .n = 23,
     .flagsTrue = "F_JacksorBetter F_BonusQuads F_HighKicker F_WheelSF F_Ranked3K F_2PwJB",
     .rows = {
        {10, "RF", 800, 0}, {61, "SF69", 50, 0}, {8, "SF", 50, 0}, {54, "QXYk", 25, 0}, {55, "QXY", 25, 0},
        {58, "QZ", 25, 0}, {18, "4A", 80, 0}, {26, "4L", 40, 0}, {27, "4M", 25, 0}, {29, "4H", 25, 0},
        {56, "QFH", 25, 0}, {6, "FH", 9, 0}, {5, "FL", 6, 0}, {4, "ST", 4, 0}, {96, "Q3K", 25, 0},
        {62, "3X", 3, 0}, {63, "3Y", 3, 0}, {64, "3Z", 3, 0}, {3, "3K", 3, 0}, {65, "2P69", 25, 0},
        {2, "2P", 1, 0}, {11, "JB", 1, 0}, {0, "NA", 0, 0}
    },
     .map = {{39, 23}, {1, 23}},
     .ownIds = OwnIds::All,
     .categories = false,
     .jokerMultipliers = true,
     .qualifiedRanks = std::array<int, 3>{9, 6, 7}},
    {.game = 56,
     .setter = Module1::Set_Rules_96Z,
     .name = "Aces and Deuces",
     .shortName = "AD",
     .highPair = 0,
     .n = 25,
     .flagsTrue = "F_JacksorBetter F_BonusQuads F_HighKicker F_WheelSF F_Ranked3K F_QuadsDetail F_2PwJB",
     .rows = {
        {10, "RF", 400, 0}, {20, "WSF", 30, 0}, {8, "SF", 30, 0}, {74, "4XY", 100, 0}, {75, "4YX", 40, 0},
        {76, "4X", 8, 0}, {77, "4Y", 8, 0}, {58, "QZ", 8, 0}, {85, "4ZX", 40, 0}, {86, "4ZY", 8, 0},
        {87, "4KX", 40, 0}, {88, "4KY", 8, 0}, {7, "4K", 8, 0}, {56, "QFH", 3, 0}, {6, "FH", 3, 0},
        {5, "FL", 2, 0}, {4, "ST", 2, 0}, {62, "3X", 2, 0}, {63, "3Y", 2, 0}, {64, "3Z", 2, 0},
        {3, "3K", 2, 0}, {65, "2P69", 1, 0}, {2, "2P", 1, 0}, {11, "JB", 1, 0}, {0, "NA", 0, 0}
    },
     .map = {{39, 25}, {1, 25}},
     .ownIds = OwnIds::All,
     .categories = false,
     .jokerMultipliers = true,
     .qualifiedRanks = std::array<int, 3>{1, 2, 7}},
    {.game = 57,
     .setter = Module1::Set_Rules_96X,
     .name = "Aces and Queens Bonus",
     .shortName = "AQB",
     .highPair = 12,
     .n = 21,
     .flagsTrue = "F_BonusQuads F_HighKicker F_WheelSF F_Ranked3K F_QuadsDetail F_2PwJB",
     .rows = {
        {10, "RF", 1000, 1}, {20, "WSF", 50, 19}, {8, "SF", 50, 2}, {74, "4XY", 800, 17}, {75, "4YX", 400, 14},
        {76, "4X", 160, 11}, {77, "4Y", 80, 13}, {58, "QZ", 50, 12}, {7, "4K", 50, 3}, {56, "QFH", 72, 15},
        {6, "FH", 8, 4}, {5, "FL", 6, 5}, {4, "ST", 5, 6}, {62, "3X", 3, 25}, {63, "3Y", 3, 26},
        {64, "3Z", 3, 28}, {3, "3K", 3, 7}, {65, "2P69", 1, 27}, {2, "2P", 1, 8}, {21, "HP", 1, 9},
        {0, "NA", 0, 10}
    },
     .map = {{57, 21}, {39, 21}, {1, 21}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true,
     .qualifiedRanks = std::array<int, 3>{1, 12, 11}},
    {.game = 58,
     .setter = Module1::Set_Rules_AQB_QFH,
     .name = "Cash Queen AQBX",
     .shortName = "AQBX",
     .highPair = 12,
     .n = 21,
     .flagsTrue = "F_BonusQuads F_HighKicker F_WheelSF F_Ranked3K F_QuadsDetail F_2PwJB",
     .rows = {
        {10, "RF", 1000, 0}, {20, "WSF", 60, 0}, {8, "SF", 60, 0}, {74, "4XY", 800, 0}, {75, "4YX", 400, 0},
        {76, "4X", 200, 0}, {77, "4Y", 100, 0}, {58, "QZ", 60, 0}, {7, "4K", 60, 0}, {56, "QFH", 30, 0},
        {6, "FH", 8, 0}, {5, "FL", 6, 0}, {4, "ST", 4, 0}, {62, "3X", 4, 0}, {63, "3Y", 4, 0},
        {64, "3Z", 3, 0}, {3, "3K", 3, 0}, {65, "2P69", 1, 0}, {2, "2P", 1, 0}, {21, "HP", 1, 0},
        {0, "NA", 0, 0}
    },
     .map = {{57, 21}, {39, 21}, {1, 21}},
     .ownIds = OwnIds::All,
     .categories = false,
     .jokerMultipliers = true,
     .qualifiedRanks = std::array<int, 3>{1, 12, 13},
     .powerCards = std::array<int, 2>{25, 25},
     .aPayMulti = {{1, 1.2}, {2, 1.2}}},
    {.game = 60,
     .setter = Module1::Set_Rules_RXJL,
     .name = "Loose Bonus Xs+\uFF0C2s-4s as 2s-5s; Js-Ks as Ts-Ks",
     .shortName = "RXJ2",
     .highPair = 12,
     .n = 29,
     .flagsTrue = kDeluxe,
     .rows = {
        {10, "RF", 1000, 0}, {20, "WSF", 200, 0}, {8, "SF", 50, 0}, {33, "4A/L", 400, 0}, {18, "4A", 160, 0},
        {31, "4A/H", 160, 0}, {36, "4L/A", 160, 0}, {32, "4L/L", 160, 0}, {26, "4L", 80, 0},
        {47, "4L/H", 80, 0}, {37, "4M/A", 80, 0}, {42, "4M/L", 80, 0}, {27, "4M", 50, 0}, {41, "4M/H", 50, 0},
        {38, "4H/A", 80, 0}, {48, "4H/L", 80, 0}, {29, "4H", 50, 0}, {30, "4H/H", 50, 0}, {6, "FH", 8, 0},
        {5, "FL", 5, 0}, {4, "ST", 4, 0}, {43, "3A", 3, 0}, {44, "3L", 3, 0}, {45, "3M", 3, 0},
        {46, "3H", 3, 0}, {49, "2P/J", 1, 0}, {2, "2P", 1, 0}, {21, "HP", 1, 0}, {0, "NA", 0, 0}
    },
     .map = LooseBonusMap(),
     .ownIds = OwnIds::Listed,
     .categories = false,
     .jokerMultipliers = false},
    {.game = 61,
     .setter = Module1::Set_Rules_BJB,
     .name = "BJB Poker",
     .shortName = "BJB",
     .highPair = 11,
     .n = 23,
     .flagsTrue = "F_JacksorBetter " + kDeluxe,
     .rows = {
        {10, "RF", 1000, 1}, {20, "WSF", 200, 19}, {8, "SF", 50, 2}, {70, "4AB", 800, 15}, {18, "4A", 160, 11},
        {78, "4J", 160, 20}, {71, "4HB", 160, 18}, {29, "4H", 40, 14}, {72, "4MB", 160, 17},
        {27, "4M", 40, 13}, {73, "4LB", 400, 16}, {26, "4L", 80, 12}, {6, "FH", 7, 4}, {5, "FL", 5, 5},
        {4, "ST", 4, 6}, {43, "3A", 3, 25}, {44, "3L", 3, 26}, {45, "3M", 3, 7}, {46, "3H", 3, 28},
        {49, "2P/J", 1, 27}, {2, "2P", 1, 8}, {11, "JB", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{39, 23}, {1, 23}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true},
    {.game = 62,
     .setter = Module1::Set_Rules_BKB,
     .name = "BKB Poker : Js,Jc as Ks,Kc and 4 Jacks as 4 Kings",
     .shortName = "BKB",
     .highPair = 13,
     .n = 23,
     .flagsTrue = "F_KingsorBetter " + kDeluxe,
     .rows = {
        {10, "RF", 1000, 1}, {20, "WSF", 200, 19}, {8, "SF", 50, 2}, {70, "4AB", 800, 15}, {18, "4A", 160, 17},
        {78, "4J", 160, 13}, {71, "4HB", 400, 11}, {29, "4H", 80, 20}, {72, "4MB", 200, 16},
        {27, "4M", 50, 12}, {73, "4LB", 200, 29}, {26, "4L", 50, 22}, {6, "FH", 9, 4}, {5, "FL", 8, 5},
        {4, "ST", 7, 6}, {43, "3A", 3, 25}, {44, "3L", 3, 26}, {45, "3M", 3, 7}, {46, "3H", 3, 28},
        {49, "2P/J", 1, 27}, {2, "2P", 1, 8}, {16, "KB", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{39, 23}, {1, 23}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true},
    {.game = 63,
     .setter = Module1::Set_Rules_BQB,
     .name = "BQB Poker : Js,Jc as Qs,Qc ; 4 Jacks as 4 Queens",
     .shortName = "BQB",
     .highPair = 12,
     .n = 23,
     .flagsTrue = kDeluxe,
     .rows = {
        {10, "RF", 1000, 1}, {20, "WSF", 200, 19}, {8, "SF", 50, 2}, {70, "4AB", 800, 15}, {18, "4A", 160, 17},
        {78, "4J", 160, 13}, {71, "4HB", 160, 11}, {29, "4H", 50, 20}, {72, "4MB", 160, 16},
        {27, "4M", 50, 12}, {73, "4LB", 400, 29}, {26, "4L", 80, 22}, {6, "FH", 8, 4}, {5, "FL", 6, 5},
        {4, "ST", 5, 6}, {43, "3A", 3, 25}, {44, "3L", 3, 26}, {45, "3M", 3, 7}, {46, "3H", 3, 28},
        {49, "2P/J", 1, 27}, {2, "2P", 1, 8}, {21, "HP", 1, 9}, {0, "NA", 0, 10}
    },
     .map = {{39, 23}, {1, 23}},
     .ownIds = OwnIds::All,
     .categories = true,
     .jokerMultipliers = true},
    {.game = 71,
     .setter = Module1::Set_Rules_DB_QC,
     .name = "QC DOUBLE BONUS",
     .shortName = "QC",
     .highPair = 11,
     .n = 12,
     .flagsTrue = "F_JacksorBetter F_BonusQuads",
     .rows = {
        {18, "4A", 80, 0}, {26, "4L", 40, 0}, {27, "4M", 20, 0}, {29, "4H", 20, 0}, {97, "HST", 8, 0},
        {6, "FH", 5, 0}, {4, "ST", 4, 0}, {3, "3K", 3, 0}, {2, "2P", 2, 0}, {11, "JB", 1, 0}, {39, "NQ", 0, 0},
        {0, "NA", 0, 0}
    },
     .map = {{39, 11}, {1, 11}, {0, 11}},
     .ownIds = OwnIds::AllButLast,
     .categories = false,
     .jokerMultipliers = true},
    {.game = 72,
     .setter = Module1::Set_Rules_RXH_QC,
     .name = "QC RANKED 3K DELUXE Xs+",
     .shortName = "RXH2",
     .highPair = 10,
     .n = 27,
     .flagsTrue = kDeluxe,
     .rows = {
        {33, "4A/L", 51, 0}, {31, "4A/H", 51, 0}, {18, "4A", 51, 0}, {36, "4L/A", 51, 0}, {32, "4L/L", 51, 0},
        {26, "4L", 51, 0}, {47, "4L/H", 51, 0}, {38, "4H/A", 51, 0}, {30, "4H/H", 51, 0}, {29, "4H", 51, 0},
        {48, "4H/L", 51, 0}, {37, "4M/A", 51, 0}, {41, "4M/H", 51, 0}, {42, "4M/L", 51, 0}, {27, "4M", 51, 0},
        {97, "HST", 101, 0}, {6, "FH", 11, 0}, {4, "ST", 9, 0}, {43, "3A", 7, 0}, {44, "3L", 7, 0},
        {45, "3M", 7, 0}, {46, "3H", 7, 0}, {49, "2P/J", 5, 0}, {2, "2P", 5, 0}, {21, "HP", 3, 0},
        {39, "NQ", 1, 0}, {0, "NA", 0, 0}
    },
     .map = {{39, 26}, {1, 26}, {0, 26}, {17, 25}, {11, 25}, {16, 25}},
     .ownIds = OwnIds::AllButLast,
     .categories = false,
     .jokerMultipliers = true},
    {.game = 91,
     .setter = Module1::Set_Rules_AllQ,
     .name = "All Quads",
     .shortName = "AllQ",
     .highPair = 11,
     .n = 170,
     .flagsTrue = kDeluxe,
     .rows = AllQuadsRows(),
     .map = AllQuadsMap(),
     .ownIds = OwnIds::Listed,
     .categories = false,
     .jokerMultipliers = false},
    };
    // Returned by reference, so callers must not hold on to copies expecting them to change.
    return games;
}

// The seventeen rule flags by name, in the program's order.
std::vector<std::pair<std::string, bool*>> RuleFlags() {
    using namespace Module1;
    // The order here fixes the order of RuleState::flags. Capture relies on it, so two captures
    // compare flag by flag. FillStale and the flag checks reach the globals through these
    // pointers.
    return {{"R_DucesWild", &R_DucesWild},       {"R_SevensWild", &R_SevensWild},
            {"F_JacksorBetter", &F_JacksorBetter}, {"F_KingsorBetter", &F_KingsorBetter},
            {"F_AcesorBetter", &F_AcesorBetter}, {"F_JokerAnything", &F_JokerAnything},
            {"F_JokerRoyal", &F_JokerRoyal},     {"F_ThreeJA", &F_ThreeJA},
            {"F_BonusQuads", &F_BonusQuads},     {"F_HighKicker", &F_HighKicker},
            {"F_LowKicker", &F_LowKicker},       {"F_AceKicker", &F_AceKicker},
            {"F_WheelSF", &F_WheelSF},           {"F_Ranked3K", &F_Ranked3K},
            {"F_QuadsDetail", &F_QuadsDetail},   {"F_2PwJB", &F_2PwJB},
            {"F_4KwThreeDecues", &F_4KwThreeDecues}};
}

// Everything a rule setter may write, or must leave alone.
struct RuleState {
    // The fields hold what Capture reads from the globals. The test compares a capture from before
    // a load with one from after, so every global a setter touches must appear here for equality
    // to mean anything.
    std::string name, shortName;
    // In order: the joker count, the high-pair rank, the row count N and the joker row count. The
    // initializer in Capture depends on this order.
    Integer jokers, highPair, n, nJ;
    // One entry per RuleFlags pair, in that order. It is filled in after aggregate initialization.
    std::vector<bool> flags;
    decltype(Module1::RH) rh;
    decltype(Module1::RHO) rho;
    decltype(Module1::RHOM) rhom;
    decltype(Module1::InvRH) invRH;
    decltype(Module_Count::Inv_C) invC;
    decltype(Module_Count_J::Inv_C_J) invCJ;
    decltype(Module1::J_PayMulti) jPayMulti;
    decltype(Module1::A_PayMulti) aPayMulti;
    decltype(Module1::B_PayAdd) bPayAdd;
    decltype(Module1::RHO_Order_3K) order3K;
    decltype(Module1::RHO_Order_4K) order4K;
    decltype(Module_Count::qualifiedquads) qq;
    decltype(Module_Count::qualifiedpowercard) qpc;
    // The defaulted equality compares every member in declaration order. The load-again checks use
    // it to detect any difference across the whole rule state at once.
    bool operator==(const RuleState&) const = default;
};

// Reads the names, counts and tables in the order RuleState declares them, then appends the flags
// in RuleFlags order.
RuleState Capture() {
    using namespace Module1;
    RuleState s{Rule_Name, Rule_Name_S, N_Jokers, HighPair, N_HandswithReturn, N_HandswithReturn_J, {}, RH, RHO, RHOM,
                InvRH, Module_Count::Inv_C, Module_Count_J::Inv_C_J, J_PayMulti, A_PayMulti, B_PayAdd,
                RHO_Order_3K, RHO_Order_4K, Module_Count::qualifiedquads, Module_Count::qualifiedpowercard};
    // The flags are copied as values, so later changes to the globals do not alter this capture.
    for (const auto& [name, flag] : RuleFlags()) s.flags.push_back(*flag);
    return s;
}

// Every numeric global and table slot is filled with this before a load. Any slot the setter
// leaves alone can then be recognised afterwards, because a table pays no negative amount.
constexpr int kStale = -7;  // what "an earlier game" left everywhere

// Puts the whole rule state into a known non-default condition. The string names become "stale",
// the counts and every table slot become kStale, and every flag becomes true. A flag the setter
// fails to clear therefore shows up as a wrong true.
void FillStale() {
    using namespace Module1;
    Rule_Name = Rule_Name_S = "stale";
    N_Jokers = HighPair = N_HandswithReturn = N_HandswithReturn_J = kStale;
    // Setting flags to true, rather than false, is what makes a missing reset visible. Each game
    // leaves most flags false.
    for (const auto& [name, flag] : RuleFlags()) *flag = true;
    RH.Fill(kStale);
    RHO.Fill(kStale);
    RHOM.Fill(kStale);
    InvRH.Fill(kStale);
    Module_Count::Inv_C.Fill(kStale);
    Module_Count_J::Inv_C_J.Fill(kStale);
    J_PayMulti.Fill(kStale);
    A_PayMulti.Fill(kStale);
    B_PayAdd.Fill(kStale);
    RHO_Order_3K.Fill(kStale);
    RHO_Order_4K.Fill(kStale);
    Module_Count::qualifiedquads.Fill(kStale);
    Module_Count::qualifiedpowercard.Fill(kStale);
}

// Overwrites what a user, a dialog or a chart import may change after the
// game is loaded: the pays, the high-pair rank and the game's own parameters.
void TypeOver(const GameCase& g) {
    using namespace Module1;
    // Gives each row a pay of its row number times 3.5: row 1 gets 3.5, row 2 gets 7 and row N
    // gets 3.5N. Row N's default pay is 0, so this always changes at least that row whenever N >=
    // 1.
    for (Integer r = 1; r <= N_HandswithReturn; ++r) RHO(r) = 3.5 * r;
    // 5 is not among the table's high-pair values (0, 1, 10, 11, 12, 13), so the setter has to
    // write it back.
    HighPair = 5;
    // Only games that have qualified ranks get them overwritten. Untouched games keep kStale
    // there, and the restore check then compares them unchanged.
    if (g.qualifiedRanks)
        for (int i = 1; i <= 3; ++i) Module_Count::qualifiedquads(i) = 4;
    if (g.powerCards)
        for (int i = 1; i <= 2; ++i) Module_Count::qualifiedpowercard(i) = 40;
    // Only the indices the game writes are overwritten. The second load must restore them, while
    // the other indices are expected to keep their earlier value.
    for (const auto& [index, value] : g.aPayMulti) A_PayMulti(index) = 9.0;
}

// The tests load games into the shared globals of the rule modules. Each check therefore sets
// gamekind and calls the setter itself, instead of relying on an earlier test.
class NaturalSetters : public ::testing::Test {
protected:
    // Runs once, before any test in the suite.
    static void SetUpTestSuite() { Module1::Set_Hands(); }
    // Counts yields made through the recording host. The first test requires every setter to make
    // none.
    TestSupport::RecordingHost host;
};

TEST_F(NaturalSetters, EveryGameLoadsItsRulesAndDefaultPaytable) {
    using namespace Module1;
    // Each game is loaded on top of a freshly staled state. No game's checks therefore depend on
    // what the previous game wrote.
    for (const GameCase& g : Games()) {
        SCOPED_TRACE("game " + std::to_string(g.game));
        FillStale();
        // This capture is taken after FillStale and before the setter runs. It is the baseline for
        // the members that no setter may touch.
        const RuleState stale = Capture();
        // Must come before the setter. Games 10 and 12, and games 11 and 13, share a setter, and
        // only this value tells them apart.
        Module_Count::gamekind = g.game;
        // Reset before each load, so the count covers this setter alone.
        host.yields = 0;
        g.setter();
        EXPECT_EQ(host.yields, 0) << "a setter runs without yielding";

        // Names, deck, flags, high-pair rank.
        EXPECT_EQ(Rule_Name, g.name);
        EXPECT_EQ(Rule_Name_S, g.shortName);
        EXPECT_EQ(N_Jokers, 0);
        EXPECT_EQ(HighPair, g.highPair);
        // Turns the space-separated flagsTrue string into a set of names. Every flag in RuleFlags
        // must then be true exactly when its name is in the set.
        std::set<std::string> flagsTrue;
        std::istringstream words(g.flagsTrue);
        for (std::string w; words >> w;) flagsTrue.insert(w);
        // Counts how many table names matched a real flag. A name that matches none leaves known
        // smaller than the set, which the next check reports.
        std::size_t known = 0;
        for (const auto& [name, flag] : RuleFlags()) {
            EXPECT_EQ(*flag, flagsTrue.count(name) == 1) << name;
            known += flagsTrue.count(name);
        }
        EXPECT_EQ(known, flagsTrue.size()) << "a flag name in the table is misspelt";

        // Rows 1..N; row 0 and the rows above N keep what was there.
        const int n = g.n;
        // An ASSERT failure returns from the whole test body, so the games after this one are not
        // checked. That is needed here because the row loops index rows by n.
        ASSERT_EQ(N_HandswithReturn, n);
        // Guards g.rows[r - 1] in the loops below against a table whose length disagrees with n.
        ASSERT_EQ(static_cast<int>(g.rows.size()), n);
        for (int r = 1; r <= n; ++r) {
            const Row& want = g.rows[static_cast<std::size_t>(r - 1)];
            EXPECT_EQ(RH(r), want.id) << "row " << r;
            EXPECT_EQ(HandCode(RH(r)), want.code) << "row " << r;
            EXPECT_EQ(RHO(r), want.pay) << "row " << r;
            // Each default row has a pay multiplier of exactly 1.0.
            EXPECT_EQ(RHOM(r), 1.0) << "row " << r;
        }
        // The setter must write rows 1..n and nothing at row 0, at row n+1 or at the top slot
        // kMaxRow, all of which must still read kStale.
        for (long r : {0L, static_cast<long>(n) + 1, kMaxRow}) {
            EXPECT_EQ(RH(r), kStale) << "row " << r;
            EXPECT_EQ(RHO(r), kStale) << "row " << r;
            EXPECT_EQ(RHOM(r), kStale) << "row " << r;
        }

        // Engine categories of rows 1..N, or none at all.
        for (long r = 0; r <= kMaxRow; ++r) {
            // Categories are expected only for rows 1..n, and only in games that write them. Every
            // other slot, row 0 included, must keep kStale.
            const bool written = g.categories && r >= 1 && r <= n;
            EXPECT_EQ(Module_Count::Inv_C(r), written ? g.rows[static_cast<std::size_t>(r - 1)].category : kStale)
                << "row " << r;
        }

        // The map holds exactly the game's entries; every other id keeps its old value.
        std::map<int, int> want;
        // Builds the exact expected InvRH. With All, rows 1..n claim their own ids. With
        // AllButLast, row n is skipped, so game 71's id 0 comes only from its map entry, which
        // sends it to row 11. With Listed, only map is used.
        if (g.ownIds != OwnIds::Listed)
            for (int r = 1; r <= (g.ownIds == OwnIds::All ? n : n - 1); ++r)
                want[g.rows[static_cast<std::size_t>(r - 1)].id] = r;
        // Assigned after the own ids, so a map entry for an id that a row already claims replaces
        // that row.
        for (const Entry& e : g.map) want[e.id] = e.row;
        // Checks every hand id from 0 to kMaxHandId. An id missing from want must still hold
        // kStale, so a setter that writes an extra id fails here.
        for (int id = 0; id <= kMaxHandId; ++id) {
            const auto it = want.find(id);
            EXPECT_EQ(InvRH(id), it == want.end() ? kStale : it->second) << "hand id " << id;
        }

        // Game parameters: written where the game has them, left alone elsewhere.
        for (int i = 0; i <= 4; ++i) {
            // Example: a game with joker multipliers must read 0.0 at indices 1 and 2, and kStale
            // at indices 0, 3 and 4.
            const bool zeroed = g.jokerMultipliers && (i == 1 || i == 2);
            EXPECT_EQ(J_PayMulti(i), zeroed ? 0.0 : kStale) << "J_PayMulti " << i;
        }
        for (int i = 0; i <= 4; ++i) {
            double expect = kStale;
            // When an index is listed more than once, the last listing wins.
            for (const auto& [index, value] : g.aPayMulti)
                if (index == i) expect = value;
            EXPECT_EQ(A_PayMulti(i), expect) << "A_PayMulti " << i;
        }
        for (int i = 0; i <= 4; ++i) {
            // Indices 0 and 4 are never written, and 1..3 are written only in games with qualified
            // ranks. The same holds for power cards at indices 1..2.
            const bool set = g.qualifiedRanks && i >= 1 && i <= 3;
            EXPECT_EQ(Module_Count::qualifiedquads(i),
                      set ? (*g.qualifiedRanks)[static_cast<std::size_t>(i - 1)] : kStale);
            const bool card = g.powerCards && i >= 1 && i <= 2;
            EXPECT_EQ(Module_Count::qualifiedpowercard(i),
                      card ? (*g.powerCards)[static_cast<std::size_t>(i - 1)] : kStale);
        }
        // These members lie outside every natural-card setter's job. Each must equal the stale
        // baseline.
        const RuleState after = Capture();
        EXPECT_EQ(after.nJ, stale.nJ);
        EXPECT_TRUE(after.invCJ == stale.invCJ);
        EXPECT_TRUE(after.bPayAdd == stale.bPayAdd);
        EXPECT_TRUE(after.order3K == stale.order3K && after.order4K == stale.order4K);

        // Invariants: the last row pays hand id 0 nothing; each row's own id
        // is paid by that row, except where the evaluator reports other ids
        // (the quad-crush games' last row, the per-kicker quads rows).
        EXPECT_EQ(RH(n), 0);
        EXPECT_EQ(RHO(n), 0.0);
        // Every row must be reached back through its own id, except the rows listed next, whose
        // ids are not their own hands.
        for (int r = 1; r <= n; ++r) {
            // In games 71 and 72 id 0 is mapped to the row before the last, so row n is not
            // reached through its own id.
            if ((g.game == 71 || g.game == 72) && r == n) continue;
            // Rows 4-18 of game 60 are the cells of LooseBonusMap's quads grid. They are reached
            // only through per-kicker ids.
            if (g.game == 60 && r >= 4 && r <= 18) continue;
            // Rows 4-159 of game 91 carry either placeholder id 99 or a block-end id shared by
            // several blocks, so they are reached only through per-kicker ids.
            if (g.game == 91 && r >= 4 && r <= 159) continue;
            EXPECT_EQ(InvRH(RH(r)), r) << "row " << r;
        }
        // In games that write categories, every row except the last has a distinct category other
        // than 10, and the last row has category 10.
        if (g.categories) {
            std::set<int> seen;
            for (int r = 1; r < n; ++r) {
                EXPECT_NE(Module_Count::Inv_C(r), 10) << "row " << r;
                EXPECT_TRUE(seen.insert(Module_Count::Inv_C(r)).second) << "row " << r << " repeats a category";
            }
            EXPECT_EQ(Module_Count::Inv_C(n), 10);
            // In these four games n is 29. The 28 distinct categories of rows 1..28, plus row 29's
            // 10, must fill exactly 1..30 without 3, which is 29 values.
            if (g.game == 8 || g.game == 9 || g.game == 42 || g.game == 44) {
                seen.insert(Module_Count::Inv_C(n));
                std::set<int> all;
                for (int c = 1; c <= 30; ++c)
                    if (c != 3) all.insert(c);
                EXPECT_EQ(seen, all);
            }
        }

        // Loading again changes nothing, and restores the defaults over
        // whatever was typed in since.
        g.setter();
        EXPECT_TRUE(Capture() == after) << "a second load differs from the first";
        TypeOver(g);
        // Makes sure TypeOver really changed something. Without that, the restore check below
        // would pass even for a setter that writes nothing.
        ASSERT_FALSE(Capture() == after);
        // Loading again after user edits must bring back every default that TypeOver overwrote.
        g.setter();
        EXPECT_TRUE(Capture() == after) << "the defaults are not restored";
    }
}

// The per-kicker quads ids of games 60 and 91, hand by hand.
TEST_F(NaturalSetters, PerKickerQuadsArePaidByTheirRows) {
    using namespace Module1;
    // Each case names one per-kicker quads id and the row, pay and row code it must reach once its
    // game is loaded.
    const struct {
        int game;
        void (*setter)();
        int id;
        int row;
        double pay;
        const char* rowCode;
    } cases[] = {
        {60, Set_Rules_RXJL, 155, 8, 160, "4L/L"},  // four 5s, 3 kicker
        {60, Set_Rules_RXJL, 218, 15, 80, "4H/A"},  // four 10s, ace kicker
        {60, Set_Rules_RXJL, 217, 14, 50, "4M/H"},  // four 9s, king kicker
        {60, Set_Rules_RXJL, 105, 4, 400, "4A/L"},  // four aces, 5 kicker
        {60, Set_Rules_RXJL, 106, 5, 160, "4A"},    // four aces, 6 kicker
        {60, Set_Rules_RXJL, 110, 6, 160, "4A/H"},  // four aces, 10 kicker
        {91, Set_Rules_AllQ, 104, 6, 400, "-"},     // four aces, 4 kicker
        {91, Set_Rules_AllQ, 105, 7, 160, "-"},     // four aces, 5 kicker
        {91, Set_Rules_AllQ, 114, 16, 160, "-"},    // four 2s, ace kicker
        {91, Set_Rules_AllQ, 118, 19, 80, "-"},     // four 2s, 5 kicker
        {91, Set_Rules_AllQ, 257, 148, 50, "-"},    // four kings, ace kicker
        {91, Set_Rules_AllQ, 268, 159, 50, "4K"},   // four kings, queen kicker
        {91, Set_Rules_AllQ, 191, 87, 50, "47"},    // four 7s, king kicker
        {91, Set_Rules_AllQ, 190, 86, 50, "-"},     // four 7s, queen kicker
    };
    // Each case reloads its game after zeroing InvRH. Ids the setter does not write therefore read
    // 0 instead of a value left from an earlier case.
    for (const auto& c : cases) {
        SCOPED_TRACE("game " + std::to_string(c.game) + " id " + std::to_string(c.id));
        InvRH.Fill(0);
        Module_Count::gamekind = c.game;
        c.setter();
        // Example: id 105 is 13*1+87+5, four aces with a 5 kicker. In game 60 that is groups (0,
        // 1), so cell 4, which is row 4 paying 400.
        ASSERT_EQ(InvRH(c.id), c.row);
        EXPECT_EQ(RHO(c.row), c.pay);
        EXPECT_EQ(HandCode(RH(c.row)), c.rowCode);
    }
    // Game 91: the full house follows the last quads row; ids of quads with
    // their own rank as kicker (no such hand) stay unmapped.
    EXPECT_EQ(RH(160), 6);
    // 14q+87 equals PerKickerId(q, q). AllQuadsMap skips those pairs and InvRH was zeroed before
    // the load, so each must still read 0. Example: q=1 gives id 101.
    for (int q = 1; q <= 13; ++q) EXPECT_EQ(InvRH(14 * q + 87), 0) << q;
}

// Power-ace multipliers that game 58 leaves behind do not reach the power-aces
// games 12 and 13, though game 10 (same setter) keeps whatever it finds.
TEST_F(NaturalSetters, PowerAcesGamesStartFromThePlainMultipliers) {
    using namespace Module1;
    // Games 12 and 13 come first, so games 10 and 11 are also checked after a power-aces game has
    // run.
    for (int game : {12, 13, 10, 11}) {
        SCOPED_TRACE(game);
        // Loading game 58 before each game leaves 1.2 at A_PayMulti(1) and A_PayMulti(2). The next
        // load then starts from those values.
        Module_Count::gamekind = 58;
        Set_Rules_AQB_QFH();
        ASSERT_EQ(A_PayMulti(1), 1.2);
        Module_Count::gamekind = game;
        (game % 2 == 0 ? Set_Rules_RXJ_QFH : Set_Rules_RXK_QFH)();
        // Games 12 and 13 must write the full doubling series 1, 2, 4, 8, 16. Games 10 and 11 must
        // leave indices 1 and 2 at game 58's 1.2.
        const bool powerAces = game >= 12;
        // For games 10 and 11 this compares index 0 with itself, so only indices 1 and 2 are
        // checked for those games.
        EXPECT_EQ(A_PayMulti(0), powerAces ? 1.0 : A_PayMulti(0));
        EXPECT_EQ(A_PayMulti(1), powerAces ? 2.0 : 1.2);
        EXPECT_EQ(A_PayMulti(2), powerAces ? 4.0 : 1.2);
        // Indices 3 and 4 are checked only for the power-aces games. Game 58 does not write them,
        // so the other games have no fixed expectation there.
        if (powerAces) {
            EXPECT_EQ(A_PayMulti(3), 8.0);
            EXPECT_EQ(A_PayMulti(4), 16.0);
        }
    }
}

}  // namespace

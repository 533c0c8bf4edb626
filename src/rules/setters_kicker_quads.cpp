// Rule setters of the per-kicker quads games (60, 91). Their evaluator names
// four of a kind of rank q with kicker k by the per-kicker id 13q + 87 + k
// (ranks 1 = ace .. 13 = king), never by a catalogue quads id. The map routes
// those ids to the quads rows, while the rows carry catalogue ids that give
// them their names. Game 60 pools the pairs (q, k) into rank and kicker
// groups; game 91 gives every pair a row of its own. Both are served by the
// array method only: they write neither engine categories nor joker
// multipliers. The whole table is computed at compile time, so a setter is
// one straight run of writes.
#include <array>

#include "rules/setter_scheme.h"
#include "rules/setters.h"

namespace Module1 {
namespace {

using namespace SetterScheme;

constexpr Integer PerKickerId(Integer q, Integer k) { return 13 * q + 87 + k; }

// The tables below are built at compile time; one that is not filled to its
// last element fails the build here instead of leaving zero entries behind.
template <typename Table>
constexpr void FillsExactly(const Table& table, std::size_t filled) {
    if (filled != table.size()) throw "table size and entries disagree";
}

// ---- game 60: low group widened to 2s-5s, high group to Ts-Ks ----

constexpr PayRow kRXJL[] = {
    {10, 1000},  // RF
    {20, 200},  // WSF
    {8, 50},  // SF
    {33, 400},  // 4A/L
    {18, 160},  // 4A
    {31, 160},  // 4A/H
    {36, 160},  // 4L/A
    {32, 160},  // 4L/L
    {26, 80},  // 4L
    {47, 80},  // 4L/H
    {37, 80},  // 4M/A
    {42, 80},  // 4M/L
    {27, 50},  // 4M
    {41, 50},  // 4M/H
    {38, 80},  // 4H/A
    {48, 80},  // 4H/L
    {29, 50},  // 4H
    {30, 50},  // 4H/H
    {6, 8},  // FH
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

// Kicker (and quads) group: 0 ace, 1 twos to fives, 2 sixes to nines,
// 3 tens to kings.
constexpr Integer LooseGroup(Integer rank) { return rank == 1 ? 0 : rank <= 5 ? 1 : rank <= 9 ? 2 : 3; }

// Rows 4-6 hold four aces with a kicker of groups 1-3; rows 7, 11 and 15
// start four of groups 1, 2 and 3, followed by the kicker groups in order.
constexpr Integer LooseQuadsRow(Integer q, Integer k) {
    return q == 1 ? 3 + LooseGroup(k) : 3 + 4 * LooseGroup(q) + LooseGroup(k);
}

// The rows' own ids of rows 1-3 and 19-29, the unpaid pairs, then the
// per-kicker ids: aces with kickers 2 to K, every other rank with kickers A
// to K, its own rank included though no hand has it.
constexpr auto kRXJLMap = [] {
    std::array<MapEntry, 3 + 11 + 2 + 12 + 12 * 13> map{};
    std::size_t i = 0;
    for (Integer r = 1; r <= 29; ++r)
        if (r <= 3 || r >= 19) map[i++] = {kRXJL[r - 1].id, r};
    map[i++] = {39, 29};
    map[i++] = {1, 29};
    for (Integer q = 1; q <= 13; ++q)
        for (Integer k = (q == 1 ? 2 : 1); k <= 13; ++k) map[i++] = {PerKickerId(q, k), LooseQuadsRow(q, k)};
    FillsExactly(map, i);
    return map;
}();

// ---- game 91: one row per pair (q, k), k != q ----

constexpr Integer kAllQRows = 170;

// Rows 4-159, in blocks of 12 by quads rank, kickers rising, q skipped.
constexpr Integer AllQuadsRow(Integer q, Integer k) { return (k < q ? 3 : 2) + 12 * (q - 1) + k; }

// Four aces pay 400 with a 2-4 kicker, four 2s-4s 160 with an A-4 kicker;
// otherwise aces 160, 2s-4s 80 and every other quads 50.
constexpr Double AllQuadsPay(Integer q, Integer k) {
    if (q == 1) return k <= 4 ? 400 : 160;
    if (q <= 4) return k <= 4 ? 160 : 80;
    return 50;
}

// The last row of each block carries a catalogue id that names the block;
// the other quads rows carry id 99 ("-").
constexpr Integer kBlockName[13] = {18, 26, 26, 26, 27, 27, 28, 27, 27, 27, 78, 29, 79};

constexpr PayRow kAllQHead[] = {
    {10, 1000},  // RF
    {20, 200},   // WSF
    {8, 50},     // SF
};

constexpr PayRow kAllQTail[] = {
    {6, 8},   // FH
    {5, 5},   // FL
    {4, 4},   // ST
    {43, 3},  // 3A
    {44, 3},  // 3L
    {45, 3},  // 3M
    {46, 3},  // 3H
    {49, 1},  // 2P/J
    {2, 1},   // 2P
    {21, 1},  // HP
    {0, 0},   // NA
};

constexpr auto kAllQ = [] {
    std::array<PayRow, kAllQRows> rows{};
    std::size_t i = 0;
    for (const PayRow& row : kAllQHead) rows[i++] = row;
    for (Integer q = 1; q <= 13; ++q) {
        const Integer lastKicker = q == 13 ? 12 : 13;
        for (Integer k = 1; k <= 13; ++k)
            if (k != q) rows[i++] = {k == lastKicker ? kBlockName[q - 1] : 99, AllQuadsPay(q, k)};
    }
    for (const PayRow& row : kAllQTail) rows[i++] = row;
    FillsExactly(rows, i);
    return rows;
}();

// Rows 1-3 and 160-169 by their own ids, the per-kicker ids, and the unpaid
// pairs and garbage on row 170. Hand id 99 and the block names get no entry:
// the evaluator never reports them.
constexpr auto kAllQMap = [] {
    std::array<MapEntry, 3 + 156 + 10 + 3> map{};
    std::size_t i = 0;
    for (Integer r = 1; r <= 3; ++r) map[i++] = {kAllQ[r - 1].id, r};
    for (Integer q = 1; q <= 13; ++q)
        for (Integer k = 1; k <= 13; ++k)
            if (k != q) map[i++] = {PerKickerId(q, k), AllQuadsRow(q, k)};
    for (Integer r = 160; r <= 169; ++r) map[i++] = {kAllQ[r - 1].id, r};
    map[i++] = {39, kAllQRows};
    map[i++] = {1, kAllQRows};
    map[i++] = {0, kAllQRows};
    FillsExactly(map, i);
    return map;
}();

}  // namespace

// The name's separator after "Xs+" is the full-width comma U+FF0C, with no
// blank after it.
void Set_Rules_RXJL() {
    Load({.name = "Loose Bonus Xs+\uFF0C2s-4s as 2s-5s; Js-Ks as Ts-Ks",
          .shortName = "RXJ2",
          .flags = kRankedDeluxe,
          .highPair = 12,
          .rows = kRXJL,
          .map = kRXJLMap,
          .mapRowIds = false,
          .writesCategories = false,
          .writesJokerMultipliers = false});
}

void Set_Rules_AllQ() {
    Load({.name = "All Quads",
          .shortName = "AllQ",
          .flags = kRankedDeluxe,
          .highPair = 11,
          .rows = kAllQ,
          .map = kAllQMap,
          .mapRowIds = false,
          .writesCategories = false,
          .writesJokerMultipliers = false});
}

}  // namespace Module1

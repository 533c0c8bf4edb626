// Rule setters of the quad-crush games (71, 72). Their evaluator ignores
// suits: no flush of any kind, the ace-high straight is hand id 97 and every
// other straight hand id 4. A hand that pays nothing else lands on the
// "Not Qualified" row (hand ids 39, 1 and 0); the last row closes the table
// but no hand id maps to it. Served by the array method only, so no engine
// categories.
#include "rules/setter_scheme.h"
#include "rules/setters.h"

namespace Module1 {
namespace {

using namespace SetterScheme;

constexpr PayRow kDB_QC[] = {
    {18, 80},  // 4A
    {26, 40},  // 4L
    {27, 20},  // 4M
    {29, 20},  // 4H
    {97, 8},  // HST
    {6, 5},  // FH
    {4, 4},  // ST
    {3, 3},  // 3K
    {2, 2},  // 2P
    {11, 1},  // JB
    {39, 0},  // NQ
    {0, 0},  // NA
};

constexpr PayRow kRXH_QC[] = {
    {33, 51},  // 4A/L
    {31, 51},  // 4A/H
    {18, 51},  // 4A
    {36, 51},  // 4L/A
    {32, 51},  // 4L/L
    {26, 51},  // 4L
    {47, 51},  // 4L/H
    {38, 51},  // 4H/A
    {30, 51},  // 4H/H
    {29, 51},  // 4H
    {48, 51},  // 4H/L
    {37, 51},  // 4M/A
    {41, 51},  // 4M/H
    {42, 51},  // 4M/L
    {27, 51},  // 4M
    {97, 101},  // HST
    {6, 11},  // FH
    {4, 9},  // ST
    {43, 7},  // 3A
    {44, 7},  // 3L
    {45, 7},  // 3M
    {46, 7},  // 3H
    {49, 5},  // 2P/J
    {2, 5},  // 2P
    {21, 3},  // HP
    {39, 1},  // NQ
    {0, 0},  // NA
};

// Written after the rows' own ids: id 0 moves from the last row to the
// not-qualified row.
constexpr MapEntry kNotQualified71[] = {{39, 11}, {1, 11}, {0, 11}};
// Game 72 pays the pair of its high-pair rank or better as hand id 21. The
// high-pair rank can be set to 1, 11 or 13 afterwards, and under those the
// evaluator names the paying pair 17, 11 or 16; all of them are paid by the
// same row.
constexpr MapEntry kNotQualified72[] = {{39, 26}, {1, 26}, {0, 26}, {17, 25}, {11, 25}, {16, 25}};

}  // namespace

void Set_Rules_DB_QC() {
    Load({.name = "QC DOUBLE BONUS",
          .shortName = "QC",
          .flags = kJacksorBetter | kBonusQuads,
          .highPair = 11,
          .rows = kDB_QC,
          .map = kNotQualified71,
          .writesCategories = false});
}

void Set_Rules_RXH_QC() {
    Load({.name = "QC RANKED 3K DELUXE Xs+",
          .shortName = "RXH2",
          .flags = kRankedDeluxe,
          .highPair = 10,
          .rows = kRXH_QC,
          .map = kNotQualified72,
          .writesCategories = false});
}

}  // namespace Module1

// Rule setters of the suit-specific games (61-63): four of a kind pays a
// bonus when its fifth card is the spade or club of the game's special rank
// (jack, king, queen), and four of that rank pay apart. The catalogue names
// these hands after jacks; the long names of games 62 and 63 tell the user
// which rank stands in for the jack.
#include "rules/setter_scheme.h"
#include "rules/setters.h"

namespace Module1 {
namespace {

using namespace SetterScheme;

constexpr PayRow kBJB[] = {
    {10, 1000, 1},  // RF
    {20, 200, 19},  // WSF
    {8, 50, 2},  // SF
    {70, 800, 15},  // 4AB
    {18, 160, 11},  // 4A
    {78, 160, 20},  // 4J
    {71, 160, 18},  // 4HB
    {29, 40, 14},  // 4H
    {72, 160, 17},  // 4MB
    {27, 40, 13},  // 4M
    {73, 400, 16},  // 4LB
    {26, 80, 12},  // 4L
    {6, 7, 4},  // FH
    {5, 5, 5},  // FL
    {4, 4, 6},  // ST
    {43, 3, 25},  // 3A
    {44, 3, 26},  // 3L
    {45, 3, 7},  // 3M
    {46, 3, 28},  // 3H
    {49, 1, 27},  // 2P/J
    {2, 1, 8},  // 2P
    {11, 1, 9},  // JB
    {0, 0, 10},  // NA
};

constexpr PayRow kBKB[] = {
    {10, 1000, 1},  // RF
    {20, 200, 19},  // WSF
    {8, 50, 2},  // SF
    {70, 800, 15},  // 4AB
    {18, 160, 17},  // 4A
    {78, 160, 13},  // 4J
    {71, 400, 11},  // 4HB
    {29, 80, 20},  // 4H
    {72, 200, 16},  // 4MB
    {27, 50, 12},  // 4M
    {73, 200, 29},  // 4LB
    {26, 50, 22},  // 4L
    {6, 9, 4},  // FH
    {5, 8, 5},  // FL
    {4, 7, 6},  // ST
    {43, 3, 25},  // 3A
    {44, 3, 26},  // 3L
    {45, 3, 7},  // 3M
    {46, 3, 28},  // 3H
    {49, 1, 27},  // 2P/J
    {2, 1, 8},  // 2P
    {16, 1, 9},  // KB
    {0, 0, 10},  // NA
};

constexpr PayRow kBQB[] = {
    {10, 1000, 1},  // RF
    {20, 200, 19},  // WSF
    {8, 50, 2},  // SF
    {70, 800, 15},  // 4AB
    {18, 160, 17},  // 4A
    {78, 160, 13},  // 4J
    {71, 160, 11},  // 4HB
    {29, 50, 20},  // 4H
    {72, 160, 16},  // 4MB
    {27, 50, 12},  // 4M
    {73, 400, 29},  // 4LB
    {26, 80, 22},  // 4L
    {6, 8, 4},  // FH
    {5, 6, 5},  // FL
    {4, 5, 6},  // ST
    {43, 3, 25},  // 3A
    {44, 3, 26},  // 3L
    {45, 3, 7},  // 3M
    {46, 3, 28},  // 3H
    {49, 1, 27},  // 2P/J
    {2, 1, 8},  // 2P
    {21, 1, 9},  // HP
    {0, 0, 10},  // NA
};

constexpr MapEntry kNoPairPay23[] = {{39, 23}, {1, 23}};

}  // namespace

void Set_Rules_BJB() { Load({"BJB Poker", "BJB", kJacksorBetter | kRankedDeluxe, 11, kBJB, kNoPairPay23}); }

void Set_Rules_BKB() {
    Load({"BKB Poker : Js,Jc as Ks,Kc and 4 Jacks as 4 Kings", "BKB", kKingsorBetter | kRankedDeluxe, 13, kBKB,
          kNoPairPay23});
}

void Set_Rules_BQB() {
    Load({"BQB Poker : Js,Jc as Qs,Qc ; 4 Jacks as 4 Queens", "BQB", kRankedDeluxe, 12, kBQB, kNoPairPay23});
}

}  // namespace Module1

// State checks of the joker and wild-card rule sets that the hand examples of
// these games rely on: which row pays a hand id and what it pays by default,
// the maps of the plus-joker games, and the four-of-a-kind map of game 35
// against that of game 32 when one is loaded after the other.
#include <gtest/gtest.h>

#include <vector>

#include "rules/setters.h"
#include "state/game_state.h"

namespace {

using Module1::InvRH;
using Module1::RHO;

struct PaidHand {
    int game;
    void (*setter)();
    Integer id;
    Integer row;
    Double pay;
};

TEST(WildSetterState, HandIdsArePaidByTheirRows) {
    using namespace Module1;
    const std::vector<PaidHand> cases = {
        {14, Set_Rules_JW, 1, 12, 0},         {14, Set_Rules_JW, 12, 11, 1},
        {19, Set_Rules_RXW_BFL, 98, 13, 20},  {19, Set_Rules_RXW_BFL, 89, 14, 8},
        {19, Set_Rules_RXW_BFL, 5, 15, 4},    {21, Set_Rules_RX2J, 0, 21, 0},
        {21, Set_Rules_RX2J, 1, 21, 0},       {21, Set_Rules_RX2J, 39, 21, 0},
        {21, Set_Rules_RX2J, 12, 20, 1},      {28, Set_Rules_RX3J, 12, 20, 0},
        {28, Set_Rules_RX3J, 1, 21, 0},       {22, Set_Rules_RX2JA, 17, 20, 1},
        {22, Set_Rules_RX2JA, 0, 21, 0},      {23, Set_Rules_RX2JK, 16, 20, 1},
        {25, Set_Rules_EYJ, 10, 1, 800},      {25, Set_Rules_EYJ, 13, 6, 200},
        {25, Set_Rules_EYJ, 46, 16, 1},       {25, Set_Rules_EYJ, 1, 20, 0},
        {25, Set_Rules_EYJ, 0, 20, 0},        {25, Set_Rules_EYJ, 2, 19, 1},
        {25, Set_Rules_EYJ, 43, 15, 1},       {25, Set_Rules_EYJ, 27, 10, 15},
        {26, Set_Rules_R7W, 13, 6, 100},      {26, Set_Rules_R7W, 10, 1, 1000},
        {26, Set_Rules_R7W, 50, 2, 160},      {26, Set_Rules_R7W, 29, 9, 16},
        {26, Set_Rules_R7W, 8, 7, 40},        {26, Set_Rules_R7W, 27, 10, 8},
        {31, Set_Rules_DW, 59, 2, 100},       {31, Set_Rules_DW, 13, 3, 20},
        {31, Set_Rules_DW, 9, 4, 12},         {32, Set_Rules_RXDW, 67, 2, 400},
        {32, Set_Rules_RXDW, 68, 3, 200},     {32, Set_Rules_RXDW, 69, 5, 200},
        {32, Set_Rules_RXDW, 59, 4, 200},     {32, Set_Rules_RXDW, 82, 7, 100},
        {32, Set_Rules_RXDW, 30, 16, 4},      {32, Set_Rules_RXDW, 51, 12, 10},
        {33, Set_Rules_RX7W, 69, 5, 200},     {33, Set_Rules_RX7W, 59, 4, 200},
        {33, Set_Rules_RX7W, 18, 16, 4},      {34, Set_Rules_RXDWBD, 95, 24, 14},
        {34, Set_Rules_RXDWBD, 91, 22, 29},   {34, Set_Rules_RXDWBD, 90, 27, 12},
        {34, Set_Rules_RXDWBD, 66, 28, 7},    {34, Set_Rules_RXDWBD, 67, 2, 208},
        {34, Set_Rules_RXDWBD, 29, 16, 3},    {34, Set_Rules_RXDWBD, 82, 7, 100},
        {35, Set_Rules_RXLDW, 33, 6, 200},    {35, Set_Rules_RXLDW, 31, 7, 100},
        {35, Set_Rules_RXLDW, 81, 6, 200},    {35, Set_Rules_RXLDW, 18, 20, 4},
        {35, Set_Rules_RXLDW, 48, 8, 40},     {35, Set_Rules_RXLDW, 42, 10, 40},
        {35, Set_Rules_RXLDW, 47, 13, 20},    {35, Set_Rules_RXLDW, 69, 5, 400},
        {35, Set_Rules_RXLDW, 59, 4, 200},    {37, Set_Rules_RXDWJ, 69, 6, 25},
        {37, Set_Rules_RXDWJ, 30, 17, 3},     {38, Set_Rules_RX7WJ, 59, 5, 100},
        {38, Set_Rules_RX7WJ, 69, 6, 100},    {38, Set_Rules_RX7WJ, 29, 17, 3},
        {39, Set_Rules_RXDWJBD, 91, 23, 29},  {39, Set_Rules_RXDWJBD, 94, 26, 14},
        {39, Set_Rules_RXDWJBD, 60, 2, 2000}, {39, Set_Rules_RXDWJBD, 51, 13, 10},
        {39, Set_Rules_RXDWJBD, 7, 17, 3},    {40, Set_Rules_RXDWJBW, 95, 30, 14},
        {40, Set_Rules_RXDWJBW, 66, 34, 7},   {40, Set_Rules_RXDWJBW, 40, 23, 30},
        {40, Set_Rules_RXDWJBW, 24, 26, 15},  {40, Set_Rules_RXDWJBW, 59, 5, 108},
    };
    for (const PaidHand& c : cases) {
        InvRH.Clear();
        c.setter();
        EXPECT_EQ(InvRH(c.id), c.row) << "game " << c.game << ", hand id " << c.id;
        EXPECT_EQ(RHO(InvRH(c.id)), c.pay) << "game " << c.game << ", hand id " << c.id;
    }
}

TEST(WildSetterState, PlusJokerGamesShareOneMap) {
    for (void (*setter)() : {Module1::Set_Rules_RXDWJ, Module1::Set_Rules_RX7WJ}) {
        InvRH.Clear();
        setter();
        EXPECT_EQ(InvRH(59), 5);
        EXPECT_EQ(InvRH(15), 5);
        for (Integer id : {7, 18, 26, 27, 29, 30, 31, 41, 47}) EXPECT_EQ(InvRH(id), 17) << "hand id " << id;
        for (Integer id : {0, 1, 39}) EXPECT_EQ(InvRH(id), 23) << "hand id " << id;
    }
}

// The joker's worth is one factor kept in two places: a hand made with the
// joker pays its row times J_PayMulti(1), and RHOM agrees on every row.
TEST(WildSetterState, PlusJokerGamesKeepOneJokerMultiplier) {
    struct Case {
        void (*setter)();
        Double royal;        // natural royal flush, never with the joker
        Double wild_royal;   // wild royal made with the joker
    };
    for (const Case& c : {Case{Module1::Set_Rules_RXDWJ, 800, 12}, Case{Module1::Set_Rules_RX7WJ, 500, 20}}) {
        c.setter();
        const Double joker = Module1::J_PayMulti(1);
        EXPECT_EQ(RHO(InvRH(60)) * joker, 2000);
        EXPECT_EQ(RHO(InvRH(10)), c.royal);
        EXPECT_EQ(RHO(InvRH(13)) * joker, c.wild_royal);
        for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) EXPECT_EQ(Module1::RHOM(r), joker) << "row " << r;
    }
}

// Game 35 moves the plain four-of-a-kind ids off the rows that show them;
// switching between games 32 and 35 must leave only the loaded game's rows.
TEST(WildSetterState, LooseDeucesAndDeucesDeluxeMapFourOfAKindTheirOwnWay) {
    InvRH.Clear();
    Module1::Set_Rules_RXDW();
    Module1::Set_Rules_RXLDW();
    EXPECT_EQ(InvRH(31), 7);
    EXPECT_EQ(InvRH(30), 9);
    EXPECT_EQ(InvRH(41), 11);
    EXPECT_EQ(InvRH(47), 13);
    for (Integer id : {18, 29, 27, 26}) EXPECT_EQ(InvRH(id), 20) << "hand id " << id;

    Module1::Set_Rules_RXDW();
    for (Integer id : {18, 26, 27, 29, 31, 30, 41, 47}) EXPECT_EQ(InvRH(id), 16) << "hand id " << id;
}

}  // namespace

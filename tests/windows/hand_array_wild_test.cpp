// The hand window's array road on wild-card and joker games: a deal with
// wild cards per member and block count, its list against brute force and its
// summary (every game of the members: tests/arraymethod, heavy tier).
#include "hand_array_fixture.h"
#include "rules/catalogue.h"
#include "state/module2_state.h"
#include "state/results.h"
#include "support/oracle.h"

namespace HandTest {
namespace {

class HandArrayWild : public HandArray {};

TEST_F(HandArrayWild, WildAndJokerGamesListWhatBruteForceCounts) {
    for (Integer game : {14, 21, 31, 35, 40}) {
        SCOPED_TRACE(game);
        selectGame(game);
        // The deck's jokers (two at most) and two cards of the wild rank, then
        // natural cards to make five.
        std::vector<Integer> cards;
        for (Integer j = 53; j <= 52 + Module1::N_Jokers && j <= 54; ++j) cards.push_back(j);
        const Integer rank = game == 33 || game == 38 ? 7 : game >= 31 ? 2 : 0;
        if (rank > 0) cards.insert(cards.end(), {rank, rank + 13});
        for (Integer c : {36, 10, 49, 24, 4})
            if (cards.size() < 5) cards.push_back(c);
        analyzeCards({cards[0], cards[1], cards[2], cards[3], cards[4]});
        ASSERT_TRUE(host.messages.empty()) << host.messages.front();
        // The summary names the row of the hand without its block.
        const Integer n = Module2::N_Rows;
        const Integer row = Module1::InvRH(Module1::HRank % 100);
        ASSERT_GE(row, 1);
        ASSERT_LE(row, n);
        EXPECT_EQ(hand->StaticText1->text().toStdString().find(Module1::Dealthand_long + " (" +
                                                              Module1::HandCode(Module1::RH(row)) + ") "),
                  0u);
        EXPECT_FALSE(hand->StaticText3->text().isEmpty());
        // Every listed hold, all its draws per paytable row, against brute force.
        const std::vector<TestSupport::DrawCounts> oracle =
            TestSupport::CountAllHolds(TestSupport::EvaluatorOfGame(static_cast<int>(game)));
        // A one-block list folds the rows coded "-" into the next coded row.
        for (int r = 0; r < 32; ++r) {
            const Integer h = Module_Count::Order(r);
            int column = 4;
            Int64 expected = 0;
            for (Integer j = 1; j <= n; ++j) {
                for (Integer k = 0; k < Module2::N_Blocks; ++k) expected += oracle[static_cast<std::size_t>(h)].byRow(j + k * n);
                if (Module2::N_Blocks == 1 && Module1::HandCode(Module1::RH(j)) == "-") continue;
                ASSERT_EQ(listCell(r, column).toLongLong(), expected) << "hold " << h << " row " << j;
                ++column;
                expected = 0;
            }
        }
    }
}

}  // namespace
}  // namespace HandTest

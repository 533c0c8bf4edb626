// The hand window's array road: refusals, the sorted hand, the table fill
// behind its progress dialog, Cancel, and the rows of the result list.
#include <QApplication>
#include <QProgressDialog>
#include <QTimer>

#include "arraymethod/fill.h"
#include "hand_array_fixture.h"
#include "joker/joker_tables.h"
#include "platform/format.h"
#include "rules/catalogue.h"
#include "rules/rule_loading.h"
#include "session/window1_hand.h"
#include "state/module2_state.h"
#include "state/results.h"
#include "support/oracle.h"

namespace HandTest {
namespace {

TEST_F(HandArray, CardsPickedOutOfOrderAreValuedAscendingAndMatchTheEngine) {
    analyzeCards({49, 1, 28, 9, 26});
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(dealt(), (std::vector<Integer>{1, 9, 26, 28, 49}));
    EXPECT_EQ(hand->StaticText1->text().toStdString(), Module1::Dealthand_long + " (NA) 1,9,26,28,49");
    EXPECT_FALSE(hand->StaticText3->text().isEmpty());
    // Row 0 is the best hold, its draws add up to its Variation.
    const Integer best = Module2::C_Best;
    EXPECT_EQ(listCell(0, 0).toStdString(), Module_Count::C_Hands(best) + " ");
    Int64 sum = 0;
    for (int c = 4; c < hand->ListBox1->columnCount(); ++c) sum += listCell(0, c).toLongLong();
    EXPECT_EQ(QString::number(sum), listCell(0, 3));
    for (Integer j = 1; j <= 10; ++j) EXPECT_EQ(listCell(0, 3 + j).toLongLong(), Module2::C_Count(best, j)) << j;

    // A second hand of the same rules fills nothing.
    analyzeCards({13, 12, 11, 10, 1});
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(Module2::C_Best, 31);
    EXPECT_EQ(listCell(0, 0).toStdString(), Module_Count::C_Hands(31) + " ");
}

TEST_F(HandArray, AGameChangeAndBackFillsAgain) {
    analyzeCards({1, 9, 26, 28, 49});
    selectGame(2);  // the hand is valued at once under the new game
    EXPECT_FALSE(Module2::TablesNeedFill());
    selectGame(1);
    analyzeCards({1, 9, 26, 28, 49});
    EXPECT_FALSE(dialogShown);  // the change back valued it already
    EXPECT_EQ(Module_Count::gamekind, 1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(HandArray, CancelEmptiesTheListAndTheNextAnalyzeFills) {
    Module1::RHO(9) = 1;  // nothing else needed: a rule load makes the tables stale
    selectGame(3);
    analyzeCards({1, 9, 26, 28, 49}, true);
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(listEmpty());
    EXPECT_TRUE(hand->StaticText1->text().isEmpty());
    EXPECT_TRUE(hand->StaticText3->text().isEmpty());
    EXPECT_TRUE(Module2::TablesNeedFill());
    EXPECT_TRUE(host.messages.empty());
    analyzeCards({1, 9, 26, 28, 49});
    EXPECT_TRUE(dialogShown);
    EXPECT_FALSE(listEmpty());
    EXPECT_FALSE(Module2::TablesNeedFill());
}

// Every game of the menu has a member; a game number without one (24, which
// no menu item sets) is refused.
TEST_F(HandArray, GamesWithoutAMemberAreRefusedWithoutAFill) {
    analyzeCards({1, 9, 26, 28, 49});
    host.messages.clear();
    Module_Count::gamekind = 24;
    analyzeCards({1, 9, 26, 28, 49});
    Module_Count::gamekind = 1;
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Not Support: 24"});
    EXPECT_TRUE(listEmpty());
    EXPECT_TRUE(hand->StaticText1->text().isEmpty());
    EXPECT_EQ(Module2::Q_Results, 10);  // game 1's tables are still there
}

// Pays the exact scale cannot hold: the message, and no list of an earlier
// hand stays on show; stale tables are not filled for such pays, valid ones
// serve again once the pay is mended.
TEST_F(HandArray, PaysTheScaleCannotHoldAreRefused) {
    analyzeCards({1, 9, 26, 28, 49});
    ASSERT_FALSE(listEmpty());
    const Double royal = Module1::RHO(1);
    for (bool stale : {false, true}) {
        SCOPED_TRACE(stale);
        if (stale) Module2::F_AlreadyFillArray = false;
        Module1::RHO(1) = 2e9;  // 2e9 x 7,669,695 passes 2^53
        host.messages.clear();
        analyzeCards({1, 9, 26, 28, 49});
        EXPECT_EQ(host.messages, std::vector<std::string>{"The pay of result 1 cannot be valued exactly."});
        EXPECT_TRUE(listEmpty());
        EXPECT_TRUE(hand->StaticText1->text().isEmpty());
        EXPECT_TRUE(hand->StaticText3->text().isEmpty());
        EXPECT_EQ(Module2::TablesNeedFill(), stale);
        Module1::RHO(1) = royal;
        analyzeCards({1, 9, 26, 28, 49});
        EXPECT_EQ(dialogShown, stale);
        EXPECT_FALSE(listEmpty());
    }
}

// The summary names the row that pays the dealt hand, its power-card block
// left out; the list adds the three blocks up.
TEST_F(HandArray, PowerAcesShowTheRowOfTheHandWithoutItsBlock) {
    selectGame(12);
    Module2::F_PowerAces = true;
    analyzeCards({1, 14, 27, 5, 6});  // three aces, two of them black
    Module2::F_PowerAces = false;
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Module2::Q_Results, 90);
    EXPECT_EQ(Module1::HRank / 100, 2);  // the block of the two black aces
    const Integer row = Module1::InvRH(Module1::HRank % 100);
    ASSERT_GE(row, 1);
    ASSERT_LE(row, 30);
    EXPECT_EQ(hand->StaticText1->text().toStdString(),
              Module1::Dealthand_long + " (" + Module1::HandCode(Module1::RH(row)) + ") 1,5,6,14,27");
    for (int r = 0; r < 32; ++r) {
        Int64 sum = 0;
        for (int c = 4; c < hand->ListBox1->columnCount(); ++c) sum += listCell(r, c).toLongLong();
        EXPECT_EQ(QString::number(sum), listCell(r, 3)) << r;
    }
}

// ---- wild cards and jokers ----

// Game 14 with the joker dealt: the summary names the natural row of the
// hand, the list shows all draws, and the popup's natural and joker views
// show the two blocks apart.
TEST_F(HandArray, JokerHandsNameTheNaturalRowAndThePopupSplitsTheBlocks) {
    selectGame(14);
    analyzeCards({1, 14, 26, 46, 53});  // As Ad Kd 7h and the joker: three aces
    EXPECT_TRUE(host.messages.empty());
    ASSERT_EQ(Module2::N_Blocks, 2);
    EXPECT_EQ(Module1::HRank / 100, 1);
    const Integer n = Module2::N_Rows;
    const Integer row = Module1::InvRH(Module1::HRank % 100);
    ASSERT_GE(row, 1);
    ASSERT_LE(row, n);
    EXPECT_EQ(hand->StaticText1->text().toStdString(),
              Module1::Dealthand_long + " (" + Module1::HandCode(Module1::RH(row)) + ") 1,14,26,46,53");
    const auto column = [&](Integer h, Integer from, Integer to) {
        std::vector<Int64> c;
        for (Integer j = 1; j <= n; ++j) {
            Int64 sum = 0;
            for (Integer k = from; k <= to; ++k) sum += Module2::C_Count(h, j + k * n);
            c.push_back(sum);
        }
        return c;
    };
    const auto listed = [&](int r) {
        std::vector<Int64> c;
        for (Integer j = 1; j <= n; ++j) c.push_back(listCell(r, 3 + j).toLongLong());
        return c;
    };
    for (int view = 0; view <= 2; ++view) {
        SCOPED_TRACE(view);
        hand->PopupMenu1->setCurrentIndex(view);
        analyzeCards({1, 14, 26, 46, 53});
        for (int r = 0; r < 32; ++r) {
            const Integer h = Module_Count::Order(r);
            EXPECT_EQ(listed(r), column(h, view == 2 ? 1 : 0, view == 1 ? 0 : 1)) << r;
        }
    }
    hand->PopupMenu1->setCurrentIndex(0);
}

// The kept-cards label follows the wild cards dealt: two deuces in game 31,
// three jokers in game 28; all five cards kept name the dealt hand.
TEST_F(HandArray, SeveralWildCardsAreLabelledByTheirNumber) {
    const struct {
        Integer game;
        std::initializer_list<Integer> cards;
        Integer wilds;
    } kCases[] = {
        {31, {2, 15, 20, 33, 46}, 2},   // 2s 2d + 7d 7c 7h: five of a kind
        {28, {5, 7, 53, 54, 55}, 3},    // 5s 7s + three jokers: a straight flush
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.game);
        selectGame(c.game);
        analyzeCards(c.cards);
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(Module2::C_Best, 31);
        EXPECT_EQ(Module1::HN_Jokers + Module1::HN_Deuces, c.wilds);
        const String name = Module1::HandName(Module1::HRank % 100);
        EXPECT_EQ(hand->StaticText3->text().toStdString(),
                  "Dealt " + name + " (" + std::to_string(c.wilds) + "w)");
    }
}

// Every row of the list against brute force: the hold named in the row, its
// draws, its EV and, per column, its final hands (the blocks of game 45 added
// up). Games of one and three blocks, two deals each, one with the game's
// special cards.
TEST_F(HandArray, RowsMatchTheOracle) {
    const struct {
        Integer game;
        std::initializer_list<Integer> deal;
    } cases[] = {{1, {49, 1, 28, 9, 26}},  {1, {13, 12, 11, 10, 1}},   {26, {20, 46, 7, 33, 12}},
                 {26, {2, 16, 30, 45, 51}}, {45, {47, 38, 31, 15, 12}}, {45, {25, 51, 2, 31, 47}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        if (Module_Count::gamekind != c.game) selectGame(c.game);
        analyzeCards(c.deal);
        ASSERT_TRUE(host.messages.empty());
        const std::vector<TestSupport::DrawCounts> oracle =
            TestSupport::CountAllHolds(TestSupport::EvaluatorOfGame(c.game));
        const Integer n = Module1::N_HandswithReturn;
        const Integer blocks = c.game == 45 ? 3 : 1;
        ASSERT_EQ(hand->ListBox1->columnCount(), 4 + n);
        // The summary names the row of the dealt hand (hold 31's one final
        // hand) without its block: Q♠Q♣ of game 45 show the queens' row.
        Integer dealtResult = 0;
        for (Integer e = 1; e <= n * blocks; ++e)
            if (oracle[31].byRow(e) == 1) dealtResult = e;
        ASSERT_GE(dealtResult, 1);
        String cardList;
        for (Integer i = 1; i <= 5; ++i) cardList += (i > 1 ? "," : "") + std::to_string(Module1::D_cards(i));
        EXPECT_EQ(hand->StaticText1->text().toStdString(),
                  Module1::Dealthand_long + " (" + Module1::HandCode(Module1::RH((dealtResult - 1) % n + 1)) + ") " +
                      cardList);
        for (int r = 0; r < 32; ++r) {
            const Integer h = Module_Count::Order(r);
            const TestSupport::DrawCounts& o = oracle[static_cast<std::size_t>(h)];
            SCOPED_TRACE("hold " + std::to_string(h));
            EXPECT_EQ(o.outOfRange, 0);
            EXPECT_EQ(listCell(r, 0).toStdString(), Module_Count::C_Hands(h) + " ");
            EXPECT_EQ(listCell(r, 3).toLongLong(), o.draws);
            Double pays = 0;
            for (Integer e = 1; e <= n * blocks; ++e) pays += static_cast<Double>(o.byRow(e)) * Module1::RHO(e);
            EXPECT_NEAR(listCell(r, 1).toDouble(), pays / static_cast<Double>(o.draws), 1e-4);
            for (Integer j = 1; j <= n; ++j) {
                Int64 expected = 0;
                for (Integer k = 0; k < blocks; ++k) expected += o.byRow(j + k * n);
                EXPECT_EQ(listCell(r, 3 + j).toLongLong(), expected) << "row " << j;
            }
        }
    }
}

}  // namespace
}  // namespace HandTest

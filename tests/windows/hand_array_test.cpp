// The hand window's array road: refusals, the sorted hand, the table fill
// behind its progress dialog, Cancel, and the rows of the result list.
#include <QApplication>
#include <QProgressDialog>
#include <QTimer>

#include "arraymethod/fill.h"
#include "hand_fixture.h"
#include "joker/joker_tables.h"
#include "platform/format.h"
#include "rules/catalogue.h"
#include "rules/rule_loading.h"
#include "state/module2_state.h"
#include "state/results.h"
#include "support/oracle.h"
#include "windows/window1_hand.h"

namespace HandTest {
namespace {

class HandArray : public HandWindow {
public:
    void SetUp() override {
        HandWindow::SetUp();
        ASSERT_TRUE(hand->CheckBox1->isChecked());  // the array method is the default
    }
    // Analyze with the cards pressed in the order given; records whether the
    // progress dialog came up (a fill ran) and cancels it when asked.
    void analyzeCards(std::initializer_list<Integer> cards, bool cancel = false) {
        for (Integer c : pressedCards()) press(c);
        pressAll(cards);
        dialogShown = false;
        // The watch belongs to the window and runs before this returns, also
        // when no dialog comes up.
        QTimer::singleShot(0, hand, [this, cancel] { watchDialog(cancel); });
        analyze();
        QCoreApplication::processEvents();
    }
    void watchDialog(bool cancel) {
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialogShown = true;
        EXPECT_EQ(dialog->labelText(), "Fill Array...");
        if (cancel) dialog->cancel();
    }
    bool dialogShown = false;
};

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

TEST_F(HandArray, GamesWithoutAMemberAreRefusedWithoutAFill) {
    analyzeCards({1, 9, 26, 28, 49});
    for (Integer game : {14, 21, 31, 40}) {
        host.messages.clear();
        selectGame(game);
        host.messages.clear();
        analyzeCards({1, 9, 26, 28, 49});
        EXPECT_FALSE(dialogShown) << game;
        EXPECT_EQ(host.messages, std::vector<std::string>{"Not Support: " + std::to_string(game)});
        EXPECT_TRUE(listEmpty());
        EXPECT_TRUE(hand->StaticText1->text().isEmpty());
        EXPECT_EQ(Module2::Q_Results, 10);  // game 1's tables are still there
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
    const Integer row = Module1::InvRH(Module1::HRank);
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

// ---- the rows of the list, counts set by hand ----

class GeniusRows : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::Set_Hands();
        for (Integer r = 0; r <= 31; ++r) {
            Module_Count::Order(r) = r;
            Module_Count::C_Hands(r) = "h" + std::to_string(r);
        }
        Module_Count::C_Count.Clear();
        Module_Count_J::V_Showstatus = 0;
    }
    void TearDown() override { Module_Count_J::V_Showstatus = 0; }
    void Shape(Integer game, Integer rows, Integer blocks, Integer deck) {
        Module_Count::gamekind = game;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Module2::N_Rows = rows;
        Module2::N_Blocks = blocks;
        Module2::D_Cards = deck;
    }
    TestSupport::RecordingHost host;
};

TEST_F(GeniusRows, DashRowsFoldIntoTheNextCodedRow) {
    Shape(91, 170, 1, 52);
    ASSERT_EQ(Module1::HandCode(Module1::RH(4)), "-");
    const std::vector<String> headings = Window1::ColumnHeadings();
    ASSERT_EQ(headings.size(), 31u);
    Int64 expected = 0;
    for (Integer j = 4; j <= 15; ++j) {
        Module_Count::C_Count(0, j) = j;
        expected += j;
    }
    const auto rows = Window1::GeniusRows();
    // The column of the first coded row at or after row 4.
    std::size_t column = 4;
    for (Integer j = 1; j < 4; ++j)
        if (Module1::HandCode(Module1::RH(j)) != "-") ++column;
    EXPECT_EQ(headings[column], "4A");
    EXPECT_EQ(rows[0][column], Fmt::Str(expected));
    EXPECT_EQ(rows[0][3], "1533939");
}

TEST_F(GeniusRows, PowerCardBlocksAddUp) {
    Shape(45, 30, 3, 52);
    Module_Count::C_Count(5, 7) = 1;
    Module_Count::C_Count(5, 37) = 2;
    Module_Count::C_Count(5, 67) = 4;
    const auto rows = Window1::GeniusRows();
    EXPECT_EQ(rows[5][3 + 7], "7");
    EXPECT_EQ(rows[5][3], "178365");
}

TEST_F(GeniusRows, JokerViewsSplitAllDraws) {
    Shape(14, 12, 2, 53);
    for (Integer e = 1; e <= 24; ++e) Module_Count::C_Count(9, e) = e;
    const auto all = Window1::GeniusRows();
    Module_Count_J::V_Showstatus = 1;
    const auto natural = Window1::GeniusRows();
    Module_Count_J::V_Showstatus = 2;
    const auto joker = Window1::GeniusRows();
    for (Integer j = 1; j <= 12; ++j) {
        const std::size_t c = static_cast<std::size_t>(3 + j);
        EXPECT_EQ(Fmt::Val(natural[9][c]) + Fmt::Val(joker[9][c]), Fmt::Val(all[9][c])) << j;
        EXPECT_EQ(natural[9][c], Fmt::Str(j));
    }
    EXPECT_EQ(all[9][3], "17296");  // C(48, 3)
}

}  // namespace
}  // namespace HandTest

// Picking a row of the game window's strategy list: a double click or the
// space key analyses the row's dealt hand in the hand window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QProgressDialog>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "platform/format.h"
#include "rules/rule_loading.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/strategy_state.h"
#include "state/window_state.h"
#include "windows/hand_fixture.h"
#include "windows/strategy_row_pick.h"
#include "windows/window2.h"

namespace {

class StrategyRowPick : public HandTest::HandWindow {
public:
    void SetUp() override {
        HandWindow::SetUp();
        Module_Count::temphandtext.clear();
        Module2::F_ArrayMethod = false;
        Module1::n_BatchJobs = 0;
        Module1::batchjoblist.resize(1);
        menu().WindowActivated(form);
        choose("Analyze_Game");
        w = Window2::Existing();
        ASSERT_NE(w, nullptr);
        w->Timer1->stop();
        w->TabPanel1->setCurrentIndex(1);
        w->show();
    }
    void TearDown() override {
        Module1::F_Game_Busy = false;
        Module2::F_ArrayMethod = false;
        Module_Count::temphandtext.clear();
        HandWindow::TearDown();
    }
    // The strategy list shows these dealt hands, one row each.
    void listRows(const std::vector<std::string>& hands) {
        Window2::k_Strategies = 1000;
        Module_Count::Analyze_Initialize();
        Module_Count::totalstrategycount = static_cast<Integer>(hands.size());
        Module_Count::totalstrategycount_J = 0;  // no joker list left by an earlier test
        Module_Count::sortlabels.Redim(1000);
        for (std::size_t i = 0; i < hands.size(); ++i) {
            const Integer e = static_cast<Integer>(i) + 1;
            Module_Count::sortlabels(e) = e;
            Module_Count::elem_Strategy(e) = hands[i] + "\tXXXXX";
            Module_Count::elem_predrawhand(e) = "Nothing";
            Module_Count::elem_EV(e) = static_cast<Double>(e);  // distinct rows are all shown
        }
        w->Show_Strategy();
        ASSERT_EQ(w->ListBox2->model()->rowCount(), static_cast<int>(hands.size()));
    }
    QPoint cellAt(int row, int column) {
        return w->ListBox2->visualRect(w->ListBox2->model()->index(row, column)).center();
    }
    void doubleClick(int row) {
        // The click stores the row, the double click analyses it.
        QTest::mouseClick(w->ListBox2->viewport(), Qt::LeftButton, {}, cellAt(row, 1));
        QTest::mouseDClick(w->ListBox2->viewport(), Qt::LeftButton, {}, cellAt(row, 1));
        hand = Window1::Existing();
    }
    void valueHand(std::initializer_list<Integer> cards) {
        ordinaryMethod();
        pressAll(cards);
        ASSERT_TRUE(hand->PushButton1->isEnabled());
        analyze();
    }
    void loadGame(Integer game) {
        Module_Count::gamekind = game;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
    }

    Window2::Form* w = nullptr;
};

TEST_F(StrategyRowPick, NothingHappensBeforeARowWasPicked) {
    done();
    listRows({"KsQsJsTs9s"});
    Window2::Analyze_thishand();
    // Space with no row selected picks nothing either.
    w->ListBox2->setFocus();
    QTest::keyClick(w->ListBox2, Qt::Key_Space);
    EXPECT_EQ(Window1::Existing(), nullptr);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(Module_Count::temphandtext, "");
}

// The hand keeps the row's card order, so the holds name the row's
// positions; the buttons show exactly the row's cards.
TEST_F(StrategyRowPick, ADoubleClickAnalysesTheRowInItsCardOrder) {
    struct Case {
        Integer game;
        std::string row;
        std::vector<Integer> cards;
    };
    const Case cases[] = {
        {1, "KsQsJsTs9s", {13, 12, 11, 10, 9}},
        {1, "7h2sAsKd7c", {46, 2, 1, 26, 33}},
        {14, "AsKsQsJsW ", {1, 13, 12, 11, 53}},
        {14, "W 2c7d9hKh", {53, 28, 20, 48, 52}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        loadGame(c.game);
        // A card left pressed from before is released.
        press(c.cards[0] == 5 ? 6 : 5);
        listRows({"3s4d6c8hTs", c.row});
        host.messages.clear();
        doubleClick(1);
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(host.messages, std::vector<std::string>{});
        EXPECT_EQ(Module_Count::temphandtext, c.row);
        EXPECT_EQ(dealt(), c.cards);
        std::vector<Integer> sorted = c.cards;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(pressedCards(), sorted);
        EXPECT_EQ(hand->lastgame(), c.game);
        EXPECT_EQ(hand->StaticText2->text().toStdString(), Module1::Rule_Name);
        QStringList numbers;
        for (Integer card : c.cards) numbers << QString::number(card);
        EXPECT_TRUE(hand->StaticText1->text().endsWith(") " + numbers.join(','))) << hand->StaticText1->text().toStdString();
        EXPECT_FALSE(listEmpty());
    }
}

TEST_F(StrategyRowPick, AClickOnAnyColumnStoresTheRowAndSpaceAnalysesTheFirstSelected) {
    done();
    listRows({"KsQsJsTs9s", "7h2sAsKd7c", "3s4d6c8hTs"});
    QTest::mouseClick(w->ListBox2->viewport(), Qt::LeftButton, {}, cellAt(2, 3));
    EXPECT_EQ(Module_Count::temphandtext, "3s4d6c8hTs");
    EXPECT_EQ(Window1::Existing(), nullptr);  // a click alone analyses nothing
    w->ListBox2->clearSelection();
    w->ListBox2->selectionModel()->select(w->ListBox2->model()->index(2, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w->ListBox2->selectionModel()->select(w->ListBox2->model()->index(1, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(w->ListBox2, Qt::Key_Space);
    hand = Window1::Existing();
    ASSERT_NE(hand, nullptr);  // the closed hand window opens for the pick
    EXPECT_EQ(Module_Count::temphandtext, "7h2sAsKd7c");
    EXPECT_EQ(dealt(), (std::vector<Integer>{46, 2, 1, 26, 33}));
    EXPECT_FALSE(listEmpty());
    // The same row again gives the same result: the text is not used up.
    const QString best = listCell(0, 0);
    Window2::Analyze_thishand();
    EXPECT_EQ(listCell(0, 0), best);
    EXPECT_EQ(dealt(), (std::vector<Integer>{46, 2, 1, 26, 33}));
}

TEST_F(StrategyRowPick, APickDuringARunIsRefusedWithABeep) {
    listRows({"KsQsJsTs9s"});
    valueHand({1, 9, 26, 28, 49});
    const QString shown = hand->StaticText1->text();
    Module1::F_Game_Busy = true;
    const int beeps = host.beeps;
    doubleClick(0);
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_EQ(hand->StaticText1->text(), shown);
    EXPECT_EQ(dealt(), (std::vector<Integer>{1, 9, 26, 28, 49}));
    EXPECT_EQ(pressedCards(), (std::vector<Integer>{1, 9, 26, 28, 49}));
}

// Hands the current deck cannot deal, and a deck the ordinary method has no
// road for: the message, no analysis.
TEST_F(StrategyRowPick, HandsOutsideTheDeckAndTwoJokerDecksAreRefused) {
    listRows({"AsKsQsJsW "});
    valueHand({1, 9, 26, 28, 49});
    host.messages.clear();
    doubleClick(0);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Error in Inv_Textize_5Cards :AsKsQsJsW "});
    EXPECT_EQ(pressedCards(), (std::vector<Integer>{1, 9, 26, 28, 49}));

    loadGame(21);
    listRows({"W W AsKsQs"});
    host.messages.clear();
    doubleClick(0);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Jokers=2, Error in Analyze_thishand"});
    EXPECT_EQ(pressedCards(), (std::vector<Integer>{1, 12, 13, 53, 54}));
    EXPECT_EQ(dealt(), (std::vector<Integer>{53, 54, 1, 13, 12}));
}

// "Array Methd" of the game window sends the pick down the array road, which
// takes the cards in ascending order.
TEST_F(StrategyRowPick, TheGameWindowsArrayChoiceTakesTheArrayRoad) {
    listRows({"KsQsJsTs9s"});
    Module2::F_ArrayMethod = true;
    ordinaryMethod();  // the hand window's own box is not read
    // A table fill comes up behind its progress dialog: cancelled.
    QTimer::singleShot(0, w, [] {
        if (auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) dialog->cancel();
    });
    doubleClick(0);
    EXPECT_EQ(dealt(), (std::vector<Integer>{9, 10, 11, 12, 13}));
}

}  // namespace

#pragma once
// The program as main() starts it, with the hand window opened from the
// Analyze menu and in front.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "app/shell_fixture.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/rule_maps.h"
#include "windows/window1.h"

namespace HandTest {

class HandWindow : public ShellTest::Shell {
public:
    void SetUp() override {
        Shell::SetUp();
        // The start-up runs once per process: every test starts from game 1.
        Module_Count::gamekind = 1;
        form->Change_game();
        host.messages.clear();
        open();
    }

    // "Any Hand..." chosen in the main window.
    void open() {
        menu().WindowActivated(form);
        choose("Analyze_Hand");
        hand = Window1::Existing();
        ASSERT_NE(hand, nullptr);
        menu().WindowActivated(hand);
    }
    // Closes the hand window as "Done" does and lets it go.
    void done() {
        QTest::mouseClick(hand->PushButton2, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        hand = nullptr;
    }

    // A game chosen from the Game menu while the hand window is in front.
    void selectGame(Integer game) {
        menu().WindowActivated(hand);
        choose(menu().GameItemName(game));
    }
    // Presses (or releases) the button of a card number as the user does.
    void press(Integer card) { QTest::mouseClick(hand->BevelButton1(card - 1), Qt::LeftButton); }
    void pressAll(std::initializer_list<Integer> cards) {
        for (Integer c : cards) press(c);
    }
    void key(Qt::Key k) { QTest::keyClick(hand, k); }
    void ordinaryMethod() {
        if (hand->CheckBox1->isChecked()) QTest::mouseClick(hand->CheckBox1, Qt::LeftButton);
        ASSERT_FALSE(hand->CheckBox1->isChecked());
    }
    void analyze() { QTest::mouseClick(hand->PushButton1, Qt::LeftButton); }

    QString listCell(int row, int column) { return hand->ListBox1->item(row, column)->text(); }
    QStringList headings() {
        QStringList h;
        for (int c = 0; c < hand->ListBox1->columnCount(); ++c) h << hand->ListBox1->horizontalHeaderItem(c)->text();
        return h;
    }
    std::vector<Integer> dealt() {
        std::vector<Integer> d;
        for (Integer i = 1; i <= 5; ++i) d.push_back(Module1::D_cards(i));
        return d;
    }
    std::vector<Integer> pressedCards() {
        std::vector<Integer> p;
        for (int i = 0; i <= 54; ++i) {
            if (hand->BevelButton1(i)->isChecked()) p.push_back(i + 1);
        }
        return p;
    }
    bool listEmpty() {
        for (int r = 0; r < hand->ListBox1->rowCount(); ++r)
            for (int c = 0; c < hand->ListBox1->columnCount(); ++c)
                if (!listCell(r, c).isEmpty()) return false;
        return true;
    }

    Window1::Form* hand = nullptr;
};

}  // namespace HandTest

#pragma once
// The hand window with "Array Method" checked: cards pressed in a given
// order, Analyze, and whether the fill's progress dialog came up.
#include <QApplication>
#include <QProgressDialog>
#include <QTimer>

#include "hand_fixture.h"

namespace HandTest {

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

}  // namespace HandTest

// The diagnostics window "Advanced Info.": shown and hidden by the Option
// menu, the log shown on opening and "Update", the K constants and info
// reports, and "Set", which takes a typed hand in its order.
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <array>

#include "app/shell_fixture.h"
#include "state/deal_state.h"
#include "state/hand_state.h"
#include "windows/window1.h"
#include "windows/window_advanced.h"

namespace {

// Each test starts with the window flag off, an empty log and an all-zero hand, and ends with the
// flag off and the log empty. This keeps window and log state from leaking between tests.
class AdvancedWindow : public ShellTest::Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        host.messages.clear();
        Module1::F_Show_AdvancedWindow = false;
        Module1::LogString.clear();
        for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = 0;  // no hand entered yet
    }
    void TearDown() override {
        Module1::F_Show_AdvancedWindow = false;
        Module1::LogString.clear();
        Shell::TearDown();
    }
    // Activates the main form before choosing the menu item, then fetches the window through
    // Existing. A failed EXPECT still returns the pointer, which may be null.
    Window_Advanced::Form* open() {
        menu().WindowActivated(form);
        choose("Option_Advanced");
        Window_Advanced::Form* w = Window_Advanced::Existing();
        EXPECT_NE(w, nullptr);
        return w;
    }
    static bool closed() {
        // Closing defers the deletion, so the posted DeferredDelete events are delivered before
        // checking whether the window still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Window_Advanced::Existing() == nullptr;
    }
    static void typeHand(Window_Advanced::Form* w, const std::array<QString, 5>& cards) {
        // Only writes the five card fields; nothing is taken until Set is clicked.
        for (int i = 0; i < 5; ++i) w->EditField2(i)->setText(cards[static_cast<std::size_t>(i)]);
    }
    static std::array<Integer, 5> hand() {
        std::array<Integer, 5> cards{};
        for (Integer i = 1; i <= 5; ++i) cards[static_cast<std::size_t>(i - 1)] = Module1::D_cards(i);
        return cards;
    }
    // Lists the card numbers (button index + 1) of the checked buttons in ascending order,
    // whatever order the hand was set in.
    static std::vector<int> pressed(Window1::Form* w) {
        std::vector<int> cards;
        for (int i = 0; i < Window1::kCardButtons; ++i) {
            if (w->BevelButton1(i)->isChecked()) cards.push_back(i + 1);
        }
        return cards;
    }
};

TEST_F(AdvancedWindow, TheMenuShowsAndHidesItAndHideClosesIt) {
    // The log separates lines with carriage returns, and the edit field shows each one as a
    // newline.
    Module1::LogString = "first\rsecond\r";
    Window_Advanced::Form* w = open();
    EXPECT_EQ(w->windowTitle(), "Advanced Info.");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Module1::F_Show_AdvancedWindow);
    EXPECT_EQ(item("Option_Advanced")->text(), "Hide Advanced Window");
    EXPECT_EQ(w->StaticText1->text(), "Card rawdata :");
    EXPECT_EQ(w->EditField1->toPlainText(), "first\nsecond\n");  // carriage returns break the lines
    // Every card field shows 0 because SetUp zeroed the hand.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w->EditField2(i)->text(), "0") << i;

    // Hidden by the menu, it keeps its texts and is not opened again.
    w->EditField1->setPlainText("typed");
    choose("Option_Advanced");
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(Module1::F_Show_AdvancedWindow);
    EXPECT_EQ(item("Option_Advanced")->text(), "Show Advanced Window...");
    // Choosing the menu item again shows the same window object instead of making a new one.
    EXPECT_EQ(open(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->EditField1->toPlainText(), "typed");
    w->BevelButton1->click();  // "Update"
    EXPECT_EQ(w->EditField1->toPlainText(), "first\nsecond\n");

    // "Hide" closes it, like the close box.
    Module1::D_cards(1) = 14;
    w->BevelButton2->click();
    EXPECT_TRUE(closed());
    EXPECT_FALSE(Module1::F_Show_AdvancedWindow);
    EXPECT_EQ(item("Option_Advanced")->text(), "Show Advanced Window...");
    w = open();
    EXPECT_EQ(w->EditField2(0)->text(), "14");
    // Closing through close(), the close-box path, clears the flag as Hide does.
    w->close();
    EXPECT_TRUE(closed());
    EXPECT_FALSE(Module1::F_Show_AdvancedWindow);
}

TEST_F(AdvancedWindow, ClearEmptiesTheLogAtOnce) {
    Module1::LogString = "old";
    Window_Advanced::Form* w = open();
    w->BevelButton3->click();
    EXPECT_EQ(Module1::LogString, "");
    EXPECT_EQ(w->EditField1->toPlainText(), "");
}

TEST_F(AdvancedWindow, KConstantsReportTheStraightFlushWindowsAndLeaveTheDeadCardsAlone) {
    // Marks two Discards entries, so the comparison below shows that the report leaves them
    // untouched.
    Module_Count::Discards(3, 1) = 1;
    Module_Count::Discards(0, 1) = 1;
    const auto dead = Module_Count::Discards;
    Window_Advanced::Form* w = open();
    w->BevelButton5->click();
    // The report goes only into LogString, and the field stays empty until Update.
    EXPECT_EQ(w->EditField1->toPlainText(), "");  // shown at the next "Update"
    EXPECT_EQ(Module_Count::Discards, dead);

    const std::string& log = Module1::LogString;
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), '\r');
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits the log on carriage returns. The final '\r' ends the last line, so no empty trailing
    // piece is added.
    for (std::size_t cr; (cr = log.find('\r', start)) != std::string::npos; start = cr + 1)
        lines.push_back(log.substr(start, cr - start));
    // The 32 lines form two sections of 16. Each section is a value line, a label, a row of 13
    // tab-terminated values, a label and 12 numbered rows (1 to 12).
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(log.find('\n'), std::string::npos);
    EXPECT_EQ(lines[0], "K_SF(0,0)=9");
    EXPECT_EQ(lines[1], "K_SF(i,0)");
    EXPECT_EQ(lines[2], "8\t7\t6\t5\t4\t4\t4\t4\t4\t5\t6\t7\t8\t");
    EXPECT_EQ(lines[3], "K_SF(i,j)");
    EXPECT_EQ(lines[4].substr(0, 8), "1\t:\t7\t6\t");
    EXPECT_EQ(lines[15], "12\t:\t7\t");
    EXPECT_EQ(lines[16], "K_SF_J(0,0)=36");
    EXPECT_EQ(lines[17], "K_SF_J(i,0)");
    EXPECT_EQ(lines[18], "32\t29\t26\t23\t20\t20\t20\t20\t20\t24\t27\t30\t33\t");
    EXPECT_EQ(lines[19], "K_SF_J(i,j)");
    EXPECT_EQ(lines[31], "12\t:\t29\t");
    w->BevelButton1->click();
    // After Update, each of the 32 carriage returns is shown as a newline.
    EXPECT_EQ(w->EditField1->toPlainText().count('\n'), 32);
}

TEST_F(AdvancedWindow, InfoWritesTheLastClassificationOneDigitPerPosition) {
    Window_Advanced::Form* w = open();
    // Info replaces the log instead of adding to it, so this text must be gone afterwards.
    Module1::LogString = "K constants";
    const std::pair<std::array<Integer, 5>, std::string> cases[] = {{{0, 0, 0, 0, 0}, "00000"},
                                                                    {{0, 1, 0, 0, 1}, "01001"}};
    for (const auto& [flags, digits] : cases) {
        Module1::HRank = 7;
        // XJoker positions 1..5 become the five digits, from left to right.
        for (Integer p = 1; p <= 5; ++p) Module_Count::XJoker(p) = flags[static_cast<std::size_t>(p - 1)];
        w->BevelButton6->click();
        EXPECT_EQ(Module1::LogString, "HRank: 7\nXJoker(i): " + digits);
    }
}

TEST_F(AdvancedWindow, SetTakesTheTypedHandInItsOrderAndPressesItInTheHandWindow) {
    ASSERT_EQ(Window1::Existing(), nullptr);
    Window_Advanced::Form* w = open();
    typeHand(w, {"14", "27", "40", "1", "2"});
    w->BevelButton4->click();  // the old hand is all zeros: no button to release
    // D_cards keeps the typed order 14, 27, 40, 1, 2, unsorted.
    EXPECT_EQ(hand(), (std::array<Integer, 5>{14, 27, 40, 1, 2}));
    Window1::Form* handWindow = Window1::Existing();
    ASSERT_NE(handWindow, nullptr);
    // Set opened the hand window, whose pressed buttons come out ascending whatever the typed
    // order.
    EXPECT_EQ(pressed(handWindow), (std::vector<int>{1, 2, 14, 27, 40}));
    // No message shows that the hand was accepted.
    EXPECT_TRUE(host.messages.empty());

    // The next hand releases the buttons of the previous one.
    typeHand(w, {"9", "3", "50", "22", "14"});
    w->BevelButton4->click();
    EXPECT_EQ(hand(), (std::array<Integer, 5>{9, 3, 50, 22, 14}));
    EXPECT_EQ(pressed(handWindow), (std::vector<int>{3, 9, 14, 22, 50}));

    // "Analyze" by the ordinary method values the hand in the typed order
    // (the array method takes the cards ascending).
    handWindow->CheckBox1->setChecked(false);
    ASSERT_TRUE(handWindow->PushButton1->isEnabled());
    handWindow->PushButton1->click();
    // Analyze leaves D_cards in the typed order.
    EXPECT_EQ(hand(), (std::array<Integer, 5>{9, 3, 50, 22, 14}));
}

// Only five different cards of the current deck are taken: otherwise the
// beep and the message name the first field at fault, and nothing changes.
TEST_F(AdvancedWindow, SetRefusesCardsOutsideTheDeckAndRepeatedCards) {
    Window_Advanced::Form* w = open();
    // A valid first hand gives the baseline that every refused case below must leave unchanged.
    typeHand(w, {"5", "6", "7", "8", "9"});
    w->BevelButton4->click();
    Window1::Form* handWindow = Window1::Existing();
    ASSERT_NE(handWindow, nullptr);
    // Only the first bad field is named even when a later one is also bad. For example, 53 in
    // field 1 is reported before the x in field 5, and an empty field counts as invalid.
    const std::pair<std::array<QString, 5>, std::string> cases[] = {
        {{"1", "0", "3", "4", "5"}, "Invalid value in 2th field."},
        {{"1", "2", "3", "4", "56"}, "Invalid value in 5th field."},
        {{"1", "2", "1", "4", "5"}, "Invalid value in 3th field."},
        {{"53", "2", "3", "4", "x"}, "Invalid value in 1th field."},  // game 1 has no joker
        {{"", "2", "3", "4", "5"}, "Invalid value in 1th field."},
    };
    for (const auto& [typed, message] : cases) {
        SCOPED_TRACE(message);
        host.messages.clear();
        host.beeps = 0;
        typeHand(w, typed);
        w->BevelButton4->click();
        // Each refused Set gives exactly one beep and one message.
        EXPECT_EQ(host.beeps, 1);
        EXPECT_EQ(host.messages, std::vector<std::string>{message});
        EXPECT_EQ(hand(), (std::array<Integer, 5>{5, 6, 7, 8, 9}));
        EXPECT_EQ(pressed(handWindow), (std::vector<int>{5, 6, 7, 8, 9}));
    }

    // The joker is a card of Joker Wild's deck.
    menu().WindowActivated(form);
    choose(menu().GameItemName(14));
    host.messages.clear();
    typeHand(w, {"53", "2", "3", "4", "5"});
    w->BevelButton4->click();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(hand(), (std::array<Integer, 5>{53, 2, 3, 4, 5}));
    // Card 53 presses the button at index 52.
    EXPECT_EQ(pressed(handWindow), (std::vector<int>{2, 3, 4, 5, 53}));
}

TEST_F(AdvancedWindow, SetAndKConstantsWaitWhileAGameAnalysisRuns) {
    // While a game analysis is marked busy, Set and K constants are disabled, while Info and Clear
    // stay enabled.
    Module1::F_Game_Busy = true;
    Window_Advanced::Form* w = open();
    EXPECT_FALSE(w->BevelButton4->isEnabled());
    EXPECT_FALSE(w->BevelButton5->isEnabled());
    EXPECT_TRUE(w->BevelButton6->isEnabled());
    EXPECT_TRUE(w->BevelButton3->isEnabled());
    Module1::F_Game_Busy = false;
    // QTRY_VERIFY keeps processing events until Set is enabled again, because the buttons follow
    // the busy flag only once the event loop runs.
    QTRY_VERIFY(w->BevelButton4->isEnabled());
    EXPECT_TRUE(w->BevelButton5->isEnabled());
}

}  // namespace

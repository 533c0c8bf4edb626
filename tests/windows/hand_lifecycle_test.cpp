// The hand window's opening, closing and reopening, its joker controls, the
// lock of a game analysis, resizing, and the menus while it is in front.
#include <QScrollBar>

#include "hand_fixture.h"
#include "joker/joker_tables.h"
#include "state/settings_state.h"
#include "state/window_state.h"

namespace {

using HandTest::HandWindow;

// SetUp has already chosen game 1 and opened the window from the Analyze menu, so these checks see
// it as a user first does: no card pressed, so Analyze is off, and the joker view popup is off.
TEST_F(HandWindow, OpensWithNothingChosenAndTheArrayMethodChecked) {
    EXPECT_EQ(hand->windowTitle(), "Tessarine QUIL");
    EXPECT_TRUE(Window_Main::F_Window1_Opened);
    EXPECT_EQ(hand->lastgame(), 1);
    EXPECT_EQ(hand->StaticText2->text().toStdString(), Module1::Rule_Name);
    EXPECT_FALSE(hand->PushButton1->isEnabled());
    EXPECT_TRUE(hand->CheckBox1->isChecked());
    EXPECT_TRUE(hand->CheckBox1->isEnabled());
    EXPECT_EQ(hand->PopupMenu1->currentIndex(), 0);
    EXPECT_FALSE(hand->PopupMenu1->isEnabled());  // no jokers in game 1
    // The list keeps 32 rows even before any analysis; the array tests read them as one row per
    // hold.
    EXPECT_EQ(hand->ListBox1->rowCount(), 32);
}

// Game 14, the ordinary method, popup view 2 and three pressed cards are all set so that the
// reopened window can be shown to drop each of them rather than carry them over.
TEST_F(HandWindow, ReopeningStartsAfresh) {
    selectGame(14);
    ordinaryMethod();
    hand->PopupMenu1->setCurrentIndex(2);
    // Setting the popup's index writes V_Showstatus at once, so the reopen must reset the shared
    // value as well as the index.
    EXPECT_EQ(Module_Count_J::V_Showstatus, 2);
    pressAll({1, 2, 53});
    // done() clicks Done and flushes deferred deletes, so a null from Existing() means the window
    // object is gone, not only hidden.
    done();
    EXPECT_EQ(Window1::Existing(), nullptr);
    EXPECT_FALSE(Window_Main::F_Window1_Opened);

    // open() runs the Analyze menu's "Any Hand..." again, so a new window object is built from
    // current state.
    open();
    EXPECT_TRUE(Window_Main::F_Window1_Opened);
    EXPECT_EQ(pressedCards(), std::vector<Integer>{});
    EXPECT_EQ(hand->N_Selected_Cards(), 0);
    EXPECT_FALSE(hand->PushButton1->isEnabled());
    EXPECT_EQ(hand->PopupMenu1->currentIndex(), 0);
    EXPECT_EQ(Module_Count_J::V_Showstatus, 0);
    EXPECT_TRUE(hand->CheckBox1->isChecked());
}

// The hand window is in front here, so File_Close goes to it; the deferred deletes must be flushed
// before Existing() can report null.
TEST_F(HandWindow, CloseClosesOnlyTheHandWindow) {
    choose("File_Close");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window1::Existing(), nullptr);
    EXPECT_EQ(Window_Main::Existing(), form);
    EXPECT_FALSE(Window_Main::F_Window1_Opened);
}

// Each case gives a game, whether the popup is on, and which of the joker buttons (indexes 52 to
// 54, cards 53 to 55) are on: none in game 1, one more per case up to three in game 28.
TEST_F(HandWindow, JokerControlsFollowTheGame) {
    const struct {
        Integer game;
        bool popup;
        bool jokers[3];
    } cases[] = {{1, false, {false, false, false}},
                 {14, true, {true, false, false}},
                 {21, true, {true, true, false}},
                 {28, true, {true, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        selectGame(c.game);
        EXPECT_EQ(hand->PopupMenu1->isEnabled(), c.popup);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(hand->BevelButton1(52 + k)->isEnabled(), c.jokers[k]) << k;
    }
    // Opening in a two-joker game.
    selectGame(21);
    // Closing and reopening while game 21 is current shows a new window sets its joker controls
    // from the current game, not only on a later game change.
    done();
    open();
    EXPECT_TRUE(hand->PopupMenu1->isEnabled());
    EXPECT_TRUE(hand->BevelButton1(52)->isEnabled());
    EXPECT_TRUE(hand->BevelButton1(53)->isEnabled());
    EXPECT_FALSE(hand->BevelButton1(54)->isEnabled());
}

// A game chosen in the main window reaches the hand window at once: its
// game name, its joker button, and rows cleared where the columns change.
TEST_F(HandWindow, AGameChosenElsewhereIsFollowedAtOnce) {
    selectGame(14);
    ordinaryMethod();
    pressAll({1, 14, 27, 40, 53});
    analyze();
    ASSERT_FALSE(listEmpty());
    const QStringList jokerHeadings = headings();

    // The game is chosen with the main window active, so anything that changes in the hand window
    // comes from its following the game change.
    menu().WindowActivated(form);
    choose(menu().GameItemName(1));
    EXPECT_EQ(hand->StaticText2->text().toStdString(), Module1::Rule_Name);
    EXPECT_FALSE(hand->BevelButton1(52)->isEnabled());
    // Game 1's headings must differ from game 14's, otherwise the empty list below would not show
    // that a column change clears the rows.
    ASSERT_NE(headings(), jokerHeadings);
    EXPECT_TRUE(listEmpty());

    // No Analyze runs after switching back, so the enabled joker button and matching headings come
    // from the game change alone.
    choose(menu().GameItemName(14));
    EXPECT_EQ(hand->StaticText2->text().toStdString(), Module1::Rule_Name);
    EXPECT_TRUE(hand->BevelButton1(52)->isEnabled());  // the joker can be picked before any Analyze
    EXPECT_EQ(headings(), jokerHeadings);
}

// A new analysis shows its best hold: the list starts at the top again.
TEST_F(HandWindow, ANewAnalysisScrollsTheListToTheTop) {
    // At minimum size the 32 rows overflow the view, giving the scroll bar room; the ASSERT below
    // confirms it.
    ordinaryMethod();
    hand->resize(hand->minimumSize());
    pressAll({1, 14, 27, 40, 5});
    analyze();
    hand->ListBox1->scrollToBottom();
    ASSERT_GT(hand->ListBox1->verticalScrollBar()->value(), 0);
    // Swapping card 5 for 6 keeps five cards pressed, so Analyze stays on and a fresh analysis
    // runs.
    press(5);
    press(6);
    analyze();
    EXPECT_EQ(hand->ListBox1->verticalScrollBar()->value(), 0);
}

// Only cards of the current deck are analysed: a joker the new game lacks is
// released and no longer counted.
TEST_F(HandWindow, AGameWithoutTheJokerReleasesItsButton) {
    selectGame(21);
    pressAll({1, 2, 3, 53, 54});
    ASSERT_TRUE(hand->PushButton1->isEnabled());
    // Game 14 drops card 54 only, leaving four pressed cards and Analyze off; game 1 then drops
    // card 53 as well.
    selectGame(14);
    EXPECT_EQ(pressedCards(), (std::vector<Integer>{1, 2, 3, 53}));
    EXPECT_EQ(hand->N_Selected_Cards(), 4);
    EXPECT_FALSE(hand->PushButton1->isEnabled());
    selectGame(1);
    EXPECT_EQ(pressedCards(), (std::vector<Integer>{1, 2, 3}));
    EXPECT_FALSE(hand->PushButton1->isEnabled());
}

// Four cards pressed before locking, so after the unlock Analyze must stay off even though the
// buttons come back.
TEST_F(HandWindow, AGameAnalysisLocksTheWindowAndFiveCardsUnlockAnalyze) {
    pressAll({1, 2, 3, 4});
    hand->LockForGameAnalysis(true);
    for (QWidget* w : std::initializer_list<QWidget*>{hand->PushButton1, hand->PushButton2, hand->PushButton3,
                                                      hand->PushButton4, hand->CheckBox1})
        EXPECT_FALSE(w->isEnabled());
    for (int i = 0; i <= 54; ++i) EXPECT_FALSE(hand->BevelButton1(i)->isEnabled()) << i;

    // The run's own deal in D_cards is no hand the user chose.
    hand->LockForGameAnalysis(false);
    // The unlock sets Analyze from the pressed cards (four here), not from any deal left in
    // D_cards.
    EXPECT_FALSE(hand->PushButton1->isEnabled());
    EXPECT_TRUE(hand->PushButton3->isEnabled());
    EXPECT_TRUE(hand->BevelButton1(51)->isEnabled());
    EXPECT_FALSE(hand->BevelButton1(52)->isEnabled());  // game 1 has no joker

    // With a fifth card pressed, overwriting D_cards(1) during the lock is undone by the unlock:
    // the deal reads 1,2,3,4,5 again instead of keeping 40.
    press(5);
    hand->LockForGameAnalysis(true);
    Module1::D_cards(1) = 40;  // a deal of the run
    hand->LockForGameAnalysis(false);
    EXPECT_TRUE(hand->PushButton1->isEnabled());
    EXPECT_EQ(dealt(), (std::vector<Integer>{1, 2, 3, 4, 5}));
}

TEST_F(HandWindow, AWindowOpenedDuringAGameAnalysisStartsLocked) {
    // done() first, so ShowInFront builds a new window while F_Game_Busy is set, showing that the
    // flag alone starts it locked.
    done();
    Module1::F_Game_Busy = true;
    hand = Window1::ShowInFront();  // the game analysis window's "Any Hand..."
    EXPECT_FALSE(hand->PushButton1->isEnabled());
    EXPECT_FALSE(hand->PushButton3->isEnabled());
    EXPECT_FALSE(hand->CheckBox1->isEnabled());
    EXPECT_FALSE(hand->BevelButton1(0)->isEnabled());
    Module1::F_Game_Busy = false;
    // Clearing the flag unlocks nothing by itself; the explicit unlock enables the cards, while
    // Analyze stays off with no card pressed.
    hand->LockForGameAnalysis(false);
    EXPECT_TRUE(hand->BevelButton1(0)->isEnabled());
    EXPECT_FALSE(hand->PushButton1->isEnabled());
}

TEST_F(HandWindow, ControlsKeepTheirEdgesWhenTheWindowIsResized) {
    QWidget* content = hand->centralWidget();
    // Taken before any resize, so the later resize to 565 plus this height gives content exactly
    // 565 high.
    const int menuHeight = hand->height() - content->height();
    hand->resize(hand->minimumSize());
    // dh is how far the minimum-size content height sits from 565; the list's bottom and both
    // group boxes' tops move by it, e.g. with dh 0 the list is 360 tall and the boxes start at
    // 365.
    const int dh = content->height() - 565;
    EXPECT_EQ(content->width(), 780);
    EXPECT_EQ(hand->ListBox1->geometry(), QRect(0, 0, 780, 360 + dh));
    EXPECT_EQ(hand->GroupBox1->geometry().top(), 365 + dh);
    EXPECT_EQ(hand->GroupBox2->geometry().top(), 365 + dh);
    // At its smallest the list still shows a whole result row (two, in fact).
    const QTableWidget* list = hand->ListBox1;
    EXPECT_GE(list->viewport()->height(), 2 * list->rowHeight(0));

    // Here dh is 0, so the list is back to 360 tall and stretches to the full 1000 wide, while
    // GroupBox1 keeps its left edge and size.
    hand->resize(1000, 565 + menuHeight);
    EXPECT_EQ(hand->ListBox1->geometry(), QRect(0, 0, 1000, 360));
    EXPECT_EQ(hand->PushButton1->geometry(), QRect(732, 524, 69, 20));
    EXPECT_EQ(hand->PushButton2->geometry().left(), 895);
    EXPECT_EQ(hand->GroupBox2->geometry().left(), 720);
    EXPECT_EQ(hand->CheckBox1->geometry().left(), 732);
    EXPECT_EQ(hand->GroupBox1->geometry(), QRect(11, 365, 469, 190));
}

// Changing the view in game 14 writes V_Showstatus but runs no analysis, so the list stays empty
// until the next Analyze.
TEST_F(HandWindow, ThePopupChangesOnlyWhichDrawsTheNextAnalysisCounts) {
    selectGame(14);
    hand->PopupMenu1->setCurrentIndex(1);
    EXPECT_EQ(Module_Count_J::V_Showstatus, 1);
    EXPECT_TRUE(listEmpty());
}

// The size is checked after a repaint, since the list takes it when it draws; the window must be
// exposed first for the repaint to draw at all.
TEST_F(HandWindow, TheListTakesThePreferredTextSizeWhenItDraws) {
    Module1::V_FontSize_Anyhand = 17;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hand));
    hand->ListBox1->viewport()->repaint();
    EXPECT_EQ(hand->ListBox1->font().pointSize(), 17);
    // A size of 0 falls back to the application font's size.
    Module1::V_FontSize_Anyhand = 0;
    hand->ListBox1->viewport()->repaint();
    EXPECT_EQ(hand->ListBox1->font().pointSize(), QApplication::font().pointSize());
}

// ---- menus with the hand window in front ----

class HandMenus : public HandWindow {
protected:
    void SetUp() override {
        HandWindow::SetUp();
        // Each command in kForeignCommands gets an empty action so its item can be enabled; a
        // later test shows an item without a command stays off.
        for (const QString& name : ShellTest::kForeignCommands) Window_Main::RegisterCommand(name, [] {});
    }
    // Activates the hand window and runs Update before reading, so each query reflects the current
    // game and F_Game_Busy.
    QStringList enabledAmong(const QStringList& names) {
        menu().WindowActivated(hand);
        menu().Update();
        QStringList on;
        for (const QString& n : names) {
            if (item(n)->isEnabled()) on << n;
        }
        return on;
    }
};

// On in every game with the hand window in front, busy or not.
const QStringList kAlwaysOn{"About", "File_Close", "File_Quit", "Option_Showmain", "Option_Settings",
                            "Option_Advanced"};
// Option dialogs, each on only in the games listed for it below and none while busy.
const QStringList kDialogs{"Option_JokerMulti", "Option_xb", "Option_qk", "Option_qq"};
// Never enabled while the hand window is in front, in any case below.
const QStringList kNeverHere{"File_Open",       "File_Save",        "File_SaveAs",          "EditUndo",
                             "EditCut",         "EditCopy",         "EditPaste",            "EditClear",
                             "Edit_To10times",  "Edit_ToOne10th",   "Analyze_Hand",         "Batch_Add",
                             "Batch_List",      "Game_P_1",         "Game_P_2",             "Game_P_3",
                             "Game_M_2",        "Option_PowerAces", "Option_SetFullPayTable"};

TEST_F(HandMenus, ItemsFollowTheGameAndARunningAnalysis) {
    // Each game with the dialog items it turns on; games 1, 12 and 91 turn on none.
    const std::pair<Integer, QStringList> cases[] = {
        {1, {}},
        {12, {}},
        {14, {"Option_JokerMulti"}},
        {45, {"Option_xb", "Option_qk"}},
        {57, {"Option_xb", "Option_qq"}},
        {58, {"Option_xb", "Option_qk", "Option_qq"}},
        {91, {}},
    };
    for (const auto& [game, dialogs] : cases) {
        SCOPED_TRACE(game);
        Module1::F_Game_Busy = false;
        selectGame(game);
        host.messages.clear();
        EXPECT_EQ(enabledAmong(kAlwaysOn), kAlwaysOn);
        EXPECT_EQ(enabledAmong(kDialogs), dialogs);
        EXPECT_EQ(enabledAmong(kNeverHere), QStringList{});
        EXPECT_EQ(enabledAmong(menu().GameItemNames()), menu().GameItemNames());
        EXPECT_EQ(enabledAmong({"Analyze_Game"}), QStringList{"Analyze_Game"});

        // While busy, the game items, Analyze_Game and every dialog go off, but kAlwaysOn stays
        // on.
        Module1::F_Game_Busy = true;
        EXPECT_EQ(enabledAmong(kAlwaysOn), kAlwaysOn);
        EXPECT_EQ(enabledAmong(kDialogs), QStringList{});
        EXPECT_EQ(enabledAmong(menu().GameItemNames()), QStringList{});
        EXPECT_EQ(enabledAmong({"Analyze_Game"}), QStringList{});
    }
}

TEST_F(HandMenus, CommandsOfOtherWindowsRunTheMainWindowsCommands) {
    QStringList ran;
    // These recording actions replace SetUp's empty ones for the same names, so each choice below
    // is logged.
    for (const char* name : {"About", "Option_Settings", "Option_Advanced", "Analyze_Game", "Option_JokerMulti"})
        Window_Main::RegisterCommand(name, [&ran, name] { ran << name; });
    selectGame(14);
    for (const char* name : {"About", "Option_Settings", "Option_Advanced", "Analyze_Game", "Option_JokerMulti"}) {
        // The hand window is reactivated before each choice, since a command such as About may
        // bring another window to the front.
        menu().WindowActivated(hand);
        choose(name);
    }
    EXPECT_EQ(ran, (QStringList{"About", "Option_Settings", "Option_Advanced", "Analyze_Game", "Option_JokerMulti"}));
    // Without its window's command an item stays off.
    Window_Main::RegisterCommand("About", nullptr);
    EXPECT_EQ(enabledAmong({"About"}), QStringList{});
}

TEST_F(HandMenus, ShowMainWindowBringsTheMainWindowToTheFront) {
    // After this the main window is frontmost while the hand window still exists, so the item only
    // changes which window is in front.
    choose("Option_Showmain");
    EXPECT_EQ(menu().Frontmost(), static_cast<App::MenuWindow*>(form));
    EXPECT_EQ(Window1::Existing(), hand);
}

}  // namespace

// The rule-option dialogs opened from the Option menu: each shows the values
// current at opening, stores valid input with "Done", refuses invalid input
// with a beep and the message naming the field while staying open, and
// stores nothing on "Cancel", the close box or while a game analysis runs.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <limits>

#include "app/shell_fixture.h"
#include "rules/rule_options.h"
#include "session/startup.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "windows/window1.h"
#include "windows/window_jokermulti.h"
#include "windows/window_pa.h"
#include "windows/window_qk.h"
#include "windows/window_qq.h"
#include "windows/window_xb.h"

namespace {

// Drives the rule-option dialogs through the menu and checks what each one stores in the shared
// rule state (Module1, Module2, Module_Count) and what the fixture's host records as messages and
// beeps. A test picks a game, then opens a dialog with chooseAndUse or openAndUse, which run its
// actions inside the dialog's modal loop. Afterwards the test checks the globals and that the
// dialog was destroyed. Refused input must leave the dialog open and name one failing field.
// F_AlreadyFillArray shows whether a change made the prepared tables stale. PowerAcesDialog adds
// the menu switch that has to be turned on before its dialog opens.
class OptionDialogs : public ShellTest::Shell {
protected:
    // Makes the main form active and picks the game from its menu, then clears the host's messages
    // and beeps so that each test counts only its own.
    void selectGame(Integer game) {
        menu().WindowActivated(form);
        choose(menu().GameItemName(game));
        host.messages.clear();
        host.beeps = 0;
    }
    // Chooses the item and, inside the modal loop of the dialog it opens,
    // runs the user's actions. A dialog the actions leave open is cancelled
    // so that the test goes on, and that counts as a failure.
    void chooseAndUse(const QString& item, std::function<QDialog*()> dialog, std::function<void()> actions) {
        // The menu item's handler is what opens the dialog and enters its modal loop, so the
        // choice is made inside openAndUse.
        openAndUse([&] { choose(item); }, std::move(dialog), std::move(actions));
    }
    // The checks are queued with a zero-delay timer before open is called, because open blocks in
    // the dialog's modal loop; the timer fires inside that loop, once the dialog exists.
    void openAndUse(const std::function<void()>& open, std::function<QDialog*()> dialog, std::function<void()> actions) {
        // Stays false if the queued checks never ran while open was blocking.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            QDialog* d = dialog();
            // ASSERT_NE returns only from this lambda, not from the test.
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(QApplication::activeModalWidget(), d);
            ran = true;
            actions();
            // dialog() is called again because the actions may have closed the dialog, and every
            // closing destroys it.
            if (dialog() && dialog()->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog()->reject();
            }
        });
        open();
        EXPECT_TRUE(ran);
        EXPECT_EQ(dialog(), nullptr) << "every closing destroys the dialog";
    }
    // selectAll makes the typed text replace the contents; an empty text needs Backspace, since
    // typing nothing would leave the old text selected.
    static void type(QLineEdit* field, const QString& text) {
        field->selectAll();
        if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

// Each accessor returns the open dialog of its kind, or nullptr when none exists, and fits the
// std::function that openAndUse calls repeatedly.
QDialog* Xb() { return Window_xb::Existing(); }
QDialog* Qq() { return Window_qq::Existing(); }
QDialog* Joker() { return Window_JokerMulti::Existing(); }
QDialog* Pa() { return Window_pa::Existing(); }
QDialog* Qk() { return Window_qk::Existing(); }

TEST_F(OptionDialogs, HighPairRankShowsTheRankAndStoresATypedOne) {
    selectGame(43);
    // Set to a value unlike the one typed, so that a stored 10 can only come from the dialog.
    Module1::HighPair = 12;
    // Preset so the test can see Done clear it: a new rank makes the prepared tables stale.
    Module2::F_AlreadyFillArray = true;
    chooseAndUse("Option_xb", Xb, [&] {
        Window_xb::Form* d = Window_xb::Existing();
        EXPECT_EQ(d->windowTitle(), "Define HighPair Rank");
        EXPECT_EQ(d->StaticText1->text(), "HighPair Rank :");
        EXPECT_EQ(d->EditField1->text(), "12");
        EXPECT_EQ(d->EditField1->selectedText(), "12");
        EXPECT_EQ(d->focusWidget(), d->EditField1);  // typing replaces the rank
        type(d->EditField1, "10");
        // In these dialogs PushButton1 is Done and PushButton2 is Cancel.
        click(d->PushButton1);
    });
    EXPECT_EQ(Module1::HighPair, 10);
    EXPECT_FALSE(Module2::F_AlreadyFillArray.load());
    EXPECT_TRUE(host.messages.empty());

    // The next opening shows the stored rank; Return is "Done", even unchanged.
    Module2::F_AlreadyFillArray = true;
    chooseAndUse("Option_xb", Xb, [&] {
        EXPECT_EQ(Window_xb::Existing()->EditField1->text(), "10");
        // Return in the field acts as Done; the rank is unchanged, so the flag stays set.
        QTest::keyClick(Window_xb::Existing()->EditField1, Qt::Key_Return);
    });
    EXPECT_EQ(Module1::HighPair, 10);
    EXPECT_TRUE(Module2::F_AlreadyFillArray.load());  // the rank the tables were built for
}

TEST_F(OptionDialogs, HighPairRankOutsideTheRankTableIsRefusedAndTheDialogStaysOpen) {
    selectGame(43);
    Module1::HighPair = 11;
    Module2::F_AlreadyFillArray = true;
    chooseAndUse("Option_xb", Xb, [&] {
        Window_xb::Form* d = Window_xb::Existing();
        // A refused rank: Done beeps once, names field 1 and keeps the typed text for correction.
        type(d->EditField1, "14");
        click(d->PushButton1);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->EditField1->text(), "14");
        EXPECT_EQ(host.beeps, 1);
        EXPECT_EQ(host.messages, std::vector<std::string>{"Invalid value in 1th field."});
        EXPECT_EQ(Module1::HighPair, 11);
        click(d->PushButton2);
    });
    EXPECT_EQ(Module1::HighPair, 11);
    EXPECT_TRUE(Module2::F_AlreadyFillArray.load());
}

TEST_F(OptionDialogs, CancelEscapeAndTheCloseBoxStoreNothing) {
    selectGame(43);
    Module1::HighPair = 11;
    Module2::F_AlreadyFillArray = true;
    // The three ways to close without Done: the Cancel button, Escape in the field, and closing
    // the window.
    const std::function<void(Window_xb::Form*)> closings[] = {
        [](Window_xb::Form* d) { click(d->PushButton2); },
        [](Window_xb::Form* d) { QTest::keyClick(d->EditField1, Qt::Key_Escape); },
        [](Window_xb::Form* d) { d->close(); },
    };
    for (const auto& closing : closings) {
        chooseAndUse("Option_xb", Xb, [&] {
            EXPECT_EQ(Window_xb::Existing()->EditField1->text(), "11");  // not the text typed before
            type(Window_xb::Existing()->EditField1, "5");
            closing(Window_xb::Existing());
        });
        EXPECT_EQ(Module1::HighPair, 11);
        EXPECT_TRUE(Module2::F_AlreadyFillArray.load());
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(OptionDialogs, QualifiedQuadsStoreTheRanksInRangeAndNameTheHighestFailingField) {
    selectGame(51);
    // Sets ranks X, Y and Z to 9, 6 and 7 through the 1-based qualifiedquads.
    for (Integer n = 1; n <= 3; ++n) Module_Count::qualifiedquads(n) = std::array{9, 6, 7}[n - 1];
    Module2::F_AlreadyFillArray = true;
    chooseAndUse("Option_qq", Qq, [&] {
        Window_qq::Form* d = Window_qq::Existing();
        EXPECT_EQ(d->windowTitle(), "Qualified Rank Definition");
        EXPECT_EQ(d->StaticText1(0)->text(), "Rank X :");
        EXPECT_EQ(d->StaticText1(2)->text(), "Rank Z :");
        EXPECT_EQ(d->EditField1(0)->text(), "9");
        EXPECT_EQ(d->EditField1(1)->text(), "6");
        EXPECT_EQ(d->EditField1(2)->text(), "7");
        EXPECT_EQ(d->EditField1(0)->selectedText(), "9");

        // Field 1 gets the refused 14, field 2 an accepted 13 and field 3 a non-number; the
        // message names field 3, the highest failing one.
        type(d->EditField1(0), "14");
        type(d->EditField1(1), "13");
        type(d->EditField1(2), "x");
        click(d->PushButton1);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->EditField1(2)->text(), "x");
        EXPECT_EQ(host.beeps, 1);
        EXPECT_EQ(host.messages, std::vector<std::string>{"Invalid value in 3th field."});
        // The refused press has already cleared the flag, because the valid Y was stored before
        // the refusal.
        EXPECT_FALSE(Module2::F_AlreadyFillArray.load());
        click(d->PushButton2);
    });
    // Rank Y passed and stays stored after "Cancel"; X and Z are unchanged.
    EXPECT_EQ(Module_Count::qualifiedquads(1), 9);
    EXPECT_EQ(Module_Count::qualifiedquads(2), 13);
    EXPECT_EQ(Module_Count::qualifiedquads(3), 7);

    host.messages.clear();
    Module2::F_AlreadyFillArray = true;
    chooseAndUse("Option_qq", Qq, [&] {
        Window_qq::Form* d = Window_qq::Existing();
        EXPECT_EQ(d->EditField1(1)->text(), "13");
        type(d->EditField1(0), "1");
        type(d->EditField1(1), "8");
        // Field 3 keeps 7; Done stores all three ranks and clears the flag.
        click(d->PushButton1);
    });
    EXPECT_EQ(Module_Count::qualifiedquads(1), 1);
    EXPECT_EQ(Module_Count::qualifiedquads(2), 8);
    EXPECT_EQ(Module_Count::qualifiedquads(3), 7);
    EXPECT_FALSE(Module2::F_AlreadyFillArray.load());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(OptionDialogs, JokerMultipliersEditOnlyTheDecksJokersAndApplyToEveryRow) {
    selectGame(14);
    // Game 14 must have exactly one joker, so that only multiplier 1 can be edited.
    ASSERT_EQ(Module1::N_Jokers, 1);
    Module1::J_PayMulti(1) = 1;
    Module1::J_PayMulti(2) = 1;
    Module1::J_PayMulti(3) = 0;
    chooseAndUse("Option_JokerMulti", Joker, [&] {
        Window_JokerMulti::Form* d = Window_JokerMulti::Existing();
        EXPECT_EQ(d->windowTitle(), "Joker Multiplier");
        EXPECT_EQ(d->StaticText11->text(), "Joker Multiplier (2) :");
        EXPECT_EQ(d->EditField1(1)->text(), "1");
        EXPECT_EQ(d->EditField1(2)->text(), "1");
        EXPECT_EQ(d->EditField1(3)->text(), "0");
        EXPECT_EQ(d->EditField1(1)->selectedText(), "1");
        EXPECT_TRUE(d->EditField1(1)->isEnabled());
        EXPECT_FALSE(d->EditField1(2)->isEnabled());
        EXPECT_FALSE(d->EditField1(3)->isEnabled());
        type(d->EditField1(1), "2");
        click(d->PushButton1);
    });
    EXPECT_EQ(Module1::J_PayMulti(1), 2);
    EXPECT_EQ(Module1::J_PayMulti(2), 1);
    EXPECT_EQ(Module1::J_PayMulti(3), 0);
    // Storing the multiplier also writes it into RHOM for each paying row, 1 to N_HandswithReturn.
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) EXPECT_EQ(Module1::RHOM(row), 2) << row;
    EXPECT_TRUE(host.messages.empty());

    chooseAndUse("Option_JokerMulti", Joker, [&] {
        type(Window_JokerMulti::Existing()->EditField1(1), "5");
        // Cancel after typing 5 leaves the multiplier and the rows at 2.
        click(Window_JokerMulti::Existing()->PushButton2);
    });
    EXPECT_EQ(Module1::J_PayMulti(1), 2);
    EXPECT_EQ(Module1::RHOM(1), 2);
}

// Every rule-option command refuses to open while a game analysis runs, also
// when another window asks for it while its menu still offers it.
TEST_F(OptionDialogs, NoDialogOpensWhileAGameAnalysisRuns) {
    // Each option item is paired with a game whose menu offers that item.
    const std::pair<Integer, const char*> items[] = {
        {43, "Option_xb"}, {51, "Option_qq"}, {14, "Option_JokerMulti"}, {45, "Option_qk"}};
    for (const auto& [game, name] : items) {
        SCOPED_TRACE(name);
        selectGame(game);
        Module1::F_Game_Busy = true;
        // Update recomputes which menu items are enabled from the busy flag.
        menu().Update();
        EXPECT_FALSE(item(name)->isEnabled());
        EXPECT_TRUE(Window_Main::RunCommand(name));  // returns at once: no modal loop
        EXPECT_EQ(Xb(), nullptr);
        EXPECT_EQ(Qq(), nullptr);
        EXPECT_EQ(Joker(), nullptr);
        EXPECT_EQ(Qk(), nullptr);
        // A single message is recorded for the refused command.
        EXPECT_EQ(host.messages.size(), 1u);
        // Cleared before the next item, so that selectGame and the menu behave normally again.
        Module1::F_Game_Busy = false;
    }
    // "Power Aces..." is disabled during a run; its dialog refuses as well.
    selectGame(12);
    Module1::F_Game_Busy = true;
    menu().Update();
    EXPECT_FALSE(item("Option_PowerAces")->isEnabled());
    // Calls the dialog's opener directly, going past the disabled menu item.
    Window_pa::ShowModal();
    EXPECT_EQ(Pa(), nullptr);
    EXPECT_EQ(host.messages.size(), 1u);
    Module1::F_Game_Busy = false;
}

// A run that starts while a dialog is open (a queued batch job) stops "Done".
TEST_F(OptionDialogs, DoneIsRefusedWhenARunStartedMeanwhile) {
    selectGame(43);
    Module1::HighPair = 11;
    chooseAndUse("Option_xb", Xb, [&] {
        Window_xb::Form* d = Window_xb::Existing();
        type(d->EditField1, "3");
        // The busy flag is raised while the dialog is already open, as a queued run would do.
        Module1::F_Game_Busy = true;
        click(d->PushButton1);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(host.messages.size(), 1u);
        // Cleared before Cancel, so the rest of the test runs without the busy state.
        Module1::F_Game_Busy = false;
        click(d->PushButton2);
    });
    EXPECT_EQ(Module1::HighPair, 11);
}

// The hand window's Option menu opens the same dialogs.
TEST_F(OptionDialogs, TheHandWindowOpensTheSameDialog) {
    selectGame(43);
    choose("Analyze_Hand");
    Window1::Form* hand = Window1::Existing();
    ASSERT_NE(hand, nullptr);
    // The hand window is made the active one, so the menu's commands come from it.
    menu().WindowActivated(hand);
    Module1::HighPair = 11;
    chooseAndUse("Option_xb", Xb, [&] {
        type(Window_xb::Existing()->EditField1, "2");
        click(Window_xb::Existing()->PushButton1);
    });
    EXPECT_EQ(Module1::HighPair, 2);
}

// ---- power aces ----

class PowerAcesDialog : public OptionDialogs {
protected:
    void SetUp() override {
        OptionDialogs::SetUp();
        // Every test starts with the switch off, because choosing the item toggles it.
        Module2::F_PowerAces = false;
    }
    void TearDown() override {
        // Switched off again, so the next test does not inherit it.
        Module2::F_PowerAces = false;
        OptionDialogs::TearDown();
    }
    // "Power Aces..." switched on, the dialog used, the switch left on.
    void switchOnAndUse(std::function<void(Window_pa::Form*)> actions) {
        if (Module2::F_PowerAces) choose("Option_PowerAces");  // off first: only switching on opens it
        // While the switch is off, choosing the item turns it on and opens the dialog in the same
        // step.
        chooseAndUse("Option_PowerAces", Pa, [&] { actions(Window_pa::Existing()); });
        EXPECT_TRUE(Module2::F_PowerAces);
        EXPECT_TRUE(item("Option_PowerAces")->isChecked());
    }
    // Field texts in the order the values are typed: three constants, then the two multipliers.
    static std::vector<QString> texts(const Window_pa::Form* d) {
        return {d->EditField1(0)->text(), d->EditField1(1)->text(), d->EditField1(2)->text(),
                d->EditField2(0)->text(), d->EditField2(1)->text()};
    }
    static void typeAll(Window_pa::Form* d, const std::array<QString, 5>& values) {
        for (int i = 0; i < 3; ++i) type(d->EditField1(i), values[static_cast<std::size_t>(i)]);
        for (int i = 0; i < 2; ++i) type(d->EditField2(i), values[static_cast<std::size_t>(3 + i)]);
    }
};

TEST_F(PowerAcesDialog, StoresTheConstantsOnTheirRowsAndTheMultipliersInGames12And13) {
    for (Integer game : {12, 13}) {
        SCOPED_TRACE(game);
        // Both games then open on the defaults 0, 0, 0, 2 and 4.
        Module1::Main_Steps();  // the values of the start
        selectGame(game);
        Module1::B_PayAdd(30) = 7;  // a constant left over from elsewhere is cleared
        switchOnAndUse([&](Window_pa::Form* d) {
            EXPECT_EQ(d->windowTitle(), "PowerAces Definition");
            EXPECT_EQ(d->StaticText1(0)->text(), "Any 4 Aces :");
            EXPECT_EQ(d->StaticText1(1)->text(), "Any 3 Aces :");
            EXPECT_EQ(d->StaticText1(2)->text(), "Both As and Ac :");
            EXPECT_EQ(d->StaticText2(0)->text(), "Multiplier of As or Ac :");
            EXPECT_EQ(d->StaticText2(1)->text(), "Multiplier of As and Ac :");
            EXPECT_EQ(texts(d), (std::vector<QString>{"0", "0", "0", "2", "4"}));
            EXPECT_EQ(d->EditField1(0)->selectedText(), "0");
            EXPECT_EQ(d->focusWidget(), d->EditField1(0));
            typeAll(d, {"10", "3", "1", "2.5", "5"});
            click(d->PushButton1);
        });
        for (Integer r = 0; r <= 60; ++r) {
            // The 4-aces constant goes on rows 4 to 6, the 3-aces one on rows 19 and 23, and the
            // As-and-Ac one on row 0; every other row is 0, which also clears the 7 on row 30.
            const Integer expected = (r >= 4 && r <= 6) ? 10 : (r == 19 || r == 23) ? 3 : r == 0 ? 1 : 0;
            EXPECT_EQ(Module1::B_PayAdd(r), expected) << r;
        }
        // Multipliers keep their fractions, unlike constants, which drop theirs.
        EXPECT_EQ(Module1::A_PayMulti(1), 2.5);
        EXPECT_EQ(Module1::A_PayMulti(2), 5);
        EXPECT_TRUE(host.messages.empty());

        // Reopening shows the stored values; Cancel then keeps them.
        switchOnAndUse([&](Window_pa::Form* d) {
            EXPECT_EQ(texts(d), (std::vector<QString>{"10", "3", "1", "2.5", "5"}));
            click(d->PushButton2);
        });
    }
}

// A field that is no number, or one so large that the pays would overflow,
// refuses the press: nothing is stored, the highest failing field is named
// and the dialog stays open. A constant drops its fraction.
TEST_F(PowerAcesDialog, RefusesFieldsThatAreNoSaneNumberAndStoresNothing) {
    selectGame(12);
    switchOnAndUse([&](Window_pa::Form* d) {
        typeAll(d, {"8", "2", "1", "3", "6"});
        click(d->PushButton1);
    });
    // Taken after the first Done, to compare the whole table after each refused case.
    const auto before = Module1::B_PayAdd;
    // Each case types five texts and expects only its highest failing field to be named. Refused
    // inputs include letters, an empty field, overflow such as 1e999 or 1e308, a thousands comma
    // and trailing letters. Negative values pass, as the store at the end shows.
    const struct {
        std::array<QString, 5> values;
        const char* message;
    } cases[] = {
        {{"abc", "-5", "99999999999", "", "-1.5"}, "Invalid value in 4th field."},
        {{"1e999", "1", "1", "1", "1"}, "Invalid value in 1th field."},
        {{"1", "-1e999", "1", "1", "1"}, "Invalid value in 2th field."},
        {{"1", "1", "1,000", "1", "1"}, "Invalid value in 3th field."},
        {{"1", "1", "1", "5x", "1"}, "Invalid value in 4th field."},
        {{"1", "1", "1", "1", "1e308"}, "Invalid value in 5th field."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        host.messages.clear();
        switchOnAndUse([&](Window_pa::Form* d) {
            typeAll(d, c.values);
            click(d->PushButton1);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
            click(d->PushButton2);
        });
        EXPECT_EQ(Module1::B_PayAdd, before);
        // 3 and 6 are the multipliers stored by the first Done above.
        EXPECT_EQ(Module1::A_PayMulti(1), 3);
        EXPECT_EQ(Module1::A_PayMulti(2), 6);
    }
    host.messages.clear();
    switchOnAndUse([&](Window_pa::Form* d) {
        // Accepted limits: 7.9 is truncated to 7, negatives pass, 1e9 fits in a constant, and a
        // multiplier may be 0.
        typeAll(d, {"7.9", "-5", "1e9", "0", "-1.5"});
        click(d->PushButton1);
    });
    EXPECT_EQ(Module1::B_PayAdd(4), 7);
    EXPECT_EQ(Module1::B_PayAdd(19), -5);
    EXPECT_EQ(Module1::B_PayAdd(0), 1000000000);
    EXPECT_EQ(Module1::A_PayMulti(1), 0);
    EXPECT_EQ(Module1::A_PayMulti(2), -1.5);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PowerAcesDialog, CancelKeepsTheValuesAndTheCheckMark) {
    selectGame(13);
    switchOnAndUse([&](Window_pa::Form* d) {
        typeAll(d, {"8", "2", "1", "3", "6"});
        click(d->PushButton1);
    });
    // Recorded after the first Done; Cancel must leave the table and the multipliers as they were.
    const auto before = Module1::B_PayAdd;
    switchOnAndUse([&](Window_pa::Form* d) {
        typeAll(d, {"1", "1", "1", "1", "1"});
        click(d->PushButton2);
    });
    EXPECT_EQ(Module1::B_PayAdd, before);
    EXPECT_EQ(Module1::A_PayMulti(1), 3);
    EXPECT_EQ(Module1::A_PayMulti(2), 6);
    // Cancel does not switch power aces off.
    EXPECT_TRUE(item("Option_PowerAces")->isChecked());
}

// Only games 12 and 13 have power aces: in any other game "Done" closes the
// dialog and stores nothing.
TEST_F(PowerAcesDialog, OtherGamesStoreNothingAndStoringKeepsTheTablesValid) {
    selectGame(12);
    // Set in game 12; Done in the other games must not overwrite them.
    Module1::B_PayAdd(4) = 9;
    Module1::A_PayMulti(1) = 2;
    for (Integer game : {1, 45, 58}) {
        SCOPED_TRACE(game);
        selectGame(game);
        const auto before = Module1::B_PayAdd;
        const Double multi = Module1::A_PayMulti(1);
        // ShowModal is called directly instead of through the menu.
        openAndUse(Window_pa::ShowModal, Pa, [&] {
            typeAll(Window_pa::Existing(), {"5", "5", "5", "5", "5"});
            click(Window_pa::Existing()->PushButton1);
        });
        EXPECT_EQ(Module1::B_PayAdd, before);
        EXPECT_EQ(Module1::A_PayMulti(1), multi);
    }
    // Storing leaves the tables' flag alone: the power-ace pays are formed
    // from these values at every preparation.
    selectGame(12);
    // Preset, so the check after Done shows whether storing touched it.
    Module2::F_AlreadyFillArray = true;
    openAndUse(Window_pa::ShowModal, Pa, [&] {
        typeAll(Window_pa::Existing(), {"4", "4", "4", "4", "4"});
        click(Window_pa::Existing()->PushButton1);
    });
    EXPECT_EQ(Module1::B_PayAdd(4), 4);
    EXPECT_TRUE(Module2::F_AlreadyFillArray.load());
}

// ---- qualified cards ----

TEST_F(OptionDialogs, QualifiedCardsShowTheGamesDefaults) {
    // The defaults differ between games 45 and 58, and game 58's two multipliers are fractional.
    const std::pair<Integer, std::vector<QString>> cases[] = {{45, {"12", "38", "2", "4"}},
                                                              {58, {"25", "25", "1.2", "1.2"}}};
    for (const auto& [game, expected] : cases) {
        SCOPED_TRACE(game);
        selectGame(game);
        chooseAndUse("Option_qk", Qk, [&] {
            Window_qk::Form* d = Window_qk::Existing();
            EXPECT_EQ(d->windowTitle(), "Qualified Cards Definition");
            EXPECT_EQ(d->StaticText1(0)->text(), "Qualified Card 1 (QC1) :");
            EXPECT_EQ(d->StaticText1(1)->text(), "Qualified Card 2 (QC2) :");
            EXPECT_EQ(d->Label1->text(), "Multiplier of QC1 or QC2 :");
            EXPECT_EQ(d->Label2->text(), "Multiplier of QC1and QC2 :");
            EXPECT_EQ((std::vector<QString>{d->EditField1(0)->text(), d->EditField1(1)->text(),
                                            d->EditField2(0)->text(), d->EditField2(1)->text()}),
                      expected);
            EXPECT_EQ(d->EditField1(0)->selectedText(), expected[0]);
            click(d->PushButton2);
        });
    }
}

TEST_F(OptionDialogs, QualifiedCardsStoreTheCardsInRangeAndNameTheLastRefusedField) {
    selectGame(45);
    Module2::F_AlreadyFillArray = true;
    chooseAndUse("Option_qk", Qk, [&] {
        Window_qk::Form* d = Window_qk::Existing();
        // Cards 0 and 40, multipliers 3 and a non-number: card 1 is refused, card 2 and multiplier
        // 1 are stored, and field 4, the last refused, is named.
        type(d->EditField1(0), "0");
        type(d->EditField1(1), "40");
        type(d->EditField2(0), "3");
        type(d->EditField2(1), "x");
        // Kept to show that the refused multiplier 2 stays as it was.
        const Double multi2 = Module1::A_PayMulti(2);
        click(d->PushButton1);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->EditField1(0)->text(), "0");
        EXPECT_EQ(host.beeps, 1);
        // A multiplier that is no number is refused like a card out of range.
        EXPECT_EQ(host.messages, std::vector<std::string>{"Invalid value in 4th field."});
        // 12 is game 45's default for card 1, so 0 was refused and nothing was stored for it.
        EXPECT_EQ(Module_Count::qualifiedpowercard(1), 12);
        EXPECT_EQ(Module_Count::qualifiedpowercard(2), 40);
        EXPECT_EQ(Module1::A_PayMulti(1), 3);
        EXPECT_EQ(Module1::A_PayMulti(2), multi2);
        // Cleared because card 2 changed, even though the press as a whole was refused.
        EXPECT_FALSE(Module2::F_AlreadyFillArray.load());

        host.messages.clear();
        // 53 and an empty field are refused like 0, 1e999 is refused and 1.5 is stored; the
        // message names field 3, the highest of the three refused.
        type(d->EditField1(0), "53");
        type(d->EditField1(1), "");
        type(d->EditField2(0), "1e999");
        type(d->EditField2(1), "1.5");
        click(d->PushButton1);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(host.messages, std::vector<std::string>{"Invalid value in 3th field."});
        EXPECT_EQ(Module1::A_PayMulti(1), 3);
        EXPECT_EQ(Module_Count::qualifiedpowercard(1), 12);
        EXPECT_EQ(Module_Count::qualifiedpowercard(2), 40);
        EXPECT_EQ(Module1::A_PayMulti(2), 1.5);
        click(d->PushButton2);
    });
    // What the refused presses stored stays after "Cancel".
    EXPECT_EQ(Module_Count::qualifiedpowercard(2), 40);
    EXPECT_EQ(Module1::A_PayMulti(1), 3);
    EXPECT_FALSE(Module2::F_AlreadyFillArray.load());

    host.messages.clear();
    chooseAndUse("Option_qk", Qk, [&] {
        Window_qk::Form* d = Window_qk::Existing();
        EXPECT_EQ(d->EditField1(1)->text(), "40");  // the stored card, not the text typed last
        type(d->EditField1(0), "1");
        type(d->EditField1(1), "52");
        click(d->PushButton1);
    });
    // 1 and 52 are accepted, so with 0 and 53 refused they mark the ends of the card range.
    EXPECT_EQ(Module_Count::qualifiedpowercard(1), 1);
    EXPECT_EQ(Module_Count::qualifiedpowercard(2), 52);
    EXPECT_TRUE(host.messages.empty());
}

// The tables' key holds the qualified cards: Done with the cards unchanged
// keeps the tables, a changed card makes them stale, Cancel changes nothing.
TEST_F(OptionDialogs, QualifiedCardsDoneMarksTheTablesStaleWhenACardChangesAndCancelDoesNot) {
    selectGame(58);
    Module2::F_AlreadyFillArray = true;
    // Cancel first: the flag must survive it.
    chooseAndUse("Option_qk", Qk, [&] { click(Window_qk::Existing()->PushButton2); });
    EXPECT_TRUE(Module2::F_AlreadyFillArray.load());
    // Done with the default cards unchanged keeps the flag, because the cards are the tables' key.
    chooseAndUse("Option_qk", Qk, [&] { click(Window_qk::Existing()->PushButton1); });
    EXPECT_TRUE(Module2::F_AlreadyFillArray.load());
    EXPECT_EQ(Module_Count::qualifiedpowercard(1), 25);
    EXPECT_DOUBLE_EQ(Module1::A_PayMulti(2), 1.2);
    chooseAndUse("Option_qk", Qk, [&] {
        // Changing card 1 from 25 to 2 makes the tables stale.
        type(Window_qk::Existing()->EditField1(0), "2");
        click(Window_qk::Existing()->PushButton1);
    });
    EXPECT_FALSE(Module2::F_AlreadyFillArray.load());
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace

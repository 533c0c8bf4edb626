// The menu bar: every item's name, caption and shortcut, the Game menu's
// structure and game numbers, the check mark, and command routing.
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include "app/shell_fixture.h"
#include "session/run_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"

namespace {

using ShellTest::Shell;

// One expected menu entry. An empty caption stands for a separator, and keys holds the shortcuts
// in order as portable text, empty when there are none.
struct Expected {
    const char* name;
    const char* caption;
    QStringList keys;  // every key sequence the item answers to
};

// Items of the File, Edit, Analyze and Option menus in menu order.
const std::vector<std::pair<const char*, std::vector<Expected>>> kMenus = {
    {"Filemenu",
     {{"File_Open", "Open...", {"Ctrl+O"}},
      {"File_Close", "Close", {"Ctrl+W"}},
      {"UntitledMenu7", "", {}},
      {"File_Save", "Save", {"Ctrl+S"}},
      {"File_SaveAs", "Save As...", {}},
      {"UntitledMenu6", "", {}},
      {"File_Quit", "Quit", {"Ctrl+Q"}}}},
    {"Editmenu",
     {{"EditUndo", "Undo", {"Ctrl+Z"}},
      {"UntitledMenu4", "", {}},
      {"EditCut", "Cut", {"Ctrl+X"}},
      {"EditCopy", "Copy", {"Ctrl+C"}},
      {"EditPaste", "Paste", {"Ctrl+V"}},
      {"EditClear", "Clear", {}},
      {"UntitledSeparator8", "", {}},
      {"Edit_To10times", "To 10 times payoff", {"Ctrl+Shift+,", "Ctrl+<"}},
      {"Edit_ToOne10th", "To 1/10 payoff", {"Ctrl+Shift+.", "Ctrl+>"}}}},
    {"Analyzemenu",
     {{"Analyze_Hand", "Any Hand...", {"Ctrl+1"}},
      {"Analyze_Game", "Game and Strategy...", {"Ctrl+2"}},
      {"UntitledSeparator9", "", {}},
      {"Batch_Add", "Add Batch", {"Ctrl+B"}},
      {"Batch_List", "Show Batch List...", {"Ctrl+L"}}}},
    {"Optionmenu",
     {{"Option_Showmain", "Show Main Window", {"Ctrl+M"}},
      {"UntitledMenu1", "", {}},
      {"Option_Settings", "Settings...", {"Ctrl+,"}},
      {"Option_xb", "Specify HighPair Rank...", {"Ctrl+H"}},
      {"Option_qq", "Specify Qualified Quads...", {"Ctrl+U"}},
      {"Option_JokerMulti", "Joker Multiplier...", {"Ctrl+J"}},
      {"Option_SetFullPayTable", "Set Full Paytable", {"Ctrl+F"}},
      {"Option_PowerAces", "Power Aces...", {"Ctrl+R"}},
      {"Option_qk", "Specify Qualified Cards...", {"Ctrl+Shift+R"}},
      {"Option_Advanced", "Advanced...", {"Ctrl+Alt+A"}},
      {"UntitledSeparator", "", {}},
      {"About", "About Tessarine Quil...", {}}}},
};

// Portable text spells keys the same way on every platform (Ctrl rather than a native symbol), so
// the comparisons with kMenus hold everywhere.
QStringList Keys(const QAction* a) {
    QStringList keys;
    for (const QKeySequence& k : a->shortcuts()) keys << k.toString(QKeySequence::PortableText);
    return keys;
}

TEST_F(Shell, MenuBarHoldsFiveMenusInOrder) {
    const QMenuBar* bar = form->menuBar();
    QStringList captions, names;
    for (QAction* a : bar->actions()) {
        captions << a->text();
        names << a->objectName();
    }
    // Each caption marks its first letter: Alt and the letter opens the menu.
    EXPECT_EQ(captions, (QStringList{"&File", "&Edit", "&Game", "&Analyze", "&Option"}));
    EXPECT_EQ(names, (QStringList{"Filemenu", "Editmenu", "Gamemenu", "Analyzemenu", "Optionmenu"}));
}

TEST_F(Shell, AltAndAMenusFirstLetterOpensIt) {
    // The window must be shown and active for the Alt key presses to reach its menu bar.
    form->show();
    form->activateWindow();
    QApplication::setActiveWindow(form);
    for (const auto& [key, name] : {std::pair{Qt::Key_F, "Filemenu"}, {Qt::Key_E, "Editmenu"},
                                    {Qt::Key_G, "Gamemenu"}, {Qt::Key_A, "Analyzemenu"}, {Qt::Key_O, "Optionmenu"}}) {
        SCOPED_TRACE(name);
        QTest::keyClick(form, key, Qt::AltModifier);
        // The menu pops up through the event loop, so events are processed before looking. They
        // are processed again after closing, so the next key starts with no menu open.
        QCoreApplication::processEvents();
        QMenu* opened = menu().FindMenu(name);
        EXPECT_TRUE(opened->isVisible());
        opened->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(Shell, FileEditAnalyzeAndOptionItemsHaveTheirNamesCaptionsAndKeys) {
    for (const auto& [menuName, expected] : kMenus) {
        const QList<QAction*> actions = menu().FindMenu(menuName)->actions();
        // The counts must match exactly, or the index walk below would compare the wrong entries.
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.size())) << menuName;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const QAction* a = actions[static_cast<qsizetype>(i)];
            SCOPED_TRACE(expected[i].name);
            EXPECT_EQ(a->objectName(), expected[i].name);
            // Separators must carry their listed names too, and an entry is a separator exactly
            // when its expected caption is empty.
            EXPECT_EQ(a->isSeparator(), QString(expected[i].caption).isEmpty());
            if (!a->isSeparator()) {
                EXPECT_EQ(a->text(), expected[i].caption);
            }
            EXPECT_EQ(Keys(a), expected[i].keys);
            // The fixture's lookup by name must return this very action, so other tests that find
            // items by name reach the ones in the bar.
            EXPECT_EQ(item(expected[i].name), a);
        }
    }
}

TEST_F(Shell, EveryNameOccursOnceInTheWholeBar) {
    QSet<QString> seen;
    int entries = 0;
    // Walks depth first, counting a submenu's own entry and then its contents, so names inside
    // submenus are checked against the whole bar.
    std::function<void(QMenu*)> walk = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            ++entries;
            EXPECT_FALSE(seen.contains(a->objectName())) << a->objectName().toStdString();
            seen.insert(a->objectName());
            if (a->menu()) walk(a->menu());
        }
    };
    for (QMenu* m : menu().TopMenus()) walk(m);
    // 113 entries in all: 7 in File, 9 in Edit, 80 anywhere under Game, 5 in Analyze and 12 in
    // Option. None of them may be unnamed.
    EXPECT_EQ(entries, 7 + 9 + 80 + 5 + 12);
    EXPECT_FALSE(seen.contains(""));
}

TEST_F(Shell, WithNoWindowEnablingOnlyOpenQuitAndSettingsAreOn) {
    delete form;  // no window left to enable anything
    menu().Update();
    QStringList enabled;
    for (const auto& [menuName, expected] : kMenus) {
        for (const Expected& e : expected) {
            // The Game menu is not in kMenus, so its items are not part of this check.
            if (QString(e.caption).isEmpty()) continue;
            if (item(e.name)->isEnabled()) enabled << e.name;
        }
    }
    EXPECT_EQ(enabled, (QStringList{"File_Open", "File_Quit", "Option_Settings"}));
}

// "Set Full Paytable" and "Power Aces..." are marked as the rules in force
// have them each time the menus are brought up to date: a batch job restores
// both switches without a press of either item. While a run is on the marks
// stay (the batch runner writes the switches on its worker); once it is
// over they follow.
TEST_F(Shell, TheSwitchItemsAreMarkedAsTheRulesInForceHaveThem) {
    for (const bool on : {true, false}) {
        Module2::F_SetFullPayTable = on;
        Module2::F_PowerAces = on;
        menu().Update();
        EXPECT_EQ(item("Option_SetFullPayTable")->isChecked(), on);
        EXPECT_EQ(item("Option_PowerAces")->isChecked(), on);
    }
    {
        // While the guard is alive a run counts as on. The update leaves both marks off, as the
        // loop's last pass set them, even though the switches are now on.
        Session::RunGuard run;
        Module2::F_SetFullPayTable = true;
        Module2::F_PowerAces = true;
        menu().Update();
        EXPECT_FALSE(item("Option_SetFullPayTable")->isChecked());
        EXPECT_FALSE(item("Option_PowerAces")->isChecked());
    }
    // With the guard gone, the same update catches up and marks both.
    menu().Update();
    EXPECT_TRUE(item("Option_SetFullPayTable")->isChecked());
    EXPECT_TRUE(item("Option_PowerAces")->isChecked());
    // Both switches are shared globals, so they go back off for the tests that follow.
    Module2::F_SetFullPayTable = false;
    Module2::F_PowerAces = false;
}

// The Game menu as a list of (parent caption, name, caption, kind).
struct GameEntry {
    // parent is the caption of the menu holding the entry, "Game" for entries directly in the Game
    // menu.
    QString parent, name, caption;
    bool submenu, separator;
};

// Flattens the Game menu depth first. A submenu's own entry comes before its contents, and each
// entry is listed with its holder's caption.
std::vector<GameEntry> GameMenu(QMenu* game) {
    std::vector<GameEntry> out;
    std::function<void(QMenu*)> walk = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            // The top menu's caption marks its mnemonic; the captions read without it.
            out.push_back({QString(m->title()).remove('&'), a->objectName(), a->text(), a->menu() != nullptr,
                           a->isSeparator()});
            if (a->menu()) walk(a->menu());
        }
    };
    walk(game);
    return out;
}

TEST_F(Shell, GameMenuHoldsTwelveSubmenusTenSeparatorsAnd58Items) {
    const auto entries = GameMenu(menu().FindMenu("Gamemenu"));
    ASSERT_EQ(entries.size(), 80u);
    int submenus = 0, separators = 0, items = 0, selecting = 0;
    QSet<Integer> numbers;
    for (const GameEntry& e : entries) {
        if (e.submenu) {
            ++submenus;
        } else if (e.separator) {
            ++separators;
        } else {
            ++items;
            EXPECT_TRUE(item(e.name)->shortcuts().isEmpty()) << e.name.toStdString();
            // GameNumber gives 0 for an item that selects no game. The 54 items that do select one
            // must each have a number of their own, and the other four give 0.
            if (const Integer n = menu().GameNumber(e.name); n > 0) {
                ++selecting;
                EXPECT_FALSE(numbers.contains(n));
                numbers.insert(n);
            }
        }
    }
    EXPECT_EQ(submenus, 12);
    EXPECT_EQ(separators, 10);
    EXPECT_EQ(items, 58);
    EXPECT_EQ(selecting, 54);
    QSet<Integer> games;
    // The numbers are not a run: 20, 24, 27, 29, 30, 36, 46 to 50 and 59, among others, have no
    // item.
    for (Integer g : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 25, 26, 28, 31, 32,
                      33, 34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 51, 52, 53, 54, 55, 56, 57, 58, 60, 61, 62, 63, 71, 72, 91})
        games.insert(g);
    EXPECT_EQ(numbers, games);
    // Of the 80 entries, 28 sit directly in the Game menu; the rest are inside its submenus.
    EXPECT_EQ(menu().FindMenu("Gamemenu")->actions().size(), 28);
}

TEST_F(Shell, GameItemsStandWhereTheyBelongWithTheirNumbers) {
    struct Row {
        const char* parent;
        const char* name;
        const char* caption;
        Integer game;
    };
    // A game of 0 marks an item that selects no game. A parent of "Game" marks an item standing
    // directly in the Game menu rather than in a submenu.
    const Row rows[] = {
        {"Jacks or Better", "Game_1", "Jacks or Better", 1},
        {"Jacks or Better", "Game_8", "Ranked 3K Jakcs+", 8},
        {"Kings or Better", "Game_2", "Kings or Better", 2},
        {"Kings or Better", "Game_13", "Ranked 3K Kings+ QFH-PA", 13},
        {"Aces or Better", "Game_A_1", "Aces or Better", 41},
        {"Special Spec" "ification", "Game_C_10", "Loose DDB/DDQ Xs+", 60},
        {"Suit Asymmetric", "Game_B_1", "Js,Jc Bonus", 61},
        {"Sequential Royal", "Game_P_2", "Kicker in the Middle R3XB", 0},
        {"Many Ranking", "Game_M_1", "All Quads", 91},
        {"Many Ranking", "Game_M_2", "All Poker", 0},
        {"Joker Wild", "Game_J_1", "Joker Wild", 14},
        {"Joker Wild", "Game_J_10", "Joker Wild Bonus Flush", 19},
        {"Joker Wild Aces+", "Game_J_6", "Joker Ranked 3K Aces+", 17},
        {"Double Jokers", "Game_J2_3", "Double Jokers Ranked 3K Kings+", 23},
        {"Game", "Game_J2_5", "One Eyed-Jack's Wild", 25},
        {"Game", "Game_J3_1", "Triple Jokers", 28},
        {"Game", "Game_E_4", "Deuces Wild Deluxe (3W) Plus Joker", 40},
    };
    const auto entries = GameMenu(menu().FindMenu("Gamemenu"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto it = std::find_if(entries.begin(), entries.end(), [&](const GameEntry& e) { return e.name == row.name; });
        ASSERT_NE(it, entries.end());
        EXPECT_EQ(it->parent, row.parent);
        EXPECT_EQ(it->caption, row.caption);
        EXPECT_EQ(menu().GameNumber(row.name), row.game);
    }
    // Game_J2_5 and Game_J2_6 follow the submenu "Double Jokers" in the Game menu itself.
    const QList<QAction*> top = menu().FindMenu("Gamemenu")->actions();
    // Gives the position of a name among the Game menu's direct actions; a missing name gives the
    // list's size.
    const auto at = [&](const char* name) {
        return std::find_if(top.begin(), top.end(), [&](QAction* a) { return a->objectName() == name; }) - top.begin();
    };
    EXPECT_EQ(at("Game_J2_5"), at("GameDoubleJokers") + 1);
    EXPECT_EQ(at("Game_J2_6"), at("GameDoubleJokers") + 2);
}

TEST_F(Shell, ChoosingAGameItemSelectsItsGameAndMovesTheOnlyCheckMark) {
    // GameItemNames lists the 54 items that select a game, and each pass must leave the mark on
    // the chosen one alone.
    const QStringList items = menu().GameItemNames();
    ASSERT_EQ(items.size(), 54);
    for (const QString& name : items) {
        SCOPED_TRACE(name.toStdString());
        choose(name);
        EXPECT_EQ(Module_Count::gamekind, menu().GameNumber(name));
        QStringList checked;
        for (const QString& other : items) {
            if (item(other)->isChecked()) checked << other;
        }
        EXPECT_EQ(checked, QStringList{name});
    }
    // The four items without a game number stay unmarked after every choice.
    for (const char* never : {"Game_P_1", "Game_P_2", "Game_P_3", "Game_M_2"}) EXPECT_FALSE(item(never)->isChecked());
}

TEST_F(Shell, ShiftedPunctuationKeysScaleThePayoffsAndPlainCommaDoesNot) {
    form->activateWindow();
    // The window must be active before the clicks, or its shortcuts would not receive the keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    const QString first = cell(0, 1);
    const double pay = first.toDouble();
    QTest::keyClick(form, Qt::Key_Comma, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(cell(0, 1).toDouble(), pay * 10);
    QTest::keyClick(form, Qt::Key_Period, Qt::ControlModifier | Qt::ShiftModifier);
    // Dividing again must give back the first text exactly, not just an equal value, so the
    // scaling round-trips without drift.
    EXPECT_EQ(cell(0, 1), first);
    // Ctrl+< and Ctrl+> are the second sequences of the same two items and scale the same way.
    QTest::keyClick(form, Qt::Key_Less, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(cell(0, 1).toDouble(), pay * 10);
    QTest::keyClick(form, Qt::Key_Greater, Qt::ControlModifier);
    EXPECT_EQ(cell(0, 1), first);
    QTest::keyClick(form, Qt::Key_Comma, Qt::ControlModifier);  // "Settings...", not a scaling
    EXPECT_EQ(cell(0, 1), first);
}

// Under X11 the key that types "<" with Ctrl held (Shift+comma on most
// layouts) reads both as Ctrl+Shift+, and as Ctrl+<, so the shortcut map finds
// both sequences of the item and delivers the key as ambiguous; the item must
// still carry out its command.
TEST_F(Shell, AKeyReadAsBothSequencesOfAScalingItemStillScales) {
    const QString first = cell(0, 1);
    const double pay = first.toDouble();
    struct Case {
        const char* item;
        const char* key;
        double expected;
    };
    // The second case divides the tenfold payoff left by the first case, so the cell must read pay
    // again.
    const Case cases[] = {{"Edit_To10times", "Ctrl+<", pay * 10}, {"Edit_ToOne10th", "Ctrl+>", pay}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        menu().Update();
        // The event carries the ambiguous flag and goes straight to the action, as the shortcut
        // map delivers a key that matches both of the item's sequences.
        QShortcutEvent ambiguous(QKeySequence(c.key), 0, true);
        QCoreApplication::sendEvent(item(c.item), &ambiguous);
        EXPECT_DOUBLE_EQ(cell(0, 1).toDouble(), c.expected);
    }
    // A disabled item stays silent, ambiguous or not.
    Module1::F_Game_Busy = true;
    // With the game busy, the update disables the item, so the same ambiguous event leaves the
    // first payoff in place.
    menu().Update();
    QShortcutEvent ambiguous(QKeySequence("Ctrl+<"), 0, true);
    QCoreApplication::sendEvent(item("Edit_To10times"), &ambiguous);
    EXPECT_EQ(cell(0, 1), first);
}

TEST_F(Shell, CommandsGoToTheFrontmostWindow) {
    int calls = 0;
    // A command registered with the window under the item's name receives the menu choice.
    Window_Main::RegisterCommand("Analyze_Game", [&] { ++calls; });
    choose("Analyze_Game");
    EXPECT_EQ(calls, 1);
    // With the window gone, the update disables the item. Even a direct trigger finds no window to
    // carry it out, so the count stays at 1.
    delete form;
    menu().Update();
    EXPECT_FALSE(item("Analyze_Game")->isEnabled());
    item("Analyze_Game")->trigger();  // no window to carry it out
    EXPECT_EQ(calls, 1);
}

}  // namespace

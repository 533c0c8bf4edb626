// Menu enabling with the main window in front, and its activation: the items
// follow the current game and whether a game analysis runs.
#include <QPushButton>
#include <QTest>

#include "shell_fixture.h"
#include "state/rule_maps.h"

namespace {

using ShellTest::Shell;

class Enabling : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        // Each foreign command gets a do-nothing handler, which is enough for its item to count as
        // handled; the last test but one registers nullptr instead to see those items stay
        // disabled.
        for (const QString& name : ShellTest::kForeignCommands) Window_Main::RegisterCommand(name, [] {});
    }
    void selectGame(Integer game) { choose(menu().GameItemName(game)); }
    // Returns the names among `names` whose items are enabled, in the order given, so it compares
    // equal to an expected list only when that list keeps the same order.
    QStringList enabledAmong(const QStringList& names) {
        // Enabling is recomputed here, so it reflects the game and the F_Game_Busy value set just
        // before the call.
        menu().Update();
        QStringList on;
        for (const QString& n : names) {
            if (item(n)->isEnabled()) on << n;
        }
        return on;
    }
};

// Each of these items is enabled only for the games that use it, as the cases of the first test
// list.
const QStringList kOptionItems{"Option_JokerMulti", "Option_SetFullPayTable", "Option_PowerAces",
                               "Option_xb",         "Option_qk",              "Option_qq"};
// These stay enabled for every game, even while an analysis runs.
const QStringList kAlwaysOn{"About", "File_Close", "File_Quit", "Option_Settings", "Option_Advanced", "Analyze_Game"};
// These are enabled whenever no analysis runs and all disabled while one does.
const QStringList kRunLocked{"Edit_To10times", "Edit_ToOne10th", "Analyze_Hand", "Batch_Add", "Batch_List", "File_Open"};

TEST_F(Enabling, OptionItemsFollowTheGame) {
    // Each case pairs a game with the option items it enables, in kOptionItems order: game 58
    // enables all three of xb, qk and qq, game 1 none.
    const std::pair<Integer, QStringList> cases[] = {
        {1, {}},
        {12, {"Option_PowerAces"}},
        {14, {"Option_JokerMulti", "Option_SetFullPayTable"}},
        {45, {"Option_xb", "Option_qk"}},
        {57, {"Option_xb", "Option_qq"}},
        {58, {"Option_xb", "Option_qk", "Option_qq"}},
    };
    for (const auto& [game, expected] : cases) {
        SCOPED_TRACE(game);
        selectGame(game);
        EXPECT_EQ(enabledAmong(kOptionItems), expected);
        EXPECT_EQ(enabledAmong(kAlwaysOn), kAlwaysOn);
        EXPECT_EQ(enabledAmong(kRunLocked), kRunLocked);
        EXPECT_EQ(enabledAmong(menu().GameItemNames()), menu().GameItemNames());
    }
}

TEST_F(Enabling, ARunningAnalysisLocksEverythingThatChangesTheGame) {
    for (Integer game : {1, 12, 14, 45, 57, 58}) {
        SCOPED_TRACE(game);
        // The game is chosen while no run is going, since the game items are locked during one.
        Module1::F_Game_Busy = false;
        selectGame(game);
        Module1::F_Game_Busy = true;
        EXPECT_EQ(enabledAmong(kOptionItems), QStringList{});
        EXPECT_EQ(enabledAmong(kRunLocked), QStringList{});
        EXPECT_EQ(enabledAmong(menu().GameItemNames()), QStringList{});
        EXPECT_EQ(enabledAmong(kAlwaysOn), kAlwaysOn);
    }
}

TEST_F(Enabling, ItemsNoWindowHandlesStayDisabled) {
    const QStringList never{"Game_P_1", "Game_P_2", "Game_P_3", "Game_M_2", "File_Save", "File_SaveAs",
                            "Option_Showmain", "EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"};
    EXPECT_EQ(enabledAmong(never), QStringList{});
}

TEST_F(Enabling, CommandsOfWindowsNotBuiltStayDisabled) {
    for (const QString& name : ShellTest::kForeignCommands) Window_Main::RegisterCommand(name, nullptr);
    selectGame(58);
    EXPECT_EQ(enabledAmong(ShellTest::kForeignCommands), QStringList{});
    // The main window's own commands are there.
    EXPECT_EQ(enabledAmong({"File_Close", "Edit_To10times", "Game_1"}),
              (QStringList{"File_Close", "Edit_To10times", "Game_1"}));
}

TEST_F(Enabling, ActivationLocksButtonsAndPayCellsDuringARun) {
    // Only column 1, the pay, is ever editable; column 0 holds the hand name.
    auto editable = [&](int row) { return bool(form->Listbox1->item(row, 1)->flags() & Qt::ItemIsEditable); };
    Module1::F_Game_Busy = true;
    // Activation reads F_Game_Busy at that moment, so the flag is set before the call.
    form->Event_Activate();
    EXPECT_FALSE(form->PushButton3->isEnabled());
    EXPECT_FALSE(form->PushButton4->isEnabled());
    for (int r = 0; r < form->Listbox1->rowCount(); ++r) EXPECT_FALSE(editable(r));
    EXPECT_FALSE(bool(form->Listbox1->item(0, 0)->flags() & Qt::ItemIsEditable));

    Module1::F_Game_Busy = false;
    form->Event_Activate();
    EXPECT_TRUE(form->PushButton3->isEnabled());
    EXPECT_TRUE(form->PushButton4->isEnabled());
    for (int r = 0; r < form->Listbox1->rowCount(); ++r) EXPECT_TRUE(editable(r));
}

}  // namespace

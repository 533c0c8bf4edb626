// The main window's import of chart headers (File > Open and dropped files),
// "Add Batch", and the Advanced, Power Aces and quick build commands.
#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <fstream>
#include <string>
#include <vector>

#include "rules/chart_header.h"
#include "rules/rule_loading.h"
#include "shell_fixture.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "windows/main_commands.h"

namespace {

using ShellTest::Shell;

// Row r pays 10r + 0.5, e.g. row 3 pays 30.5; a half is exact in binary, so the pay read back from
// the chart compares equal as a double.
Double ChartPay(Integer r) { return 10.0 * r + 0.5; }

class MainCommands : public Shell {
protected:
    // Undoes every registration and flag the tests here change, so later tests start from the
    // defaults; HOME is put back only when FakeDocuments saved it.
    void TearDown() override {
        Window_Main::RegisterBatchListView(nullptr);
        Window_Main::RegisterAdvancedWindow(nullptr, nullptr);
        Window_Main::RegisterPowerAcesDialog(nullptr);
        Window_Main::RegisterQuickBuild({});
        Window_Main::F_Window2_Opened = false;
        Module1::F_Show_AdvancedWindow = false;
        Module2::F_PowerAces = false;
        // Jobs are indexed from 1: one default element fills slot 0, and the second job added is
        // batchjoblist[2].
        Module1::batchjoblist.assign(1, C_GameAnalysis{});
        Module1::n_BatchJobs = 0;
        if (!home_.isNull()) qputenv("HOME", home_);
        Shell::TearDown();
    }

    // Loads the rules of `game` only to read its row count, then loads those of the game in force
    // again.
    Integer RowsOf(Integer game) {
        const Integer current = Module_Count::gamekind;
        Module_Count::gamekind = game;
        Module1::Set_Rule_Batch();
        const Integer n = Module1::N_HandswithReturn;
        Module_Count::gamekind = current;
        Module1::Set_Rule_Batch();
        return n;
    }
    // A chart of `game` with N - 1 rows, row r paying pay(r), then options.
    QString WriteChart(Integer game, const std::vector<std::string>& options, Double (*pay)(Integer) = ChartPay) {
        // Header line with the game number, then rows 1 to N - 1 named "Hand", then the last row,
        // "Garbage" paying 0, so the chart holds all N rows; "---" ends the options.
        std::string text = "Tessarine QUIL\t" + std::to_string(game) + "\tGAME\n(natural hand)\nHand Rank\tPay\n";
        const Integer n = RowsOf(game);
        // For N = 10 this writes rows 1 to 9 paying 10.5 up to 90.5, each with 0.1 in the third
        // column.
        for (Integer r = 1; r < n; ++r) text += "Hand\t" + std::to_string(pay(r)) + "\t0.1\n";
        text += "Garbage\t0\n";
        for (const std::string& o : options) text += o + "\n";
        text += "---\n";
        return WriteText(text);
    }
    QString WriteText(const std::string& text) {
        // Each chart gets a new numbered name, so charts written in one test do not overwrite each
        // other; the .z7t ending is what lets the window take the drag.
        const auto file = host.folder / ("chart" + std::to_string(++files_) + ".z7t");
        std::ofstream(file, std::ios::binary) << text;
        return QString::fromStdString(file.string());
    }
    void drop(const QString& file) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form, &enter);
        // Every file dropped here ends in .z7t, so a refused drag is a failure rather than a
        // result.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form, &dropped);
    }
    // Answers the next open-file dialog: picks `file`, or cancels when empty,
    // and notes the dialog's title and folder.
    void answerOpenDialog(const QString& file) {
        // A zero timer fires once events are processed, which happens inside the open dialog's own
        // event loop; this must therefore be called before the command that opens the dialog.
        QTimer::singleShot(0, [this, file] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialogTitle = dialog->windowTitle();
            dialogFolder = dialog->directory().absolutePath();
            if (file.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(file);
                static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides it
            }
        });
    }
    // Points the user's home at the test folder, with a Documents folder.
    QString FakeDocuments() {
        // Saved so that TearDown can restore the real home.
        home_ = qgetenv("HOME");
        qputenv("HOME", QByteArray::fromStdString(host.folder.string()));
        std::filesystem::create_directory(host.folder / "Documents");
        return QString::fromStdString((host.folder / "Documents").string());
    }
    void ExpectShownPays() {
        const Integer n = Module1::N_HandswithReturn;
        // The last row is not listed, and list row r - 1 shows paytable row r.
        ASSERT_EQ(form->Listbox1->rowCount(), n - 1);
        for (Integer r = 1; r < n; ++r) EXPECT_EQ(cell(r - 1, 1).toDouble(), ChartPay(r)) << r;
    }

    QString dialogTitle, dialogFolder;
    int files_ = 0;
    QByteArray home_;
};

// The dialog opens in the Documents folder under HOME, and the chart's game becomes the checked
// game with the chart's pays.
TEST_F(MainCommands, OpenReadsTheChosenChartFromTheDocumentsFolder) {
    const QString documents = FakeDocuments();
    const QString chart = WriteChart(14, {});
    answerOpenDialog(chart);
    choose("File_Open");
    EXPECT_EQ(dialogTitle, "Select a .z7t or .txt file");
    EXPECT_EQ(dialogFolder, documents);
    EXPECT_EQ(Module_Count::gamekind, 14);
    EXPECT_TRUE(item("Game_J_1")->isChecked());
    EXPECT_EQ(form->StaticText2->text().toStdString(), Module1::Rule_Name);
    ExpectShownPays();
}

TEST_F(MainCommands, ACancelledOpenChangesNothing) {
    // A cancel leaves game 1 in force and the pay of its first row as it was.
    const Double pay = Module1::RHO(1);
    answerOpenDialog("");
    choose("File_Open");
    EXPECT_EQ(dialogTitle, "Select a .z7t or .txt file");
    EXPECT_EQ(Module_Count::gamekind, 1);
    EXPECT_EQ(Module1::RHO(1), pay);
}

TEST_F(MainCommands, ADroppedChartBecomesTheCurrentGame) {
    // The option line after the rows sets HighPair to 9.
    drop(WriteChart(43, {"HighPair H:\t9"}));
    EXPECT_EQ(Module_Count::gamekind, 43);
    EXPECT_EQ(Module1::HighPair, 9);
    EXPECT_TRUE(item(menu().GameItemName(43))->isChecked());
    ExpectShownPays();
}

TEST_F(MainCommands, ADroppedFileThatIsNoChartChangesNothing) {
    // The edit takes effect at once, so RHO(1) is 77 before the drop; a failed import must leave
    // it and the cell as they are.
    form->Listbox1->item(0, 1)->setText("77");  // an edited pay
    const QString before = cell(0, 1);
    host.messages.clear();
    drop(WriteText("Dear diary,\ntoday I played Jacks or Better.\n"));
    EXPECT_EQ(host.messages, std::vector<std::string>{Module1::kNotAChartHeader});
    EXPECT_EQ(Module_Count::gamekind, 1);
    EXPECT_EQ(Module1::RHO(1), 77.0);
    EXPECT_EQ(cell(0, 1), before);
    EXPECT_TRUE(item("Game_1")->isChecked());
}

// The wild-card rank order comes from the imported pays of the ranked trips.
TEST_F(MainCommands, ImportDerivesTheRankOrderFromTheChartsPays) {
    // Rows 15 to 18 are the ranked trips; the third of them, row 17, pays most, and group 3 comes
    // first in the derived order.
    drop(WriteChart(21, {}, [](Integer r) {
        switch (r) {
            case 15: return 5.0;
            case 16: return 5.0;
            case 17: return 9.0;
            case 18: return 5.0;
            default: return 1.0;
        }
    }));
    ASSERT_EQ(Module_Count::gamekind, 21);
    EXPECT_EQ(Module1::RHO_Order_3K(1), 3);
    EXPECT_EQ(Module1::RHO_Order_3K(2), 2);
    EXPECT_EQ(Module1::RHO_Order_3K(3), 1);
    EXPECT_EQ(Module1::RHO_Order_3K(4), 4);
}

// In the full paytable the joker blocks follow the imported pays and
// multipliers, not the defaults of the game change.
TEST_F(MainCommands, TheFullPaytableShowsBlocksOfTheImportedPays) {
    // Game_J_1 is game 14, the game the chart names, and the full layout is switched on before the
    // drop.
    choose("Game_J_1");
    choose("Option_SetFullPayTable");
    // A multiplier of 2 doubles block 1: list row n - 1 + j - 1 shows 2 * ChartPay(j), e.g. 21 for
    // row 1.
    drop(WriteChart(14, {"Single Joker Multiplier: \t2"}));
    const Integer n = Module1::N_HandswithReturn;
    ASSERT_EQ(form->Listbox1->rowCount(), 2 * (n - 1));
    for (Integer j = 1; j < n; ++j) {
        EXPECT_EQ(cell(j - 1, 1).toDouble(), ChartPay(j)) << j;
        EXPECT_EQ(cell(n - 1 + j - 1, 1).toDouble(), 2 * ChartPay(j)) << j;
    }
}

TEST_F(MainCommands, AddBatchQueuesAJobFromTheMenuAndTheButton) {
    int redraws = 0;
    // The redraw callback is called only when the game window is open, hence 0 after the menu item
    // and 1 after the button.
    Window_Main::RegisterBatchListView([&] { ++redraws; });
    choose("Batch_Add");
    EXPECT_EQ(Module1::n_BatchJobs, 1);
    EXPECT_EQ(redraws, 0);  // the game window is not open
    Window_Main::F_Window2_Opened = true;
    form->PushButton4->click();
    EXPECT_EQ(Module1::n_BatchJobs, 2);
    EXPECT_EQ(redraws, 1);
    // The second job's output name carries its number, 02.
    EXPECT_EQ(Module1::batchjoblist[2].outfilename(1), "JB-02-Elem_Strategy");
}

TEST_F(MainCommands, AdvancedShowsAndHidesTheDiagnosticsWindow) {
    // With no handlers registered the item is disabled.
    Window_Main::RegisterAdvancedWindow(nullptr, nullptr);
    menu().Update();
    EXPECT_FALSE(item("Option_Advanced")->isEnabled());  // no diagnostics window
    std::vector<std::string> calls;
    Window_Main::RegisterAdvancedWindow([&] { calls.push_back("show"); }, [&] { calls.push_back("hide"); });
    EXPECT_EQ(item("Option_Advanced")->text(), "Advanced...");
    choose("Option_Advanced");
    EXPECT_TRUE(Module1::F_Show_AdvancedWindow);
    EXPECT_EQ(item("Option_Advanced")->text(), "Hide Advanced Window");
    choose("Option_Advanced");
    EXPECT_FALSE(Module1::F_Show_AdvancedWindow);
    EXPECT_EQ(item("Option_Advanced")->text(), "Show Advanced Window...");
    choose("Option_Advanced");
    // The close box calls no hide handler but still resets the item, so the next choose shows the
    // window again: hence "show" twice at the end of the expected calls.
    Window_Main::AdvancedWindowClosed();  // the window's close box
    EXPECT_FALSE(Module1::F_Show_AdvancedWindow);
    EXPECT_EQ(item("Option_Advanced")->text(), "Show Advanced Window...");
    choose("Option_Advanced");
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "hide", "show", "show"}));
}

TEST_F(MainCommands, PowerAcesSwitchesAndAsksForItsValuesWhenSwitchedOn) {
    // Game 12 is the game that enables Power Aces.
    choose(menu().GameItemName(12));
    Window_Main::RegisterPowerAcesDialog(nullptr);
    menu().Update();
    EXPECT_FALSE(item("Option_PowerAces")->isEnabled());  // no dialog
    int dialogs = 0;
    Window_Main::RegisterPowerAcesDialog([&] { ++dialogs; });
    // Set before each switch so the test can see that the switch clears it.
    Module2::F_AlreadyFillArray = true;
    choose("Option_PowerAces");
    EXPECT_TRUE(Module2::F_PowerAces);
    EXPECT_TRUE(item("Option_PowerAces")->isChecked());
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(Module2::F_AlreadyFillArray);  // the tables are sized by the switch

    Module2::F_AlreadyFillArray = true;
    choose("Option_PowerAces");
    EXPECT_FALSE(Module2::F_PowerAces);
    EXPECT_FALSE(item("Option_PowerAces")->isChecked());
    // Switching off opens no dialog, so the count stays at 1.
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(Module2::F_AlreadyFillArray);
}

TEST_F(MainCommands, QuickBuildRefusesJokerGamesAndGamesAbove42) {
    std::vector<std::string> calls;
    Window_Main::RegisterQuickBuild({[&] { calls.push_back("quick"); }});
    struct Case {
        Integer game;
        bool busy;
        std::vector<std::string> messages, calls;
    };
    // Each case gives the messages expected and whether the quick build handler was called.
    const Case cases[] = {
        {14, false, {"This function does not support Joker Poker."}, {}},
        {28, false, {"This function does not support Joker Poker."}, {}},
        {45, false, {"This function does not support type of game."}, {}},
        // Games without an ordinary strategy driver: the route table's refusal.
        {31, false, {"This version do not support this game.\rCode: -31"}, {}},
        {10, false, {"Not Support: 10"}, {}},
        {42, false, {}, {"quick"}},
        {41, false, {}, {"quick"}},
        {1, false, {}, {"quick"}},
        // Shift no longer matters: the window always builds in the background.
        {1, true, {"A game analysis is running. Change the options when it has ended."}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        choose(menu().GameItemName(c.game));
        host.messages.clear();
        calls.clear();
        Module1::F_Game_Busy = c.busy;
        // Shift is held in every case; the expected results match those of an unshifted build.
        host.shift = true;
        Window_Main::buildquick();
        host.shift = false;
        // Cleared at once so that choosing the next case's game is not locked by a run.
        Module1::F_Game_Busy = false;
        EXPECT_EQ(host.messages, c.messages);
        EXPECT_EQ(calls, c.calls);
    }
}

}  // namespace

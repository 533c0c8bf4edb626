// The pay schedule: rows, typed pays, scaling, "Set Default", the full
// paytable layout, the wild-card rank order and the stale array tables.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/format.h"
#include "rules/catalogue.h"
#include "session/options.h"
#include "session/pay_schedule.h"
#include "shell_fixture.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "windows/list_cells.h"
#include "windows/main_commands.h"
#include "windows/window_main.h"

namespace {

using ShellTest::Shell;

class PaySchedule : public Shell {
protected:
    void selectGame(Integer game) { choose(menu().GameItemName(game)); }
    // Types text into a pay cell as the user does: start editing, type,
    // press Return.
    void type(int row, const QString& text) {
        QTableWidget* list = form->Listbox1;
        ASSERT_LT(row, list->rowCount());
        list->setCurrentCell(row, 1);
        list->editItem(list->item(row, 1));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor) editor = list->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the view commits the text after the key
        if (expectShown) {
            ASSERT_EQ(cell(row, 1), text);
        }
    }
    // Types text without checking what the cell shows afterwards.
    void typeUnchecked(int row, const QString& text) {
        expectShown = false;
        type(row, text);
        expectShown = true;
    }
    bool expectShown = true;
    int rowOf(const QString& handName) {
        for (int r = 0; r < form->Listbox1->rowCount(); ++r) {
            if (cell(r, 0) == handName) return r;
        }
        return -1;
    }
};

TEST_F(PaySchedule, ListsEveryPayingRowAndNeverTheLastOne) {
    for (Integer game : {1, 14, 28, 91}) {
        SCOPED_TRACE(game);
        selectGame(game);
        const Integer n = Module1::N_HandswithReturn;
        ASSERT_EQ(form->Listbox1->rowCount(), n - 1);
        EXPECT_EQ(rowOf("Garbage"), -1);
        for (int r = 0; r < n - 1; ++r) {
            EXPECT_EQ(cell(r, 0).toStdString(), Module1::HS(Module1::RH(r + 1)));
            EXPECT_EQ(form->Listbox1->item(r, 0)->toolTip(), cell(r, 0));  // a cut name reads whole
            EXPECT_EQ(Fmt::Val(cell(r, 1).toStdString()), Module1::RHO(r + 1));
            EXPECT_TRUE(form->Listbox1->item(r, 1)->flags() & Qt::ItemIsEditable);
            EXPECT_FALSE(form->Listbox1->item(r, 0)->flags() & Qt::ItemIsEditable);
        }
    }
}

// Text that is no number, or a number too large to compute with, stores
// nothing: the cell shows the pay in force again and a message says why.
TEST_F(PaySchedule, BadNumbersAreRefusedAndTheCellShowsThePayInForce) {
    selectGame(1);
    const Integer n = Module1::N_HandswithReturn;
    const auto pays = Module1::RHO;
    const auto multipliers = Module1::RHOM;
    const QString shown = cell(0, 1);
    for (const char* text : {"abc", "5x", "1,000", "1e999", "-1e999", "1e308", "7.5x"}) {
        SCOPED_TRACE(text);
        host.messages.clear();
        typeUnchecked(0, text);
        EXPECT_EQ(Module1::RHO, pays);
        EXPECT_EQ(Module1::RHOM, multipliers);
        EXPECT_EQ(cell(0, 1), shown);
        EXPECT_EQ(host.messages, std::vector<std::string>{std::string(Window_Main::kInvalidPay) + text});
    }
    // A half-typed number says nothing until the cell is left.
    host.messages.clear();
    type(1, "-5");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Module1::RHO(2), -5.0);
    EXPECT_EQ(Module1::RHO(n), 0.0);
    // A pay set directly in the cell (not typed) is judged at once.
    host.messages.clear();
    form->Listbox1->item(2, 1)->setText("1e999");
    EXPECT_EQ(Module1::RHO(3), pays(3));
    EXPECT_EQ(cell(2, 1).toStdString(), Fmt::Str(pays(3)));
    EXPECT_EQ(host.messages.size(), 1u);
}

// The cell shows the pay in force to the last digit, so a pay with more
// than seven significant digits survives scaling and reading back.
TEST_F(PaySchedule, ACellShowsThePayInForceToTheLastDigit) {
    selectGame(1);
    type(0, "800.123456789");
    EXPECT_EQ(Module1::RHO(1), 800.123456789);
    typeUnchecked(1, "0.50");
    EXPECT_EQ(cell(1, 1), "0.5");
    host.messages.clear();
    selectGame(2);
    selectGame(1);
    Module1::RHO(1) = 123456789.5;
    form->drawcurrentpay();
    EXPECT_EQ(cell(0, 1), "123456789.5");
}

// Every hand name and pay reads whole at the window's size: names of every
// family, the full paytable's block captions and pays of many digits; the
// pays reach the list's edge.
TEST_F(PaySchedule, EveryNameAndPayReadsWhole) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    struct Case {
        Integer game;
        bool fullPaytable;
    };
    for (const Case c : {Case{1, false}, Case{14, true}, Case{28, true}, Case{39, false}, Case{91, false}}) {
        SCOPED_TRACE(c.game);
        selectGame(c.game);
        Module2::F_SetFullPayTable = c.fullPaytable;
        Module1::RHO(1) = 0.1 + 0.2;
        Module1::RHO(2) = 123456789.123456;
        form->drawcurrentpay();
        ASSERT_EQ(cell(0, 1), "0.30000000000000004");
        const std::vector<std::string> cut = ListCells::CutCells(form->Listbox1);
        EXPECT_TRUE(cut.empty()) << ListCells::Describe(cut);
        EXPECT_TRUE(ListCells::LastColumnReachesTheEdge(form->Listbox1));
        Module2::F_SetFullPayTable = false;
    }
}

TEST_F(PaySchedule, ScalingGoesThroughTheShownText) {
    selectGame(1);
    type(0, "3");
    type(1, "0.5");
    choose("Edit_ToOne10th");
    EXPECT_EQ(cell(0, 1), "0.3");
    EXPECT_EQ(Module1::RHO(1), 0.3);
    EXPECT_EQ(cell(1, 1), "0.05");
    type(1, "0.5");
    choose("Edit_To10times");
    EXPECT_EQ(cell(1, 1), "5");
    EXPECT_EQ(Module1::RHO(2), 5.0);
    // Ten times a pay at the limit would pass it: nothing is scaled.
    typeUnchecked(2, "1e9");
    host.messages.clear();
    const auto pays = Module1::RHO;
    choose("Edit_To10times");
    EXPECT_EQ(Module1::RHO, pays);
    EXPECT_EQ(host.messages.size(), 1u);
}

// A pay takes effect as it is typed: a command given before the cell is left
// (the "Add Batch" button takes no focus, a menu key leaves the cell open)
// already sees it, and scaling while the cell is open scales the typed pay.
TEST_F(PaySchedule, APayTakesEffectWhileItIsBeingTyped) {
    selectGame(1);
    QTableWidget* list = form->Listbox1;
    list->setCurrentCell(1, 1);
    list->editItem(list->item(1, 1));
    QPointer<QLineEdit> editor = list->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    const QString before = cell(1, 1);
    editor->setCursorPosition(0);
    QTest::keyClicks(editor, "12");  // typed in front of the pay, in order
    EXPECT_EQ(editor->text(), "12" + before);
    EXPECT_EQ(cell(1, 1), "12" + before);
    EXPECT_EQ(Module1::RHO(2), Fmt::Val(editor->text().toStdString()));
    editor->selectAll();
    QTest::keyClicks(editor, "77");
    EXPECT_EQ(Module1::RHO(2), 77.0);

    form->PushButton4->click();
    ASSERT_GE(Module1::n_BatchJobs, 1);
    EXPECT_EQ(Module1::batchjoblist[static_cast<std::size_t>(Module1::n_BatchJobs)].rho(2), 77.0);

    choose("Edit_To10times");
    QCoreApplication::processEvents();
    if (editor) QTest::keyClick(editor, Qt::Key_Return);  // the user leaves the cell
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(1, 1), "770");
    EXPECT_EQ(Module1::RHO(2), 770.0);
}

TEST_F(PaySchedule, SetDefaultRestoresTheGamesPays) {
    selectGame(4);
    std::vector<QString> defaults;
    for (int r = 0; r < form->Listbox1->rowCount(); ++r) defaults.push_back(cell(r, 1));
    const Double first = Module1::RHO(1);
    type(0, "1");
    choose("Edit_To10times");
    QTest::mouseClick(form->PushButton3, Qt::LeftButton);
    for (int r = 0; r < form->Listbox1->rowCount(); ++r) EXPECT_EQ(cell(r, 1), defaults[static_cast<std::size_t>(r)]);
    EXPECT_EQ(Module1::RHO(1), first);
    EXPECT_EQ(Module_Count::gamekind, 4);
}

TEST_F(PaySchedule, ChoosingTheCurrentGameAgainRestoresItsPays) {
    selectGame(2);
    const QString first = cell(0, 1);
    type(0, "999");
    selectGame(2);
    EXPECT_EQ(cell(0, 1), first);
}

TEST_F(PaySchedule, TypingATripsPayReordersTheWildRanks) {
    selectGame(21);
    const int firstTrips = 14;  // list rows 14..17 are paytable rows 15..18
    type(firstTrips + 2, "1000");
    EXPECT_EQ(Module1::RHO_Order_3K(1), 3);
    QTest::mouseClick(form->PushButton3, Qt::LeftButton);
    for (int g = 1; g <= 4; ++g) EXPECT_EQ(Module1::RHO_Order_3K(g), g);
}

// Which typed pays make the subset-count tables stale.
TEST_F(PaySchedule, PaysThatSteerWildCardsMakeTheArrayTablesStale) {
    struct Case {
        Integer game;
        std::vector<int> stale, kept;
    };
    const Case cases[] = {
        {21, {14, 15, 16, 17}, {0, 13, 18}},
        {25, {14, 17}, {13, 18}},
        // Three jokers weigh the ranked quads against the wild royal (row 6)
        // and the straight flush (row 7).
        {28, {1, 2, 3, 4, 5, 6, 7, 14, 15, 16, 17}, {0, 11, 18}},
        {1, {}, {0, 1, 4, 8}},
        {14, {}, {0, 5, 10}},
    };
    for (const Case& c : cases) {
        selectGame(c.game);
        for (int r : c.stale) {
            Module2::F_AlreadyFillArray = true;
            type(r, "77");
            EXPECT_FALSE(Module2::F_AlreadyFillArray) << c.game << " row " << r;
        }
        for (int r : c.kept) {
            Module2::F_AlreadyFillArray = true;
            type(r, "77");
            EXPECT_TRUE(Module2::F_AlreadyFillArray) << c.game << " row " << r;
        }
    }
}

TEST_F(PaySchedule, DeucesGamesMakeTablesStaleForHandsAboveId8) {
    for (Integer game : {31, 37}) {
        selectGame(game);
        int stale = 0, kept = 0;
        for (int r = 0; r < form->Listbox1->rowCount(); ++r) {
            Module2::F_AlreadyFillArray = true;
            type(r, "1");
            const bool expectStale = Module1::RH(r + 1) > 8;
            EXPECT_EQ(Module2::F_AlreadyFillArray.load(), !expectStale) << game << " row " << r;
            (expectStale ? stale : kept)++;
        }
        EXPECT_GT(stale, 0);
        EXPECT_GT(kept, 0);
    }
}

TEST_F(PaySchedule, ScalingNeverMakesTablesStale) {
    selectGame(21);
    Module2::F_AlreadyFillArray = true;
    choose("Edit_To10times");
    choose("Edit_ToOne10th");
    EXPECT_TRUE(Module2::F_AlreadyFillArray);
}

// ---- full paytable layout ----

TEST_F(PaySchedule, FullPaytableListsABlockPerJokerCount) {
    selectGame(14);
    choose("Option_SetFullPayTable");
    EXPECT_TRUE(item("Option_SetFullPayTable")->isChecked());
    const Integer n = Module1::N_HandswithReturn;
    ASSERT_EQ(form->Listbox1->rowCount(), 2 * (n - 1));
    for (int j = 1; j <= n - 1; ++j) {
        const std::string hand = Module1::HS(Module1::RH(j));
        EXPECT_EQ(cell(j - 1, 0).toStdString(), hand + "0J");
        EXPECT_EQ(cell(j - 1 + (n - 1), 0).toStdString(), hand + "1J");
        // Unset joker blocks start as the natural pay times the joker multiplier.
        EXPECT_EQ(Fmt::Val(cell(j - 1 + (n - 1), 1).toStdString()), Module1::RHO(j) * Module1::J_PayMulti(1));
    }
    choose("Option_SetFullPayTable");
    EXPECT_FALSE(item("Option_SetFullPayTable")->isChecked());
    EXPECT_EQ(form->Listbox1->rowCount(), n - 1);
}

TEST_F(PaySchedule, FullPaytableEditStoresEveryBlock) {
    selectGame(14);
    choose("Option_SetFullPayTable");
    const Integer n = Module1::N_HandswithReturn;
    type(n - 1, "42");  // block 1, row 1
    EXPECT_EQ(Module1::RHO(1 + n), 42.0);
    for (int i = 1; i <= 2 * n; ++i) EXPECT_EQ(Module1::RHOM(i), 1.0) << i;
    EXPECT_EQ(Module1::RHO(n), 0.0);
    EXPECT_EQ(Module1::RHO(2 * n), 0.0);
    for (int j = 1; j <= n; ++j) EXPECT_EQ(Module1::RH(100 + j), Module1::RH(j));
    choose("Edit_ToOne10th");
    EXPECT_EQ(cell(n - 1, 1), "4.2");
    EXPECT_EQ(Module1::RHO(1 + n), 4.2);
}

// Joker multipliers stored while the full layout shows are put in force in
// its joker blocks, and the list shows them at once.
TEST_F(PaySchedule, JokerMultipliersStoredWhileTheFullLayoutShowsAreListedAtOnce) {
    selectGame(14);
    choose("Option_SetFullPayTable");
    const Integer n = Module1::N_HandswithReturn;
    type(n - 1, "42");  // block 1, row 1
    ASSERT_EQ(Session::StoreJokerMulti({"3", "1", "1"}), std::nullopt);  // the dialog's "Done"
    for (int j = 1; j <= n - 1; ++j)
        EXPECT_EQ(Fmt::Val(cell(j - 1 + (n - 1), 1).toStdString()), Module1::RHO(j) * 3) << j;
    choose("Option_SetFullPayTable");
}

// A chart counted under the full paytable, dropped on the window: the list
// shows every block with the chart's joker pays.
TEST_F(PaySchedule, AChartOfTheFullLayoutOpensInIt) {
    selectGame(14);
    const Integer n = Module1::N_HandswithReturn;
    selectGame(1);
    std::string text = "JOKER WILD\t14\tQUIL\t1\tsec.\nHand Rank\tPay\tFrequency\n(natural hand)\n";
    for (Integer j = 1; j < n; ++j) text += "Hand\t" + std::to_string(j) + "\t1.\n";
    text += "Garbage\t0\t1.\n(w/ wild hand)\n";
    for (Integer j = 1; j < n; ++j) text += "Hand\t" + std::to_string(100 + j) + "\t1.\n";
    text += "Garbage\t0\t1.\nTotal\t \t1.\t \t \t1.\nJoker Multiplier: \t1\n---\n//end\n";
    const std::filesystem::path chart = host.folder / "full.z7t";
    std::ofstream(chart, std::ios::binary) << text;
    Window_Main::Drop_File(QString::fromStdString(chart.string()));
    ASSERT_EQ(Module1::N_HandswithReturn, n);
    ASSERT_EQ(form->Listbox1->rowCount(), 2 * (n - 1));
    for (Integer j = 1; j < n; ++j) {
        EXPECT_EQ(cell(j - 1, 1).toStdString(), std::to_string(j));
        EXPECT_EQ(cell(j - 1 + (n - 1), 1).toStdString(), std::to_string(100 + j));
    }
    menu().Update();
    EXPECT_TRUE(item("Option_SetFullPayTable")->isChecked());
    choose("Option_SetFullPayTable");
}

TEST_F(PaySchedule, ThreeJokerGameShowsFourBlocks) {
    selectGame(28);
    choose("Option_SetFullPayTable");
    EXPECT_EQ(form->Listbox1->rowCount(), 4 * (Module1::N_HandswithReturn - 1));
    EXPECT_TRUE(cell(form->Listbox1->rowCount() - 1, 0).endsWith("3J"));
}

TEST_F(PaySchedule, FullLayoutMarksStaleByTheRowWithinItsBlock) {
    selectGame(22);
    choose("Option_SetFullPayTable");
    const Integer n = Module1::N_HandswithReturn;
    // The evaluators read the pays of block 0 and the rank order, which the
    // full layout takes from the block with two jokers.
    for (int block = 0; block <= 2; ++block) {
        Module2::F_AlreadyFillArray = true;
        type(block * (n - 1) + 15, "999");
        EXPECT_EQ(Module2::F_AlreadyFillArray.load(), block == 1) << block;
        Module2::F_AlreadyFillArray = true;
        type(block * (n - 1) + 2, "3");
        EXPECT_TRUE(Module2::F_AlreadyFillArray) << block;
    }
}

}  // namespace

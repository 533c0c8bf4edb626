// The game analysis window's result lists, its chart text, Save / Save As
// and the save-changes prompt on closing.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QScrollBar>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "rules/chart_header.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/batch_job.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "windows/hand_fixture.h"
#include "windows/window2.h"
#include "windows/list_cells.h"
#include "windows/window2_views.h"
#include "windows/window_settings.h"

namespace {

using Window2::SaveAnswer;

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class GameWindowViews : public HandTest::HandWindow {
public:
    void SetUp() override {
        HandWindow::SetUp();
        fontSizes = {Module1::V_FontSize_Paytable, Module1::V_FontSize_Strategy, Module1::V_FontSize_HandDetail,
                     Module1::V_FontSize_Anyhand};
        Module1::n_BatchJobs = 0;
        Module1::batchjoblist.resize(1);
        menu().WindowActivated(form);
        choose("Analyze_Game");
        w = Window2::Existing();
        ASSERT_NE(w, nullptr);
        w->Timer1->stop();
        // Results of game 1 as a chart run leaves them.
        results();
        Window2::SetSaveDialog([this](const QString& proposed) {
            ++dialogs;
            this->proposed = proposed;
            return answer;
        });
        Window2::SetSaveChangesPrompt([this](QWidget*) {
            ++prompts;
            return promptAnswer;
        });
    }
    void TearDown() override {
        Window2::SetSaveDialog(nullptr);
        Window2::SetSaveChangesPrompt(nullptr);
        Module1::n_BatchJobs = 0;
        Module1::batchjoblist.resize(1);
        Module_Count::Totals_Record = {};
        Module1::V_FontSize_Paytable = fontSizes[0];
        Module1::V_FontSize_Strategy = fontSizes[1];
        Module1::V_FontSize_HandDetail = fontSizes[2];
        Module1::V_FontSize_Anyhand = fontSizes[3];
        HandWindow::TearDown();
    }
    // Results of the game in force as a chart run leaves them.
    void results() {
        for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) Module_Count::Total_Count(r) = 100 * r;
        Window2::k_Strategies = 50000;
        Module_Count::Analyze_Initialize();
        Module_Count::Record_Totals(false);
    }
    void save(bool saveAs) {
        menu().WindowActivated(w);
        choose(saveAs ? "File_SaveAs" : "File_Save");
    }
    void queueOneJob() {
        Module1::n_BatchJobs = 1;
        Module1::batchjoblist.resize(2);
    }

    // Picks the largest text size of every list in the Settings dialog and
    // takes them with its button.
    void PickLargestTextSizes() {
        menu().WindowActivated(w);
        choose("Option_Settings");
        Window_Settings::Form* settings = Window_Settings::Existing();
        ASSERT_NE(settings, nullptr);
        for (int p = 4; p <= 7; ++p) settings->PopupMenu(p)->setCurrentIndex(settings->PopupMenu(p)->count() - 1);
        settings->PushButton3->click();
    }

    Window2::Form* w = nullptr;
    int dialogs = 0;
    int prompts = 0;
    QString proposed;
    QString answer;
    SaveAnswer promptAnswer = SaveAnswer::Cancel;
    std::array<Integer, 4> fontSizes{};
};

TEST_F(GameWindowViews, TheViewsFillTheListsFromTheResults) {
    w->Draw_BasicItem();
    EXPECT_EQ(w->ListBox1->model()->rowCount(), Module1::N_HandswithReturn + 1);
    EXPECT_EQ(w->ListBox1->model()->index(0, 0).data().toString(), "(Natural hand)");
    w->Show_Results_Total();
    EXPECT_EQ(w->ListBox1->model()->rowCount(), Module1::N_HandswithReturn + 2);
    w->Show_HoldDetail();
    EXPECT_EQ(w->ListBox3->model()->rowCount(), 11);  // game 1: heading and ten rows
    Module_Count::totalstrategycount = 2;
    Module_Count::sortlabels.Redim(50000);
    for (Integer e = 1; e <= 2; ++e) {
        Module_Count::sortlabels(e) = e;
        Module_Count::elem_Strategy(e) = "AsKd7c7h2s\t--77-";
        Module_Count::elem_predrawhand(e) = e == 1 ? "4RF Open (TJQKs)" : "Single Ace";
        Module_Count::elem_EV(e) = 3 - e;
    }
    w->Show_Strategy();
    ASSERT_EQ(w->ListBox2->model()->rowCount(), 2);
    EXPECT_EQ(w->ListBox2->model()->index(0, 1).data().toString(), "--77-");
    EXPECT_EQ(Window2::StrategyRowColor("4RF Open (TJQKs)"), QColor(Module1::PenColor(1).r, Module1::PenColor(1).g,
                                                                    Module1::PenColor(1).b));
    // Painting every list goes through the delegates.
    w->TabPanel1->setCurrentIndex(1);
    w->show();
    EXPECT_FALSE(w->ListBox2->grab().isNull());
    w->ListBox2->selectRow(0);
    EXPECT_FALSE(w->ListBox2->grab().isNull());
    EXPECT_FALSE(w->ListBox1->grab().isNull());
}

// A strategy row is painted in the palette entry of its label, as the
// palette stands when the row is painted; the grid follows the separators.
TEST_F(GameWindowViews, StrategyRowsPaintInThePaletteInForce) {
    Module_Count::totalstrategycount = 1;
    Module_Count::totalstrategycount_J = 0;
    Module_Count::sortlabels.Redim(50000);
    Module_Count::sortlabels(1) = 1;
    Module_Count::elem_Strategy(1) = "AsKsQsJs2d\tAKQJ-";
    Module_Count::elem_predrawhand(1) = "4RF Open (AKQJs)";
    Module_Count::elem_EV(1) = 19.5;
    w->Show_Strategy();
    w->TabPanel1->setCurrentIndex(1);
    w->show();
    const QRect cell = w->ListBox2->visualRect(w->ListBox2->model()->index(0, 2));
    const QPoint blank(cell.right() - 10, cell.center().y());  // right of the label's text
    auto painted = [&] { return w->ListBox2->viewport()->grab().toImage().pixelColor(blank); };
    auto pen = [](Integer i) { return QColor(Module1::PenColor(i).r, Module1::PenColor(i).g, Module1::PenColor(i).b); };
    EXPECT_EQ(painted(), pen(1));
    Module1::PenColor(1) = {10, 20, 30};
    EXPECT_EQ(painted(), QColor(10, 20, 30));
    Module1::Set_Color();
    Module1::V_StrategyHSeparator = 3;
    w->Show_Strategy();
    EXPECT_FALSE(w->ListBox2->showGrid());
    Module1::V_StrategyHSeparator = 0;
    w->Show_Strategy();
    EXPECT_TRUE(w->ListBox2->showGrid());
}

// Every number of every list of the game window reads whole at the window's
// default size, with the text sizes of a first start and with the largest
// the Settings dialog offers; the last column reaches the list's edge.
TEST_F(GameWindowViews, EveryListShowsEveryNumberWhole) {
    // Results with numbers as wide as the lists' number forms make them.
    const Integer n = Module1::N_HandswithReturn;
    for (Integer r = 1; r <= n; ++r) {
        Module_Count::Total_Count(r) = r == 1 ? 0.01234567 : 2598960.0 / (3.0 + 7.77 * r) * (r % 3 + 1);
        for (Integer k = 0; k <= 5; ++k) Module_Count::Total_Count_d(r, k) = 1234567.89 * r / (k + 3.3);
    }
    Module_Count::Record_Totals(false);
    Module_Count::totalstrategycount = 3;
    Module_Count::sortlabels.Redim(50000);
    const char* labels[] = {"4RF Open (TJQKs)", "Dealt  Straight Flush", "Single Ace"};
    for (Integer e = 1; e <= 3; ++e) {
        Module_Count::sortlabels(e) = e;
        Module_Count::elem_Strategy(e) = "AsKd7c7h2s\t--77-";
        Module_Count::elem_predrawhand(e) = labels[e - 1];
        Module_Count::elem_EV(e) = 18.0 / (e * 7.0);
    }
    menu().WindowActivated(form);
    choose("Batch_Add");
    {
        auto& job = Module1::batchjoblist[1];
        job.status = 2;
        job.gamepayout = 0.995439;
        job.duration = 123456;
    }
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    struct Tab {
        int index;
        QTableView* list;
        std::vector<int> numbers;  // its columns of numbers; none: every column
    };
    const Tab tabs[] = {{0, w->ListBox1, {1, 2, 3, 4, 5}},
                        {1, w->ListBox2, {3}},
                        {2, w->ListBox3, {1, 2, 3, 4, 5, 6, 7}},
                        {4, w->Listbox4, {}}};
    for (bool largest : {false, true}) {
        SCOPED_TRACE(largest ? "largest text sizes" : "text sizes of a first start");
        if (largest) {
            ASSERT_NO_FATAL_FAILURE(PickLargestTextSizes());
            ASSERT_EQ(Module1::V_FontSize_Paytable, 12);
        }
        w->Draw_BasicItem();
        w->Show_Results_Total();
        w->Show_Strategy();
        w->Show_HoldDetail();
        w->Draw_BatchList();
        ASSERT_EQ(w->ListBox2->model()->rowCount(), 3);
        for (const Tab& tab : tabs) {
            w->TabPanel1->setCurrentIndex(tab.index);
            // The hand names may give way to the numbers.
            const std::vector<std::string> cut = ListCells::CutCells(tab.list, tab.numbers);
            EXPECT_TRUE(cut.empty()) << ListCells::Describe(cut);
            EXPECT_TRUE(ListCells::LastColumnReachesTheEdge(tab.list)) << tab.list->objectName().toStdString();
        }
    }
}

// Long hand names give way to the numbers: with the names of game 45 ("Power
// Bonus Xs+") and long predraw names, at the window's default size every
// column of numbers of the three result lists lies within the list (none
// needs scrolling to) and no number is elided; with the largest text sizes
// the numbers still read whole, the list scrolling sideways if it must.
TEST_F(GameWindowViews, LongHandNamesGiveWayToTheNumbers) {
    selectGame(45);
    ASSERT_EQ(Module_Count::gamekind, 45);
    // The hold-detail counts of a whole run of game 1 (redraw, 1C .. 5C
    // holds), the rows taken in turn: seven significant digits each, as wide
    // as a real run's cells.
    const double detail[][6] = {{0.1860309, 2.19117, 13.52895, 33.81314, 19.91489, 4},
                                {1.007219, 3.114086, 12.7852, 113.9056, 152.1702, 36},
                                {18.91851, 115.6726, 3016.176, 2336.681, 0, 624},
                                {116.8108, 640.648, 11445.99, 3352.629, 10515.06, 3744},
                                {164.062, 805.11, 1968.084, 3839.389, 17426.98, 4732},
                                {314.472, 1216.244, 3629.16, 2285.451, 11638.47, 9936},
                                {1732.474, 9124.785, 131465.9, 50084.06, 0, 0},
                                {3948.799, 19739.97, 195330, 2584.107, 113036.9, 0},
                                {13291.35, 101115.6, 409153.4, 16943.59, 12235.66, 0},
                                {64771.92, 264004.7, 892476.9, 79382.38, 124262.8, 0}};
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) {
        // Counts of a whole game's size: the best hands rarest.
        Module_Count::Total_Count(r) = 1234.567 * static_cast<double>(r * r);
        for (Integer k = 0; k <= 5; ++k) Module_Count::Total_Count_d(r, k) = detail[(r - 1) % 10][k];
    }
    Module_Count::Record_Totals(false);
    Module_Count::totalstrategycount = 3;
    Module_Count::sortlabels.Redim(50000);
    const char* labels[] = {"Four Aces with a 2, 3 or 4 Kicker and the Bonus Queens Redraw",
                            "4 to a Royal Flush, Queen High, with the Power Bonus Kings", "Single Ace"};
    for (Integer e = 1; e <= 3; ++e) {
        Module_Count::sortlabels(e) = e;
        Module_Count::elem_Strategy(e) = "AsKd7c7h2s\t--77-";
        Module_Count::elem_predrawhand(e) = labels[e - 1];
        Module_Count::elem_EV(e) = 24.85106 / e;
    }
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    struct List {
        int tab;
        QTableView* view;
        std::vector<int> numbers;  // its columns of numbers
    };
    const List lists[] = {{0, w->ListBox1, {1, 2, 3, 4, 5}},
                          {1, w->ListBox2, {3}},
                          {2, w->ListBox3, {1, 2, 3, 4, 5, 6, 7}}};
    for (bool largest : {false, true}) {
        SCOPED_TRACE(largest ? "largest text sizes" : "text sizes of a first start");
        if (largest) {
            ASSERT_NO_FATAL_FAILURE(PickLargestTextSizes());
            ASSERT_EQ(Module1::V_FontSize_Paytable, 12);
        }
        w->Show_Results_Total();
        w->Show_Strategy();
        w->Show_HoldDetail();
        ASSERT_EQ(w->ListBox2->model()->rowCount(), 3);
        for (const List& list : lists) {
            SCOPED_TRACE(list.view->objectName().toStdString());
            w->TabPanel1->setCurrentIndex(list.tab);
            ASSERT_EQ(list.view->model()->columnCount(), list.numbers.back() + 1);
            const std::vector<std::string> cut = ListCells::CutCells(list.view, list.numbers);
            EXPECT_TRUE(cut.empty()) << ListCells::Describe(cut);
            if (!largest) {
                const std::vector<int> beyond = ListCells::ColumnsBeyondTheEdge(list.view, list.numbers);
                EXPECT_TRUE(beyond.empty()) << beyond.size() << " columns of numbers beyond the edge, the first "
                                            << beyond.front();
            }
            EXPECT_TRUE(ListCells::LastColumnReachesTheEdge(list.view));
            // The names that give way are elided on their one line.
            const std::vector<std::string> wrapped = ListCells::WrappedCells(list.view);
            EXPECT_TRUE(wrapped.empty()) << wrapped.size() << " cells wrapped, the first \"" << wrapped.front()
                                         << "\"";
        }
    }
}

TEST_F(GameWindowViews, SaveAsksOnceSaveAsAlwaysAndACancelWritesNothing) {
    w->Fill_StrategyChart();
    EXPECT_TRUE(w->StrategyHasChanged);
    const std::string text = w->ChartText;
    ASSERT_NE(text.find('\r'), std::string::npos);
    const std::filesystem::path first = host.folder / "first.txt";
    answer = "";
    save(false);  // cancelled: nothing written, the flag stays
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(proposed, QString::fromStdString(Module1::Rule_Name) + ".txt");
    EXPECT_TRUE(w->StrategyHasChanged);
    answer = QString::fromStdString(first.string());
    save(false);
    EXPECT_EQ(dialogs, 2);
    EXPECT_FALSE(w->StrategyHasChanged);
    EXPECT_EQ(ReadFile(first), text);  // byte for byte, CR line ends kept
    w->Fill_StrategyChart();
    save(false);  // the file chosen before, without asking
    EXPECT_EQ(dialogs, 2);
    EXPECT_FALSE(w->StrategyHasChanged);
    const std::filesystem::path second = host.folder / "second.txt";
    answer = QString::fromStdString(second.string());
    save(true);
    EXPECT_EQ(dialogs, 3);
    EXPECT_TRUE(std::filesystem::exists(second));
    answer = "";
    save(true);  // a cancelled Save As keeps the earlier target
    EXPECT_EQ(dialogs, 4);
    EXPECT_EQ(w->StrategyChart, QString::fromStdString(second.string()));
    // The saved text opens as a chart: its game and pays come back.
    const double pay = Module1::RHO(2);
    Module_Count::gamekind = 3;
    ASSERT_TRUE(Module1::Set_Rule_Batch());
    ASSERT_TRUE(Module1::ImportChartHeader(first));
    EXPECT_EQ(Module_Count::gamekind, 1);
    EXPECT_EQ(Module1::RHO(2), pay);
}

// Results of another game or paytable are a new document: after a save, the
// next Save (menu, or "Save" in the closing prompt) asks for a file instead
// of writing them over the earlier results. The same game and pays counted
// again are saved where they were.
TEST_F(GameWindowViews, SaveAsksAgainForResultsOfOtherRules) {
    struct Case {
        const char* name;
        std::function<void()> change;  // between the first save and the next fill
        bool asks;
    };
    const Case cases[] = {
        {"the same game and pays again", [] {}, false},
        {"another game",
         [] {
             Module_Count::gamekind = 3;
             ASSERT_TRUE(Module1::Set_Rule_Batch());
         },
         true},
        {"another pay", [] { Module1::RHO(2) = Module1::RHO(2) + 1; }, true},
        {"another high-pair rank", [] { Module1::HighPair = 10; }, true},
        {"another joker multiplier", [] { Module1::J_PayMulti(1) = 3; }, true},
        {"a pay changed and put back", [] {
             Module1::RHO(2) = Module1::RHO(2) + 1;
             Module1::RHO(2) = Module1::RHO(2) - 1;
         }, false},
    };
    const std::filesystem::path first = host.folder / "first.txt";
    const double multiplier = Module1::J_PayMulti(1);
    for (bool closing : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (closing ? ", closing" : ", File > Save"));
            if (!Window2::Existing()) {
                menu().WindowActivated(form);
                choose("Analyze_Game");
            }
            w = Window2::Existing();
            ASSERT_NE(w, nullptr);
            w->Timer1->stop();
            Module_Count::gamekind = 1;
            ASSERT_TRUE(Module1::Set_Rule_Batch());
            results();
            w->Fill_StrategyChart();
            answer = QString::fromStdString(first.string());
            save(false);
            const std::string saved = ReadFile(first);
            ASSERT_FALSE(saved.empty());

            c.change();
            results();
            w->Fill_StrategyChart();
            ASSERT_TRUE(w->StrategyHasChanged);
            answer = "";  // the dialog, if shown, is cancelled
            const int asked = dialogs;
            if (closing) {
                promptAnswer = SaveAnswer::Save;
                EXPECT_EQ(w->close(), !c.asks);
            } else {
                save(false);
            }
            EXPECT_EQ(dialogs - asked, c.asks ? 1 : 0);
            if (c.asks) {
                EXPECT_EQ(proposed, QString::fromStdString(Module1::Rule_Name) + ".txt");
                EXPECT_TRUE(ReadFile(first) == saved) << "the earlier results were written over";
            } else {
                EXPECT_NE(ReadFile(first).find('\r'), std::string::npos);
            }
            if (Window2::Existing()) {
                EXPECT_EQ(w->StrategyHasChanged, c.asks);
                w->StrategyHasChanged = false;
                w->close();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            Module1::J_PayMulti(1) = multiplier;
        }
    }
}

TEST_F(GameWindowViews, ProposedNameHasNoSlashAndAFailedWriteKeepsTheFlag) {
    Module1::Rule_Name = "Aces/Faces";
    w->Fill_StrategyChart();
    std::filesystem::create_directories(host.folder / "locked.txt" / "inside");
    answer = QString::fromStdString((host.folder / "locked.txt").string());
    host.messages.clear();
    save(false);
    EXPECT_EQ(proposed, "Aces_Faces.txt");
    EXPECT_EQ(host.messages, std::vector<std::string>{"locked.txt could not be saved."});
    EXPECT_TRUE(w->StrategyHasChanged);
}

TEST_F(GameWindowViews, ClosingAsksOnlyForUnsavedTextAndEmptiesTheQueue) {
    struct Case {
        const char* name;
        bool filled, savedBefore;
        SaveAnswer answer;
        QString dialog;  // the save dialog's answer
        bool closes, writes;
    };
    const QString target = QString::fromStdString((host.folder / "chart.txt").string());
    const Case cases[] = {
        {"never filled", false, false, SaveAnswer::Cancel, "", true, false},
        {"cancel", true, false, SaveAnswer::Cancel, "", false, false},
        {"don't save", true, false, SaveAnswer::DontSave, target, true, false},
        {"save after an earlier save", true, true, SaveAnswer::Save, "", true, true},
        {"save, dialog cancelled", true, false, SaveAnswer::Save, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!Window2::Existing()) {
            menu().WindowActivated(form);
            choose("Analyze_Game");
        }
        w = Window2::Existing();
        ASSERT_NE(w, nullptr);
        w->Timer1->stop();
        std::filesystem::remove(host.folder / "chart.txt");
        queueOneJob();
        if (c.savedBefore) {
            w->Fill_StrategyChart();
            answer = target;
            ASSERT_TRUE(w->SaveFile(Module1::Rule_Name, false));
            std::filesystem::remove(host.folder / "chart.txt");
        }
        if (c.filled) w->Fill_StrategyChart();
        answer = c.dialog;
        promptAnswer = c.answer;
        const int asked = prompts;
        const bool closed = w->close();
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(prompts - asked, c.filled ? 1 : 0);
        EXPECT_EQ(std::filesystem::exists(host.folder / "chart.txt"), c.writes);
        EXPECT_EQ(Module1::n_BatchJobs, c.closes ? 0 : 1);
        EXPECT_EQ(Window_Main::F_Window2_Opened, !c.closes);
        if (!closed) {
            w->StrategyHasChanged = false;
            w->close();
        }
        QCoreApplication::processEvents();
    }
}

TEST_F(GameWindowViews, QuittingAsksTheSameQuestion) {
    w->show();
    w->Fill_StrategyChart();
    promptAnswer = SaveAnswer::Cancel;
    App::Quit();
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(GameWindowViews, ThePromptAnswersByItsButtonsAndKeys) {
    Window2::SetSaveChangesPrompt(nullptr);
    w->show();
    struct Case {
        std::function<void(QDialog*)> act;
        SaveAnswer answer;
    };
    auto click = [](const char* caption) {
        return [caption](QDialog* d) {
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == caption) b->click();
        };
    };
    const Case cases[] = {
        {[](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, SaveAnswer::Cancel},
        {[](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); }, SaveAnswer::Save},
        {click("Don't Save"), SaveAnswer::DontSave},
        {click("Cancel"), SaveAnswer::Cancel},
        {click("Save"), SaveAnswer::Save},
    };
    for (const Case& c : cases) {
        QString title, text;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            title = d->windowTitle();
            for (QLabel* l : d->findChildren<QLabel*>())
                if (!l->text().isEmpty()) text = l->text();
            c.act(d);
        });
        EXPECT_EQ(Window2::AskSaveChanges(w), c.answer);
        EXPECT_EQ(title, "Save Changes Caution");
        EXPECT_EQ(text, "Save changes before closing?");
    }
}

}  // namespace

// A list scrolled fully right shows its last column whole, also when its
// columns widen while it is scrolled there (new results, wider numbers): at
// the largest text sizes the hold-detail list scrolls sideways.
TEST_F(GameWindowViews, AListScrolledFullyRightShowsItsLastColumnWhole) {
    selectGame(45);
    ASSERT_EQ(Module_Count::gamekind, 45);
    auto detail = [](double scale) {
        for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r)
            for (Integer k = 0; k <= 5; ++k)
                Module_Count::Total_Count_d(r, k) = scale * std::pow(10.0, static_cast<double>((r + k) % 6));
        Module_Count::Record_Totals(false);
    };
    detail(0.1860309);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_NO_FATAL_FAILURE(PickLargestTextSizes());
    ASSERT_EQ(Module1::V_FontSize_HandDetail, 12);
    w->TabPanel1->setCurrentIndex(2);
    QTableView* list = w->ListBox3;
    const int last = list->model()->columnCount() - 1;
    // The right edge of the last column with the list scrolled fully right.
    auto rightEdgeFullyRight = [&] {
        QCoreApplication::processEvents();
        list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
        QCoreApplication::processEvents();
        return list->columnViewportPosition(last) + list->columnWidth(last);
    };
    for (double scale : {0.1860309, 0.01860309, 0.1860309}) {
        SCOPED_TRACE(scale);
        detail(scale);
        w->Show_HoldDetail();
        ASSERT_GT(list->horizontalScrollBar()->maximum(), 0) << "the list does not scroll sideways";
        EXPECT_LE(rightEdgeFullyRight(), list->viewport()->width());
        const std::vector<std::string> cut = ListCells::CutCells(list, {1, 2, 3, 4, 5, 6, 7});
        EXPECT_TRUE(cut.empty()) << ListCells::Describe(cut);
    }
}

// The quick-strategy window reached through the quick build launcher: the
// refused quick files, the build on the worker thread with its progress
// window and Cancel, the list by label, the row pick, saving and the close
// prompt.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "analysis/analysis_setup.h"
#include "analysis/text_files.h"
#include "app/shell_fixture.h"
#include "platform/format.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/window_state.h"
#include "windows/main_commands.h"
#include "windows/list_cells.h"
#include "windows/window2_views.h"
#include "windows/window1.h"
#include "windows/window3.h"
#include "windows/window_prog.h"
#include "windows/window_settings.h"

namespace {

using Window2::SaveAnswer;

// Game 1: a royal flush, four aces, and two elements with one label (a low
// pair), one filed under hold 0.
const char* kQuickFile =
    "header line\n"
    "---\n"
    "10\t11\t12\t13\t1\tTsJsQsKsAs\t4\t31\t800\n"
    "1\t14\t27\t40\t2\tAsAdAcAh2s\t4\t30\t25\n"
    "2\t15\t30\t45\t9\t2s2d4c6h9s\t10\t24\t0.8\n"
    "3\t16\t31\t46\t10\t3s3d5c7hTs\t10\t24\t0.8\n"
    "6\t22\t37\t52\t8\t6s9dJcKh8s\t100\t0\t0.4\n"
    "//end\n";

class QuickWindow : public ShellTest::Shell {
public:
    void SetUp() override {
        Shell::SetUp();
        Window2::k_Strategies = 50000;
        Module_Count::Analyze_Initialize();
        Module_Count::F_Quick_Stop = false;
        Window2::SetSaveDialog([this](const QString& proposed) {
            ++dialogs;
            this->proposed = proposed;
            return answer;
        });
        Window2::SetSaveChangesPrompt([this](QWidget*) {
            ++prompts;
            return promptAnswer;
        });
        host.messages.clear();
    }
    void TearDown() override {
        Window2::SetSaveDialog(nullptr);
        Window2::SetSaveChangesPrompt(nullptr);
        Module_Count::F_Quick_Stop = false;
        Shell::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Binary mode keeps each "\n" as written, with no CRLF translation. The temporary stream is
    // closed at the end of the statement, so the file is complete before a build reads it.
    void writeQuick(const std::string& text) { std::ofstream(host.folder / "Strategy_Q", std::ios::binary) << text; }

    // Collects every top-level window that casts to Window3::Form. A closed window is still listed
    // until its deferred delete is handled.
    static std::vector<Window3::Form*> quickWindows() {
        std::vector<Window3::Form*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Window3::Form*>(w)) out.push_back(f);
        return out;
    }
    // Lets the builds end and the windows they leave settle.
    static void settle() {
        // A two-minute limit makes a build that never ends fail the test instead of hanging the
        // run.
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (std::chrono::steady_clock::now() < end) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            bool building = false;
            // The loop waits while any quick window still reports a build in progress.
            for (Window3::Form* f : quickWindows()) building = building || f->Building();
            if (!building) break;
            // The short sleep gives the worker thread time between passes over the event queue.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One more pass handles the events and deletions that were queued as the last build ended.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The launcher, then the built window.
    Window3::Form* build() {
        // The new window is the one missing from this snapshot. When the build opens none, for
        // example because the file is refused, the result is nullptr.
        const std::vector<Window3::Form*> before = quickWindows();
        Window_Main::buildquick();
        settle();
        for (Window3::Form* f : quickWindows())
            if (std::find(before.begin(), before.end(), f) == before.end()) return f;
        return nullptr;
    }
    void save(Window3::Form* w, bool saveAs) {
        // The window is activated first so that the File command acts on this window.
        menu().WindowActivated(w);
        choose(saveAs ? "File_SaveAs" : "File_Save");
    }
    QString cell(Window3::Form* w, int row, int column) { return w->ListBox1->model()->index(row, column).data().toString(); }

    int dialogs = 0;
    int prompts = 0;
    QString proposed;
    QString answer;
    // Cancel is the default, so a test that closes a changed window without setting this gets the
    // close refused.
    SaveAnswer promptAnswer = SaveAnswer::Cancel;
};

TEST_F(QuickWindow, ABadQuickFileOpensNoWindowAndKeepsTheStore) {
    Module_Count::N_Strategy_lastEV(5) = 1;
    Module_Count::hand_Strategy(5, 1) = "kept";
    struct Case {
        const char* text;  // nullptr: no file
        const char* message;
    };
    const Case cases[] = {
        {nullptr, "Strategy_Q could not be read."},
        {"---\n10\t11\t12\t13\t1\tTsJsQsKsAs\t4\t31\n", "Strategy_Q line 2 is not a strategy element line."},
    };
    for (const Case& c : cases) {
        // The file is removed every time, so the nullptr case really has no file, and a text case
        // never reads what the previous case left.
        std::filesystem::remove(host.folder / "Strategy_Q");
        if (c.text) writeQuick(c.text);
        host.messages.clear();
        EXPECT_EQ(build(), nullptr);
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(quickWindows().empty());
        EXPECT_TRUE(!Window_prog::Existing() || !Window_prog::Existing()->isVisible());
        // These store values were set at the top of the test; a refused file must leave them
        // untouched.
        EXPECT_EQ(Module_Count::N_Strategy_lastEV(5), 1);
        EXPECT_EQ(Module_Count::hand_Strategy(5, 1), "kept");
    }
}

TEST_F(QuickWindow, BuildShowsTheBestEntryOfEachLabel) {
    writeQuick(kQuickFile);
    Window3::Form* w = build();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Quick Build");
    EXPECT_EQ(w->StaticText1->text(), "This Strategy Does Not Guarantee Your Winning.");
    ASSERT_NE(Window_prog::Existing(), nullptr);
    EXPECT_FALSE(Window_prog::Existing()->isVisible());
    EXPECT_FALSE(Module_Count::F_Quick_Stop);
    // Four entries, two of one label: three rows, best first.
    EXPECT_EQ(Module_Count::totalstrategycount, 4);
    ASSERT_EQ(w->ListBox1->model()->rowCount(), 3);
    EXPECT_EQ(w->ListBox1->model()->headerData(2, Qt::Horizontal).toString(), "Predraw Hand Ranking");
    EXPECT_EQ(cell(w, 0, 0), "TsJsQsKsAs");
    EXPECT_EQ(cell(w, 0, 1), "TJQKA");
    // The EV valued again, not the one filed.
    EXPECT_EQ(cell(w, 0, 3), QString::fromStdString(Fmt::Str(Module_Count::lastEV(31, 1))));
    EXPECT_NE(cell(w, 0, 3), "800");
    EXPECT_EQ(cell(w, 1, 0), "AsAdAcAh2s");
    EXPECT_EQ(cell(w, 1, 1), "AAAA2");
    EXPECT_NE(cell(w, 2, 2), cell(w, 1, 2));
    // The text lists the same rows after the paytable.
    const std::string& text = w->QuickText;
    // rfind from position 0 is a starts-with check: the text must open with the rule name and the
    // paytable heading.
    EXPECT_EQ(text.rfind(Module1::Rule_Name + "\rHand Rank\tPayoff\r", 0), 0U);
    const std::size_t rows = text.find("---\r");
    ASSERT_NE(rows, std::string::npos);
    int lines = 0;
    // Starting at rows + 4 skips the four characters of "---\r", so only the row endings are
    // counted.
    for (std::size_t i = rows + 4; i < text.size(); ++i) lines += text[i] == '\r';
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(text.back(), '\r');
    EXPECT_TRUE(w->QuickHasChanged);
    // Every element valued: the weights of the file in the totals.
    double sum = 0;
    // The file's weights are 4 + 4 + 10 + 10 + 100 = 128. The hold-0 line's weight of 100 is
    // included, so the sum reaches 128 only if that element was valued too.
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) sum += Module_Count::Total_Count(r);
    EXPECT_DOUBLE_EQ(sum, 128.0);
}

// Every label and EV reads whole at the window's size, with the strategy
// text size of a first start and with the largest the Settings dialog
// offers; the last column reaches the list's edge.
TEST_F(QuickWindow, EveryCellReadsWhole) {
    writeQuick(kQuickFile);
    const Integer saved = Module1::V_FontSize_Strategy;
    for (bool largest : {false, true}) {
        SCOPED_TRACE(largest ? "largest text size" : "text size of a first start");
        // A size of 0 stands for a preferences file without a strategy text size, as on a first
        // start.
        Module1::V_FontSize_Strategy = 0;
        Window3::Form* w = build();
        ASSERT_NE(w, nullptr);
        if (largest) {
            menu().WindowActivated(w);
            choose("Option_Settings");
            Window_Settings::Form* settings = Window_Settings::Existing();
            ASSERT_NE(settings, nullptr);
            // Popup 6 is the strategy text size. Its last entry is the largest, which the next
            // check expects to be 12.
            settings->PopupMenu(6)->setCurrentIndex(settings->PopupMenu(6)->count() - 1);
            settings->PushButton3->click();
            ASSERT_EQ(Module1::V_FontSize_Strategy, 12);
        }
        ASSERT_EQ(w->ListBox1->model()->rowCount(), 3);
        const std::vector<std::string> cut = ListCells::CutCells(w->ListBox1);
        EXPECT_TRUE(cut.empty()) << ListCells::Describe(cut);
        EXPECT_TRUE(ListCells::LastColumnReachesTheEdge(w->ListBox1));
        // Clearing the flag lets close() go through without the save-changes prompt, whose default
        // answer would refuse the close.
        w->QuickHasChanged = false;
        w->close();
        // The deferred delete is flushed so the closed window is gone before the next build takes
        // its snapshot.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Module1::V_FontSize_Strategy = saved;
}

TEST_F(QuickWindow, CancelLeavesNoWindowAndClearsTheFlag) {
    writeQuick(kQuickFile);
    // The launcher is called without settle(), so the progress window can be inspected while the
    // build is still running.
    Window_Main::buildquick();
    Window_prog::Form* prog = Window_prog::Existing();
    ASSERT_NE(prog, nullptr);
    EXPECT_TRUE(prog->isVisible());
    EXPECT_EQ(prog->windowTitle(), "Quick Build");
    EXPECT_EQ(prog->StaticText1->text(), "Now Analyzing...");
    EXPECT_TRUE(prog->PushButton1->isEnabled());
    QTest::mouseClick(prog->PushButton1, Qt::LeftButton);
    EXPECT_TRUE(Module_Count::F_Quick_Stop);
    // settle() waits for the cancelled build to end. Only after that is the stop flag expected to
    // be cleared again.
    settle();
    EXPECT_TRUE(quickWindows().empty());
    EXPECT_FALSE(Module_Count::F_Quick_Stop);
    EXPECT_FALSE(prog->isVisible());
    EXPECT_FALSE(prog->ProgressBar1->isVisible());
    // The next build starts afresh, in the same progress window.
    Window3::Form* w = build();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Window_prog::Existing(), prog);
    // The count of 5 equals the file's five element lines, so the cancelled build left nothing
    // behind.
    EXPECT_EQ(Module_Count::handcount, 5);
}

TEST_F(QuickWindow, PickedRowGoesToTheHandAnalysis) {
    writeQuick(kQuickFile);
    Window3::Form* w = build();
    ASSERT_NE(w, nullptr);
    Module_Count::temphandtext.clear();
    // Reads the five dealt cards from D_cards(1) to D_cards(5).
    auto dealt = [] {
        std::vector<Integer> d;
        for (Integer i = 1; i <= 5; ++i) d.push_back(Module1::D_cards(i));
        return d;
    };
    // The space key with no row selected picks nothing.
    w->ListBox1->setFocus();
    QTest::keyClick(w->ListBox1, Qt::Key_Space);
    EXPECT_EQ(Module_Count::temphandtext, "");
    EXPECT_EQ(Window1::Existing(), nullptr);
    // This is the centre of row 1, column 2: the four-aces row.
    const QRect second = w->ListBox1->visualRect(w->ListBox1->model()->index(1, 2));
    QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, {}, second.center());
    // A single click records the row's hand but opens no hand window. Only the double click below
    // opens one.
    EXPECT_EQ(Module_Count::temphandtext, "AsAdAcAh2s");
    EXPECT_EQ(Window1::Existing(), nullptr);
    QTest::mouseDClick(w->ListBox1->viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_NE(Window1::Existing(), nullptr);
    // These are the first five fields of the four-aces line in kQuickFile.
    EXPECT_EQ(dealt(), (std::vector<Integer>{1, 14, 27, 40, 2}));
    w->ListBox1->selectRow(0);
    QTest::keyClick(w->ListBox1, Qt::Key_Space);
    EXPECT_EQ(Module_Count::temphandtext, "TsJsQsKsAs");
    // With the hand window open, Space on row 0 deals the royal flush line's fields 10, 11, 12,
    // 13, 1.
    EXPECT_EQ(dealt(), (std::vector<Integer>{10, 11, 12, 13, 1}));
    EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    // Cleared so that closing the window during teardown does not bring up the prompt.
    w->QuickHasChanged = false;
}

TEST_F(QuickWindow, SaveAsksOnceAndSaveAsCancelledKeepsTheFile) {
    writeQuick(kQuickFile);
    Window3::Form* w = build();
    ASSERT_NE(w, nullptr);
    menu().WindowActivated(w);
    // Update() refreshes which items are enabled. Save is on because a fresh build leaves
    // QuickHasChanged set.
    menu().Update();
    EXPECT_TRUE(item("File_Save")->isEnabled());
    const std::filesystem::path first = host.folder / "first.txt";
    answer = QString::fromStdString(first.string());
    save(w, false);
    EXPECT_EQ(dialogs, 1);
    // The proposed name is the rule name with each '/' turned into '_', followed by ".txt".
    EXPECT_EQ(proposed, QString::fromStdString(Module1::Rule_Name).replace('/', '_') + ".txt");
    EXPECT_EQ(TextFiles::Read(first), w->QuickText);
    EXPECT_FALSE(w->QuickHasChanged);
    menu().Update();
    EXPECT_FALSE(item("File_Save")->isEnabled());
    // "Save As..." cancelled: nothing written, the earlier file kept.
    answer.clear();
    save(w, true);
    EXPECT_EQ(dialogs, 2);
    // The file is deleted and the window marked changed again. A plain Save must then rewrite the
    // remembered path without a dialog, proving the cancelled Save As kept that path.
    std::filesystem::remove(first);
    w->QuickHasChanged = true;
    save(w, false);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(TextFiles::Read(first), w->QuickText);
    // Two windows keep a file each.
    Window3::Form* other = build();
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other, w);
    // The second window starts with an empty QuickChart, so the first window's path is not shared
    // with it.
    EXPECT_TRUE(other->QuickChart.isEmpty());
    other->QuickHasChanged = false;
    other->close();
}

TEST_F(QuickWindow, ClosingRightAfterTheBuildAsks) {
    writeQuick(kQuickFile);
    Window3::Form* w = build();
    ASSERT_NE(w, nullptr);
    // A QPointer turns null once the window is deleted, which the end of the test checks.
    QPointer<Window3::Form> alive(w);
    promptAnswer = SaveAnswer::Cancel;
    // With the prompt answering Cancel, close() returns false and the window stays open.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(w->isVisible());
    // "Save" with the dialog cancelled keeps the window and its text.
    promptAnswer = SaveAnswer::Save;
    answer.clear();
    // Choosing Save in the prompt and then cancelling the dialog (empty answer) also refuses the
    // close, after one dialog.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(prompts, 2);
    EXPECT_EQ(dialogs, 1);
    promptAnswer = SaveAnswer::DontSave;
    EXPECT_TRUE(w->close());
    // The window's deletion is deferred; it takes effect only once posted deletions are flushed
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(quickWindows().empty());
}

}  // namespace

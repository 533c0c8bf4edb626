// The game analysis window: its controls at opening, the run on the worker
// thread with its locks, pause and abort, the dispatcher's refusals and the
// batch runner.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "analysis/game_analysis.h"
#include "game_window_fixture.h"
#include "platform/format.h"
#include "platform/run_control.h"
#include "session/game_run.h"
#include "session/window2_run.h"
#include "shell/single_window.h"
#include "state/settings_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "windows/window2.h"
#include "windows/window2_views.h"

namespace {

using Window2::RunState;

// Passes everything to the fixture's recording host, and lets a test act
// while a message is open (the GUI thread is then inside the message box).
class WatchingHost final : public Platform::Host {
public:
    explicit WatchingHost(TestSupport::RecordingHost& inner) : inner_(inner) { previous_ = Platform::Install(this); }
    ~WatchingHost() override { Platform::Install(previous_); }
    WatchingHost(const WatchingHost&) = delete;
    WatchingHost& operator=(const WatchingHost&) = delete;

    void MsgBox(const std::string& text) override {
        if (onMessage) onMessage(text);
        inner_.MsgBox(text);
    }
    void Beep() override { inner_.Beep(); }
    void PlayEndSound() override { inner_.PlayEndSound(); }
    std::int64_t Ticks() override { return inner_.Ticks(); }
    void YieldPoint() override {
        if (onYield) onYield();
        inner_.YieldPoint();
    }
    bool ShiftDown() override { return inner_.ShiftDown(); }
    bool KeyPolled(Platform::PollKey key) override { return inner_.KeyPolled(key); }
    std::filesystem::path AppFolder() override { return inner_.AppFolder(); }

    std::function<void(const std::string&)> onMessage;
    std::function<void()> onYield;

private:
    TestSupport::RecordingHost& inner_;
    Platform::Host* previous_ = nullptr;
};

// A short stand-in analysis: `deals` deals, each passing the engine's check
// point, counted into row 1; it can hold at one deal until released.
struct StandIn {
    static inline std::atomic<Integer> deals{200};
    static inline std::atomic<Integer> holdAt{0};
    static inline std::atomic<bool> reached{false};
    static inline std::atomic<bool> release{false};
    static inline std::atomic<Integer> passed{0};

    static void Reset(Integer n) {
        deals = n;
        holdAt = 0;
        reached = false;
        release = false;
        passed = 0;
    }
    static void Run() {
        Module_Count::totalanalyzehand = deals.load();
        for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) Module_Count::Total_Count(row) = 0;
        for (Integer i = 1; i <= deals; ++i) {
            Module_Count::handcount = i;
            if (i == holdAt) {
                reached = true;
                while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            Platform::RunCheckPoint();
            passed = i;
            Module_Count::Total_Count(1) = Module_Count::Total_Count(1) + 1;
        }
        Module_Count::T_Analyze_Phase(30) = 120;
        Window2::k_Progress = -1;
    }
};

class GameWindow : public HandTest::GameWindowFixture {
public:
    void TearDown() override {
        if (w && w->WorkerRunning()) {
            StandIn::release = true;
            Platform::RequestAbort();
            until([&] { return w->State() == RunState::Aborted; });
        }
        Window2::SetAnalyserStandIn(nullptr);
        Module1::n_BatchJobs = 0;
        Module1::batchjoblist.resize(1);
        HandWindow::TearDown();
    }

    void setBox(QCheckBox* box, bool on) { box->setChecked(on); }
    void ordinaryTotalsOnly() {
        setBox(w->CheckBox6, false);  // "Array Methd"
        setBox(w->CheckBox3, false);  // "Build Strategy and Detail"
    }
    void loadGame(Integer game) {
        Module_Count::gamekind = game;
        form->Change_game();
        host.messages.clear();
    }
    // A chart of three strategy elements of game 1, as "Refurbish" reads it.
    void writeStrategyChart() {
        std::ofstream(host.folder / "Strategy_F", std::ios::binary)
            << "JACKS OR BETTER\t1\n---\n"
               "10\t11\t12\t13\t1\tTsJsQsKsAs\t4\t31\t8.e+2\n"
               "3\t17\t32\t47\t10\t3s4d6c8hTs\t2598900\t0\t3.e-1\n"
               "1\t14\t29\t45\t10\tAsAd3c6hTs\t56\t6\t1.e+0\n"
               "//end\n";
    }
    // "Refurbish" of that chart by the ordinary method, run to its end: it
    // fills every view.
    void refurbish() {
        writeStrategyChart();
        setBox(w->CheckBox6, false);
        QTest::mouseClick(w->PushButton4, Qt::LeftButton);
        ASSERT_TRUE(finished());
        ASSERT_EQ(w->State(), RunState::Ended);
    }
    std::vector<QWidget*> lockedHere() {
        return {w->PushButton2, w->PushButton3, w->PushButton4, w->PushButton5, w->PushButton6, w->PushButton7,
                w->PushButton8, w->PushButton9, w->CheckBox1,   w->CheckBox2,   w->CheckBox3,   w->CheckBox4,
                w->CheckBox5,   w->CheckBox6,   w->CheckBox7,   w->EditField2,  w->EditField3};
    }
};

TEST_F(GameWindow, OpensWithItsControlsAndRunOptionsAtTheirInitialValues) {
    Window2::k_Strategies = 7;
    Window2::F_BuildStrategyAndDetail = true;
    EXPECT_EQ(w->windowTitle(), "Game Analysis");
    EXPECT_TRUE(Window_Main::F_Window2_Opened);
    const QStringList tabs{"Payout", "Strategy", "Hold Detail", "Expert Features", "Batch List"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w->TabPanel1->tabText(i), tabs[i]);
    EXPECT_EQ(w->TabPanel1->currentIndex(), 0);
    const std::pair<QCheckBox*, bool> boxes[] = {{w->CheckBox1, false}, {w->CheckBox2, true}, {w->CheckBox3, true},
                                                 {w->CheckBox4, false}, {w->CheckBox5, false}, {w->CheckBox6, true},
                                                 {w->CheckBox7, false}};
    for (const auto& [box, on] : boxes) EXPECT_EQ(box->isChecked(), on) << box->text().toStdString();
    EXPECT_EQ(w->CheckBox6->text(), "Array Methd");
    EXPECT_EQ(w->EditField2->text(), "10000");
    EXPECT_EQ(w->EditField3->text(), "50000");  // no strategy array size in the preferences
    EXPECT_EQ(w->PushButton1->text(), "Analyze");
    EXPECT_TRUE(w->ProgressBar1->isHidden());
    EXPECT_EQ(w->StaticText3->text(), "ReDim Array...");

    // Closed and opened again, everything starts afresh.
    setBox(w->CheckBox6, false);
    setBox(w->CheckBox5, true);
    w->EditField2->setText("12");
    Module1::V_StrategyArraySize = 3000;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window2::Existing(), nullptr);
    EXPECT_FALSE(Window_Main::F_Window2_Opened);
    choose("Analyze_Game");
    w = Window2::Existing();
    w->Timer1->stop();
    Module1::V_StrategyArraySize = 0;
    EXPECT_TRUE(w->CheckBox6->isChecked());
    EXPECT_FALSE(w->CheckBox5->isChecked());
    EXPECT_EQ(w->EditField2->text(), "10000");
    EXPECT_EQ(w->EditField3->text(), "3000");
    EXPECT_EQ(Window2::k_Progress, -1);
    EXPECT_EQ(Window2::k_Strategies, 0);
    EXPECT_FALSE(Window2::F_BuildStrategyAndDetail);
}

TEST_F(GameWindow, TabKeysInEitherCaseAndOtherKeysChangeNothing) {
    const std::pair<const char*, int> keys[] = {{"A", 0}, {"s", 1}, {"D", 2}, {"e", 3}, {"b", 4}, {"x", 4}, {"a", 0}};
    for (const auto& [key, tab] : keys) {
        EXPECT_FALSE(w->Event_KeyDown(key));
        EXPECT_EQ(w->TabPanel1->currentIndex(), tab) << key;
    }
    menu().WindowActivated(form);
    choose("Batch_List");
    EXPECT_EQ(w->TabPanel1->currentIndex(), 4);
}

TEST_F(GameWindow, OptionsSnapshotReadsTheFieldsLeniently) {
    w->EditField2->setText("12.9");
    w->EditField3->setText("abc");
    setBox(w->CheckBox1, true);
    setBox(w->CheckBox7, true);
    w->Check_GUI();
    EXPECT_EQ(Window2::n_Simulate, 12);
    EXPECT_EQ(Window2::k_Strategies, 0);
    EXPECT_TRUE(Window2::F_BuildPerfectStrategy);
    EXPECT_TRUE(Module2::F_CompressedMemory);
    EXPECT_TRUE(Module2::F_ArrayMethod);
    EXPECT_EQ(Window2::k_Progress, 0);
    EXPECT_TRUE(Window2::F_Refresh);

    // The refresh the snapshot asked for would put the return of whatever run
    // an earlier test left over the hint: this part is about the hint alone.
    Window2::F_Refresh = false;
    setBox(w->CheckBox2, false);
    w->Timer1_Action();
    EXPECT_EQ(w->StaticText3->text(), Window2::kForegroundHint);
    setBox(w->CheckBox2, true);
    w->Timer1_Action();
    EXPECT_EQ(w->StaticText3->text(), "");
}

// Games the ordinary method does not serve, and every game while the array
// method is chosen, are refused with the program's message; the run still
// ends, and a refused simulation leaves the hand's cards and hides the bar.
TEST_F(GameWindow, RefusedGamesShowTheirMessageAndTheRunEnds) {
    struct Case {
        Integer game;
        bool arrayMethod;
        bool simulate;
        std::string message;
    };
    const Case cases[] = {
        // (The array method runs every game of the menu; its refusal of a
        // game without a run: the dispatcher's tests.)
        {17, false, false, "This version do not support this game.\rCode: -17"},
        {31, false, false, "This version do not support this game.\rCode: -31"},
        {14, false, true, "This version do not support this game.\rCode: -14"},
        // The ranked QFH games load no engine categories: refused by the
        // ordinary method, analysis and simulation alike.
        {10, false, false, "Not Support: 10"},
        {13, false, true, "Not Support: 13"},
    };
    std::atomic<int> ran{0};
    Window2::SetAnalyserStandIn([&] { ++ran; });
    Module_Count::Total_Count(1) = 1;
    Module_Count::T_Analyze_Phase(30) = 60;  // what an earlier run left
    Module1::V_Sound = 1;
    for (const Case& c : cases) {
        loadGame(c.game);
        for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = i + 10;
        setBox(w->CheckBox6, c.arrayMethod);
        setBox(w->CheckBox5, c.simulate);
        const int beeps = host.beeps;
        press();
        ASSERT_TRUE(finished()) << c.game;
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message}) << c.game;
        EXPECT_EQ(host.beeps, beeps + 1) << "the end signal follows a refusal too";
        EXPECT_FALSE(Module1::F_Game_Busy);
        EXPECT_TRUE(w->ProgressBar1->isHidden()) << c.game;
        EXPECT_EQ(w->PushButton1->text(), "Analyze");
        EXPECT_EQ(w->StaticText3->text(), "") << "no return claimed for a game not analysed";
        for (Integer i = 1; i <= 5; ++i) EXPECT_EQ(Module1::D_cards(i), i + 10);
    }
    EXPECT_EQ(ran, 0);
}

// The one real run: game 1 totals only, paused on the way. The pause holds
// the worker while its message is open; resumed, the run ends with every
// deal counted and the game's known return.
TEST_F(GameWindow, APausedRunHoldsTheWorkerAndEndsWithTheWholeGame) {
    const double pays[] = {800, 50, 25, 9, 6, 4, 3, 2, 1, 0};
    ASSERT_EQ(Module1::N_HandswithReturn, 10);
    for (Integer row = 1; row <= 10; ++row) Module1::RHO(row) = pays[row - 1];
    ordinaryTotalsOnly();
    WatchingHost watcher(host);
    bool held = false;
    watcher.onMessage = [&](const std::string& text) {
        if (text.rfind("Paused by user", 0) != 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the worker reaches its check point
        const Integer before = Module_Count::handcount;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        held = Module_Count::handcount == before;
    };

    press();
    EXPECT_TRUE(Module1::F_Game_Busy);
    EXPECT_EQ(w->PushButton1->text(), "Pause");
    ASSERT_TRUE(until([] { return Module_Count::handcount > 2000; }));
    press();
    EXPECT_TRUE(Module_Count::F_Analyze_Stop);
    w->Timer1_Action();
    EXPECT_TRUE(held);
    ASSERT_EQ(host.messages.size(), 1u);
    const std::string& paused = host.messages[0];
    EXPECT_EQ(paused.rfind("Paused by user", 0), 0u) << paused;
    const std::string tail = "/134459 hand analyzed";
    ASSERT_GT(paused.size(), tail.size());
    EXPECT_EQ(paused.substr(paused.size() - tail.size()), tail) << paused;
    EXPECT_GT(std::stoi(paused.substr(14)), 2000) << paused;
    EXPECT_TRUE(Module1::F_Game_Busy);

    ASSERT_TRUE(finished());
    EXPECT_EQ(w->State(), RunState::Ended);
    EXPECT_EQ(Module_Count::handcount, 134459);
    double deals = 0, paid = 0;
    for (Integer row = 1; row <= 10; ++row) {
        deals += Module_Count::Total_Count(row);
        paid += Module_Count::Total_Count(row) * pays[row - 1];
    }
    EXPECT_NEAR(deals, 2598960.0, 1e-6);
    EXPECT_EQ(std::round(paid / deals * 1e6), 995439.0);
    EXPECT_EQ(std::round(Window2::r_totalpayout * 1e6), 995439.0);
    EXPECT_NE(w->StaticText3->text().indexOf("sec."), -1) << w->StaticText3->text().toStdString();
    // The return shows in the payout list's Total row.
    const QAbstractItemModel* payout = w->ListBox1->model();
    ASSERT_EQ(payout->rowCount(), 12);
    EXPECT_EQ(payout->index(11, 0).data().toString(), "Total :");
    EXPECT_TRUE(payout->index(11, 5).data().toString().startsWith("99.5439")) << payout->index(11, 5).data().toString().toStdString();
    EXPECT_TRUE(w->ProgressBar1->isHidden());
}

// While a run goes on, every control that sets an option or changes the game
// is locked here, in the main window and in the hand window; the window
// refuses to close; the end of the run unlocks them all.
TEST_F(GameWindow, ARunLocksTheWindowsUntilItEnds) {
    StandIn::Reset(100);
    StandIn::holdAt = 50;
    Window2::SetAnalyserStandIn(StandIn::Run);
    ordinaryTotalsOnly();
    pressAll({1, 2, 3, 4, 5});
    ASSERT_TRUE(hand->PushButton1->isEnabled());
    press();
    ASSERT_TRUE(until([] { return StandIn::reached.load(); }));

    EXPECT_TRUE(Module1::F_Game_Busy);
    for (QWidget* c : lockedHere()) EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(w->PushButton1->isEnabled());
    EXPECT_FALSE(form->PushButton3->isEnabled());
    EXPECT_FALSE(form->PushButton4->isEnabled());
    for (QWidget* c : std::initializer_list<QWidget*>{hand->PushButton1, hand->PushButton2, hand->PushButton3,
                                                      hand->PushButton4, hand->CheckBox1, hand->BevelButton1(0)})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    menu().WindowActivated(w);
    menu().Update();
    EXPECT_FALSE(item("File_Close")->isEnabled());
    EXPECT_FALSE(item("Analyze_Hand")->isEnabled());
    EXPECT_TRUE(item("Option_Showmain")->isEnabled());
    EXPECT_FALSE(w->close());
    EXPECT_EQ(Window2::Existing(), w);
    host.shift = true;
    w->Timer1_Action();
    EXPECT_EQ(w->PushButton1->text(), "Abort");
    host.shift = false;
    w->Timer1_Action();
    EXPECT_EQ(w->PushButton1->text(), "Pause");

    // The batch runner's exact run ticks every 700 ms, then every 300 ms again.
    EXPECT_EQ(w->Timer1->interval(), 700);
    StandIn::release = true;
    ASSERT_TRUE(finished());
    EXPECT_EQ(StandIn::passed, 100);
    EXPECT_EQ(w->Timer1->interval(), 300);
    for (QWidget* c : lockedHere()) EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(form->PushButton3->isEnabled());
    EXPECT_TRUE(form->PushButton4->isEnabled());
    for (QWidget* c : std::initializer_list<QWidget*>{hand->PushButton1, hand->PushButton2, hand->PushButton3,
                                                      hand->PushButton4, hand->CheckBox1, hand->BevelButton1(51)})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_FALSE(hand->BevelButton1(52)->isEnabled());  // no joker in game 1
    EXPECT_EQ(w->PushButton1->text(), "Analyze");
    EXPECT_TRUE(host.messages.empty());
}

// Ctrl+Q while a run goes on is refused with a message before any window
// closes: the run, in the background or the foreground, ends whole.
TEST_F(GameWindow, QuitDuringARunIsRefusedAndTheRunGoesOn) {
    form->show();
    w->show();
    StandIn::Reset(100);
    StandIn::holdAt = 50;
    Window2::SetAnalyserStandIn(StandIn::Run);
    ordinaryTotalsOnly();
    press();
    ASSERT_TRUE(until([] { return StandIn::reached.load(); }));
    menu().WindowActivated(w);
    choose("File_Quit");
    EXPECT_EQ(host.messages, std::vector<std::string>{Window2::kQuitDuringRun});
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Window2::Existing(), w);
    StandIn::release = true;
    ASSERT_TRUE(finished());
    EXPECT_EQ(StandIn::passed, 100);

    // In the foreground the run lets events through, a quit among them.
    host.messages.clear();
    setBox(w->CheckBox2, false);
    std::atomic<int> deals{0};
    Window2::SetAnalyserStandIn([&] {
        for (int i = 1; i <= 10; ++i) {
            if (i == 5) App::Quit(0);
            ++deals;
        }
    });
    press();
    ASSERT_TRUE(finished());
    EXPECT_EQ(deals, 10);
    EXPECT_EQ(host.messages, std::vector<std::string>{Window2::kQuitDuringRun});
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(w->isVisible());
}

// A press with Shift held at the next tick aborts: the worker unwinds at its
// check point, the message says so, the state is "aborted" and the chart run
// leaves no file behind.
TEST_F(GameWindow, AnAbortedRunEndsAbortedAndWritesNoFile) {
    setBox(w->CheckBox6, false);  // ordinary method, chart run (builds on)
    ASSERT_TRUE(w->CheckBox3->isChecked());
    press();
    press();
    host.shift = true;
    w->Timer1_Action();
    host.shift = false;
    ASSERT_TRUE(until([&] { return w->State() == RunState::Aborted && !Module1::F_Game_Busy; }));
    EXPECT_EQ(host.messages, std::vector<std::string>{Window2::kAbortMessage});
    EXPECT_FALSE(w->WorkerRunning());
    EXPECT_EQ(Window2::k_Progress, -1);
    w->Timer1_Action();  // the end-of-run refresh
    EXPECT_FALSE(Window2::F_Refresh);
    EXPECT_EQ(w->StaticText3->text(), Window2::kAbortMessage);
    EXPECT_EQ(w->PushButton1->text(), "Analyze");
    EXPECT_TRUE(w->PushButton2->isEnabled());
    EXPECT_LT(Module_Count::handcount, 134459);
    EXPECT_FALSE(std::filesystem::exists(host.folder / "Strategy_F0"));
    EXPECT_FALSE(std::filesystem::exists(host.folder / "CheckWrite"));
    EXPECT_FALSE(Platform::AbortRequested());

    // The next run starts clean and ends normally.
    StandIn::Reset(20);
    Window2::SetAnalyserStandIn(StandIn::Run);
    press();
    ASSERT_TRUE(finished());
    EXPECT_EQ(w->State(), RunState::Ended);
    EXPECT_EQ(StandIn::passed, 20);
}

// The run has ended on the worker but the timer has not joined it yet: the
// run is still on (its results are not taken), a press then starts no second
// worker over the first and asks nothing of the ended one, and the next tick
// winds the run up as ever.
TEST_F(GameWindow, APressBeforeTheEndedRunIsJoinedStartsNothing) {
    StandIn::Reset(20);
    Window2::SetAnalyserStandIn(StandIn::Run);
    ordinaryTotalsOnly();
    press();
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!Session::WorkerReturned() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(Session::WorkerReturned());
    EXPECT_TRUE(Module1::F_Game_Busy);
    press();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(Module_Count::F_Analyze_Stop) << "nothing left to pause";
    w->Timer1_Action();  // joins the worker and takes the results in one tick
    EXPECT_FALSE(Module1::F_Game_Busy);
    EXPECT_TRUE(w->ProgressBar1->isHidden());
    ASSERT_TRUE(finished());
    EXPECT_EQ(w->State(), RunState::Ended);
    EXPECT_EQ(StandIn::passed, 20);

    StandIn::Reset(10);
    press();
    ASSERT_TRUE(finished());
    EXPECT_EQ(w->State(), RunState::Ended);
    EXPECT_EQ(StandIn::passed, 10);
}

// The queue: each ticked job runs with its own pays restored, records its
// return and duration and is unticked; an unticked job is skipped; a refused
// job claims no return.
TEST_F(GameWindow, TheBatchRunnerRunsTheTickedJobsWithTheirOwnPays) {
    ordinaryTotalsOnly();
    setBox(w->CheckBox2, false);  // in the foreground: the runner returns with the press
    const double pay1 = Module1::RHO(1);
    menu().WindowActivated(form);
    choose("Batch_Add");                                   // job 1: game 1, default pays
    Module1::RHO(1) = pay1 * 2;
    choose("Batch_Add");                                   // job 2: game 1, royal paid double
    choose("Batch_Add");                                   // job 3: skipped
    loadGame(31);
    choose("Batch_Add");                                   // job 4: not served
    ASSERT_EQ(Module1::n_BatchJobs, 4);
    ASSERT_EQ(w->Listbox4->rowCount(), 4);
    EXPECT_EQ(w->Listbox4->item(0, 1)->text(), "-");
    w->Listbox4->item(2, 0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Module1::batchjoblist[3].submit);

    std::vector<double> royalPays;
    Window2::SetAnalyserStandIn([&] {
        royalPays.push_back(Module1::RHO(1));
        for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) Module_Count::Total_Count(row) = 0;
        Module_Count::Total_Count(1) = 1;  // every deal a royal: the return is the royal's pay
        Module_Count::Total_Count(2) = 3;  // row 2 paid too
        Module_Count::T_Analyze_Phase(30) = 90;
    });
    press();
    ASSERT_TRUE(finished());
    EXPECT_EQ(royalPays, (std::vector<double>{pay1, pay1 * 2}));
    const auto& jobs = Module1::batchjoblist;
    const double pay2 = Module1::RHO(2);
    EXPECT_DOUBLE_EQ(jobs[1].gamepayout, (pay1 + 3 * pay2) / 4);
    EXPECT_DOUBLE_EQ(jobs[2].gamepayout, (2 * pay1 + 3 * pay2) / 4);
    EXPECT_EQ(jobs[1].status, 2);
    EXPECT_EQ(jobs[2].duration, 90);
    EXPECT_FALSE(jobs[1].submit);
    EXPECT_EQ(jobs[3].status, 0);
    EXPECT_EQ(jobs[4].status, 0);
    EXPECT_FALSE(jobs[4].submit);
    EXPECT_EQ(host.messages, std::vector<std::string>{"This version do not support this game.\rCode: -31"});
    EXPECT_EQ(w->Listbox4->item(1, 1)->text().toStdString(),
              Fmt::FormatMask((2 * pay1 + 3 * pay2) / 4, (2 * pay1 + 3 * pay2) / 4 < 10 ? "0.000000" : "######0.00"));
    EXPECT_EQ(w->Listbox4->item(1, 2)->text(), "2 s");
    EXPECT_EQ(w->Listbox4->item(3, 1)->text(), "-");
    EXPECT_EQ(w->Listbox4->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(Module_Count::gamekind, 31);  // the last job's game is in force
    // The last job was refused: the counts are job 2's, and priced with
    // game 31's pays they would give a false return.
    EXPECT_EQ(w->StaticText3->text(), "");

    // Nothing ticked: nothing runs, the game in force stays current, and a
    // message says why.
    royalPays.clear();
    host.messages.clear();
    press();
    ASSERT_TRUE(finished());
    EXPECT_TRUE(royalPays.empty());
    EXPECT_EQ(Module_Count::gamekind, 31);
    EXPECT_EQ(host.messages, std::vector<std::string>{Window2::kNoJobTicked});

    w->PushButton8_Action();  // "Check All"
    for (Integer k = 1; k <= 4; ++k) EXPECT_TRUE(jobs[static_cast<std::size_t>(k)].submit);
    w->PushButton9_Action();  // "Delete Last"
    EXPECT_EQ(Module1::n_BatchJobs, 3);
    EXPECT_EQ(w->Listbox4->rowCount(), 3);
    w->PushButton7_Action();  // "Delete All"
    EXPECT_EQ(Module1::n_BatchJobs, 0);
    EXPECT_EQ(w->Listbox4->rowCount(), 0);
    w->PushButton9_Action();  // nothing left to delete
    EXPECT_EQ(Module1::n_BatchJobs, 0);
}

// The batch sequence of a counted job followed by a refused one, in every
// order: the payout list claims a return (its "Total :" row) only when the
// last job counted.
TEST_F(GameWindow, OnlyACountedLastJobShowsAReturn) {
    ordinaryTotalsOnly();
    setBox(w->CheckBox2, false);
    Window2::SetAnalyserStandIn([] {
        for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) Module_Count::Total_Count(row) = 0;
        Module_Count::Total_Count(1) = 1;
        Module_Count::T_Analyze_Phase(30) = 90;
    });
    const struct {
        std::vector<Integer> games;
        bool returnShown;
    } cases[] = {{{1, 31}, false}, {{31, 1}, true}, {{1, 4, 17}, false}, {{1}, true}, {{17}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.games.size());
        w->PushButton7_Action();  // "Delete All"
        for (Integer game : c.games) {
            loadGame(game);
            menu().WindowActivated(form);
            choose("Batch_Add");
        }
        w->Draw_BatchList();
        press();
        ASSERT_TRUE(finished());
        const QAbstractItemModel* payout = w->ListBox1->model();
        const bool totalRow = payout->rowCount() > 0 &&
                              payout->index(payout->rowCount() - 1, 0).data().toString() == "Total :";
        EXPECT_EQ(totalRow, c.returnShown);
        EXPECT_EQ(w->StaticText3->text().contains("sec."), c.returnShown) << w->StaticText3->text().toStdString();
        for (Integer k = 1; k <= Module1::n_BatchJobs; ++k) {
            const auto& job = Module1::batchjoblist[static_cast<std::size_t>(k)];
            EXPECT_EQ(job.status == 2, job.gamekind <= 9) << job.gamekind;
        }
    }
}

// The game window opens wholly on its screen, moved and made smaller where
// it must be (down to its minimum size).
TEST_F(GameWindow, OpensWithinTheScreen) {
    const QRect free = w->screen()->availableGeometry();
    EXPECT_TRUE(free.contains(w->frameGeometry()));
    w->move(free.left() + 100, free.bottom() - 200);  // as a window manager may place it
    App::KeepOnScreen(w);
    EXPECT_TRUE(free.contains(w->frameGeometry()));
    w->setMaximumHeight(QWIDGETSIZE_MAX);
    w->resize(w->width(), free.height() + 300);  // a screen lower than the window
    App::KeepOnScreen(w);
    EXPECT_TRUE(free.contains(w->frameGeometry()));
    EXPECT_GE(w->height(), w->minimumHeight());
}

// The batch list neither wraps nor cuts a return, and a cut text reads whole
// in its tooltip.
TEST_F(GameWindow, TheBatchListShowsWholeReturnsAndTooltips) {
    menu().WindowActivated(form);
    choose("Batch_Add");
    {
        auto& job = Module1::batchjoblist[1];
        job.status = 2;
        job.gamepayout = 0.995439;
        job.duration = 120;
    }
    w->Draw_BatchList();
    EXPECT_FALSE(w->Listbox4->wordWrap());
    const QAbstractItemView* view = w->Listbox4;
    EXPECT_GE(w->Listbox4->columnWidth(1), view->sizeHintForColumn(1));
    EXPECT_EQ(w->Listbox4->item(0, 1)->text(), "0.995439");
    for (int c : {3, 5, 21}) EXPECT_EQ(w->Listbox4->item(0, c)->toolTip(), w->Listbox4->item(0, c)->text()) << c;
}

// A simulation's return is labelled as one; an exact run's is not.
TEST_F(GameWindow, ASimulatedReturnSaysSo) {
    loadGame(1);
    ordinaryTotalsOnly();
    setBox(w->CheckBox2, false);
    Window2::SetAnalyserStandIn([] {
        for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) Module_Count::Total_Count(row) = 0;
        Module_Count::Total_Count(1) = 1;
        Module_Count::T_Analyze_Phase(30) = 150;
    });
    setBox(w->CheckBox5, true);
    press();
    ASSERT_TRUE(finished());
    EXPECT_EQ(w->StaticText3->text(), "2.5sec. (Simulation)");
    setBox(w->CheckBox5, false);
    press();
    ASSERT_TRUE(finished());
    EXPECT_EQ(w->StaticText3->text(), "2.5sec.");
}

// A deals field that is no count of deals refuses the simulation with a
// message: nothing runs and the count of the last run stays.
TEST_F(GameWindow, ASimulationWithNoCountOfDealsIsRefused) {
    loadGame(1);
    setBox(w->CheckBox2, false);
    setBox(w->CheckBox5, true);
    std::atomic<int> ran{0};
    Window2::SetAnalyserStandIn([&] { ++ran; });
    Window2::n_Simulate = 777;
    for (const char* text : {"-5", "0", "abc", "5x", "1,000", "1e999", "-1e999", "1e308", ""}) {
        SCOPED_TRACE(text);
        w->EditField2->setText(text);
        host.messages.clear();
        press();
        EXPECT_EQ(host.messages, std::vector<std::string>{Window2::kInvalidDeals + std::string(text)});
        EXPECT_EQ(Window2::n_Simulate, 777);
        EXPECT_FALSE(Module1::F_Game_Busy);
    }
    EXPECT_EQ(ran, 0);
    // With "Simulate" off the field does not matter.
    setBox(w->CheckBox5, false);
    ordinaryTotalsOnly();
    press();
    ASSERT_TRUE(finished());
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Window2::n_Simulate, 777);
    w->EditField2->setText("250.7");
    setBox(w->CheckBox5, true);
    press();
    ASSERT_TRUE(finished());
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(Window2::n_Simulate, 250);
}

}  // namespace

// The expert buttons run on the worker like "Analyze": locked controls while
// the action goes on, the files at the end, every view filled after.
using GameWindowExpert = GameWindow;

TEST_F(GameWindowExpert, RefurbishRunsOnTheWorkerAndFillsTheViews) {
    writeStrategyChart();
    setBox(w->CheckBox6, false);
    setBox(w->CheckBox3, false);  // no build box: the views are filled anyway
    setBox(w->CheckBox2, false);
    for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = i + 20;
    QTest::mouseClick(w->PushButton4, Qt::LeftButton);
    EXPECT_FALSE(w->PushButton3->isEnabled());
    ASSERT_TRUE(finished());
    EXPECT_EQ(w->State(), RunState::Ended);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    for (const char* f : {"Strategy_F_R", "Elem_Strategy_R", "Detail_R"})
        EXPECT_TRUE(std::filesystem::exists(host.folder / f)) << f;
    EXPECT_EQ(Module_Count::totalstrategycount, 2);
    EXPECT_GT(w->StrategyModel->rowCount(), 0);
    EXPECT_TRUE(w->PushButton3->isEnabled());
    EXPECT_FALSE(Window2::F_AllowBackgroundJobs);  // the box's own value again
    for (Integer i = 1; i <= 5; ++i) EXPECT_EQ(Module1::D_cards(i), i + 20);
}

// An expert action aborted on its way is over only once its message has been
// read: the timer keeps ticking while the message is open, and none of those
// ticks refills the views from the action's half-done work or claims its
// return.
TEST_F(GameWindowExpert, AnAbortedActionShowsNoResultWhileItsMessageIsOpen) {
    std::ofstream(host.folder / "Strategy_F", std::ios::binary)
        << "JACKS OR BETTER\t1\n---\n"
           "10\t11\t12\t13\t1\tTsJsQsKsAs\t4\t31\t8.e+2\n"
           "3\t17\t32\t47\t10\t3s4d6c8hTs\t2598956\t0\t3.e-1\n"
           "//end\n";
    setBox(w->CheckBox6, false);
    setBox(w->CheckBox3, false);
    WatchingHost watcher(host);
    // The worker waits at its first yield until the abort has been asked for.
    const std::thread::id gui = std::this_thread::get_id();
    std::atomic<bool> hold{true};
    watcher.onYield = [&] {
        if (std::this_thread::get_id() == gui) return;
        while (hold) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    int ticksDuringMessage = 0;
    watcher.onMessage = [&](const std::string& text) {
        if (text != Window2::kAbortMessage) return;
        for (int i = 0; i < 3; ++i, ++ticksDuringMessage) w->Timer1_Action();
        EXPECT_TRUE(Module1::F_Game_Busy) << "the run is not over while its message is open";
    };
    const int strategyRows = w->StrategyModel->rowCount();
    QTest::mouseClick(w->PushButton4, Qt::LeftButton);  // "Refurbish"
    press();
    host.shift = true;
    w->Timer1_Action();
    host.shift = false;
    hold = false;
    ASSERT_TRUE(until([&] { return w->State() == RunState::Aborted && !Module1::F_Game_Busy; }));
    EXPECT_EQ(ticksDuringMessage, 3);
    w->Timer1_Action();  // the end-of-run refresh
    EXPECT_EQ(host.messages, std::vector<std::string>{Window2::kAbortMessage});
    EXPECT_EQ(w->StaticText3->text(), Window2::kAbortMessage);
    EXPECT_EQ(w->StrategyModel->rowCount(), strategyRows);
    EXPECT_FALSE(std::filesystem::exists(host.folder / "Detail_R"));
    EXPECT_EQ(w->PushButton1->text(), "Analyze");
    EXPECT_TRUE(w->PushButton3->isEnabled());
}

// A "Strategies" field beyond the largest room is held to it on every
// road: each expert action ("Build Detail" among them, which sizes the list
// order from it directly) and a run use 2,000,000.
TEST_F(GameWindowExpert, AHugeStrategiesFieldIsHeldToTheLargestRoom) {
    std::ofstream(host.folder / "Strategy_F", std::ios::binary)
        << "JACKS OR BETTER\t1\n---\n"
           "10\t11\t12\t13\t1\tTsJsQsKsAs\t4\t31\t8.e+2\n"
           "3\t17\t32\t47\t10\t3s4d6c8hTs\t2598956\t0\t3.e-1\n"
           "//end\n";
    constexpr Integer kLargest = 2000000;
    setBox(w->CheckBox6, false);
    w->EditField3->setText("99999999999");
    const struct {
        QPushButton* button;
        bool reads;   // sizes the elements and the list from the field
        bool sorts;   // orders the list by it
    } actions[] = {{w->PushButton3, true, false},   // "Read Strategy"
                   {w->PushButton4, true, true},    // "Refurbish"
                   {w->PushButton5, false, true},   // "Build Detail"
                   {w->PushButton6, true, true}};   // "Adopt Strategy"
    for (const auto& a : actions) {
        SCOPED_TRACE(a.button->text().toStdString());
        Module_Count::sortlabels.Redim(0);
        QTest::mouseClick(a.button, Qt::LeftButton);
        ASSERT_TRUE(finished());
        EXPECT_EQ(w->State(), RunState::Ended);
        EXPECT_EQ(host.messages, std::vector<std::string>{});
        EXPECT_EQ(Window2::k_Strategies, kLargest);
        if (a.reads) {
            EXPECT_EQ(Module_Count::elem_Strategy.UBound(), kLargest);
        }
        EXPECT_EQ(Module_Count::sortlabels.UBound(), a.sorts ? kLargest : 0);
    }
    Integer seen = 0;
    Window2::SetAnalyserStandIn([&] {
        seen = Window2::k_Strategies;
        Window2::k_Progress = -1;
    });
    ordinaryTotalsOnly();
    press();
    ASSERT_TRUE(finished());
    EXPECT_EQ(seen, kLargest);
}

// A run in the foreground lets events through at its yields, the timer's
// ticks and presses among them: a tick does not end the run early (the views
// would show half-counted totals and the controls come free), a press starts
// no second run, and the run's own results are shown once it has returned.
TEST_F(GameWindow, EventsDuringAForegroundRunWaitForItsEnd) {
    ordinaryTotalsOnly();
    setBox(w->CheckBox2, false);
    int runs = 0;
    bool refreshPending = false;
    bool closeLocked = false;
    bool busy = false;
    Window2::SetAnalyserStandIn([&] {
        ++runs;
        for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) Module_Count::Total_Count(row) = 0;
        w->Timer1_Action();
        refreshPending = Window2::F_Refresh;
        closeLocked = !w->PushButton2->isEnabled();
        busy = Module1::F_Game_Busy;
        if (runs == 1) press();
        Module_Count::Total_Count(1) = 1;
        Module_Count::T_Analyze_Phase(30) = 120;
        Window2::k_Progress = -1;
    });
    press();
    ASSERT_TRUE(finished());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(refreshPending);
    EXPECT_TRUE(closeLocked);
    EXPECT_TRUE(busy);
    EXPECT_EQ(w->StaticText3->text(), "2sec.");
    EXPECT_FALSE(Module1::F_Game_Busy);
    EXPECT_TRUE(w->PushButton2->isEnabled());
    EXPECT_EQ(w->PushButton1->text(), "Analyze");
}

namespace {

// Every cell text of a list, row by row.
QStringList Cells(const QAbstractItemModel* model) {
    QStringList cells;
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c) cells << model->index(r, c).data().toString();
    return cells;
}

}  // namespace

// The strategy and hold-detail lists keep the rows of their last refresh: a
// later run that builds nothing leaves them as they were, although it clears
// and refills the strategy list's arrays on its worker.
TEST_F(GameWindowExpert, ARunThatBuildsNothingKeepsTheRowsOfTheLastBuild) {
    refurbish();
    const QStringList strategy = Cells(w->ListBox2->model());
    const QStringList detail = Cells(w->ListBox3->model());
    const std::string chart = w->ChartText;
    ASSERT_GT(w->ListBox2->model()->rowCount(), 0);
    ASSERT_TRUE(strategy.contains("TsJsQsKsAs")) << strategy.join('|').toStdString();

    // Run B: totals only, in the background; like every run it starts by
    // clearing the strategy elements.
    setBox(w->CheckBox3, false);
    setBox(w->CheckBox2, true);
    StandIn::Reset(50);
    Window2::SetAnalyserStandIn([] {
        Module_Count::Analyze_Initialize();
        StandIn::Run();
    });
    press();
    ASSERT_TRUE(finished());
    ASSERT_EQ(w->State(), RunState::Ended);
    ASSERT_EQ(Module_Count::elem_Strategy(1), "");  // the engine's list is gone
    EXPECT_EQ(Cells(w->ListBox2->model()), strategy);
    EXPECT_EQ(Cells(w->ListBox3->model()), detail);
    EXPECT_EQ(w->ChartText, chart);
    // The payout list is B's.
    const QAbstractItemModel* payout = w->ListBox1->model();
    EXPECT_EQ(payout->index(payout->rowCount() - 1, 2).data().toString(), "50.");  // its deals
}

// While a background run rewrites the strategy list and the totals on its
// worker, the lists, asked for every cell and painted again and again, show
// what they were filled with and read nothing the worker writes.
TEST_F(GameWindowExpert, RepaintsDuringABackgroundRunShowTheRowsTheListsWereFilledWith) {
    refurbish();
    const QStringList lists[] = {Cells(w->ListBox1->model()), Cells(w->ListBox2->model()),
                                 Cells(w->ListBox3->model())};
    QTableView* views[] = {w->ListBox1, w->ListBox2, w->ListBox3};
    w->show();

    setBox(w->CheckBox3, false);
    setBox(w->CheckBox2, true);
    StandIn::Reset(0);
    Window2::SetAnalyserStandIn([] {
        // Reallocates and refills the strategy list and the totals over and
        // over until the test lets it end.
        for (Integer i = 1; !StandIn::release; ++i) {
            Window2::k_Strategies = 100 + 100 * (i % 2);
            Module_Count::Analyze_Initialize();
            Module_Count::sortlabels.Redim(Window2::k_Strategies);
            for (Integer e = 1; e <= 3; ++e) {
                Module_Count::sortlabels(e) = e;
                Module_Count::elem_Strategy(e) = "2c3d4h5s7c\t-----";
                Module_Count::elem_predrawhand(e) = "Run B " + std::to_string(i);
                Module_Count::elem_EV(e) = i;
            }
            Module_Count::totalstrategycount = 3;
            for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) {
                Module_Count::Total_Count(row) = i;
                for (Integer kept = 0; kept <= 5; ++kept) Module_Count::Total_Count_d(row, kept) = i;
            }
            StandIn::reached = true;
            Platform::RunCheckPoint();
        }
    });
    press();
    ASSERT_TRUE(until([] { return StandIn::reached.load(); }));
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 3; ++i) {
            w->TabPanel1->setCurrentIndex(i);
            EXPECT_FALSE(views[i]->grab().isNull());
            EXPECT_EQ(Cells(views[i]->model()), lists[i]) << "list " << i << ", round " << round;
        }
        QCoreApplication::processEvents();
    }
    StandIn::release = true;
    ASSERT_TRUE(finished());
}

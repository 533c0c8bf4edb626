#include "windows/window2_run_control.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <chrono>

#include "platform/format.h"
#include "platform/platform.h"
#include "platform/run_control.h"
#include "shell/commands.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/settings_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "windows/window1.h"
#include "windows/window2.h"
#include "windows/window2_batch_list.h"
#include "windows/window_main.h"

namespace Window2 {
namespace {

bool Busy() { return Module1::F_Game_Busy.load(); }

}  // namespace

RunControl::RunControl(Form& form) : QObject(&form), form_(form) {
    Timer1 = new QTimer(this);
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &RunControl::Timer1_Action);
}

RunControl::~RunControl() { StopForShutdown(); }

void RunControl::StopForShutdown() {
    if (!worker_.joinable()) return;
    Platform::RequestAbort();
    while (!workerDone_) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    worker_.join();
    Platform::ResetRunRequests();
    Module1::F_Game_Busy = false;
    Module_Count::F_Analyze_Stop = false;
}

// A window under a run is not closed: the worker reads the state the window
// guards and the window joins it.
bool RunControl::RunGoingOn() const {
    return worker_.joinable() || Busy() || state_ == RunState::Running || state_ == RunState::Paused ||
           state_ == RunState::Aborting;
}

void RunControl::Check_GUI() {
    F_BuildPerfectStrategy = form_.CheckBox1->isChecked();
    F_AllowBackgroundJobs = form_.CheckBox2->isChecked();
    F_BuildStrategyAndDetail = form_.CheckBox3->isChecked();
    F_CreateRefurbishLog = form_.CheckBox4->isChecked();
    F_Simulate = form_.CheckBox5->isChecked();
    Module2::F_ArrayMethod = form_.CheckBox6->isChecked();
    Module2::F_CompressedMemory = form_.CheckBox7->isChecked();
    // A deals field that is no count keeps the count of the last run.
    if (const std::optional<Integer> deals = SimulatedDeals()) n_Simulate = *deals;
    k_Strategies = Strategies_Field(form_.EditField3->text().toStdString());
    k_Progress = 0;
    Set_t_Progress("");
    F_Refresh = true;
}

std::optional<Integer> RunControl::SimulatedDeals() const {
    const std::optional<Integer> deals = Fmt::ReadWholeSetting(form_.EditField2->text().toStdString());
    if (!deals || *deals < 1) return std::nullopt;
    return deals;
}

void RunControl::PushButton1_Action() {
    if (Busy()) {
        // A press during a background run asks the timer to pause or abort.
        // The options stay as copied (their controls are locked); only the
        // progress starts over, since the worker reads the options meanwhile.
        k_Progress = 0;
        Set_t_Progress("");
        F_Refresh = true;
        Module_Count::F_Analyze_Stop = true;
        return;
    }
    if (form_.CheckBox5->isChecked() && !SimulatedDeals()) {
        Platform::MsgBox(kInvalidDeals + form_.EditField2->text().toStdString());
        return;
    }
    if (Module1::n_BatchJobs > 0 && !form_.CheckBox5->isChecked() && !AnyBatchJobTicked()) {
        Platform::MsgBox(kNoJobTicked);
        return;
    }
    Check_GUI();
    if (form_.CheckBox2->isChecked()) {
        StartBackgroundRun();
        return;
    }
    // Foreground: the run goes on inside this handler. Its yields let events
    // through, the timer's ticks and presses among them: the busy flag and the
    // locks keep them from refreshing the views from half-counted totals,
    // freeing the controls or starting a second run before this one returns.
    state_ = RunState::Running;
    Platform::ResetRunRequests();
    LockForRun(true);
    Module1::F_Game_Busy = true;
    Module_Count::F_Analyze_Stop = false;
    try {
        if (form_.CheckBox5->isChecked()) {
            simulate_analyze_game();
        } else {
            run_batchjobs();
        }
        state_ = RunState::Ended;
    } catch (const Platform::AnalysisAborted&) {
        // The break key of a foreground run quits the program.
        Module1::F_Game_Busy = false;
        k_Progress = -1;
        state_ = RunState::Aborted;
    }
}

void RunControl::ExpertButton_Action(ExpertAction action) {
    if (Busy() || worker_.joinable()) return;  // one run at a time
    Check_GUI();
    // The action runs on the worker like a background run: the run control
    // pauses and aborts it.
    F_AllowBackgroundJobs = true;
    expert_ = action;
    StartBackgroundRun();
}

// Locks (or unlocks) every control that sets an option or changes the game
// in the game window, in the main window and in the hand window when it is
// open.
void RunControl::LockForRun(bool locked) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             form_.PushButton2, form_.PushButton3, form_.PushButton4, form_.PushButton5, form_.PushButton6,
             form_.CheckBox1, form_.CheckBox2, form_.CheckBox3, form_.CheckBox4, form_.CheckBox5, form_.CheckBox6,
             form_.CheckBox7, form_.EditField2, form_.EditField3})
        w->setEnabled(!locked);
    form_.Batch()->LockForRun(locked);
    if (Window_Main::Form* main = Window_Main::Existing()) {
        main->PushButton3->setEnabled(!locked);
        main->PushButton4->setEnabled(!locked && App::HasCommand("Batch_Add"));
    }
    if (Window_Main::F_Window1_Opened) {
        if (Window1::Form* hand = Window1::Existing()) hand->LockForGameAnalysis(locked);
    }
}

void RunControl::StartBackgroundRun() {
    LockForRun(true);
    form_.PushButton1->setText("Pause");
    Platform::ResetRunRequests();
    Module1::F_Game_Busy = true;
    Module_Count::F_Analyze_Stop = false;
    workerDone_ = false;
    workerAborted_ = false;
    state_ = RunState::Running;
    worker_ = std::thread([this] { Thread1_Run(); });
}

void RunControl::Thread1_Run() {
    try {
        if (expert_) {
            run_expert_action(*expert_);
        } else if (F_Simulate) {
            simulate_analyze_game();
        } else {
            run_batchjobs([this](int ms) {
                QMetaObject::invokeMethod(Timer1, [timer = Timer1, ms] { timer->setInterval(ms); },
                                          Qt::QueuedConnection);
            });
        }
    } catch (const Platform::AnalysisAborted&) {
        workerAborted_ = true;
    }
    workerDone_ = true;
}

void RunControl::JoinWorker() {
    if (worker_.joinable()) worker_.join();
    Platform::ResetRunRequests();
}

void RunControl::ShowProgress() {
    const Integer k = k_Progress;
    QProgressBar* bar = form_.ProgressBar1;
    if (k == 0) {
        bar->setMaximum(0);
        bar->show();
    } else if (k < 0) {
        bar->hide();
    } else {
        bar->setMaximum(100);
        bar->setValue(k);
        bar->show();
    }
    form_.StaticText3->setText(QString::fromStdString(Get_t_Progress()));
}

void RunControl::Timer1_Action() {
    ShowProgress();
    if (worker_.joinable() && workerDone_) {
        // The worker has returned: a finished run has cleared the busy flag
        // itself; an aborted one unwound to its entry and the window ends it.
        JoinWorker();
        if (workerAborted_) {
            Platform::MsgBox(kAbortMessage);
            k_Progress = -1;
            Timer1->setInterval(300);
            Module1::F_Game_Busy = false;
            Module_Count::F_Analyze_Stop = false;
            state_ = RunState::Aborted;
        } else {
            state_ = RunState::Ended;
        }
    }
    if (Busy()) {
        if (F_JobElemEnd) {
            form_.Draw_BatchList();
            F_JobElemEnd = false;
        }
        if (state_ == RunState::Aborting) return;  // the worker is unwinding
        const bool shift = Platform::ShiftDown();
        form_.PushButton1->setText(shift ? "Abort" : "Pause");
        if (!Module_Count::F_Analyze_Stop) return;
        Module_Count::F_Analyze_Stop = false;
        if (shift) {
            Platform::RequestAbort();
            state_ = RunState::Aborting;
            return;
        }
        Platform::RequestPause();
        state_ = RunState::Paused;
        Platform::MsgBox("Paused by user" + std::to_string(Module_Count::handcount.load()) + "/" +
                         std::to_string(Module_Count::totalanalyzehand.load()) + " hand analyzed");
        Platform::RequestResume();
        if (state_ == RunState::Paused) state_ = RunState::Running;
        return;
    }
    if (worker_.joinable()) return;  // the run has cleared the flag and is returning
    if (F_Refresh) EndOfRunRefresh();
    form_.Batch()->ShowShiftState(Platform::ShiftDown());
}

void RunControl::EndOfRunRefresh() {
    const ResultViews& views = RegisteredResultViews();
    // After an expert action that rebuilt the totals and the list every view
    // is filled, whatever the build boxes say.
    const bool rebuilt = expert_ && *expert_ != ExpertAction::ReadStrategy && state_ != RunState::Aborted;
    expert_.reset();
    F_AllowBackgroundJobs = form_.CheckBox2->isChecked();
    if (rebuilt || F_BuildStrategyAndDetail || F_BuildPerfectStrategy) {
        if (views.Show_Strategy) views.Show_Strategy();
        if (views.Show_HoldDetail) views.Show_HoldDetail();
        if (views.Fill_StrategyChart) views.Fill_StrategyChart();
    }
    if (views.Draw_BasicItem) views.Draw_BasicItem();
    form_.Draw_BatchList();
    if (state_ == RunState::Aborted) {
        // What the run had counted is incomplete: no return is claimed.
        Set_t_Progress(kAbortMessage);
    } else if (!LastRunCounted()) {
        // The last game was refused: the counts are another game's, and
        // priced with this game's pays they would give a false return.
    } else {
        Calc_Gamepayout();
        if (views.Show_Results_Total) {
            views.Show_Results_Total();
        } else {
            Set_t_Progress(Fmt::Str(Module_Count::T_Analyze_Phase(30) / 60.0) +
                           (F_Simulate ? "sec. (Simulation)  " : "sec.  ") +
                           Fmt::FormatMask(r_totalpayout * 100.0, "##0.0000") + "%");
        }
    }
    if (Window_Main::Form* main = Window_Main::Existing()) main->drawcurrentpay();
    form_.PushButton1->setText("Analyze");
    LockForRun(false);
    F_Refresh = false;
    ShowProgress();
}

void RunControl::CheckBox2_Action() {
    Set_t_Progress(form_.CheckBox2->isChecked() ? "" : kForegroundHint);
}

}  // namespace Window2

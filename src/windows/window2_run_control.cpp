#include "windows/window2_run_control.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <string>

#include "platform/platform.h"
#include "session/game.h"
#include "shell/commands.h"
#include "windows/window1.h"
#include "windows/window2.h"
#include "windows/window2_batch_list.h"
#include "windows/window_main.h"

namespace Window2 {

RunControl::RunControl(Form& form) : QObject(&form), form_(form) {
    Timer1 = new QTimer(this);
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &RunControl::Timer1_Action);
}

RunControl::~RunControl() { StopForShutdown(); }

void RunControl::StopForShutdown() {
    Session::StopRunForShutdown([] { QCoreApplication::processEvents(); });
}

RunState RunControl::State() const {
    switch (Session::CurrentRunPhase()) {
        case Session::RunPhase::Running: return RunState::Running;
        case Session::RunPhase::Paused: return RunState::Paused;
        case Session::RunPhase::Aborting: return RunState::Aborting;
        case Session::RunPhase::Idle: break;
    }
    // A worker not yet joined still carries the run, ended as it may be.
    return Session::WorkerRunning() ? RunState::Running : ended_;
}

// A window under a run is not closed: the worker reads the state the window
// guards and the session joins it at the window's timer.
bool RunControl::RunGoingOn() const { return Session::RunGoingOn(); }

bool RunControl::WorkerRunning() const { return Session::WorkerRunning(); }

Session::RunRequest RunControl::Request() const {
    Session::RunRequest r;
    r.buildPerfectStrategy = form_.CheckBox1->isChecked();
    r.allowBackgroundJobs = form_.CheckBox2->isChecked();
    r.buildStrategyAndDetail = form_.CheckBox3->isChecked();
    r.createRefurbishLog = form_.CheckBox4->isChecked();
    r.simulate = form_.CheckBox5->isChecked();
    r.arrayMethod = form_.CheckBox6->isChecked();
    r.compressedMemory = form_.CheckBox7->isChecked();
    r.deals = form_.EditField2->text().toStdString();
    r.strategies = form_.EditField3->text().toStdString();
    return r;
}

void RunControl::Check_GUI() { Session::TakeRunOptions(Request()); }

std::optional<Integer> RunControl::SimulatedDeals() const {
    return Session::DealsToSimulate(form_.EditField2->text().toStdString());
}

void RunControl::PushButton1_Action() {
    if (Session::GameAnalysisRunning()) {
        // A press during a background run asks the timer to pause or abort;
        // once the worker has returned it changes nothing, and the timer's
        // next tick winds the run up.
        Session::RequestStop();
        return;
    }
    const Session::RunRequest request = Request();
    if (const std::optional<Session::Refusal> refusal = Session::AnalyzeRefusal(request)) {
        Session::Show(*refusal);
        return;
    }
    Session::TakeRunOptions(request);
    if (request.allowBackgroundJobs) {
        StartBackgroundRun(std::nullopt);
        return;
    }
    // Foreground: the run goes on inside this handler. Its yields let events
    // through, the timer's ticks and presses among them: the run's state and
    // the locks keep them from refreshing the views from half-counted totals,
    // freeing the controls or starting a second run before this one returns.
    LockForRun(true);
    ended_ = Session::RunInForeground() == Session::RunEnd::Aborted ? RunState::Aborted : RunState::Ended;
    // The run is over once its results are taken: here, before any event
    // can change the rules they are shown with.
    EndOfRunRefresh();
}

void RunControl::ExpertButton_Action(Session::ExpertAction action) {
    if (Session::RunGoingOn()) return;  // one run at a time
    Check_GUI();
    // The action runs on the worker like a background run: the run control
    // pauses and aborts it.
    StartBackgroundRun(action);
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
    if (Session::HandWindowOpen()) {
        if (Window1::Form* hand = Window1::Existing()) hand->LockForGameAnalysis(locked);
    }
}

void RunControl::StartBackgroundRun(std::optional<Session::ExpertAction> expert) {
    LockForRun(true);
    form_.PushButton1->setText("Pause");
    // The batch runner sets the timer's period from the worker: the timer
    // takes it at its next tick.
    Session::StartBackgroundRun(expert, [this](int ms) { askedPeriod_ = ms; });
}

void RunControl::ShowProgress() {
    const Session::RunProgress progress = Session::Progress();
    QProgressBar* bar = form_.ProgressBar1;
    if (progress.percent == 0) {
        bar->setMaximum(0);
        bar->show();
    } else if (progress.percent < 0) {
        bar->hide();
    } else {
        bar->setMaximum(100);
        bar->setValue(progress.percent);
        bar->show();
    }
    form_.StaticText3->setText(QString::fromStdString(progress.status));
}

void RunControl::Timer1_Action() {
    if (const int ms = askedPeriod_.exchange(0); ms > 0) Timer1->setInterval(ms);
    ShowProgress();
    if (Session::WorkerReturned()) {
        // The worker has returned: a finished run is over once its results
        // are taken, in this same tick, so that nothing changes the rules
        // between its end and its views; an aborted one unwound to its entry
        // and ends once the user has read the message.
        if (Session::JoinWorker() == Session::RunEnd::Aborted) {
            Platform::MsgBox(kAbortMessage);
            Session::FinishAbortedRun();
            Timer1->setInterval(300);
            ended_ = RunState::Aborted;
        } else {
            ended_ = RunState::Ended;
        }
        EndOfRunRefresh();
        form_.Batch()->ShowShiftState(Platform::ShiftDown());
        return;
    }
    if (Session::GameAnalysisRunning()) {
        if (Session::TakeJobEnded()) form_.Draw_BatchList();
        if (Session::CurrentRunPhase() == Session::RunPhase::Aborting) return;  // the worker is unwinding
        const bool shift = Platform::ShiftDown();
        form_.PushButton1->setText(shift ? "Abort" : "Pause");
        if (!Session::TakeStopRequest()) return;
        if (shift) {
            Session::AbortRun();
            return;
        }
        const Session::PauseCounts counts = Session::PauseRun();
        Platform::MsgBox("Paused by user" + std::to_string(counts.done) + "/" + std::to_string(counts.total) +
                         " hand analyzed");
        Session::ResumeRun();
        return;
    }
    if (Session::RefreshPending()) EndOfRunRefresh();
    form_.Batch()->ShowShiftState(Platform::ShiftDown());
}

void RunControl::EndOfRunRefresh() {
    // The worker has been joined: the results stand still, and the views
    // take their copies of them here, once.
    const Session::RunResult result = Session::EndOfRun(form_.CheckBox2->isChecked());
    form_.Show_Results(result.views);
    form_.Draw_BatchList();
    // What an aborted run had counted is incomplete: no return is claimed.
    if (result.aborted) Session::SetRunStatus(kAbortMessage);
    if (Window_Main::Form* main = Window_Main::Existing()) main->drawcurrentpay();
    form_.PushButton1->setText("Analyze");
    LockForRun(false);
    Session::RefreshDone();
    ShowProgress();
}

void RunControl::CheckBox2_Action() { Session::SetRunStatus(form_.CheckBox2->isChecked() ? "" : kForegroundHint); }

}  // namespace Window2

#pragma once
// The game analysis window's run control: "Analyze" and the expert buttons
// start a run, in the foreground or on the worker thread it starts and joins;
// its timer shows the progress, turns the button's presses into pause and
// abort requests, locks the option controls while the run goes on and, when
// the run has ended, has the result views and the batch list filled.
//
// The engine honours pause and abort at its check points
// (platform/run_control.h); what a run does is the session's
// (session/window2_run.h). The run control reads the options from the
// window's controls and writes the window's progress controls.
#include <QObject>
#include <atomic>
#include <optional>
#include <thread>

#include "platform/types.h"
#include "session/window2_run.h"

class QTimer;

namespace Window2 {

class Form;

// Where a run stands, as the window sees it.
enum class RunState { Idle, Running, Paused, Aborting, Aborted, Ended };

class RunControl final : public QObject {
    Q_OBJECT
public:
    explicit RunControl(Form& form);
    ~RunControl() override;

    // The progress timer (300 ms; a batch run may set another interval).
    QTimer* Timer1 = nullptr;

    // "Analyze": a press during a background run asks for pause or abort.
    void PushButton1_Action();
    // "Read Strategy", "Refurbish", "Build Detail", "Adopt Strategy".
    void ExpertButton_Action(ExpertAction action);
    void CheckBox2_Action();
    void Timer1_Action();

    // Copies the window's options into the run options.
    void Check_GUI();
    // The deals field read as a count of deals (1 or more, fraction
    // dropped); none when it holds anything else.
    std::optional<Integer> SimulatedDeals() const;

    RunState State() const { return state_; }
    // A run goes on: in the background or in the foreground, also paused.
    bool RunGoingOn() const;
    // The worker thread is running (started and not yet joined).
    bool WorkerRunning() const { return worker_.joinable(); }
    // Stops a run going on and joins its worker: the window is being
    // destroyed (the program shutting down) and the worker must not outlive it.
    void StopForShutdown();

private:
    void Thread1_Run();
    void StartBackgroundRun();
    void LockForRun(bool locked);
    void JoinWorker();
    void EndOfRunRefresh();
    void ShowProgress();

    Form& form_;
    std::thread worker_;
    std::atomic<bool> workerDone_{false};
    std::atomic<bool> workerAborted_{false};
    RunState state_ = RunState::Idle;
    std::optional<ExpertAction> expert_;  // the expert action the worker runs, if any
};

}  // namespace Window2

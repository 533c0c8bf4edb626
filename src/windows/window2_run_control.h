#pragma once
// The game analysis window's run control: "Analyze" and the expert buttons
// start a run through the session, in the foreground or on the worker thread
// the session starts and joins; the window's timer shows the progress, turns
// the button's presses into pause and abort requests, locks the option
// controls while the run goes on and, when the run has ended, has the result
// views and the batch list filled.
//
// The run's state is the session's (session/run_state.h); what a run does is
// session/game_run.h's. The run control reads the options from the window's
// controls into a run request and writes the window's progress controls.
#include <QObject>
#include <atomic>
#include <optional>

#include "platform/types.h"
#include "session/game_run.h"

class QTimer;

namespace Window2 {

class Form;

// Where a run stands, as the window sees it: the session's phase while a run
// goes on, else how the window's last run ended.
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
    void ExpertButton_Action(Session::ExpertAction action);
    void CheckBox2_Action();
    void Timer1_Action();

    // The window's options as a run request.
    Session::RunRequest Request() const;
    // Copies the window's options into the run options.
    void Check_GUI();
    // The deals field read as a count of deals (1 or more, fraction
    // dropped); none when it holds anything else.
    std::optional<Integer> SimulatedDeals() const;

    RunState State() const;
    // A run goes on: in the background or in the foreground, also paused.
    bool RunGoingOn() const;
    // The worker thread is running (started and not yet joined).
    bool WorkerRunning() const;
    // Stops a run going on and joins its worker: the window is being
    // destroyed (the program shutting down) and the worker must not outlive it.
    void StopForShutdown();

private:
    void StartBackgroundRun(std::optional<Session::ExpertAction> expert);
    void LockForRun(bool locked);
    void EndOfRunRefresh();
    void ShowProgress();

    Form& form_;
    RunState ended_ = RunState::Idle;  // how this window's last run ended
    // The timer period (ms) the batch runner last asked for from the worker,
    // 0 when none is waiting: the timer takes it at its next tick, on the
    // GUI thread, so the worker never calls into Qt.
    std::atomic<int> askedPeriod_{0};
};

}  // namespace Window2

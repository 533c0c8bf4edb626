#pragma once
// The game analysis window: its controls and run options, composed of the
// run control ("Analyze" with its worker thread, progress, pause and abort:
// window2_run_control.h), the batch list (the "Batch List" tab:
// window2_batch_list.h) and the result views (the Payout, Strategy and Hold
// Detail lists and the window chart text: window2_views.h).
//
// One instance at a time: Instance() returns the open window or creates,
// opens and shows a new one, with every control and run option back at its
// initial value.
#include <QMainWindow>
#include <functional>
#include <optional>

#include "platform/types.h"
#include "session/game_run.h"
#include "session/result_snapshot.h"
#include "shell/menu.h"
#include "windows/window2_run_control.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTextEdit;
class QTimer;

namespace Window2 {

using ExpertAction = Session::ExpertAction;

class BatchList;
class ResultListModel;
class ResultLists;

class Form final : public QMainWindow, public App::MenuWindow {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    // Controls, named as the program names them.
    QTabWidget* TabPanel1 = nullptr;
    QPushButton* PushButton3 = nullptr;  // "Read Strategy"
    QPushButton* PushButton4 = nullptr;  // "Refurbish"
    QTableView* ListBox1 = nullptr;      // Payout
    QCheckBox* CheckBox1 = nullptr;      // "Build Perfect Strategy"
    QTableView* ListBox2 = nullptr;      // Strategy
    QPushButton* PushButton5 = nullptr;  // "Build Detail"
    QTableView* ListBox3 = nullptr;      // Hold Detail
    QPushButton* PushButton6 = nullptr;  // "Adopt Strategy"
    QCheckBox* CheckBox4 = nullptr;      // "Create Refurbish Log"
    QLineEdit* EditField2 = nullptr;     // deals to simulate
    QCheckBox* CheckBox5 = nullptr;      // "Simulate"
    QCheckBox* CheckBox6 = nullptr;      // "Array Methd"
    QLineEdit* EditField3 = nullptr;     // "Strategies"
    QLabel* StaticText21 = nullptr;
    QCheckBox* CheckBox7 = nullptr;      // "Compressed Memory"
    // The batch list's controls (owned by Batch()).
    QTableWidget* Listbox4 = nullptr;    // Batch List
    QPushButton* PushButton7 = nullptr;  // "Delete All"
    QPushButton* PushButton8 = nullptr;  // "Check All"
    QPushButton* PushButton9 = nullptr;  // "Delete Last"
    QLabel* StaticText22 = nullptr;
    QPushButton* PushButton1 = nullptr;  // "Analyze" / "Pause" / "Abort"
    QPushButton* PushButton2 = nullptr;  // "Close"
    QProgressBar* ProgressBar1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;      // "Allow Background jobs"
    QCheckBox* CheckBox3 = nullptr;      // "Build Strategy and Detail"
    QTextEdit* EditField1 = nullptr;     // the window chart text (hidden)
    QLabel* StaticText3 = nullptr;       // status line
    QTimer* Timer1 = nullptr;            // the run control's progress timer

    // The lists' models over copies of the result rows (owned by Lists()).
    ResultListModel* PayoutModel = nullptr;
    ResultListModel* StrategyModel = nullptr;
    ResultListModel* HoldDetailModel = nullptr;

    // The window chart text (CR line ends, kept byte for byte), whether it
    // changed since it was last saved, and the file it was last saved to
    // (empty: none chosen for the results on show, in this opening of the
    // window). ChartRules names the game and paytable of the text's results
    // (the rules key); a fill under other rules forgets the file.
    String ChartText;
    Boolean StrategyHasChanged = false;
    QString StrategyChart;
    String ChartRules;

    // The parts the window is composed of.
    RunControl* Run() const { return run_; }
    BatchList* Batch() const { return batch_; }
    ResultLists* Lists() const { return lists_; }

    // Handlers: the run control's and the batch list's, reached from here.
    void PushButton1_Action() { run_->PushButton1_Action(); }
    void PushButton2_Action();
    void CheckBox2_Action() { run_->CheckBox2_Action(); }
    void Timer1_Action() { run_->Timer1_Action(); }
    void PushButton7_Action();
    void PushButton8_Action();
    void PushButton9_Action();
    void Listbox4_CellAction(int row, int column);
    // "Read Strategy", "Refurbish", "Build Detail", "Adopt Strategy".
    void ExpertButton_Action(ExpertAction action) { run_->ExpertButton_Action(action); }

    // Window events.
    void Event_Open();
    bool Event_KeyDown(const QString& key);

    // App::MenuWindow
    QWidget* Widget() override { return this; }
    void EnableMenuItems() override;
    bool HandleMenuCommand(const QString& itemName) override;

    // Methods.
    void Check_GUI() { run_->Check_GUI(); }
    // The deals field read as a count of deals (1 or more, fraction
    // dropped); none when it holds anything else.
    std::optional<Integer> SimulatedDeals() const { return run_->SimulatedDeals(); }
    void Draw_BatchList();
    void delete_batchjob(Integer which);
    void check_all(bool value);

    // The result views (window2_views.cpp): the lists filled by Lists(), the
    // status line and the window chart text. Show_Results shows every part
    // of a snapshot taken when a run has ended and leaves the views it does
    // not hold as they are; each of the others takes its own part of the
    // results as they stand now (the payout list at opening).
    void Show_Results(const Session::ResultSnapshot& snapshot);
    void Draw_BasicItem();
    void Show_Results_Total();
    void Show_Strategy();
    void Show_HoldDetail();
    void Fill_StrategyChart();
    // Shows a chart text taken when a run ended; results of other rules than
    // those of the text shown before forget the file it was saved to.
    void ShowChart(Session::WindowChart chart);
    // Writes the chart text: to the file chosen before for results of the
    // same game and paytable, or (none chosen, or saveAs) to the one picked
    // in the save dialog proposing `proposed`.
    // False when cancelled or the write failed ("<name> could not be saved.").
    bool SaveFile(const String& proposed, bool saveAs);

    RunState State() const { return run_->State(); }
    // A run goes on: in the background or in the foreground, also paused.
    bool RunGoingOn() const { return run_->RunGoingOn(); }
    // The worker thread is running (started and not yet joined).
    bool WorkerRunning() const { return run_->WorkerRunning(); }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void CreateControls();

    RunControl* run_ = nullptr;
    BatchList* batch_ = nullptr;
    ResultLists* lists_ = nullptr;
};

// The open window, or nullptr.
Form* Existing();
// The open window, created, opened and shown when there is none.
Form* Instance();
// Instance(), brought to the front: "Game and Strategy...".
Form* ShowInFront();
// "Show Batch List...": the window in front with its Batch List tab.
Form* ShowBatchList();

// Start-up: registers "Game and Strategy...", "Show Batch List..." and the
// batch list's redraw with the main window.
void RegisterWindowCommands();

// The messages of the run control.
inline constexpr const char* kAbortMessage = "Breaked by user. Shown results are incorrect.";
// A quit asked for while a run goes on.
inline constexpr const char* kQuitDuringRun = "A game analysis is running. Quit when it has ended.";
// "Analyze" with jobs in the batch list but none of them ticked.
inline constexpr const char* kNoJobTicked = Session::kNoJobTicked;
// A simulation asked for with a deals field that is no count of deals; the
// field's text follows.
inline constexpr const char* kInvalidDeals = Session::kInvalidDeals;
inline constexpr const char* kForegroundHint = "Press Control-P to pause analysis and Com-. to cancel to run.";

}  // namespace Window2

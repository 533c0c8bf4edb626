#pragma once
// The main window: the current game's long name and its pay schedule, the
// "Set Default" and "Add Batch" buttons, the menu enabling while it is in
// front, its menu commands, dropped chart files, and closing, which quits
// the program.
//
// One instance at a time. Instance() returns the open window or creates and
// opens a new one. The program's start-up of its rules and tables runs with
// the first window only: a main window created again later (after the first
// was closed while another window kept the program running) only shows the
// current game and its pays.
#include <QMainWindow>
#include <functional>
#include <optional>
#include <utility>

#include "platform/types.h"
#include "session/game.h"
#include "session/pay_schedule.h"
#include "shell/commands.h"
#include "shell/menu.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace Window_Main {

class PayCellDelegate;

class Form final : public QMainWindow, public App::MenuWindow, public Session::GameListener {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    // Controls, named as the program names them.
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* PushButton3 = nullptr;  // "Set Default"
    QTableWidget* Listbox1 = nullptr;    // "Hand Ranking" | "Payoff"
    QLabel* Label1 = nullptr;
    QPushButton* PushButton4 = nullptr;  // "Add Batch"
    QGroupBox* GroupBox2 = nullptr;
    QLabel* StaticText2 = nullptr;       // the current game's long name

    void Event_Open();
    void Event_Activate();

    // App::MenuWindow
    QWidget* Widget() override { return this; }
    void EnableMenuItems() override;
    bool HandleMenuCommand(const QString& itemName) override;

    // Session::GameListener: the game's name, and the schedule redrawn when
    // the game or its pays change as a whole.
    void GameLabel(const String& name) override;
    void PaytableChanged() override;

    // The pay schedule.
    void drawcurrentpay();
    void Change_game();
    void setdefaultpay();
    void Mod_Payoff(Integer k);
    void Listbox1_CellTextChange(int row, int column);
    // A pay cell left: it shows the pay in force, with a message when its
    // text was no number or too large (nothing was stored then).
    void Listbox1_CellLeft(int row);
    void PushButton3_Action();
    void PushButton4_Action();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void CreateControls();
    void SetPayCellsEditable(bool editable);
    bool filling_ = false;  // the list is being filled: no edit events
    PayCellDelegate* payCells_ = nullptr;
    // The row being typed in and its pay before the typing began.
    std::optional<std::pair<int, Double>> payBeforeEdit_;
};

// The open main window, or nullptr.
Form* Existing();
// The open main window, created and opened when there is none.
Form* Instance();
// "Show Main Window": the main window opened if need be, raised, made active
// and its menus put in force.
void ShowInFront();

// The main window's commands carried out by windows and dialogs built
// elsewhere go through the shell's command registry (shell/commands.h),
// reachable under these names too.
using App::HasCommand;
using App::RegisterCommand;
using App::RegisterDropFile;
using App::RunCommand;

// The message shown when the start-up finds no "results" folder.
inline constexpr const char* kMissingResults = "Missing results folder.";

}  // namespace Window_Main

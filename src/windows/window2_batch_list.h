#pragma once
// The game analysis window's "Batch List" tab: the queued jobs, one row each
// with its tick box, return, duration, game and pays, and the buttons
// "Check All", "Delete All" and "Delete Last". The batch queue itself is the
// session's (session/batch_list.h); this page shows its rows and edits its
// ticks.
#include <QWidget>

#include "platform/types.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace App {
class ColumnFit;
}

namespace Window2 {

class BatchList final : public QWidget {
    Q_OBJECT
public:
    explicit BatchList(QWidget* parent = nullptr);

    // Controls, named as the program names them.
    QTableWidget* Listbox4 = nullptr;    // Batch List
    QPushButton* PushButton7 = nullptr;  // "Delete All"
    QPushButton* PushButton8 = nullptr;  // "Check All"
    QPushButton* PushButton9 = nullptr;  // "Delete Last"
    QLabel* StaticText22 = nullptr;
    // The list's columns, fitted to what they show.
    App::ColumnFit* Columns = nullptr;

    // Rebuilds the list from the batch queue.
    void Draw_BatchList();
    // Deletes every job (-1) or the last one, then redraws.
    void delete_batchjob(Integer which);
    // Ticks (or clears) the box of every job.
    void check_all(bool value);
    // A tick box changed: the job follows it.
    void Listbox4_CellAction(int row, int column);
    void PushButton7_Action();
    void PushButton8_Action();
    void PushButton9_Action();

    // The list's text size and order from the settings, as the window's
    // opening sets them.
    void ApplySettings();
    // The buttons that change the queue are locked while a run goes on.
    void LockForRun(bool locked);
    // "Check All" reads "Uncheck All" while Shift is held.
    void ShowShiftState(bool shift);

private:
    bool filling_ = false;  // the list is being rebuilt: no cell events
};

}  // namespace Window2

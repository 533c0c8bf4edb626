/*
 * Builds and runs the Batch List tab: a table whose column 0 holds a tick box and columns 1 to 21
 * show each job's cells from Session::BatchRows, with buttons to tick or untick all, delete all,
 * or delete the last job. Draw_BatchList rebuilds the whole table from the session. Tick changes
 * flow back through cellChanged to Session::TickBatchJob, while filling_ suppresses the signals
 * raised during a rebuild. Deletions go to the session and then redraw the table.
 */
#include "windows/window2_batch_list.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "platform/platform.h"
#include "session/batch_list.h"
#include "shell/list_columns.h"
#include "windows/window2_views.h"

namespace Window2 {
namespace {

QPushButton* MakeButton(const char* caption, const char* name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

BatchList::BatchList(QWidget* parent) : QWidget(parent) {
    // 22 headings: column 0 for the tick box, then one per job cell.
    const QStringList headings{" ",  "Return", "Duration", "Game", "#",  "Payoffs", "H",  "J1", "J2", "J3", "X",
                               "Y",  "Z",      "4A",       "3A",   "2bA", "A1",     "A2", "Q1", "Q2", "full", "File"};
    Listbox4 = new QTableWidget(0, static_cast<int>(headings.size()), this);
    Listbox4->setObjectName("Listbox4");
    Listbox4->setHorizontalHeaderLabels(headings);
    Listbox4->verticalHeader()->hide();
    Listbox4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Listbox4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Listbox4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Listbox4->setWordWrap(false);
    Listbox4->setItemDelegate(new ResultListDelegate(ResultListDelegate::Kind::Striped, ListFont::HandDetail, this));
    // The layout's widths, the payoffs 40 % of the list, are the least each
    // column takes; a column widens to what it shows.
    Columns = new App::ColumnFit(
        Listbox4,
        [](int width) {
            // One minimum per heading. Only the payoffs width scales: a 500-pixel list gives it
            // 200.
            return std::vector<int>{20, 60, 60, 100, 25, width * 40 / 100, 20, 25, 20, 20, 20,
                                    20, 20, 30,  30, 30, 25,               25, 25, 25, 40, 60};
        },
        [this] { ApplyListSettings(Listbox4, ListFont::HandDetail, false); });
    PushButton7 = MakeButton("Delete All", "PushButton7");
    PushButton8 = MakeButton("Check All", "PushButton8");
    PushButton9 = MakeButton("Delete Last", "PushButton9");
    StaticText22 = new QLabel("All non-checked jobs will be skipped.");

    auto* l = new QVBoxLayout(this);
    l->addWidget(Listbox4, 1);
    auto* r1 = new QHBoxLayout;
    r1->addWidget(PushButton8);
    r1->addWidget(StaticText22);
    r1->addStretch(1);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(PushButton7);
    r2->addWidget(PushButton9);
    r2->addStretch(1);
    l->addLayout(r1);
    l->addLayout(r2);

    connect(PushButton7, &QPushButton::clicked, this, &BatchList::PushButton7_Action);
    connect(PushButton8, &QPushButton::clicked, this, &BatchList::PushButton8_Action);
    connect(PushButton9, &QPushButton::clicked, this, &BatchList::PushButton9_Action);
    connect(Listbox4, &QTableWidget::cellChanged, this, &BatchList::Listbox4_CellAction);
}

void BatchList::ApplySettings() {
    Listbox4->setSortingEnabled(false);
    Columns->Fit();
}

void BatchList::LockForRun(bool locked) {
    // While a run is going on, all three buttons are disabled so the job list cannot change under
    // it.
    for (QPushButton* b : {PushButton7, PushButton8, PushButton9}) b->setEnabled(!locked);
}

// Matches PushButton8_Action, which unticks all when Shift is held.
void BatchList::ShowShiftState(bool shift) { PushButton8->setText(shift ? "Uncheck All" : "Check All"); }

void BatchList::Draw_BatchList() {
    const std::vector<Session::BatchRow> rows = Session::BatchRows();
    // setItem and setCheckState raise cellChanged; the flag keeps Listbox4_CellAction from writing
    // those ticks back to the session.
    filling_ = true;
    Listbox4->setRowCount(0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Session::BatchRow& job = rows[i];
        const int row = static_cast<int>(i);
        Listbox4->insertRow(row);
        auto* box = new QTableWidgetItem;
        box->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        box->setCheckState(job.ticked ? Qt::Checked : Qt::Unchecked);
        Listbox4->setItem(row, 0, box);
        for (std::size_t c = 0; c < job.cells.size(); ++c) {
            // Cells start at column 1 because column 0 holds the tick box; e.g. cells[2] lands in
            // column 3, "Game", left-aligned.
            const int column = static_cast<int>(c) + 1;
            // Return and duration to the right; game, payoffs and file to the
            // left; the option values centred.
            Qt::Alignment align = Qt::AlignHCenter;
            if (column == 1 || column == 2) align = Qt::AlignRight;
            if (column == 3 || column == 5 || column == 21) align = Qt::AlignLeft;
            const QString text = QString::fromStdString(job.cells[c]);
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(align | Qt::AlignVCenter);
            item->setToolTip(text);  // a text cut by its column reads whole here
            Listbox4->setItem(row, column, item);
        }
    }
    // No return or other value is cut or wrapped.
    Columns->Fit();
    filling_ = false;
}

void BatchList::Listbox4_CellAction(int row, int column) {
    if (filling_ || column != 0) return;
    // Only tick-box changes count; session jobs are numbered from 1, so table row 0 is job 1.
    Session::TickBatchJob(row + 1, Listbox4->item(row, 0)->checkState() == Qt::Checked);
}

void BatchList::check_all(bool value) {
    for (int row = 0; row < Session::BatchJobCount() && row < Listbox4->rowCount(); ++row)
        Listbox4->item(row, 0)->setCheckState(value ? Qt::Checked : Qt::Unchecked);
}

void BatchList::delete_batchjob(Integer which) {
    // -1 deletes all jobs. Any other value, such as the job count passed by "Delete Last", deletes
    // only the last job.
    if (which == -1) {
        Session::DeleteAllBatchJobs();
    } else {
        Session::DeleteLastBatchJob();
    }
    Draw_BatchList();
}

void BatchList::PushButton7_Action() { delete_batchjob(-1); }
// Holding Shift unticks every row; otherwise every row is ticked.
void BatchList::PushButton8_Action() { check_all(!Platform::ShiftDown()); }
void BatchList::PushButton9_Action() { delete_batchjob(Session::BatchJobCount()); }

}  // namespace Window2

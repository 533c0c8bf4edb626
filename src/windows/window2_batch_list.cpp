#include "windows/window2_batch_list.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <mutex>
#include <vector>

#include "platform/format.h"
#include "platform/platform.h"
#include "shell/list_columns.h"
#include "session/window2_run.h"
#include "state/batch_job.h"
#include "state/game_state.h"
#include "state/settings_state.h"
#include "windows/window2_views.h"

namespace Window2 {
namespace {

QPushButton* MakeButton(const char* caption, const char* name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// The text of a job's pays: block 0, whole pays without decimals.
QString PaysText(const C_GameAnalysis& job) {
    QStringList pays;
    for (Integer j = 1; j <= job.n_hand && j <= job.rho.UBound(); ++j) {
        const double pay = job.rho(j);
        const bool fraction = std::ceil(pay) - pay > 0;
        pays << QString::fromStdString(Fmt::FormatMask(pay, fraction ? "####0.0###" : "########0"));
    }
    return pays.join('/');
}

}  // namespace

BatchList::BatchList(QWidget* parent) : QWidget(parent) {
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
    Listbox4->setItemDelegate(
        new ResultListDelegate(ResultListDelegate::Kind::Striped, &Module1::V_FontSize_HandDetail, this));
    // The layout's widths, the payoffs 40 % of the list, are the least each
    // column takes; a column widens to what it shows.
    Columns = new App::ColumnFit(
        Listbox4,
        [](int width) {
            return std::vector<int>{20, 60, 60, 100, 25, width * 40 / 100, 20, 25, 20, 20, 20,
                                    20, 20, 30,  30, 30, 25,               25, 25, 25, 40, 60};
        },
        [this] { ApplyListSettings(Listbox4, Module1::V_FontSize_HandDetail, false); });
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
    for (QPushButton* b : {PushButton7, PushButton8, PushButton9}) b->setEnabled(!locked);
}

void BatchList::ShowShiftState(bool shift) { PushButton8->setText(shift ? "Uncheck All" : "Check All"); }

void BatchList::Draw_BatchList() {
    std::lock_guard<std::mutex> guard(BatchJobsLock());
    filling_ = true;
    Listbox4->setRowCount(0);
    for (Integer i = 1; i <= Module1::n_BatchJobs; ++i) {
        const C_GameAnalysis& job = Module1::batchjoblist.at(static_cast<std::size_t>(i));
        const int row = static_cast<int>(i - 1);
        Listbox4->insertRow(row);
        auto set = [&](int column, const QString& text, Qt::Alignment align = Qt::AlignHCenter) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(align | Qt::AlignVCenter);
            item->setToolTip(text);  // a text cut by its column reads whole here
            Listbox4->setItem(row, column, item);
        };
        auto* box = new QTableWidgetItem;
        box->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        box->setCheckState(job.submit ? Qt::Checked : Qt::Unchecked);
        Listbox4->setItem(row, 0, box);
        QString ret = "-", duration = "-";
        if (job.status == 1) ret = "Analyzing";
        if (job.status == 2) {
            ret = QString::fromStdString(Fmt::FormatMask(job.gamepayout, job.gamepayout < 10 ? "0.000000" : "######0.00"));
            duration = job.duration / 60 > 1000
                           ? QString::fromStdString(Fmt::FormatMask(job.duration / 3600, "######0")) + " m"
                           : QString::fromStdString(Fmt::FormatMask(job.duration / 60, "######0")) + " s";
        }
        set(1, ret, Qt::AlignRight);
        set(2, duration, Qt::AlignRight);
        set(3, QString::fromStdString(job.gamerulename), Qt::AlignLeft);
        set(4, QString::number(job.gamekind));
        set(5, PaysText(job), Qt::AlignLeft);
        set(6, QString::number(job.highpairrank));
        for (int i2 = 1; i2 <= 3; ++i2) set(6 + i2, QString::fromStdString(Fmt::Str(job.joker_multiplier(i2))));
        for (int i2 = 1; i2 <= 3; ++i2) set(9 + i2, QString::number(job.qualifiedrank(i2)));
        set(13, QString::number(job.pa_4A));
        set(14, QString::number(job.pa_3A));
        set(15, QString::number(job.pa_2bA));
        for (int i2 = 1; i2 <= 2; ++i2) set(15 + i2, QString::fromStdString(Fmt::Str(job.pa_multiplier(i2))));
        for (int i2 = 1; i2 <= 2; ++i2) set(17 + i2, QString::number(job.qualifiedcard(i2)));
        set(20, job.f_setfullpaytable ? "true" : "false");
        set(21, QString::fromStdString(job.outfilename(1)), Qt::AlignLeft);
    }
    // No return or other value is cut or wrapped.
    Columns->Fit();
    filling_ = false;
}

void BatchList::Listbox4_CellAction(int row, int column) {
    if (filling_ || column != 0) return;
    const Integer k = row + 1;
    if (k < 1 || k > Module1::n_BatchJobs) return;
    const bool submit = Listbox4->item(row, 0)->checkState() == Qt::Checked;
    std::lock_guard<std::mutex> guard(BatchJobsLock());
    Module1::batchjoblist.at(static_cast<std::size_t>(k)).submit = submit;
}

void BatchList::check_all(bool value) {
    for (int row = 0; row < Module1::n_BatchJobs && row < Listbox4->rowCount(); ++row)
        Listbox4->item(row, 0)->setCheckState(value ? Qt::Checked : Qt::Unchecked);
}

void BatchList::delete_batchjob(Integer which) {
    std::unique_lock<std::mutex> guard(BatchJobsLock());
    if (which == -1) {
        Module1::n_BatchJobs = 0;
    } else if (Module1::n_BatchJobs > 0) {
        Module1::n_BatchJobs -= 1;
    }
    Module1::batchjoblist.resize(static_cast<std::size_t>(Module1::n_BatchJobs) + 1);
    guard.unlock();
    Draw_BatchList();
}

void BatchList::PushButton7_Action() { delete_batchjob(-1); }
void BatchList::PushButton8_Action() { check_all(!Platform::ShiftDown()); }
void BatchList::PushButton9_Action() { delete_batchjob(Module1::n_BatchJobs); }

}  // namespace Window2

#include "windows/window2.h"

#include "shell/single_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <cmath>

#include "platform/format.h"
#include "platform/platform.h"
#include "platform/run_control.h"
#include "session/window2_run.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "windows/main_commands.h"
#include "windows/window1.h"
#include "windows/strategy_row_pick.h"
#include "windows/window2_views.h"
#include "windows/window_main.h"

namespace Window2 {
namespace {

QPointer<Form> g_form;

ResultViews& Views() {
    static ResultViews views;
    return views;
}

constexpr int kWidth = 565;
constexpr int kHeight = 640;

bool Busy() { return Module1::F_Game_Busy.load(); }

QTableWidget* MakeList(QWidget* parent, const char* name, const QStringList& headings) {
    auto* list = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    list->setObjectName(name);
    list->setHorizontalHeaderLabels(headings);
    list->verticalHeader()->hide();
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

QTableView* MakeView(QWidget* parent, const char* name, ResultListModel* model, ResultListDelegate* delegate) {
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setItemDelegate(delegate);
    view->verticalHeader()->hide();
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSortingEnabled(false);
    return view;
}

QPushButton* MakeButton(const char* caption, const char* name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QCheckBox* MakeBox(const char* caption, const char* name, bool on) {
    auto* b = new QCheckBox(caption);
    b->setObjectName(name);
    b->setChecked(on);
    return b;
}

void SetFontSize(QWidget* w, int points) {
    QFont f = w->font();
    f.setPointSize(points);
    w->setFont(f);
}

// The creation values of the run options: every new window starts from them.
void ResetRunOptions() {
    F_Simulate = false;
    k_Progress = -1;
    Set_t_Progress("");
    F_BuildPerfectStrategy = false;
    F_AllowBackgroundJobs = true;
    F_BuildStrategyAndDetail = false;
    F_CreateRefurbishLog = false;
    k_Strategies = 0;
    n_Simulate = 0;
    F_Refresh = false;
    r_totalpayout = 0.0;
    F_JobElemEnd = false;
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

void RegisterResultViews(ResultViews views) { Views() = std::move(views); }

Form* Existing() { return g_form.data(); }

Form* Instance() { return App::OpenSingle(g_form); }

Form* ShowInFront() {
    Form* form = Instance();
    form->show();
    form->raise();
    form->activateWindow();
    if (App::Menu* menu = App::MenuBar()) menu->WindowActivated(form);
    return form;
}

Form* ShowBatchList() {
    Form* form = ShowInFront();
    form->TabPanel1->setCurrentIndex(4);
    return form;
}

void RegisterWindowCommands() {
    // A quit while a run goes on would lose it: refused with a message, as
    // the game window itself refuses to close.
    App::SetQuitGuard([] {
        const Form* form = Existing();
        if (!Busy() && !(form && form->RunGoingOn())) return false;
        Platform::MsgBox(kQuitDuringRun);
        return true;
    });
    Window_Main::RegisterCommand("Analyze_Game", [] { ShowInFront(); });
    Window_Main::RegisterCommand("Batch_List", [] { ShowBatchList(); });
    Window_Main::RegisterBatchListView([] {
        if (Form* form = Existing()) form->Draw_BatchList();
    });
}

Form::Form() {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Game Analysis");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    int menuHeight = 0;
    if (App::Menu* menu = App::MenuBar()) {
        menu->AttachTo(this);
        menu->WindowCreated(this);
        menuHeight = menuBar()->sizeHint().height();
    }
    ResetRunOptions();
    CreateControls();
    resize(kWidth, kHeight + menuHeight);
    setMinimumSize(480, 320 + menuHeight);
    setMaximumSize(2380, 1580 + menuHeight);
}

Form::~Form() {
    // A window destroyed under a run (the program shutting down) stops it
    // first: the worker must not outlive the window that joins it.
    if (worker_.joinable()) {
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
    if (App::Menu* menu = App::MenuBar()) menu->WindowDestroyed(this);
    if (g_form == this || !g_form) Window_Main::F_Window2_Opened = false;
}

void Form::CreateControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);

    TabPanel1 = new QTabWidget;
    TabPanel1->setObjectName("TabPanel1");
    for (int i = 0; i < 5; ++i) TabPanel1->addTab(new QWidget, QString());
    outer->addWidget(TabPanel1, 1);

    // Payout, Strategy, Hold Detail.
    using Paint = ResultListDelegate::Kind;
    PayoutModel = new ResultListModel({"Hand Ranking", "Payoff", "Frequency", "Prob.%", "Ave. Cycle", "Return%"}, this);
    StrategyModel = new ResultListModel({"Dealt Hand", "Hold", "Predraw Hand Ranking", "Expected"}, this);
    HoldDetailModel = new ResultListModel(
        {"Hand Rank", "5C Hold", "4C Hold", "3C Hold", "2C Hold", "1C Hold", "Redraw", "Total"}, this);
    ListBox1 = MakeView(TabPanel1->widget(0), "ListBox1", PayoutModel,
                        new ResultListDelegate(Paint::Striped, &Module1::V_FontSize_Paytable, this));
    ListBox2 = MakeView(TabPanel1->widget(1), "ListBox2", StrategyModel,
                        new ResultListDelegate(Paint::Strategy, &Module1::V_FontSize_Strategy, this));
    ListBox3 = MakeView(TabPanel1->widget(2), "ListBox3", HoldDetailModel,
                        new ResultListDelegate(Paint::Striped, &Module1::V_FontSize_HandDetail, this));
    ListBox1->setShowGrid(false);
    ListBox3->setShowGrid(false);
    for (int t = 0; t < 3; ++t) {
        auto* l = new QVBoxLayout(TabPanel1->widget(t));
        l->addWidget(t == 0 ? ListBox1 : t == 1 ? ListBox2 : ListBox3);
    }
    ListBox2->setColumnWidth(0, 100);
    ListBox2->setColumnWidth(1, 100);
    ListBox2->setColumnWidth(2, 260);
    ConnectStrategyRowPick(ListBox2);

    // Expert Features.
    PushButton3 = MakeButton("Read Strategy", "PushButton3");
    PushButton4 = MakeButton("Refurbish", "PushButton4");
    CheckBox1 = MakeBox("Build Perfect Strategy", "CheckBox1", false);
    PushButton5 = MakeButton("Build Detail", "PushButton5");
    PushButton6 = MakeButton("Adopt Strategy", "PushButton6");
    CheckBox4 = MakeBox("Create Refurbish Log", "CheckBox4", false);
    EditField2 = new QLineEdit("10000");
    EditField2->setObjectName("EditField2");
    CheckBox5 = MakeBox("Simulate", "CheckBox5", false);
    CheckBox6 = MakeBox("Array Methd", "CheckBox6", true);
    EditField3 = new QLineEdit("50000");
    EditField3->setObjectName("EditField3");
    StaticText21 = new QLabel("Strategies");
    CheckBox7 = MakeBox("Compressed Memory", "CheckBox7", false);
    for (QLineEdit* field : {EditField2, EditField3}) {
        field->setAlignment(Qt::AlignRight);
        field->setFixedWidth(90);
        SetFontSize(field, 11);
    }
    SetFontSize(PushButton6, 11);
    {
        auto* grid = new QVBoxLayout(TabPanel1->widget(3));
        auto row = [grid](std::initializer_list<QWidget*> widgets) {
            auto* h = new QHBoxLayout;
            for (QWidget* w : widgets) h->addWidget(w);
            h->addStretch(1);
            grid->addLayout(h);
        };
        row({CheckBox1});
        row({PushButton3, PushButton5});
        row({PushButton4, CheckBox4});
        row({PushButton6});
        row({EditField2, CheckBox5});
        row({CheckBox6, CheckBox7});
        row({EditField3, StaticText21});
        grid->addStretch(1);
    }

    // Batch List.
    Listbox4 = MakeList(TabPanel1->widget(4), "Listbox4",
                        {" ", "Return", "Duration", "Game", "#", "Payoffs", "H", "J1", "J2", "J3", "X", "Y", "Z", "4A",
                         "3A", "2bA", "A1", "A2", "Q1", "Q2", "full", "File"});
    Listbox4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Listbox4->setWordWrap(false);
    Listbox4->setItemDelegate(new ResultListDelegate(Paint::Striped, &Module1::V_FontSize_HandDetail, this));
    {
        const int widths[] = {20, 60, 60, 100, 25, 200, 20, 25, 20, 20, 20, 20, 20, 30, 30, 30, 25, 25, 25, 25, 40, 60};
        for (int c = 0; c < 22; ++c) Listbox4->setColumnWidth(c, widths[c]);
    }
    PushButton7 = MakeButton("Delete All", "PushButton7");
    PushButton8 = MakeButton("Check All", "PushButton8");
    PushButton9 = MakeButton("Delete Last", "PushButton9");
    StaticText22 = new QLabel("All non-checked jobs will be skipped.");
    {
        auto* l = new QVBoxLayout(TabPanel1->widget(4));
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
    }

    // Below the tab panel.
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setMaximum(100);
    outer->addWidget(ProgressBar1);
    CheckBox3 = MakeBox("Build Strategy and Detail", "CheckBox3", true);
    CheckBox2 = MakeBox("Allow Background jobs", "CheckBox2", true);
    PushButton1 = MakeButton("Analyze", "PushButton1");
    PushButton2 = MakeButton("Close", "PushButton2");
    {
        auto* bottom = new QHBoxLayout;
        auto* left = new QVBoxLayout;
        left->addWidget(CheckBox3);
        left->addWidget(CheckBox2);
        auto* right = new QVBoxLayout;
        right->addWidget(PushButton1);
        right->addWidget(PushButton2);
        bottom->addLayout(left);
        bottom->addStretch(1);
        bottom->addLayout(right);
        outer->addLayout(bottom);
    }
    EditField1 = new QTextEdit(central);
    EditField1->setObjectName("EditField1");
    EditField1->setGeometry(-2000, -2000, 10, 10);
    EditField1->hide();
    EditField1->setEnabled(false);
    StaticText3 = new QLabel("ReDim Array...");
    StaticText3->setObjectName("StaticText3");
    StaticText3->setAlignment(Qt::AlignCenter);
    StaticText3->setStyleSheet("color: #666666");
    SetFontSize(StaticText3, 11);
    outer->addWidget(StaticText3);

    Timer1 = new QTimer(this);
    Timer1->setInterval(300);

    connect(PushButton1, &QPushButton::clicked, this, &Form::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &Form::PushButton2_Action);
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2_Action(); });
    connect(PushButton3, &QPushButton::clicked, this, [this] { ExpertButton_Action(ExpertAction::ReadStrategy); });
    connect(PushButton4, &QPushButton::clicked, this, [this] { ExpertButton_Action(ExpertAction::Refurbish); });
    connect(PushButton5, &QPushButton::clicked, this, [this] { ExpertButton_Action(ExpertAction::BuildDetail); });
    connect(PushButton6, &QPushButton::clicked, this, [this] { ExpertButton_Action(ExpertAction::AdoptStrategy); });
    connect(PushButton7, &QPushButton::clicked, this, &Form::PushButton7_Action);
    connect(PushButton8, &QPushButton::clicked, this, &Form::PushButton8_Action);
    connect(PushButton9, &QPushButton::clicked, this, &Form::PushButton9_Action);
    connect(Listbox4, &QTableWidget::cellChanged, this, &Form::Listbox4_CellAction);
    connect(EditField1, &QTextEdit::textChanged, this, [this] { StrategyHasChanged = true; });
    connect(Timer1, &QTimer::timeout, this, &Form::Timer1_Action);
    Timer1->start();
}

// ---- opening, keys, menus ----

void Form::Event_Open() {
    ProgressBar1->hide();
    ProgressBar1->setMaximum(100);
    Set_t_Progress("");
    StaticText3->show();
    if (Views().Draw_BasicItem) Views().Draw_BasicItem();
    Module1::F_Game_Busy = false;
    StrategyHasChanged = false;
    const char* captions[] = {"Payout", "Strategy", "Hold Detail", "Expert Features", "Batch List"};
    for (int i = 0; i < 5; ++i) TabPanel1->setTabText(i, captions[i]);
    for (QTableView* list : {ListBox1, ListBox2, ListBox3, static_cast<QTableView*>(Listbox4)})
        list->setSortingEnabled(false);
    ApplyListSettings(ListBox1, Module1::V_FontSize_Paytable, false);
    ApplyListSettings(ListBox2, Module1::V_FontSize_Strategy, true);
    ApplyListSettings(ListBox3, Module1::V_FontSize_HandDetail, false);
    ApplyListSettings(Listbox4, Module1::V_FontSize_HandDetail, false);
    for (QWidget* w : std::initializer_list<QWidget*>{PushButton3, PushButton4, PushButton5, PushButton6, CheckBox1,
                                                      CheckBox2, CheckBox4, CheckBox5, CheckBox6, CheckBox7,
                                                      EditField2, EditField3})
        w->setEnabled(true);
    CheckBox4->setChecked(F_CreateRefurbishLog);
    EditField3->setText(QString::number(Module1::V_StrategyArraySize > 0 ? Module1::V_StrategyArraySize : 50000));
    if (Module1::n_BatchJobs != 0) Draw_BatchList();
    Window_Main::F_Window2_Opened = true;
}

bool Form::Event_KeyDown(const QString& key) {
    static const QString kTabs = "ASDEB";
    const QString k = key.toUpper();
    if (k.size() == 1) {
        const auto at = kTabs.indexOf(k);
        if (at >= 0) TabPanel1->setCurrentIndex(static_cast<int>(at));
    }
    return false;
}

void Form::keyPressEvent(QKeyEvent* e) {
    Event_KeyDown(e->text());
    QMainWindow::keyPressEvent(e);
}

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        if (App::Menu* menu = App::MenuBar()) menu->WindowActivated(this);
    }
    return QMainWindow::event(e);
}

// A window under a run is not closed: the worker reads the state the window
// guards and the window joins it.
bool Form::RunGoingOn() const {
    return worker_.joinable() || Busy() || state_ == RunState::Running || state_ == RunState::Paused ||
           state_ == RunState::Aborting;
}

void Form::closeEvent(QCloseEvent* e) {
    // Also a run in the foreground, which lets events through as it goes.
    if (RunGoingOn()) {
        e->ignore();
        return;
    }
    if (StrategyHasChanged) {
        switch (AskSaveChanges(this)) {
            case SaveAnswer::Cancel: e->ignore(); return;
            case SaveAnswer::DontSave: break;
            case SaveAnswer::Save:
                // A cancelled dialog or a failed write keeps the window and
                // its text rather than losing it.
                if (!SaveFile(Module1::Rule_Name, false)) {
                    e->ignore();
                    return;
                }
                break;
        }
    }
    delete_batchjob(-1);
    Window_Main::F_Window2_Opened = false;
    e->accept();
}

void Form::EnableMenuItems() {
    App::Menu* menu = App::MenuBar();
    if (!menu) return;
    const bool busy = Busy();
    menu->Enable("About", Window_Main::HasCommand("About"));
    menu->Enable("File_Close", !busy);
    menu->Enable("File_SaveAs", !busy);
    menu->Enable("Analyze_Hand", !busy);
    menu->Enable("File_Save", StrategyHasChanged);
    menu->Enable("Option_Showmain", true);
    menu->Enable("Option_Settings", Window_Main::HasCommand("Option_Settings"));
}

bool Form::HandleMenuCommand(const QString& itemName) {
    if (itemName == "File_Close") {
        close();
        return false;
    }
    if (itemName == "File_Save" || itemName == "File_SaveAs") {
        SaveFile(Module1::Rule_Name, itemName == "File_SaveAs");
        return false;
    }
    if (itemName == "Analyze_Hand") {
        Window1::ShowInFront();
        return false;
    }
    if (itemName == "Option_Showmain") {
        Window_Main::Form* main = Window_Main::Instance();
        main->show();
        main->raise();
        main->activateWindow();
        if (App::Menu* menu = App::MenuBar()) menu->WindowActivated(main);
        return false;
    }
    if (itemName == "About" || itemName == "Option_Settings" || itemName == "Option_Advanced") {
        Window_Main::RunCommand(itemName);
        return false;
    }
    return false;
}

// ---- run control ----

void Form::Check_GUI() {
    F_BuildPerfectStrategy = CheckBox1->isChecked();
    F_AllowBackgroundJobs = CheckBox2->isChecked();
    F_BuildStrategyAndDetail = CheckBox3->isChecked();
    F_CreateRefurbishLog = CheckBox4->isChecked();
    F_Simulate = CheckBox5->isChecked();
    Module2::F_ArrayMethod = CheckBox6->isChecked();
    Module2::F_CompressedMemory = CheckBox7->isChecked();
    // A deals field that is no count keeps the count of the last run.
    if (const std::optional<Integer> deals = SimulatedDeals()) n_Simulate = *deals;
    k_Strategies = Fmt::ValInt(EditField3->text().toStdString());
    k_Progress = 0;
    Set_t_Progress("");
    F_Refresh = true;
}

std::optional<Integer> Form::SimulatedDeals() const {
    const std::optional<Integer> deals = Fmt::ReadWholeSetting(EditField2->text().toStdString());
    if (!deals || *deals < 1) return std::nullopt;
    return deals;
}

void Form::PushButton1_Action() {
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
    if (CheckBox5->isChecked() && !SimulatedDeals()) {
        Platform::MsgBox(kInvalidDeals + EditField2->text().toStdString());
        return;
    }
    if (Module1::n_BatchJobs > 0 && !CheckBox5->isChecked() && !AnyBatchJobTicked()) {
        Platform::MsgBox(kNoJobTicked);
        return;
    }
    Check_GUI();
    if (CheckBox2->isChecked()) {
        StartBackgroundRun();
        return;
    }
    // Foreground: the run goes on inside this handler.
    state_ = RunState::Running;
    Platform::ResetRunRequests();
    try {
        if (CheckBox5->isChecked()) {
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

void Form::ExpertButton_Action(ExpertAction action) {
    if (Busy() || worker_.joinable()) return;  // one run at a time
    Check_GUI();
    // The action runs on the worker like a background run: the run control
    // pauses and aborts it.
    F_AllowBackgroundJobs = true;
    expert_ = action;
    StartBackgroundRun();
}

// Locks (or unlocks) every control that sets an option or changes the game
// here, in the main window and in the hand window when it is open.
void Form::LockForRun(bool locked) {
    for (QWidget* w : std::initializer_list<QWidget*>{PushButton2, PushButton3, PushButton4, PushButton5, PushButton6,
                                                      PushButton7, PushButton8, PushButton9, CheckBox1, CheckBox2,
                                                      CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7,
                                                      EditField2, EditField3})
        w->setEnabled(!locked);
    if (Window_Main::Form* main = Window_Main::Existing()) {
        main->PushButton3->setEnabled(!locked);
        main->PushButton4->setEnabled(!locked && Window_Main::HasCommand("Batch_Add"));
    }
    if (Window_Main::F_Window1_Opened) {
        if (Window1::Form* hand = Window1::Existing()) hand->LockForGameAnalysis(locked);
    }
}

void Form::StartBackgroundRun() {
    LockForRun(true);
    PushButton1->setText("Pause");
    Platform::ResetRunRequests();
    Module1::F_Game_Busy = true;
    Module_Count::F_Analyze_Stop = false;
    workerDone_ = false;
    workerAborted_ = false;
    state_ = RunState::Running;
    worker_ = std::thread([this] { Thread1_Run(); });
}

void Form::Thread1_Run() {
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

void Form::JoinWorker() {
    if (worker_.joinable()) worker_.join();
    Platform::ResetRunRequests();
}

void Form::ShowProgress() {
    const Integer k = k_Progress;
    if (k == 0) {
        ProgressBar1->setMaximum(0);
        ProgressBar1->show();
    } else if (k < 0) {
        ProgressBar1->hide();
    } else {
        ProgressBar1->setMaximum(100);
        ProgressBar1->setValue(k);
        ProgressBar1->show();
    }
    StaticText3->setText(QString::fromStdString(Get_t_Progress()));
}

void Form::Timer1_Action() {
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
            Draw_BatchList();
            F_JobElemEnd = false;
        }
        if (state_ == RunState::Aborting) return;  // the worker is unwinding
        const bool shift = Platform::ShiftDown();
        PushButton1->setText(shift ? "Abort" : "Pause");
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
    PushButton8->setText(Platform::ShiftDown() ? "Uncheck All" : "Check All");
}

void Form::EndOfRunRefresh() {
    const ResultViews& views = Views();
    // After an expert action that rebuilt the totals and the list every view
    // is filled, whatever the build boxes say.
    const bool rebuilt = expert_ && *expert_ != ExpertAction::ReadStrategy && state_ != RunState::Aborted;
    expert_.reset();
    F_AllowBackgroundJobs = CheckBox2->isChecked();
    if (rebuilt || F_BuildStrategyAndDetail || F_BuildPerfectStrategy) {
        if (views.Show_Strategy) views.Show_Strategy();
        if (views.Show_HoldDetail) views.Show_HoldDetail();
        if (views.Fill_StrategyChart) views.Fill_StrategyChart();
    }
    if (views.Draw_BasicItem) views.Draw_BasicItem();
    Draw_BatchList();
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
    PushButton1->setText("Analyze");
    LockForRun(false);
    F_Refresh = false;
    ShowProgress();
}

void Form::PushButton2_Action() { close(); }

void Form::CheckBox2_Action() { Set_t_Progress(CheckBox2->isChecked() ? "" : kForegroundHint); }

// ---- batch list ----

void Form::Draw_BatchList() {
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
    // A return is never cut or wrapped.
    Listbox4->resizeColumnToContents(1);
    filling_ = false;
}

void Form::Listbox4_CellAction(int row, int column) {
    if (filling_ || column != 0) return;
    const Integer k = row + 1;
    if (k < 1 || k > Module1::n_BatchJobs) return;
    const bool submit = Listbox4->item(row, 0)->checkState() == Qt::Checked;
    std::lock_guard<std::mutex> guard(BatchJobsLock());
    Module1::batchjoblist.at(static_cast<std::size_t>(k)).submit = submit;
}

void Form::check_all(bool value) {
    for (int row = 0; row < Module1::n_BatchJobs && row < Listbox4->rowCount(); ++row)
        Listbox4->item(row, 0)->setCheckState(value ? Qt::Checked : Qt::Unchecked);
}

void Form::delete_batchjob(Integer which) {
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

void Form::PushButton7_Action() { delete_batchjob(-1); }
void Form::PushButton8_Action() { check_all(!Platform::ShiftDown()); }
void Form::PushButton9_Action() { delete_batchjob(Module1::n_BatchJobs); }

}  // namespace Window2

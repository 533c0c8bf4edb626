/*
 * Builds, opens and closes the single game analysis window and routes its menu commands. The
 * constructor makes five tabs: pages 0 to 2 go to ResultLists, page 3 holds the expert controls,
 * and page 4 is a BatchList. The run control is created last, and its timer starts there. g_form
 * tracks the one live window for Existing, Instance, ShowInFront and ShowBatchList. Event_Open
 * restores status, tab captions and control states on each opening. closeEvent refuses while a run
 * goes on, settles unsaved chart text, then deletes every batch job and marks the window closed.
 */
#include "windows/window2.h"

#include "shell/single_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/platform.h"
#include "session/batch_list.h"
#include "session/game.h"
#include "session/game_run.h"
#include "shell/commands.h"
#include "windows/main_commands.h"
#include "windows/window1.h"
#include "windows/strategy_row_pick.h"
#include "windows/window2_batch_list.h"
#include "windows/window2_views.h"
#include "windows/window_main.h"

namespace Window2 {
namespace {

// A QPointer clears itself when the form is destroyed (it is deleted on close), so Existing()
// returns nullptr once the window has gone.
QPointer<Form> g_form;

// Client-area size; the constructor adds the menu bar's height to both the initial and the
// limiting heights.
constexpr int kWidth = 565;
constexpr int kHeight = 640;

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

// The widget's own font is copied so its family and style stay; only the point size changes.
void SetFontSize(QWidget* w, int points) {
    QFont f = w->font();
    f.setPointSize(points);
    w->setFont(f);
}

}  // namespace

Form* Existing() { return g_form.data(); }

Form* Instance() { return App::OpenSingle(g_form); }

Form* ShowInFront() {
    Form* form = Instance();
    form->show();
    form->raise();
    form->activateWindow();
    // The menu is pointed at this window at once, the same call event() makes on WindowActivate.
    if (App::Menu* menu = App::MenuBar()) menu->WindowActivated(form);
    return form;
}

Form* ShowBatchList() {
    Form* form = ShowInFront();
    // Index 4 is the Batch List page, the fifth tab added in CreateControls.
    form->TabPanel1->setCurrentIndex(4);
    return form;
}

void RegisterWindowCommands() {
    // A quit while a run goes on would lose it: refused with a message, as
    // the game window itself refuses to close.
    App::SetQuitGuard([] {
        // Returning true refuses the quit after the message; false lets it go ahead.
        if (!Session::RunGoingOn()) return false;
        Platform::MsgBox(kQuitDuringRun);
        return true;
    });
    App::RegisterCommand("Analyze_Game", [] { ShowInFront(); });
    App::RegisterCommand("Batch_List", [] { ShowBatchList(); });
    // The main window calls this to redraw the batch list; with no game window open it does
    // nothing.
    Window_Main::RegisterBatchListView([] {
        if (Form* form = Existing()) form->Draw_BatchList();
    });
}

Form::Form() {
    // An accepted close destroys the form, so the next Instance() builds a new one from scratch.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Game Analysis");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    int menuHeight = 0;
    if (App::Menu* menu = App::MenuBar()) {
        menu->AttachTo(this);
        menu->WindowCreated(this);
        // With a 24-pixel menu bar, for example, the window opens at 565 by 664 and can shrink no
        // lower than 344.
        menuHeight = menuBar()->sizeHint().height();
    }
    // The creation values of the run options: every new window starts from them.
    Session::ResetRunOptions();
    CreateControls();
    resize(kWidth, kHeight + menuHeight);
    setMinimumSize(480, 320 + menuHeight);
    setMaximumSize(2380, 1580 + menuHeight);
}

Form::~Form() {
    // A window destroyed under a run (the program shutting down) stops it
    // first: the worker must not outlive the window that joins it.
    run_->StopForShutdown();
    if (App::Menu* menu = App::MenuBar()) menu->WindowDestroyed(this);
    // The open flag is cleared only when g_form still names this form (or none), so a newer
    // window's flag is left alone.
    if (g_form == this || !g_form) Session::SetGameWindowOpen(false);
}

void Form::CreateControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);

    TabPanel1 = new QTabWidget;
    TabPanel1->setObjectName("TabPanel1");
    // Four blank pages are made first so ResultLists and the expert layout below have pages 0 to 3
    // to fill, and the batch list lands at index 4.
    for (int i = 0; i < 4; ++i) TabPanel1->addTab(new QWidget, QString());
    batch_ = new BatchList;
    TabPanel1->addTab(batch_, QString());
    outer->addWidget(TabPanel1, 1);

    // Payout, Strategy, Hold Detail.
    lists_ = new ResultLists(TabPanel1->widget(0), TabPanel1->widget(1), TabPanel1->widget(2), this);
    ListBox1 = lists_->ListBox1;
    ListBox2 = lists_->ListBox2;
    ListBox3 = lists_->ListBox3;
    PayoutModel = lists_->PayoutModel;
    StrategyModel = lists_->StrategyModel;
    HoldDetailModel = lists_->HoldDetailModel;
    ConnectStrategyRowPick(ListBox2);

    // Expert Features.
    PushButton3 = MakeButton("Read Strategy", "PushButton3");
    PushButton4 = MakeButton("Refurbish", "PushButton4");
    CheckBox1 = MakeBox("Build Perfect Strategy", "CheckBox1", false);
    PushButton5 = MakeButton("Build Detail", "PushButton5");
    PushButton6 = MakeButton("Adopt Strategy", "PushButton6");
    CheckBox4 = MakeBox("Create Refurbish Log", "CheckBox4", false);
    // Initial texts; Event_Open replaces the strategies field with the stored preference.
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
        // Each call adds one left-aligned line of widgets, with a stretch taking the rest of the
        // width.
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
    Listbox4 = batch_->Listbox4;
    PushButton7 = batch_->PushButton7;
    PushButton8 = batch_->PushButton8;
    PushButton9 = batch_->PushButton9;
    StaticText22 = batch_->StaticText22;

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
    // The chart text lives here unseen: off-screen, hidden and disabled. Any change to its text,
    // including one made by code, sets StrategyHasChanged through the connection below.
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

    // Made after every control exists, since the run control works through this form; its Timer1
    // is taken from it and started at the end of this method.
    run_ = new RunControl(*this);
    Timer1 = run_->Timer1;

    connect(PushButton1, &QPushButton::clicked, this, &Form::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &Form::PushButton2_Action);
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2_Action(); });
    connect(PushButton3, &QPushButton::clicked, this, [this] { ExpertButton_Action(ExpertAction::ReadStrategy); });
    connect(PushButton4, &QPushButton::clicked, this, [this] { ExpertButton_Action(ExpertAction::Refurbish); });
    connect(PushButton5, &QPushButton::clicked, this, [this] { ExpertButton_Action(ExpertAction::BuildDetail); });
    connect(PushButton6, &QPushButton::clicked, this, [this] { ExpertButton_Action(ExpertAction::AdoptStrategy); });
    connect(EditField1, &QTextEdit::textChanged, this, [this] { StrategyHasChanged = true; });
    Timer1->start();
}

// ---- opening, keys, menus ----

void Form::Event_Open() {
    // Each opening resets the progress bar, status and unheld-run state and redraws the basic
    // results before the change flag is cleared.
    ProgressBar1->hide();
    ProgressBar1->setMaximum(100);
    Session::SetRunStatus("");
    StaticText3->show();
    Draw_BasicItem();
    Session::ClearUnheldRun();
    StrategyHasChanged = false;
    // Captions in tab order; Event_KeyDown's letters A, S, D, E, B pick the same indices 0 to 4.
    const char* captions[] = {"Payout", "Strategy", "Hold Detail", "Expert Features", "Batch List"};
    for (int i = 0; i < 5; ++i) TabPanel1->setTabText(i, captions[i]);
    lists_->ApplySettings();
    batch_->ApplySettings();
    for (QWidget* w : std::initializer_list<QWidget*>{PushButton3, PushButton4, PushButton5, PushButton6, CheckBox1,
                                                      CheckBox2, CheckBox4, CheckBox5, CheckBox6, CheckBox7,
                                                      EditField2, EditField3})
        w->setEnabled(true);
    CheckBox4->setChecked(Session::RefurbishLogOption());
    EditField3->setText(QString::number(Session::StrategiesPreference()));
    // The batch list is drawn only when jobs exist; otherwise the table stays as it is.
    if (Session::BatchJobCount() != 0) Draw_BatchList();
    Session::SetGameWindowOpen(true);
}

bool Form::Event_KeyDown(const QString& key) {
    // A single letter, in either case, selects a tab, e.g. "d" becomes "D" at index 2, Hold
    // Detail. Other keys are ignored, and false is always returned.
    static const QString kTabs = "ASDEB";
    const QString k = key.toUpper();
    if (k.size() == 1) {
        const auto at = kTabs.indexOf(k);
        if (at >= 0) TabPanel1->setCurrentIndex(static_cast<int>(at));
    }
    return false;
}

void Form::keyPressEvent(QKeyEvent* e) {
    // The base handler still runs, so keys keep their default handling after the tab switch.
    Event_KeyDown(e->text());
    QMainWindow::keyPressEvent(e);
}

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        if (App::Menu* menu = App::MenuBar()) menu->WindowActivated(this);
    }
    return QMainWindow::event(e);
}

void Form::closeEvent(QCloseEvent* e) {
    // Also a run in the foreground, which lets events through as it goes.
    if (RunGoingOn()) {
        e->ignore();
        return;
    }
    // Unsaved chart text: Cancel keeps the window open, Don't Save discards the text, and Save
    // must succeed before closing goes on.
    if (StrategyHasChanged) {
        switch (AskSaveChanges(this)) {
            case SaveAnswer::Cancel: e->ignore(); return;
            case SaveAnswer::DontSave: break;
            case SaveAnswer::Save:
                // A cancelled dialog or a failed write keeps the window and
                // its text rather than losing it.
                if (!SaveFile(Session::GameName(), false)) {
                    e->ignore();
                    return;
                }
                break;
        }
    }
    // -1 deletes every batch job, so none survive the window.
    delete_batchjob(-1);
    Session::SetGameWindowOpen(false);
    e->accept();
}

void Form::EnableMenuItems() {
    App::Menu* menu = App::MenuBar();
    if (!menu) return;
    // While a game analysis runs, closing, Save As and the hand window are disabled; Save follows
    // only the change flag.
    const bool busy = Session::GameAnalysisRunning();
    menu->Enable("About", App::HasCommand("About"));
    menu->Enable("File_Close", !busy);
    menu->Enable("File_SaveAs", !busy);
    menu->Enable("Analyze_Hand", !busy);
    menu->Enable("File_Save", StrategyHasChanged);
    menu->Enable("Option_Showmain", true);
    menu->Enable("Option_Settings", App::HasCommand("Option_Settings"));
}

// Every branch, known name or not, returns false.
bool Form::HandleMenuCommand(const QString& itemName) {
    if (itemName == "File_Close") {
        close();
        return false;
    }
    if (itemName == "File_Save" || itemName == "File_SaveAs") {
        SaveFile(Session::GameName(), itemName == "File_SaveAs");
        return false;
    }
    if (itemName == "Analyze_Hand") {
        Window1::ShowInFront();
        return false;
    }
    if (itemName == "Option_Showmain") {
        Window_Main::ShowInFront();
        return false;
    }
    if (itemName == "About" || itemName == "Option_Settings" || itemName == "Option_Advanced") {
        App::RunCommand(itemName);
        return false;
    }
    return false;
}

// ---- the parts ----

void Form::PushButton2_Action() { close(); }

// The batch-list operations are forwarded to the BatchList part.
void Form::Draw_BatchList() { batch_->Draw_BatchList(); }
void Form::delete_batchjob(Integer which) { batch_->delete_batchjob(which); }
void Form::check_all(bool value) { batch_->check_all(value); }
void Form::Listbox4_CellAction(int row, int column) { batch_->Listbox4_CellAction(row, column); }
void Form::PushButton7_Action() { batch_->PushButton7_Action(); }
void Form::PushButton8_Action() { batch_->PushButton8_Action(); }
void Form::PushButton9_Action() { batch_->PushButton9_Action(); }

}  // namespace Window2

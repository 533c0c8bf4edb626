#include "windows/window3.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

#include "session/game.h"
#include "session/quick_strategy.h"
#include "session/result_snapshot.h"
#include "shell/list_columns.h"
#include "windows/main_commands.h"
#include "windows/strategy_row_pick.h"
#include "windows/window2_views.h"
#include "windows/window_main.h"
#include "windows/window_prog.h"

namespace Window3 {

Form::Form() {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Quick Build");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    int menuHeight = 0;
    if (App::Menu* menu = App::MenuBar()) {
        menu->AttachTo(this);
        menu->WindowCreated(this);
        menuHeight = menuBar()->sizeHint().height();
    }
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Model = new Window2::ResultListModel({"Dealt Hand", "Hold", "Predraw Hand Ranking", "Expected"}, this);
    ListBox1 = new QTableView(central);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setModel(Model);
    ListBox1->setItemDelegate(
        new Window2::ResultListDelegate(Window2::ResultListDelegate::Kind::Strategy, Window2::ListFont::Strategy, this));
    ListBox1->verticalHeader()->hide();
    ListBox1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListBox1->horizontalHeader()->setSectionsClickable(false);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Columns wider together than the list stay within reach.
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setSortingEnabled(false);
    ListBox1->setWordWrap(false);  // a long name is elided on its one line
    ListBox1->setMinimumSize(0, 0);
    Columns = new App::ColumnFit(ListBox1, App::ColumnFit::Shares({18, 18, 45, 19}), [this] {
        Window2::ApplyListSettings(ListBox1, Window2::ListFont::Strategy, true);
    });
    Columns->GiveWay({0, 1, 2});  // the hands and their names give way to the EVs
    Columns->Fit();
    Window2::ConnectStrategyRowPick(ListBox1);
    // Queued: the signal comes from the build's worker.
    connect(this, &Form::BuildReturned, this, &Form::BuildEnded, Qt::QueuedConnection);
    layout->addWidget(ListBox1, 1);

    StaticText1 = new QLabel("This Strategy Does Not Guarantee Your Winning.", central);
    StaticText1->setObjectName("StaticText1");
    QFont font = StaticText1->font();
    font.setPixelSize(12);
    StaticText1->setFont(font);
    StaticText1->setFixedHeight(14);
    layout->addWidget(StaticText1, 0, Qt::AlignLeft | Qt::AlignBottom);

    resize(565, 640 + menuHeight);
    setMinimumSize(300, 200 + menuHeight);
    setMaximumSize(1600, 1200 + menuHeight);
}

Form::~Form() {
    // A window destroyed under its build (the program shutting down) stops
    // the build first: the worker writes the state the window reads.
    if (build_) {
        build_.reset();
        if (Window_prog::Form* prog = Window_prog::Existing()) prog->BuildEnded();
    }
    if (App::Menu* menu = App::MenuBar()) menu->WindowDestroyed(this);
}

void Form::Quick_Do() {
    QuickHasChanged = false;
    if (!Session::ReadQuickFile()) {
        deleteLater();
        return;
    }
    Window_prog::Instance()->BuildStarted();
    // The build's end comes on its worker: a queued signal hands it to the
    // GUI thread (nothing of ours is made on the worker for Qt to run).
    build_ = std::make_unique<Session::QuickBuild>([this] { emit BuildReturned(); });
}

void Form::BuildEnded() {
    if (!build_) return;
    const Session::QuickStrategy built = build_->Finish();
    build_.reset();
    if (Window_prog::Form* prog = Window_prog::Existing()) prog->BuildEnded();
    if (built.stopped) {
        // Stopped: no window is shown.
        deleteLater();
        return;
    }
    listed_ = built.listed;
    Fill_Quick(built.chartText);
    show();
    Show_Quick();
}

void Form::Show_Quick() {
    // The rows are copied: a later build or analysis replaces the list.
    Model->Reset(Session::StrategyRowsOf(listed_));
    Columns->Fit();
}

void Form::Fill_Quick(const String& chartText) {
    QuickText = chartText;
    QuickHasChanged = true;
}

bool Form::SaveFile(const String& proposed, bool saveAs) {
    if (!Window2::SaveChartText(this, QuickChart, proposed, saveAs, QuickText)) return false;
    QuickHasChanged = false;
    return true;
}

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        if (App::Menu* menu = App::MenuBar()) menu->WindowActivated(this);
    }
    return QMainWindow::event(e);
}

void Form::closeEvent(QCloseEvent* e) {
    if (Building()) {
        e->ignore();
        return;
    }
    if (QuickHasChanged) {
        switch (Window2::AskSaveChanges(this)) {
            case Window2::SaveAnswer::Cancel: e->ignore(); return;
            case Window2::SaveAnswer::DontSave: break;
            case Window2::SaveAnswer::Save:
                // A cancelled dialog or a failed write keeps the window and
                // its text rather than losing it.
                if (!SaveFile(Session::GameName(), false)) {
                    e->ignore();
                    return;
                }
                break;
        }
    }
    e->accept();
}

void Form::EnableMenuItems() {
    App::Menu* menu = App::MenuBar();
    if (!menu) return;
    menu->Enable("File_Close", true);
    menu->Enable("File_Save", QuickHasChanged);
    menu->Enable("File_SaveAs", true);
    menu->Enable("Option_Showmain", true);
    menu->Enable("Option_Settings", Window_Main::HasCommand("Option_Settings"));
    menu->Enable("Analyze_Hand", Window_Main::HasCommand("Analyze_Hand"));
    menu->Enable("About", Window_Main::HasCommand("About"));
}

bool Form::HandleMenuCommand(const QString& itemName) {
    if (itemName == "File_Close") {
        close();
        return false;
    }
    if (itemName == "File_Save" || itemName == "File_SaveAs") {
        SaveFile(Session::GameName(), itemName == "File_SaveAs");
        return false;
    }
    if (itemName == "Option_Showmain") {
        Window_Main::ShowInFront();
        return false;
    }
    if (itemName == "About" || itemName == "Option_Settings" || itemName == "Analyze_Hand") {
        Window_Main::RunCommand(itemName);
        return false;
    }
    return false;
}

Form* Open_QuickBuild() {
    auto* form = new Form();
    form->Quick_Do();
    return form->Building() ? form : nullptr;
}

void ReleaseAll() {
    // Collected first: deleting a window deletes the popups it owns.
    std::vector<QPointer<Form>> forms;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form*>(w)) forms.emplace_back(form);
    for (const QPointer<Form>& form : forms) delete form.data();
}

void RegisterQuickBuild() { Window_Main::RegisterQuickBuild({[] { Open_QuickBuild(); }}); }

}  // namespace Window3

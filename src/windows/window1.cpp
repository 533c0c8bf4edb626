#include "windows/window1.h"

#include "shell/list_columns.h"
#include "shell/single_window.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <thread>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include "session/settings.h"
#include "shell/commands.h"
#include "windows/window_main.h"

namespace Window1 {
namespace {

QPointer<Form> g_form;

// The window's content area at creation, and its limits.
constexpr int kWidth = 780;
constexpr int kHeight = 565;
constexpr int kMinHeight = 240;
constexpr int kListHeight = 360;  // the result list's height at the created size
constexpr int kMaxWidth = 2380;
constexpr int kMaxHeight = 1580;
constexpr int kRows = 32;
constexpr int kCreatedColumns = 14;
constexpr int kFirstWidths[] = {70, 60, 60, 75, 30, 30};

// Positions are given in window coordinates, also for controls inside a group
// box; a child is placed relative to its box.
QRect InBox(const QRect& box, int left, int top, int width, int height) {
    return {left - box.left(), top - box.top(), width, height};
}

const QRect kGroupBox1(11, 365, 469, 190);
const QRect kGroupBox2(500, 365, 260, 45);

bool Busy() { return Session::GameAnalysisRunning(); }

// The window's positions and sizes are pixels laid out for text of 12 points
// at 72 points to the inch, that is 12 pixels; the same size in points on a
// screen of 96 dots to the inch would not fit the captions and labels.
QFont Font12(const QWidget* w) {
    QFont f = w->font();
    f.setPixelSize(12);
    return f;
}

// Items the hand window offers through commands registered with the main
// window (dialogs and windows built elsewhere).
const char* const kSharedCommands[] = {"About",     "Option_Settings", "Option_Advanced", "Analyze_Game",
                                       "Option_xb", "Option_qq",       "Option_JokerMulti", "Option_qk"};

}  // namespace

Form* Existing() { return g_form.data(); }

Form* Instance() { return App::OpenSingle(g_form); }

Form* ShowInFront() {
    Form* form = Instance();
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

Form::Form() {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Tessarine QUIL");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    int menuHeight = 0;
    if (App::Menu* menu = App::MenuBar()) {
        menu->AttachTo(this);
        menu->WindowCreated(this);
        menuHeight = menuBar()->sizeHint().height();
    }
    CreateControls();
    resize(kWidth, kHeight + menuHeight);
    // At its smallest the list still shows its headings and two result rows
    // above a scroll bar, so the best hold is always in view.
    const int listMin = ListBox1->horizontalHeader()->sizeHint().height() +
                        2 * ListBox1->verticalHeader()->defaultSectionSize() +
                        ListBox1->horizontalScrollBar()->sizeHint().height() + 2 * ListBox1->frameWidth();
    setMinimumSize(kWidth, std::max(kMinHeight, kHeight - kListHeight + listMin) + menuHeight);
    setMaximumSize(kMaxWidth, kMaxHeight + menuHeight);
    Session::Subscribe(this);
}

Form::~Form() {
    Session::Unsubscribe(this);
    ListBox1->viewport()->removeEventFilter(this);
    central_->removeEventFilter(this);
    if (App::Menu* menu = App::MenuBar()) menu->WindowDestroyed(this);
    if (g_form == this || !g_form) Session::SetHandWindowOpen(false);
}

void Form::Anchor(QWidget* w, bool left, bool top, bool right, bool bottom) {
    anchored_.push_back({w, w->geometry(), left, top, right, bottom});
}

// Controls keep their distance to the edges they follow and stretch between
// two opposite ones; the others keep their distance to the left and top.
void Form::FollowResize() {
    const int dw = central_->width() - kWidth;
    const int dh = central_->height() - kHeight;
    for (const Anchored& a : anchored_) {
        QRect g = a.created;
        if (a.left && a.right) g.setWidth(g.width() + dw);
        else if (a.right) g.moveLeft(g.left() + dw);
        if (a.top && a.bottom) g.setHeight(g.height() + dh);
        else if (a.bottom) g.moveTop(g.top() + dh);
        a.widget->setGeometry(g);
    }
}

void Form::CreateControls() {
    central_ = new QWidget(this);
    central_->setObjectName("central");
    central_->resize(kWidth, kHeight);
    setCentralWidget(central_);

    ListBox1 = new QTableWidget(kRows, kCreatedColumns, central_);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setFont(Font12(ListBox1));
    ListBox1->setGeometry(0, 0, kWidth, kListHeight);
    for (int c = 0; c < 6; ++c) ListBox1->setColumnWidth(c, kFirstWidths[c]);
    ListBox1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ListBox1->horizontalHeader()->setSectionsClickable(false);
    ListBox1->setSortingEnabled(false);
    ListBox1->verticalHeader()->hide();
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox1->setDragEnabled(false);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Columns the list cannot show at its width stay within reach.
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setFocusPolicy(Qt::NoFocus);
    ListBox1->viewport()->installEventFilter(this);
    Anchor(ListBox1, true, true, true, true);
    columns_ = new App::ColumnFit(ListBox1,
                                  App::ColumnFit::Pixels(std::vector<int>(std::begin(kFirstWidths), std::end(kFirstWidths))),
                                  [this] { ApplyListFont(); });

    auto pushButton = [&](const char* name, const QString& caption, QWidget* parent, const QRect& geometry) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(name);
        b->setFont(Font12(b));
        b->setGeometry(geometry);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    auto label = [&](const char* name, const QString& caption, QWidget* parent, const QRect& geometry, bool multiLine) {
        auto* l = new QLabel(caption, parent);
        l->setObjectName(name);
        l->setFont(Font12(l));
        l->setGeometry(geometry);
        l->setWordWrap(multiLine);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        return l;
    };
    auto cardButton = [&](int index, const QString& caption, const QRect& geometry) {
        auto* b = new QToolButton(GroupBox1);
        b->setObjectName(QString("BevelButton1_%1").arg(index));
        b->setText(caption);
        b->setFont(Font12(b));
        b->setGeometry(geometry);
        b->setCheckable(true);
        b->setChecked(false);
        // A pressed card stands out at a glance from the released ones.
        b->setStyleSheet("QToolButton:checked { background-color: rgb(0, 63, 159); color: white;"
                         " border: 2px solid rgb(255, 207, 0); }");
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, index] { BevelButton1_Action(index); });
        cards_[static_cast<std::size_t>(index)] = b;
    };

    PushButton1 = pushButton("PushButton1", "Analyze", central_, {512, 524, 69, 20});
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &Form::PushButton1_Action);
    Anchor(PushButton1, false, false, true, true);
    PushButton2 = pushButton("PushButton2", "Done", central_, {675, 524, 69, 20});
    connect(PushButton2, &QPushButton::clicked, this, &Form::PushButton2_Action);
    Anchor(PushButton2, false, false, true, true);

    GroupBox1 = new QGroupBox("Dealt Hand", central_);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setFont(Font12(GroupBox1));
    GroupBox1->setGeometry(kGroupBox1);
    Anchor(GroupBox1, false, false, false, true);

    PushButton3 = pushButton("PushButton3", "Random", GroupBox1, InBox(kGroupBox1, 367, 524, 69, 20));
    connect(PushButton3, &QPushButton::clicked, this, &Form::PushButton3_Action);
    StaticText1 = label("StaticText1", "Dealt", GroupBox1, InBox(kGroupBox1, 20, 525, 240, 18), true);

    static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"};
    for (int i = 0; i <= 51; ++i) {
        const int s = i / 13;
        const int r = i % 13;
        cardButton(i, kRanks[r], InBox(kGroupBox1, 20 + 32 * r, 386 + 32 * s, 32, 32));
    }
    PushButton4 = pushButton("PushButton4", "Clear Select", GroupBox1, InBox(kGroupBox1, 269, 524, 90, 20));
    connect(PushButton4, &QPushButton::clicked, this, &Form::PushButton4_Action);
    for (int i = 52; i <= 54; ++i) cardButton(i, "Jo", InBox(kGroupBox1, 436, 386 + 32 * (i - 52), 32, 32));

    StaticText3 = label("StaticText3", "Strategy", central_, {512, 418, 240, 18}, true);
    Anchor(StaticText3, false, false, true, true);

    GroupBox2 = new QGroupBox("Current Game:", central_);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setFont(Font12(GroupBox2));
    GroupBox2->setGeometry(kGroupBox2);
    Anchor(GroupBox2, false, false, true, true);
    StaticText2 = label("StaticText2", "GAME NAME", GroupBox2, InBox(kGroupBox2, 512, 389, 225, 18), false);

    PopupMenu1 = new QComboBox(central_);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->setFont(Font12(PopupMenu1));
    PopupMenu1->addItems({"Show All", "Show Natural Freq.", "Show Joker Freq."});
    PopupMenu1->setCurrentIndex(0);
    PopupMenu1->setGeometry(512, 450, 160, 20);
    PopupMenu1->setFocusPolicy(Qt::TabFocus);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &Form::PopupMenu1_Change);
    Anchor(PopupMenu1, false, false, true, true);

    CheckBox1 = new QCheckBox("Array Method", central_);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(true);
    CheckBox1->setGeometry(512, 493, 140, 20);
    CheckBox1->setFocusPolicy(Qt::TabFocus);
    Anchor(CheckBox1, false, false, true, true);

    setTabOrder(PushButton1, PushButton2);
    setTabOrder(PushButton2, PushButton3);
    setTabOrder(PushButton3, PushButton4);
    setTabOrder(PushButton4, PopupMenu1);
    setTabOrder(PopupMenu1, CheckBox1);

    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCreatedColumns; ++c) ListBox1->setItem(r, c, new QTableWidgetItem);
    ListBox1->setHorizontalHeaderLabels(QStringList(kCreatedColumns, QString()));
    central_->installEventFilter(this);
}

// ---- events ----

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        if (App::Menu* menu = App::MenuBar()) menu->WindowActivated(this);
    }
    return QMainWindow::event(e);
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
    if (watched == central_ && e->type() == QEvent::Resize) FollowResize();
    if (watched == ListBox1->viewport() && e->type() == QEvent::Paint) ApplyListFont();
    return QMainWindow::eventFilter(watched, e);
}

void Form::closeEvent(QCloseEvent* e) {
    Event_Close();
    e->accept();
}

// Return presses "Analyze" while it is enabled; other keys go to the window's
// key handler.
void Form::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (PushButton1->isEnabled()) PushButton1->click();
        return;
    }
    Event_KeyDown(e->text());
    QMainWindow::keyPressEvent(e);
}

void Form::Event_Open() {
    selection_.Clear();
    Set_popmenu_Default();
    PushButton1->setEnabled(false);
    PopupMenu1->setCurrentIndex(0);
    Session::ShowJokerDraws(Session::JokerDraws::All);
    SetUpForGame();  // columns, game name, joker buttons
    lastgame_ = Session::CurrentGame();
    CheckBox1->setEnabled(true);
    Session::SetHandWindowOpen(true);
    // A window opened during a game analysis starts locked like one that was
    // open when the run began.
    if (Busy()) LockForGameAnalysis(true);
}

bool Form::Event_KeyDown(const QString& key) {
    const QString k = key.toUpper();
    if (k == "R") {
        if (!Busy()) Set_Random();
    } else if (k == "C") {
        Clear_Select();
    }
    return false;
}

void Form::Event_Close() { Session::SetHandWindowOpen(false); }

// ---- card selection ----

Session::PressedButtons Form::Pressed() const {
    Session::PressedButtons pressed{};
    for (std::size_t i = 0; i < pressed.size(); ++i) pressed[i] = cards_[i]->isChecked();
    return pressed;
}

void Form::Recount() {
    selection_.Recount(Pressed(), Session::GameJokers());
    // A running game analysis deals its own hands into the current hand.
    if (!Busy()) selection_.Store();
    PushButton1->setEnabled(selection_.Ready() && !locked_);
}

void Form::BevelButton1_Action(int /*index*/) { Recount(); }

void Form::PushButton2_Action() { close(); }

void Form::PushButton3_Action() { Set_Random(); }

void Form::PushButton4_Action() { Clear_Select(); }

void Form::Set_popmenu_Default() {
    static const char* const kSuits[] = {"s", "d", "c", "h"};
    for (int r = 0; r <= 3; ++r)
        for (int k = 1; k <= 13; ++k) {
            QToolButton* b = BevelButton1(13 * r + k - 1);
            b->setText(b->text() + kSuits[r]);
        }
}

void Form::Clear_Select() {
    for (int i = 0; i <= 51 + Session::GameJokers(); ++i) BevelButton1(i)->setChecked(false);
    selection_.Clear();
    PushButton1->setEnabled(false);
}

void Form::Fill_5Cards() {
    Clear_Select();
    const std::array<Integer, 5> cards = Session::DealRandomHand();
    for (Integer card : cards) BevelButton1(card - 1)->setChecked(true);
    selection_.Deal(cards);
}

void Form::PressTypedHand(const std::array<Integer, 5>& cards) {
    for (Integer card : cards) BevelButton1(card - 1)->setChecked(true);
    selection_.Deal(cards);
    // Counted again without storing: other buttons left pressed must not
    // reorder the typed hand, which is the current hand.
    selection_.Recount(Pressed(), Session::GameJokers());
    PushButton1->setEnabled(selection_.Ready() && !locked_);
}

void Form::Set_Random() {
    if (Busy()) return;  // the run owns the current hand and the dealer's scratch
    Fill_5Cards();
    PushButton1->setEnabled(!locked_);
}

// ---- analysis ----

void Form::PushButton1_Action() {
    if (Busy() || locked_) return;
    Recount();
    // A game chosen elsewhere (main window, chart import, batch job): set the
    // window up for it, keeping the rules and pays in force.
    if (lastgame_ != Session::CurrentGame()) {
        SetUpForGame();
        lastgame_ = Session::CurrentGame();
    } else if (selection_.Ready() && !CheckBox1->isChecked()) {
        // No ordinary road for the deck: said here, and the window keeps
        // what it shows.
        if (const std::optional<Session::Refusal> noRoad = Session::OrdinaryRoadRefusal()) {
            Session::Show(*noRoad);
            return;
        }
    }
    if (selection_.Ready()) AnalyzeSelected();
}

void Form::AnalyzeSelected() {
    const bool array = CheckBox1->isChecked();
    // A game change to a deck the ordinary method has no road for values
    // nothing and says nothing.
    if (!array && Session::OrdinaryRoadRefusal()) return;
    AnalyzeSelectedBy(array ? Session::HandMethod::Array : Session::HandMethod::Ordinary);
}

void Form::AnalyzeSelectedBy(Session::HandMethod method, const std::optional<Session::Refusal>& refused) {
    // A fill keeps events flowing behind its dialog: an analysis asked for
    // meanwhile (the window activated, a game chosen) waits for the next.
    if (analyzing_) return;
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(analyzing_);
    selection_.Store();
    if (refused) {
        Session::Show(*refused);
    } else if (method == Session::HandMethod::Array) {
        Analyze_Genius();
    } else if (Session::GameJokers() == 0) {
        Analyze_DB();
    } else {
        Analyze_JW();  // a deck of more jokers is refused there
    }
}

void Form::AnalyzePickedHand(const Session::PickedHand& picked) {
    if (lastgame_ != Session::CurrentGame()) FollowGame();
    Clear_Select();
    PressTypedHand(picked.cards);
    AnalyzeSelectedBy(picked.method, picked.noRoad);
}

void Form::Analyze_DB() { Analyze(Session::HandMethod::Ordinary); }

void Form::Analyze_JW() { Analyze(Session::HandMethod::Ordinary); }

void Form::Analyze_Genius() { Analyze(Session::HandMethod::Array); }

void Form::Analyze(Session::HandMethod method) {
    ShowResult(Session::AnalyzeHand(selection_.Hand(), method,
                                     [this](Session::ArrayTableFill& fill) { WatchFill(fill); }));
}

void Form::WatchFill(Session::ArrayTableFill& fill) {
    QProgressDialog dialog(this);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setLabelText("Fill Array...");
    dialog.setCancelButtonText("Cancel");
    dialog.setRange(0, 100);
    dialog.setMinimumDuration(0);
    dialog.setValue(0);
    dialog.show();
    bool cancelled = false;
    while (!fill.Done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (dialog.wasCanceled() && !cancelled) {
            cancelled = true;
            fill.Cancel();
        }
        dialog.setValue(std::min<int>(fill.Percent(), 99));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void Form::ShowResult(const Session::HandResult& result) {
    if (!result.gameName.empty()) StaticText2->setText(QString::fromStdString(result.gameName));
    if (!result.valued) {
        if (result.refusal) Session::Show(*result.refusal);
        ClearResults();
        return;
    }
    StaticText1->setText(QString::fromStdString(result.dealt));
    StaticText3->setText(QString::fromStdString(result.strategy));
    ShowRows(result.rows);
}

void Form::ClearResults() {
    ClearRows();
    StaticText1->clear();
    StaticText3->clear();
}

void Form::ClearRows() {
    for (int r = 0; r < ListBox1->rowCount(); ++r)
        for (int c = 0; c < ListBox1->columnCount(); ++c) ListBox1->item(r, c)->setText(QString());
}

// ---- the result list ----

void Form::Set_ListBox_Column() {
    const Session::HandLayout layout = Session::HandLayoutOfGame();
    QStringList labels;
    for (const String& h : layout.headings) labels << QString::fromStdString(h);
    QStringList before;
    for (int c = 0; c < ListBox1->columnCount(); ++c)
        before << (ListBox1->horizontalHeaderItem(c) ? ListBox1->horizontalHeaderItem(c)->text() : QString());
    const int old = ListBox1->columnCount();
    const int count = static_cast<int>(layout.headings.size());
    ListBox1->setColumnCount(count);
    for (int r = 0; r < kRows; ++r)
        for (int c = old; c < count; ++c) ListBox1->setItem(r, c, new QTableWidgetItem);
    ListBox1->setHorizontalHeaderLabels(labels);
    // Rows of another game under these headings would read as this game's.
    if (labels != before) ClearRows();
    StaticText2->setText(QString::fromStdString(layout.gameName));
}

void Form::ShowRows(const std::vector<Session::HandRow>& rows) {
    // A new analysis starts at its best hold, whatever the list showed before.
    ListBox1->scrollToTop();
    for (int r = 0; r < kRows && r < static_cast<int>(rows.size()); ++r) {
        const std::vector<String> cells = rows[static_cast<std::size_t>(r)].Cells();
        const int n = std::min(static_cast<int>(cells.size()), ListBox1->columnCount());
        for (int c = 0; c < n; ++c) ListBox1->item(r, c)->setText(QString::fromStdString(cells[static_cast<std::size_t>(c)]));
    }
    // A value cut short reads as another value (an EV of 10 or more shows all
    // its digits): the columns fit what they now show.
    columns_->Fit();
}

// The preferred text size of the hand list, 0 the platform's own, taken up
// whenever the list draws.
void Form::ApplyListFont() {
    const Integer preferred = Session::CurrentSettings().fontSizeAnyhand;
    const int size = preferred > 0 ? preferred : QApplication::font().pointSize();
    if (size <= 0 || ListBox1->font().pointSize() == size) return;
    QFont f = ListBox1->font();
    f.setPointSize(size);
    ListBox1->setFont(f);
}

void Form::PopupMenu1_Change(int index) { Session::ShowJokerDraws(static_cast<Session::JokerDraws>(index)); }

// ---- game switching and locking ----

void Form::SetUpForGame() {
    Set_ListBox_Column();
    const Integer jokers = Session::GameJokers();
    PopupMenu1->setEnabled(jokers >= 1);
    for (int k = 0; k <= 2; ++k) {
        QToolButton* b = BevelButton1(52 + k);
        b->setEnabled(k < jokers && !locked_);
        // Only cards of the current deck may be analysed.
        if (k >= jokers) b->setChecked(false);
    }
    Recount();
}

void Form::FollowGame() {
    SetUpForGame();
    lastgame_ = Session::CurrentGame();
}

void Form::GameLabel(const String& /*name*/) { FollowGame(); }

void Form::Change_Game(Integer game) {
    // The rules and default pays; the main window redraws its schedule.
    if (const std::optional<Session::Refusal> refused = Session::SelectGame(game)) {
        Session::Show(*refused);
        return;
    }
    SetUpForGame();
    if (selection_.Ready() && !locked_ && !Busy()) AnalyzeSelected();
    lastgame_ = Session::CurrentGame();
}

void Form::LockForGameAnalysis(bool locked) {
    locked_ = locked;
    for (QWidget* w : std::initializer_list<QWidget*>{PushButton2, PushButton3, PushButton4, CheckBox1})
        w->setEnabled(!locked);
    for (int i = 0; i <= 54; ++i) BevelButton1(i)->setEnabled(!locked && i <= 51 + Session::GameJokers());
    Recount();
}

// ---- menus ----

void Form::EnableMenuItems() {
    App::Menu* menu = App::MenuBar();
    if (!menu) return;
    const bool busy = Busy();
    auto shared = [&](const char* name, bool enabled) { menu->Enable(name, enabled && App::HasCommand(name)); };

    for (const char* name : {"File_Close", "File_Quit", "Option_Showmain"}) menu->Enable(name, true);
    menu->Enable("File_Open", false);  // the main window's command only
    for (const char* name : {"About", "Option_Settings", "Option_Advanced"}) shared(name, true);
    for (const QString& name : menu->GameItemNames()) menu->Enable(name, !busy);
    shared("Analyze_Game", !busy);

    // The option dialogs that fit the game. "Set Full Paytable" and "Power
    // Aces..." are the main window's commands only and stay off here.
    const Session::OptionItems options = Session::OptionItemsOfGame();
    const std::pair<const char*, const std::optional<bool>&> dialogs[] = {
        {"Option_JokerMulti", options.JokerMulti}, {"Option_xb", options.xb},
        {"Option_qk", options.qk},                 {"Option_qq", options.qq}};
    for (const auto& [name, state] : dialogs) shared(name, !busy && state.value_or(false));
}

bool Form::HandleMenuCommand(const QString& itemName) {
    App::Menu* menu = App::MenuBar();
    if (menu) {
        if (const Integer game = menu->GameNumber(itemName); game > 0) {
            Change_Game(game);
            return false;
        }
    }
    if (itemName == "File_Close") {
        close();
        return false;
    }
    if (itemName == "File_Quit") return false;  // the standard quit follows
    if (itemName == "Option_Showmain") {
        Window_Main::ShowInFront();
        return false;
    }
    for (const char* name : kSharedCommands) {
        if (itemName == name) return App::RunCommand(itemName);
    }
    return false;
}

}  // namespace Window1

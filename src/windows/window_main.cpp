#include "windows/window_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "session/game.h"
#include "session/pay_schedule.h"
#include "session/startup.h"
#include "shell/commands.h"
#include "shell/list_columns.h"
#include "shell/resources.h"

namespace Window_Main {
namespace {

QPointer<Form> g_form;

const QColor kEvenRow(255, 255, 255);
const QColor kOddRow(248, 248, 248);

// Items whose command is the main window's own.
bool OwnCommand(const QString& name) {
    static const QSet<QString> own{"File_Close", "File_Quit", "Edit_To10times", "Edit_ToOne10th",
                                   "Option_SetFullPayTable"};
    return own.contains(name) || (App::MenuBar() && App::MenuBar()->GameNumber(name) > 0);
}

void SetItem(const QString& name, bool enabled) {
    if (App::Menu* menu = App::MenuBar()) menu->Enable(name, enabled && (OwnCommand(name) || App::HasCommand(name)));
}

bool Busy() { return Session::GameAnalysisRunning(); }

}  // namespace

// A typed pay takes effect with every change of the cell's text, not only
// when the cell is left: the "Add Batch" button takes no focus and a menu key
// leaves the cell open, and either must see the pay as it stands.
class PayCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            auto* self = const_cast<PayCellDelegate*>(this);
            connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
            self->editor_ = line;
        }
        return editor;
    }

    // The cell written from its own editor hands the same text back: leave
    // the editor alone, or its cursor would jump to the end at every key.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && line->text() == index.data(Qt::EditRole).toString()) {
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    // Whether a cell's editor is open: its text may be half typed.
    bool Editing() const { return editor_ && !editor_->isHidden(); }

    // Leaves the cell being edited, its text kept.
    void Finish() {
        if (!editor_ || editor_->isHidden()) return;  // none open, or let go by a redraw
        QLineEdit* line = editor_.data();
        emit commitData(line);
        emit closeEditor(line);
    }

private:
    QPointer<QLineEdit> editor_;
};

Form* Existing() { return g_form.data(); }

Form* Instance() {
    if (!g_form) {
        g_form = new Form;
        g_form->show();
        g_form->Event_Open();
    }
    return g_form.data();
}

void ShowInFront() {
    Form* main = Instance();
    main->show();
    main->raise();
    main->activateWindow();
    if (App::Menu* menu = App::MenuBar()) menu->WindowActivated(main);
}

Form::Form() {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Tessarine QUIL");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(400, 540);
    setMinimumSize(300, 340);
    setMaximumSize(600, 1580);
    if (App::Menu* menu = App::MenuBar()) {
        menu->AttachTo(this);
        menu->WindowCreated(this);
    }
    CreateControls();
    Session::Subscribe(this);
}

Form::~Form() {
    Session::Unsubscribe(this);
    Listbox1->viewport()->removeEventFilter(this);  // before the children go
    if (App::Menu* menu = App::MenuBar()) menu->WindowDestroyed(this);
}

void Form::CreateControls() {
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(10, 8, 10, 11);
    outer->setSpacing(9);

    QFont font12 = font();
    font12.setPointSize(12);

    GroupBox2 = new QGroupBox(central);
    GroupBox2->setObjectName("GroupBox2");
    auto* nameBox = new QHBoxLayout(GroupBox2);
    nameBox->setContentsMargins(10, 4, 10, 4);
    StaticText2 = new QLabel("Game", GroupBox2);
    StaticText2->setObjectName("StaticText2");
    StaticText2->setFont(font12);
    StaticText2->setTextInteractionFlags(Qt::NoTextInteraction);
    nameBox->addWidget(StaticText2);
    outer->addWidget(GroupBox2);

    GroupBox1 = new QGroupBox("Pay Schedule", central);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setFont(font12);
    auto* payBox = new QVBoxLayout(GroupBox1);
    payBox->setContentsMargins(10, 10, 10, 4);

    Listbox1 = new QTableWidget(0, 2, GroupBox1);
    Listbox1->setObjectName("Listbox1");
    Listbox1->setFont(font12);
    Listbox1->setHorizontalHeaderLabels({"Hand Ranking", "Payoff"});
    Listbox1->verticalHeader()->hide();
    Listbox1->setShowGrid(false);
    Listbox1->setSortingEnabled(false);
    Listbox1->horizontalHeader()->setSectionsClickable(false);
    Listbox1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Listbox1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Listbox1->setFocusPolicy(Qt::ClickFocus);
    payCells_ = new PayCellDelegate(Listbox1);
    Listbox1->setItemDelegateForColumn(1, payCells_);
    // The pays take 40 % of the list and the names the rest, each at least
    // as wide as what it shows.
    new App::ColumnFit(Listbox1, [](int width) { return std::vector<int>{width - width * 40 / 100, width * 40 / 100}; });
    // A pay left half typed ("-", "1e") or wrong is judged when its cell is left.
    connect(payCells_, &QAbstractItemDelegate::closeEditor, this, [this] {
        if (const int row = Listbox1->currentRow(); row >= 0) Listbox1_CellLeft(row);
    });
    connect(Listbox1, &QTableWidget::cellChanged, this, &Form::Listbox1_CellTextChange);
    payBox->addWidget(Listbox1, 1);

    auto* buttons = new QHBoxLayout;
    PushButton3 = new QPushButton("Set Default", GroupBox1);
    PushButton3->setObjectName("PushButton3");
    PushButton4 = new QPushButton("Add Batch", GroupBox1);
    PushButton4->setObjectName("PushButton4");
    for (QPushButton* b : {PushButton3, PushButton4}) {
        b->setFont(font12);
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        b->setMinimumWidth(100);
    }
    PushButton4->setEnabled(App::HasCommand("Batch_Add"));
    connect(PushButton3, &QPushButton::clicked, this, &Form::PushButton3_Action);
    connect(PushButton4, &QPushButton::clicked, this, &Form::PushButton4_Action);
    buttons->addWidget(PushButton3);
    buttons->addStretch(1);
    buttons->addWidget(PushButton4);
    payBox->addLayout(buttons);

    Label1 = new QLabel("Decimal payoff may cause incorrect optimum results.", GroupBox1);
    Label1->setObjectName("Label1");
    Label1->setFont(QApplication::font());
    Label1->setWordWrap(true);
    Label1->setMinimumHeight(40);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    payBox->addWidget(Label1);

    outer->addWidget(GroupBox1, 1);
    setCentralWidget(central);
    setTabOrder(PushButton3, PushButton4);
}

// ---- opening, activation, closing, drops ----

void Form::Event_Open() {
    if (Session::StartEngine()) {
        StaticText2->setText(QString::fromStdString(Session::GameName()));
        setdefaultpay();
    } else {
        // A main window created again shows the game and pays in force.
        drawcurrentpay();
    }
    setAcceptDrops(true);
    if (!Session::FindResultsFolder()) Platform::MsgBox(kMissingResults);
}

void Form::Event_Activate() {
    const bool busy = Busy();
    PushButton3->setEnabled(!busy);
    PushButton4->setEnabled(!busy && App::HasCommand("Batch_Add"));
    SetPayCellsEditable(!busy);
}

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        if (App::Menu* menu = App::MenuBar()) menu->WindowActivated(this);
        Event_Activate();
    }
    return QMainWindow::event(e);
}

// Closing the main window quits the program. A quit refused now (a run going
// on) keeps the window open, with the quit's own message, as File > Close
// does; inside a quit the guard has been asked already.
void Form::closeEvent(QCloseEvent* e) {
    if (!App::Quitting() && App::QuitRefused()) {
        e->ignore();
        return;
    }
    e->accept();
    if (!App::Quitting()) QTimer::singleShot(0, qApp, [] { App::Quit(0); });
}

namespace {
// The first file of a drop, when it is of the document type.
QString DroppedFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().isEmpty()) return {};
    const QUrl first = mime->urls().front();
    if (!first.isLocalFile()) return {};
    const QString file = first.toLocalFile();
    return App::IsDocumentFile(file) ? file : QString();
}
}  // namespace

void Form::dragEnterEvent(QDragEnterEvent* e) {
    if (App::HasDropFileReader() && !DroppedFile(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void Form::dropEvent(QDropEvent* e) {
    const QString file = DroppedFile(e->mimeData());
    if (file.isEmpty() || !App::HasDropFileReader()) return;
    e->acceptProposedAction();
    if (Busy()) {
        Platform::MsgBox(Session::kImportDuringRun);
        return;
    }
    App::ReadDroppedFile(file);
}

// ---- menus ----

void Form::EnableMenuItems() {
    const bool busy = Busy();

    for (const char* name : {"About", "File_Close", "File_Quit", "Option_Settings"}) SetItem(name, true);
    // A chart import would change the game under a running analysis.
    SetItem("File_Open", !busy);

    static const char* const kOptionItems[] = {"Option_JokerMulti", "Option_SetFullPayTable", "Option_PowerAces",
                                               "Option_xb", "Option_qk", "Option_qq"};
    // The option items that fit the game; in a joker game only the joker
    // items are set and the other four stay as the menu update left them.
    const Session::OptionItems options = Session::OptionItemsOfGame();
    const std::pair<const char*, const std::optional<bool>&> optionStates[] = {
        {"Option_JokerMulti", options.JokerMulti}, {"Option_SetFullPayTable", options.SetFullPayTable},
        {"Option_PowerAces", options.PowerAces},   {"Option_xb", options.xb},
        {"Option_qk", options.qk},                 {"Option_qq", options.qq}};
    for (const auto& [name, state] : optionStates) {
        if (state) SetItem(name, *state);
    }
    SetItem("Option_Advanced", true);

    QStringList runItems{"Edit_To10times", "Edit_ToOne10th", "Analyze_Hand", "Batch_Add", "Batch_List"};
    if (App::Menu* menu = App::MenuBar()) runItems += menu->GameItemNames();
    for (const QString& name : runItems) SetItem(name, !busy);
    SetItem("Analyze_Game", true);
    if (busy) {
        for (const char* name : kOptionItems) SetItem(name, false);
    }
}

bool Form::HandleMenuCommand(const QString& itemName) {
    if (itemName == "File_Close") {
        App::Quit(0);
        return false;
    }
    if (itemName == "File_Quit") return false;  // the standard quit follows
    if (itemName == "Edit_To10times" || itemName == "Edit_ToOne10th") {
        Mod_Payoff(itemName == "Edit_To10times" ? 1 : 2);
        return true;
    }
    if (itemName == "Option_SetFullPayTable") {
        const std::optional<Session::Refusal> refused = Session::SetFullPaytable(!Session::FullPaytable());
        if (App::Menu* menu = App::MenuBar()) menu->FindItem(itemName)->setChecked(Session::FullPaytable());
        if (refused) {
            Session::Show(*refused);
            return true;
        }
        drawcurrentpay();
        return true;
    }
    if (App::Menu* menu = App::MenuBar()) {
        if (const Integer game = menu->GameNumber(itemName); game > 0) {
            // The schedule follows as PaytableChanged.
            if (const std::optional<Session::Refusal> refused = Session::SelectGame(game)) Session::Show(*refused);
            return false;
        }
    }
    return App::RunCommand(itemName);
}

// ---- the pay schedule ----

void Form::GameLabel(const String& name) { StaticText2->setText(QString::fromStdString(name)); }

void Form::PaytableChanged() { drawcurrentpay(); }

void Form::drawcurrentpay() {
    StaticText2->setText(QString::fromStdString(Session::GameName()));
    const std::vector<Session::PayLine> lines = Session::PaySchedule();
    filling_ = true;
    payBeforeEdit_.reset();
    Listbox1->clearContents();
    const int rows = static_cast<int>(lines.size());
    Listbox1->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const Session::PayLine& line = lines[static_cast<std::size_t>(r)];
        auto* hand = new QTableWidgetItem(QString::fromStdString(line.hand));
        hand->setToolTip(hand->text());  // a name cut by its column reads whole here
        hand->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // The pay in force to the last digit: a cell read back never changes it.
        auto* pay = new QTableWidgetItem(QString::fromStdString(line.payText));
        pay->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        const QColor& background = r % 2 == 0 ? kEvenRow : kOddRow;
        hand->setBackground(background);
        pay->setBackground(background);
        Listbox1->setItem(r, 0, hand);
        Listbox1->setItem(r, 1, pay);
    }
    filling_ = false;
}

// The game selected is loaded afresh; the schedule follows as PaytableChanged.
void Form::Change_game() {
    if (const std::optional<Session::Refusal> refused = Session::ReloadGame()) Session::Show(*refused);
}

// The default pays and rule values come back, the menus stay as they are.
void Form::setdefaultpay() {
    if (const std::optional<Session::Refusal> refused = Session::RestoreDefaultPays()) Session::Show(*refused);
}

void Form::Mod_Payoff(Integer k) {
    // A cell still open would put its unscaled text back when it is left.
    payCells_->Finish();
    const Session::ScaledPays scaled = Session::ScalePays(k == 1);
    if (scaled.refusal) {
        Session::Show(*scaled.refusal);
        return;
    }
    filling_ = true;
    for (int r = 0; r < Listbox1->rowCount() && r < static_cast<int>(scaled.texts.size()); ++r)
        Listbox1->item(r, 1)->setText(QString::fromStdString(scaled.texts[static_cast<std::size_t>(r)]));
    filling_ = false;
}

void Form::Listbox1_CellTextChange(int row, int column) {
    if (filling_ || column != 1) return;
    const QTableWidgetItem* edited = Listbox1->item(row, 1);
    if (!edited) return;
    // A cell being typed may pass through numbers ("1" of "1,000"): the pay
    // before the typing is what a refused text puts back.
    if (!payBeforeEdit_ || payBeforeEdit_->first != row) payBeforeEdit_ = std::make_pair(row, Session::PayOf(row));
    // The other rows keep the pays in force; only the edited one changes. A
    // refused text stores nothing; a cell still being typed is judged when left.
    Session::SetPay(row, edited->text().toStdString());
    if (!payCells_->Editing()) Listbox1_CellLeft(row);
}

void Form::Listbox1_CellLeft(int row) {
    QTableWidgetItem* cell = Listbox1->item(row, 1);
    if (filling_ || !cell) return;
    const String typed = cell->text().toStdString();
    const std::optional<Session::Refusal> refused = Session::PayRefusal(typed);
    const std::optional<std::pair<int, Double>> before = std::exchange(payBeforeEdit_, std::nullopt);
    if (refused && before && before->first == row && Session::PayOf(row) != before->second) {
        Session::RestorePay(row, before->second);
    }
    // The cell shows the pay in force: the one stored, or the old one when
    // the text is no number or too large to compute with.
    filling_ = true;
    cell->setText(QString::fromStdString(Session::PayTextOf(row)));
    filling_ = false;
    if (refused) Session::Show(*refused);
}

void Form::SetPayCellsEditable(bool editable) {
    for (int r = 0; r < Listbox1->rowCount(); ++r) {
        QTableWidgetItem* cell = Listbox1->item(r, 1);
        if (!cell) continue;
        Qt::ItemFlags flags = cell->flags();
        flags.setFlag(Qt::ItemIsEditable, editable);
        filling_ = true;
        cell->setFlags(flags);
        filling_ = false;
    }
}

void Form::PushButton3_Action() { setdefaultpay(); }

void Form::PushButton4_Action() {
    App::RunCommand("Batch_Add");
}

}  // namespace Window_Main

/*
 * Fills the game analysis window's three result lists (payout, strategy and hold detail) and saves
 * the strategy chart text. ResultLists builds one flat ResultListModel and one ResultListDelegate
 * per list, puts each in a QTableView that MakeView lays out on its page, and gives each view a
 * ColumnFit. Form::Show_Results hands the snapshot's rows to ResultLists, which resets the models.
 * The delegate reads the current settings at every paint, so font and separator changes show at
 * the next repaint. The save dialog and the save-changes prompt are replaced by whatever
 * SetSaveDialog and SetSaveChangesPrompt install, and the real dialogs appear only while no
 * replacement is set.
 */
#include "windows/window2_views.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <vector>

#include "platform/platform.h"
#include "platform/text_file.h"
#include "session/game_run.h"
#include "session/settings.h"
#include "shell/list_columns.h"
#include "windows/window2.h"

namespace Window2 {
namespace {

// A function-local static, created on first use and empty until SetSaveDialog fills it; while it
// is empty, SaveChartText shows the real file dialog.
std::function<QString(const QString&)>& SaveDialogSeam() {
    static std::function<QString(const QString&)> seam;
    return seam;
}
// Empty until SetSaveChangesPrompt fills it; while it is empty, AskSaveChanges builds its own
// dialog.
std::function<SaveAnswer(QWidget*)>& PromptSeam() {
    static std::function<SaveAnswer(QWidget*)> seam;
    return seam;
}

QColor ToQColor(RGBColor c) { return QColor(c.r, c.g, c.b); }

// The palette entry in force; the pens of strategy rows are always in 0..20.
QColor Pen(Integer i) { return ToQColor(Session::PaletteColor(i >= 0 && i <= 20 ? i : 19)); }

// The point size set for this kind of list; callers treat 0 or less as "keep the default size",
// which is also what an unlisted kind returns.
Integer FontSize(const Session::Settings& settings, ListFont font) {
    switch (font) {
        case ListFont::Paytable: return settings.fontSizePaytable;
        case ListFont::Strategy: return settings.fontSizeStrategy;
        case ListFont::HandDetail: return settings.fontSizeHandDetail;
    }
    return 0;
}

QString Q(const String& s) { return QString::fromStdString(s); }

// A grid line of a strategy-list separator setting: 1 none, 2 thin dotted,
// 3 thin solid, 4 thick solid, 5 thin double.
void GridLine(QPainter* p, Integer code, QPoint a, QPoint b, QPoint step) {
    // Codes outside 2..5 draw nothing, so 0 (the toolkit's grid) and 1 (none) leave the cell bare.
    // Code 4 uses a 2-pixel pen. Code 5 draws a second line two steps back: on a bottom edge with
    // step (0,1), that line lies 2 pixels above the first.
    if (code < 2 || code > 5) return;
    QPen pen(Qt::gray, code == 4 ? 2 : 1, code == 2 ? Qt::DotLine : Qt::SolidLine);
    p->setPen(pen);
    p->drawLine(a, b);
    if (code == 5) p->drawLine(a - 2 * step, b - 2 * step);
}

}  // namespace

// ---- model ----

ResultListModel::ResultListModel(QStringList headings, QObject* parent)
    : QAbstractTableModel(parent), headings_(std::move(headings)) {}

// Appends exactly Columns() cells, moving them out of row: missing cells become empty strings and
// extra ones are dropped. For example, with 4 columns a row of 3 gives 3 moved cells plus 1 empty
// one.
void ResultListModel::AppendRow(std::vector<String>& cells, String* row, std::size_t n) const {
    for (std::size_t c = 0; c < Columns(); ++c) cells.push_back(c < n ? std::move(row[c]) : String());
}

// Flattens the rows row-major into one cell vector and keeps each row's pen at the same index, so
// pens_[r] belongs to row r.
void ResultListModel::Reset(std::vector<Session::StrategyRow> rows) {
    std::vector<String> cells;
    std::vector<Integer> pens;
    cells.reserve(rows.size() * Columns());
    pens.reserve(rows.size());
    for (Session::StrategyRow& row : rows) {
        AppendRow(cells, row.cells.data(), row.cells.size());
        pens.push_back(row.pen);
    }
    Reset(std::move(cells), std::move(pens));
}

// The begin/end reset pair makes attached views drop their cached indexes before the vectors are
// swapped in; the arguments are moved, not copied.
void ResultListModel::Reset(std::vector<String> cells, std::vector<Integer> pens) {
    beginResetModel();
    cells_ = std::move(cells);
    pens_ = std::move(pens);
    endResetModel();
}

// A flat table: child indexes have no rows, and a model with no columns reports 0 rather than
// dividing by zero. For example, 12 cells over 4 columns gives 3 rows.
int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || Columns() == 0 ? 0 : static_cast<int>(cells_.size() / Columns());
}
int ResultListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

// Out-of-range indexes give an empty QVariant. PenRole answers only when pens_ has an entry for
// the row, so a model reset without pens returns invalid and the delegate falls back to the label
// colour.
QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole) return Q(cells_[row * Columns() + static_cast<std::size_t>(index.column())]);
    if (role == PenRole && row < pens_.size()) return pens_[row];
    return {};
}

// Only horizontal display headings come from headings_; every other request goes to the base
// class.
QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section < headings_.size())
        return headings_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

// ---- painting ----

QColor StrategyRowColor(const QString& label) {
    // The palette entry the session assigns to this hand-ranking label, clamped by Pen to 0..20.
    return Pen(Session::StrategyRowPen(label.toStdString()));
}

ResultListDelegate::ResultListDelegate(Kind kind, ListFont font, QObject* parent)
    : QStyledItemDelegate(parent), kind_(kind), font_(font) {}

// Runs each time a cell's option is built, so a new font size setting takes effect on the next
// repaint; a size of 0 or less keeps the view's font.
void ResultListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const Integer size = FontSize(Session::CurrentSettings(), font_);
    if (size > 0) option->font.setPointSize(size);
}

// Striped lists alternate white and light grey by row parity. Strategy lists fill with the row's
// pen, and their text uses palette entry 20, or 0 when selected. Selected rows skip the fill so
// the base paint's highlight shows. The separator lines are drawn after the base paint so they sit
// on top, inside save/restore so the pen does not leak to later cells.
void ResultListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const Session::Settings settings = Session::CurrentSettings();
    QStyleOptionViewItem opt(option);
    const bool selected = opt.state & QStyle::State_Selected;
    QColor fill;
    if (kind_ == Kind::Striped) {
        fill = index.row() % 2 == 0 ? QColor(255, 255, 255) : QColor(248, 248, 248);
    } else {
        // The row's own palette entry; a model without one is coloured by the label.
        const QVariant pen = index.data(ResultListModel::PenRole);
        // Column 2 is the "Predraw Hand Ranking" column of StrategyModel.
        fill = pen.isValid() ? Pen(pen.toInt())
                             : StrategyRowColor(index.sibling(index.row(), 2).data().toString());
        const QColor text = Pen(selected ? 0 : 20);
        opt.palette.setColor(QPalette::Text, text);
        opt.palette.setColor(QPalette::HighlightedText, text);
    }
    if (!selected) painter->fillRect(opt.rect, fill);
    QStyledItemDelegate::paint(painter, opt, index);
    if (kind_ == Kind::Strategy) {
        painter->save();
        const QRect r = opt.rect;
        GridLine(painter, settings.strategyHSeparator, r.bottomLeft(), r.bottomRight(), QPoint(0, 1));
        GridLine(painter, settings.strategyVSeparator, r.topRight(), r.bottomRight(), QPoint(1, 0));
        painter->restore();
    }
}

// A size of 0 or less falls back to the application's point size.
void ApplyListSettings(QTableView* list, ListFont font, bool strategy) {
    const Session::Settings settings = Session::CurrentSettings();
    const Integer size = FontSize(settings, font);
    QFont f = list->font();
    f.setPointSize(size > 0 ? size : QApplication::font().pointSize());
    list->setFont(f);
    if (strategy) {
        // 0 keeps the toolkit's grid; the other codes are drawn by the delegate.
        list->setShowGrid(settings.strategyHSeparator == 0 && settings.strategyVSeparator == 0);
    }
}

// ---- saving and the save-changes prompt ----

void SetSaveDialog(std::function<QString(const QString&)> dialog) { SaveDialogSeam() = std::move(dialog); }
void SetSaveChangesPrompt(std::function<SaveAnswer(QWidget*)> prompt) { PromptSeam() = std::move(prompt); }

// An installed prompt answers without any dialog. Otherwise a window-modal, fixed-size dialog
// without a close button is shown. The answer starts as Cancel, so Escape, which rejects, also
// counts as Cancel. The lambdas capture locals by reference, which is sound because exec() blocks
// until the dialog closes.
SaveAnswer AskSaveChanges(QWidget* parent) {
    if (PromptSeam()) return PromptSeam()(parent);
    QDialog d(parent);
    d.setWindowTitle("Save Changes Caution");
    d.setWindowModality(Qt::WindowModal);
    d.setFixedSize(360, 135);
    d.setWindowFlags(d.windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* icon = new QLabel(&d);
    icon->setGeometry(15, 15, 46, 46);
    icon->setPixmap(d.style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(46, 46));
    auto* text = new QLabel("Save changes before closing?", &d);
    text->setGeometry(80, 15, 255, 20);
    auto* dontSave = new QPushButton("Don't Save", &d);
    dontSave->setGeometry(20, 100, 90, 20);
    auto* cancel = new QPushButton("Cancel", &d);
    cancel->setGeometry(160, 100, 80, 20);
    auto* save = new QPushButton("Save", &d);
    save->setGeometry(260, 100, 80, 20);
    save->setDefault(true);
    SaveAnswer answer = SaveAnswer::Cancel;  // Escape rejects: "Cancel"
    QObject::connect(dontSave, &QPushButton::clicked, &d, [&] {
        answer = SaveAnswer::DontSave;
        d.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &d, [&] {
        answer = SaveAnswer::Cancel;
        d.reject();
    });
    QObject::connect(save, &QPushButton::clicked, &d, [&] {
        answer = SaveAnswer::Save;
        d.accept();
    });
    d.exec();
    return answer;
}

// ---- the three result lists ----

namespace {

// The view is parented to page and fills it through a new vertical layout. It is read-only,
// selects whole rows and never sorts, so rows stay in the order the model gives.
QTableView* MakeView(QWidget* page, const char* name, ResultListModel* model, ResultListDelegate* delegate) {
    auto* view = new QTableView(page);
    view->setObjectName(name);
    view->setModel(model);
    view->setItemDelegate(delegate);
    view->verticalHeader()->hide();
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSortingEnabled(false);
    // A name too long for its column is elided on its one line, not wrapped
    // onto a second the row has no room for.
    view->setWordWrap(false);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(view);
    return view;
}

}  // namespace

// The models, the delegates and the three ColumnFit objects are all parented to this object. Each
// ColumnFit gets a callback that reapplies that list's font and grid settings.
ResultLists::ResultLists(QWidget* payoutPage, QWidget* strategyPage, QWidget* holdDetailPage, QObject* parent)
    : QObject(parent) {
    using Paint = ResultListDelegate::Kind;
    PayoutModel = new ResultListModel({"Hand Ranking", "Payoff", "Frequency", "Prob.%", "Ave. Cycle", "Return%"}, this);
    StrategyModel = new ResultListModel({"Dealt Hand", "Hold", "Predraw Hand Ranking", "Expected"}, this);
    HoldDetailModel = new ResultListModel(
        {"Hand Rank", "5C Hold", "4C Hold", "3C Hold", "2C Hold", "1C Hold", "Redraw", "Total"}, this);
    ListBox1 = MakeView(payoutPage, "ListBox1", PayoutModel, new ResultListDelegate(Paint::Striped, ListFont::Paytable, this));
    ListBox2 = MakeView(strategyPage, "ListBox2", StrategyModel,
                        new ResultListDelegate(Paint::Strategy, ListFont::Strategy, this));
    ListBox3 = MakeView(holdDetailPage, "ListBox3", HoldDetailModel,
                        new ResultListDelegate(Paint::Striped, ListFont::HandDetail, this));
    ListBox1->setShowGrid(false);
    ListBox3->setShowGrid(false);
    using App::ColumnFit;
    PayoutColumns = new ColumnFit(ListBox1, ColumnFit::Shares({25, 12, 15, 15, 15}),
                                  [this] { ApplyListSettings(ListBox1, ListFont::Paytable, false); });
    StrategyColumns = new ColumnFit(ListBox2, ColumnFit::Pixels({100, 100, 260}),
                                    [this] { ApplyListSettings(ListBox2, ListFont::Strategy, true); });
    HoldDetailColumns = new ColumnFit(ListBox3, ColumnFit::Shares({24, 10, 10, 10, 10, 10, 10}),
                                      [this] { ApplyListSettings(ListBox3, ListFont::HandDetail, false); });
    // The hands and their names give way to the numbers when a list is too
    // narrow.
    PayoutColumns->GiveWay({0});
    StrategyColumns->GiveWay({0, 1, 2});
    HoldDetailColumns->GiveWay({0});
}

// Sorting is switched off again and each ColumnFit refits its list.
void ResultLists::ApplySettings() {
    for (QTableView* list : {ListBox1, ListBox2, ListBox3}) list->setSortingEnabled(false);
    for (App::ColumnFit* columns : {PayoutColumns, StrategyColumns, HoldDetailColumns}) columns->Fit();
}

void ResultLists::ShowPayout(std::vector<Session::PayoutRow> rows) { PayoutModel->Reset(std::move(rows)); }

void ResultLists::ShowStrategy(std::vector<Session::StrategyRow> rows) {
    StrategyModel->Reset(std::move(rows));
    // Applied after every reset because the separator settings decide whether the toolkit grid
    // shows.
    ApplyListSettings(ListBox2, ListFont::Strategy, true);
}

void ResultLists::ShowHoldDetail(std::vector<Session::HoldDetailRow> rows) { HoldDetailModel->Reset(std::move(rows)); }

// ---- the window's views ----

void Form::Show_Results(const Session::ResultSnapshot& snapshot) {
    // The order of the end of a run: the strategy, hold-detail and chart
    // views, then the payout list and its status line.
    if (snapshot.strategy) lists_->ShowStrategy(*snapshot.strategy);
    if (snapshot.holdDetail) lists_->ShowHoldDetail(*snapshot.holdDetail);
    if (snapshot.chart) ShowChart(*snapshot.chart);
    lists_->ShowPayout(snapshot.payout);
    // StaticText3 is shown only when the snapshot carries a status; otherwise the status line
    // keeps whatever it showed.
    if (snapshot.payoutStatus) {
        StaticText3->show();
        Session::SetRunStatus(*snapshot.payoutStatus);
    }
}

void Form::Draw_BasicItem() { lists_->ShowPayout(Session::PayoutRows(false)); }

void Form::Show_Results_Total() {
    // Takes a snapshot that includes payout results, marked as simulated when the simulate box is
    // ticked.
    Show_Results(Session::TakeResultSnapshot({.payoutResults = true, .simulate = CheckBox5->isChecked()}));
}

void Form::Show_Strategy() { lists_->ShowStrategy(Session::StrategyRows()); }

void Form::Show_HoldDetail() { lists_->ShowHoldDetail(Session::HoldDetailRows()); }

void Form::Fill_StrategyChart() { ShowChart(Session::TakeWindowChart()); }

void Form::ShowChart(Session::WindowChart chart) {
    // New chart text always marks the document changed, so closing asks to save.
    ChartText = std::move(chart.text);
    StrategyHasChanged = true;
    // Results of another game or paytable are another document: Save must
    // not write them over the file the earlier results were saved to, so it
    // asks for a file again. The same game and pays counted again stay the
    // same document.
    if (chart.rules != ChartRules) StrategyChart.clear();
    ChartRules = std::move(chart.rules);
}

// A file is asked for when none is set yet or on Save As. Slashes in the proposed name become
// underscores and ".txt" is appended, so "A/B" becomes "A_B.txt", offered in the Documents folder.
// An empty choice returns false with file unchanged. The chosen path is stored before writing, so
// a failed write keeps it for the next save.
bool SaveChartText(QWidget* parent, QString& file, const String& proposed, bool saveAs, const String& text) {
    if (file.isEmpty() || saveAs) {
        QString name = Q(proposed);
        name.replace('/', '_');
        name += ".txt";
        QString chosen;
        if (SaveDialogSeam()) {
            chosen = SaveDialogSeam()(name);
        } else {
            const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            chosen = QFileDialog::getSaveFileName(parent, QString(), docs + "/" + name, "Text (*.txt)");
        }
        if (chosen.isEmpty()) return false;
        file = chosen;
    }
    const std::filesystem::path target = file.toStdString();
    if (!Platform::ReplaceTextFile(target, text)) {
        Platform::MsgBox(target.filename().string() + " could not be saved.");
        return false;
    }
    return true;
}

bool Form::SaveFile(const String& proposed, bool saveAs) {
    // StrategyHasChanged is cleared only after a successful write, so a cancelled or failed save
    // leaves the save-changes prompt to come again.
    if (!SaveChartText(this, StrategyChart, proposed, saveAs, ChartText)) return false;
    StrategyHasChanged = false;
    return true;
}

}  // namespace Window2

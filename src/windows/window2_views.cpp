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
#include <memory>
#include <vector>

#include "analysis/chart_files.h"
#include "analysis/result_views.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "rules/rules_key.h"
#include "shell/list_columns.h"
#include "state/game_state.h"
#include "state/settings_state.h"
#include "state/window_state.h"
#include "windows/window2.h"

namespace Window2 {
namespace {

std::function<QString(const QString&)>& SaveDialogSeam() {
    static std::function<QString(const QString&)> seam;
    return seam;
}
std::function<SaveAnswer(QWidget*)>& PromptSeam() {
    static std::function<SaveAnswer(QWidget*)> seam;
    return seam;
}

QColor Pen(Integer i) {
    const RGBColor c = Module1::PenColor(i);
    return QColor(c.r, c.g, c.b);
}

QString Q(const String& s) { return QString::fromStdString(s); }

// A grid line of a strategy-list separator setting: 1 none, 2 thin dotted,
// 3 thin solid, 4 thick solid, 5 thin double.
void GridLine(QPainter* p, Integer code, QPoint a, QPoint b, QPoint step) {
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

void ResultListModel::Reset(int rows, Cell cell) {
    beginResetModel();
    rows_ = rows;
    cell_ = std::move(cell);
    endResetModel();
}

int ResultListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int ResultListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || !cell_ || index.row() >= rows_) return {};
    return cell_(index.row(), index.column());
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section < headings_.size())
        return headings_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

// ---- painting ----

QColor StrategyRowColor(const QString& label) { return Pen(Module_Count::Strategy_Pen_Index(label.toStdString())); }

ResultListDelegate::ResultListDelegate(Kind kind, const Integer* fontSize, QObject* parent)
    : QStyledItemDelegate(parent), kind_(kind), fontSize_(fontSize) {}

void ResultListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (*fontSize_ > 0) option->font.setPointSize(*fontSize_);
}

void ResultListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    const bool selected = opt.state & QStyle::State_Selected;
    QColor fill;
    if (kind_ == Kind::Striped) {
        fill = index.row() % 2 == 0 ? QColor(255, 255, 255) : QColor(248, 248, 248);
    } else {
        fill = StrategyRowColor(index.sibling(index.row(), 2).data().toString());
        const QColor text = selected ? Pen(0) : Pen(20);
        opt.palette.setColor(QPalette::Text, text);
        opt.palette.setColor(QPalette::HighlightedText, text);
    }
    if (!selected) painter->fillRect(opt.rect, fill);
    QStyledItemDelegate::paint(painter, opt, index);
    if (kind_ == Kind::Strategy) {
        painter->save();
        const QRect r = opt.rect;
        GridLine(painter, Module1::V_StrategyHSeparator, r.bottomLeft(), r.bottomRight(), QPoint(0, 1));
        GridLine(painter, Module1::V_StrategyVSeparator, r.topRight(), r.bottomRight(), QPoint(1, 0));
        painter->restore();
    }
}

void ApplyListSettings(QTableView* list, const Integer& fontSize, bool strategy) {
    QFont f = list->font();
    f.setPointSize(fontSize > 0 ? fontSize : QApplication::font().pointSize());
    list->setFont(f);
    if (strategy) {
        // 0 keeps the toolkit's grid; the other codes are drawn by the delegate.
        list->setShowGrid(Module1::V_StrategyHSeparator == 0 && Module1::V_StrategyVSeparator == 0);
    }
}

// ---- saving and the save-changes prompt ----

void SetSaveDialog(std::function<QString(const QString&)> dialog) { SaveDialogSeam() = std::move(dialog); }
void SetSaveChangesPrompt(std::function<SaveAnswer(QWidget*)> prompt) { PromptSeam() = std::move(prompt); }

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
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(view);
    return view;
}

}  // namespace

ResultLists::ResultLists(QWidget* payoutPage, QWidget* strategyPage, QWidget* holdDetailPage, QObject* parent)
    : QObject(parent) {
    using Paint = ResultListDelegate::Kind;
    PayoutModel = new ResultListModel({"Hand Ranking", "Payoff", "Frequency", "Prob.%", "Ave. Cycle", "Return%"}, this);
    StrategyModel = new ResultListModel({"Dealt Hand", "Hold", "Predraw Hand Ranking", "Expected"}, this);
    HoldDetailModel = new ResultListModel(
        {"Hand Rank", "5C Hold", "4C Hold", "3C Hold", "2C Hold", "1C Hold", "Redraw", "Total"}, this);
    ListBox1 = MakeView(payoutPage, "ListBox1", PayoutModel,
                        new ResultListDelegate(Paint::Striped, &Module1::V_FontSize_Paytable, this));
    ListBox2 = MakeView(strategyPage, "ListBox2", StrategyModel,
                        new ResultListDelegate(Paint::Strategy, &Module1::V_FontSize_Strategy, this));
    ListBox3 = MakeView(holdDetailPage, "ListBox3", HoldDetailModel,
                        new ResultListDelegate(Paint::Striped, &Module1::V_FontSize_HandDetail, this));
    ListBox1->setShowGrid(false);
    ListBox3->setShowGrid(false);
    using App::ColumnFit;
    PayoutColumns = new ColumnFit(ListBox1, ColumnFit::Shares({25, 12, 15, 15, 15}),
                                  [this] { ApplyListSettings(ListBox1, Module1::V_FontSize_Paytable, false); });
    StrategyColumns = new ColumnFit(ListBox2, ColumnFit::Pixels({100, 100, 260}),
                                    [this] { ApplyListSettings(ListBox2, Module1::V_FontSize_Strategy, true); });
    HoldDetailColumns = new ColumnFit(ListBox3, ColumnFit::Shares({24, 10, 10, 10, 10, 10, 10}),
                                      [this] { ApplyListSettings(ListBox3, Module1::V_FontSize_HandDetail, false); });
}

void ResultLists::ApplySettings() {
    for (QTableView* list : {ListBox1, ListBox2, ListBox3}) list->setSortingEnabled(false);
    for (App::ColumnFit* columns : {PayoutColumns, StrategyColumns, HoldDetailColumns}) columns->Fit();
}

void ResultLists::ShowPayout(bool totals) {
    auto rows = std::make_shared<std::vector<Module_Count::PayoutRow>>(Module_Count::Payout_Rows(totals));
    PayoutModel->Reset(static_cast<int>(rows->size()),
                       [rows](int r, int c) { return Q((*rows)[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]); });
}

void ResultLists::ShowStrategy() {
    auto rows = std::make_shared<std::vector<Module_Count::StrategyRow>>(Module_Count::Strategy_Rows());
    StrategyModel->Reset(static_cast<int>(rows->size()), [rows](int r, int c) {
        return Q(Module_Count::Strategy_Cell((*rows)[static_cast<std::size_t>(r)], c));
    });
    ApplyListSettings(ListBox2, Module1::V_FontSize_Strategy, true);
}

void ResultLists::ShowHoldDetail() {
    auto rows = std::make_shared<std::vector<Module_Count::HoldDetailRow>>(Module_Count::Hold_Detail_Rows());
    HoldDetailModel->Reset(static_cast<int>(rows->size()), [rows](int r, int c) {
        return Q((*rows)[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    });
}

// ---- the window's views ----

void Form::Draw_BasicItem() { lists_->ShowPayout(false); }

void Form::Show_Results_Total() {
    lists_->ShowPayout(true);
    StaticText3->show();
    Set_t_Progress(Module_Count::Payout_Status(CheckBox5->isChecked()));
}

void Form::Show_Strategy() { lists_->ShowStrategy(); }

void Form::Show_HoldDetail() { lists_->ShowHoldDetail(); }

void Form::Fill_StrategyChart() {
    ChartText = Module_Count::Strategy_Chart_Text(Module_Count::ChartForm::Window);
    StrategyHasChanged = true;
    // Results of another game or paytable are another document: Save must
    // not write them over the file the earlier results were saved to, so it
    // asks for a file again. The same game and pays counted again stay the
    // same document.
    String rules = Module1::Rules_Key();
    if (rules != ChartRules) StrategyChart.clear();
    ChartRules = std::move(rules);
}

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
    if (!SaveChartText(this, StrategyChart, proposed, saveAs, ChartText)) return false;
    StrategyHasChanged = false;
    return true;
}

void RegisterStandardResultViews() {
    auto on = [](void (Form::*view)()) {
        return [view] {
            if (Form* f = Existing()) (f->*view)();
        };
    };
    RegisterResultViews({on(&Form::Draw_BasicItem), on(&Form::Show_Results_Total), on(&Form::Show_Strategy),
                         on(&Form::Show_HoldDetail), on(&Form::Fill_StrategyChart)});
}

}  // namespace Window2

#pragma once
// The result views of the game analysis window: the Payout, Strategy and
// Hold Detail lists as table models over the engine's result rows, their
// painting, the window chart text and saving.
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <functional>

#include "platform/types.h"

class QTableView;
class QWidget;

namespace App {
class ColumnFit;
}

namespace Window2 {

class Form;

// A read-only list: a fixed number of columns with headings, rows served
// by a function so that a long strategy list is never copied into items.
class ResultListModel final : public QAbstractTableModel {
public:
    using Cell = std::function<QString(int row, int column)>;
    ResultListModel(QStringList headings, QObject* parent);
    void Reset(int rows, Cell cell);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList headings_;
    int rows_ = 0;
    Cell cell_;
};

// Paints the result lists: stripes white / (248, 248, 248) with the text
// size of a setting, or the strategy colours (the palette entry of the
// row's label, text PenColor(0) when selected, PenColor(20) otherwise) with
// the strategy text size and grid lines.
class ResultListDelegate final : public QStyledItemDelegate {
public:
    enum class Kind { Striped, Strategy };
    ResultListDelegate(Kind kind, const Integer* fontSize, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // The text size of the setting, for painting and for measuring alike.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Kind kind_;
    const Integer* fontSize_;
};

// The list's text size and, for the strategy list, its grid lines, from the
// settings as they stand now.
void ApplyListSettings(QTableView* list, const Integer& fontSize, bool strategy);

// The window's three result lists, each on its page of the tab panel: their
// models, views and painting, and their filling from the engine's results.
class ResultLists final : public QObject {
public:
    ResultLists(QWidget* payoutPage, QWidget* strategyPage, QWidget* holdDetailPage, QObject* parent);

    ResultListModel* PayoutModel = nullptr;
    ResultListModel* StrategyModel = nullptr;
    ResultListModel* HoldDetailModel = nullptr;
    QTableView* ListBox1 = nullptr;  // Payout
    QTableView* ListBox2 = nullptr;  // Strategy
    QTableView* ListBox3 = nullptr;  // Hold Detail
    // Their columns, fitted to what they show (the layout's widths the least).
    App::ColumnFit* PayoutColumns = nullptr;
    App::ColumnFit* StrategyColumns = nullptr;
    App::ColumnFit* HoldDetailColumns = nullptr;

    // Order and text sizes from the settings, as the window's opening sets them.
    void ApplySettings();
    // The paytable rows; with the last run's frequencies, probabilities,
    // cycles and returns when `totals`.
    void ShowPayout(bool totals);
    void ShowStrategy();
    void ShowHoldDetail();
};

// The palette entry that colours a strategy row with this label.
QColor StrategyRowColor(const QString& label);

// Replaces the save dialog (tests): given the proposed name, returns the
// chosen path or an empty string for a cancel. Empty puts the native one back.
void SetSaveDialog(std::function<QString(const QString& proposed)> dialog);

// Writes a chart text to `file`, the file chosen before, or (none chosen
// yet, or saveAs) to the one picked in the save dialog, which proposes
// `proposed` with "/" replaced and ".txt" added; the pick becomes `file`.
// False when the dialog was cancelled (`file` kept) or the write failed
// ("<name> could not be saved.").
bool SaveChartText(QWidget* parent, QString& file, const String& proposed, bool saveAs, const String& text);

// The answer of the save-changes prompt.
enum class SaveAnswer { DontSave, Cancel, Save };
// Replaces the prompt (tests); empty puts the real one back.
void SetSaveChangesPrompt(std::function<SaveAnswer(QWidget* parent)> prompt);
SaveAnswer AskSaveChanges(QWidget* parent);

// Fills the window's lists and chart text: what start-up registers as the
// window's result views.
void RegisterStandardResultViews();

}  // namespace Window2

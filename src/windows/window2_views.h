#pragma once
// The result views of the game analysis window: the Payout, Strategy and
// Hold Detail lists as table models over copies of the result rows (the
// session's snapshots), their painting, the window chart text and saving.
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <array>
#include <functional>
#include <vector>

#include "platform/types.h"
#include "session/result_snapshot.h"

class QTableView;
class QWidget;

namespace App {
class ColumnFit;
}

namespace Window2 {

class Form;

// A read-only list: a fixed number of columns with headings over rows of
// text it holds itself, copied when the list is filled; a strategy list's
// rows also give the palette entry of their background (PenRole). Nothing
// it serves is read from the engine, so a repaint while a run goes on shows
// what the list was filled with.
class ResultListModel final : public QAbstractTableModel {
public:
    static constexpr int PenRole = Qt::UserRole + 1;

    ResultListModel(QStringList headings, QObject* parent);
    template <std::size_t N>
    void Reset(std::vector<std::array<String, N>> rows) {
        std::vector<String> cells;
        cells.reserve(rows.size() * Columns());
        for (std::array<String, N>& row : rows) AppendRow(cells, row.data(), N);
        Reset(std::move(cells), {});
    }
    void Reset(std::vector<Session::StrategyRow> rows);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::size_t Columns() const { return static_cast<std::size_t>(headings_.size()); }
    // Appends one row of `n` cells, cut or padded to the list's columns.
    void AppendRow(std::vector<String>& cells, String* row, std::size_t n) const;
    void Reset(std::vector<String> cells, std::vector<Integer> pens);

    QStringList headings_;
    std::vector<String> cells_;  // row by row
    std::vector<Integer> pens_;  // by row; empty when the rows have none
};

// Which setting sizes a result list's text.
enum class ListFont { Paytable, Strategy, HandDetail };

// Paints the result lists: stripes white / (248, 248, 248) with the text
// size of a setting, or the strategy colours (the palette entry of the
// row, text palette entry 0 when selected, 20 otherwise) with the strategy
// text size and grid lines. The settings and the palette are those in force
// when the cell is painted.
class ResultListDelegate final : public QStyledItemDelegate {
public:
    enum class Kind { Striped, Strategy };
    ResultListDelegate(Kind kind, ListFont font, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // The text size of the setting, for painting and for measuring alike.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Kind kind_;
    ListFont font_;
};

// The list's text size and, for the strategy list, its grid lines, from the
// settings as they stand now.
void ApplyListSettings(QTableView* list, ListFont font, bool strategy);

// The window's three result lists, each on its page of the tab panel: their
// models, views and painting, and their filling from result snapshots.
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
    // Each list shows these rows until it is filled again.
    void ShowPayout(std::vector<Session::PayoutRow> rows);
    void ShowStrategy(std::vector<Session::StrategyRow> rows);
    void ShowHoldDetail(std::vector<Session::HoldDetailRow> rows);
};

// The colour of the palette entry that a strategy row with this label takes.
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

}  // namespace Window2

/*
 * Connects a strategy list's clicks, double clicks and space key to the session's picked row, and
 * passes the picked hand to the hand window. StoreRow records a row by its column-0 text.
 * Analyze_thishand asks the session for that hand, shows any refusal, and analyses only a ready
 * pick.
 */
#include "windows/strategy_row_pick.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>
#include <algorithm>
#include <array>

#include "session/hand.h"
#include "windows/window1.h"

namespace Window2 {

void Analyze_thishand() {
    const Session::PickedHand picked = Session::PickedRowHand();
    // A refusal is shown first; analysis still goes ahead only when the pick is ready.
    if (picked.refusal) Session::Show(*picked.refusal);
    if (!picked.ready) return;
    Window1::Instance()->AnalyzePickedHand(picked);
}

namespace {

void StoreRow(const QModelIndex& index) {
    if (!index.isValid()) return;
    // Reading column 0 of the same row lets a click on any cell pick that row's dealt hand.
    Session::PickStrategyRow(index.sibling(index.row(), 0).data().toString().toStdString());
}

// The space key on a strategy list: the first selected row is picked.
class SpacePick final : public QObject {
public:
    explicit SpacePick(QTableView* list) : QObject(list), list_(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Returning false lets every other event reach the list.
        if (watched != list_ || e->type() != QEvent::KeyPress) return false;
        if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Space) return false;
        const QModelIndexList rows = list_->selectionModel() ? list_->selectionModel()->selectedRows() : QModelIndexList{};
        // Space is consumed even when nothing is selected.
        if (rows.isEmpty()) return true;
        // selectedRows is not sorted, so this takes the lowest row number; for example, rows 5 and
        // 2 selected picks row 2.
        const QModelIndex first = *std::min_element(
            rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
        StoreRow(first);
        Analyze_thishand();
        return true;
    }

private:
    QTableView* list_;
};

}  // namespace

void ConnectStrategyRowPick(QTableView* list) {
    QObject::connect(list, &QTableView::clicked, list, [](const QModelIndex& index) { StoreRow(index); });
    QObject::connect(list, &QTableView::doubleClicked, list, [](const QModelIndex& index) {
        StoreRow(index);
        Analyze_thishand();
    });
    // The filter is parented to the list and is destroyed with it.
    list->installEventFilter(new SpacePick(list));
}

}  // namespace Window2

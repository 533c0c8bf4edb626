#include "windows/strategy_row_pick.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>
#include <algorithm>
#include <array>

#include "platform/platform.h"
#include "rules/cards.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/settings_state.h"
#include "state/strategy_state.h"
#include "windows/window1.h"

namespace Module_Count {

void Analyze_thishand() {
    if (temphandtext.empty()) return;
    // A run deals its own hands into D_cards and shares the per-hold results.
    if (Module1::F_Game_Busy) {
        Platform::Beep();
        return;
    }
    if (!Module1::Inv_Textize_5Cards(temphandtext)) return;
    std::array<Integer, 5> cards{};
    for (Integer i = 1; i <= 5; ++i) cards[static_cast<std::size_t>(i - 1)] = Module1::D_cards(i);
    Window1::Instance()->AnalyzePickedHand(cards, Module2::F_ArrayMethod);
}

}  // namespace Module_Count

namespace Window2 {
namespace {

void StoreRow(const QModelIndex& index) {
    if (!index.isValid()) return;
    Module_Count::temphandtext = index.sibling(index.row(), 0).data().toString().toStdString();
}

// The space key on a strategy list: the first selected row is picked.
class SpacePick final : public QObject {
public:
    explicit SpacePick(QTableView* list) : QObject(list), list_(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != list_ || e->type() != QEvent::KeyPress) return false;
        if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Space) return false;
        const QModelIndexList rows = list_->selectionModel() ? list_->selectionModel()->selectedRows() : QModelIndexList{};
        if (rows.isEmpty()) return true;
        const QModelIndex first = *std::min_element(
            rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
        StoreRow(first);
        Module_Count::Analyze_thishand();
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
        Module_Count::Analyze_thishand();
    });
    list->installEventFilter(new SpacePick(list));
}

}  // namespace Window2

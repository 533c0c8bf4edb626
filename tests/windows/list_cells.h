#pragma once
// Cells a list cannot show whole. A cell's text is drawn between margins the
// style keeps on both sides, in the font the list paints it in, inside its
// column less the grid line; a text wider than that is elided ("0.99…"),
// and a number cut short reads as another number.
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace ListCells {

// Notes the font the list paints its cells in.
class FontProbe final : public QProxyStyle {
public:
    FontProbe() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ItemViewItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) painted = item->font;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable std::optional<QFont> painted;
};

// Notes the cells painted with their texts wrapped onto more lines though
// wider than their column: a row has room for one line, so the second is
// cut ("Wheel" over "St…") where the text should be elided on its line.
class WrapProbe final : public QProxyStyle {
public:
    WrapProbe() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ItemViewItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
                const int margin = pixelMetric(PM_FocusFrameHMargin, nullptr, widget) + 1;
                const bool wraps = item->features & QStyleOptionViewItem::WrapText;
                if (wraps && QFontMetrics(item->font).horizontalAdvance(item->text) > item->rect.width() - 2 * margin)
                    wrapped.push_back(item->text.toStdString());
            }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable std::vector<std::string> wrapped;
};

// The texts of the cells in view that the list wraps onto a second line.
inline std::vector<std::string> WrappedCells(QTableView* view) {
    QCoreApplication::processEvents();
    WrapProbe probe;
    view->setStyle(&probe);
    view->grab();
    view->setStyle(nullptr);
    QCoreApplication::processEvents();
    return probe.wrapped;
}

// The font of the list's cells as it paints them now: the list is painted
// once, after the events in hand, with a probe in its style.
inline QFont PaintedFont(QTableView* view) {
    QCoreApplication::processEvents();
    FontProbe probe;
    view->setStyle(&probe);
    view->grab();
    view->setStyle(nullptr);
    QCoreApplication::processEvents();
    return probe.painted.value_or(view->font());
}

// Every cell of the list (all rows, also those scrolled out of view) whose
// text is wider than its column leaves for it, described for a message;
// empty when every text reads whole. With `only`, just the cells of those
// columns (of numbers, say: names may be elided, numbers never).
inline std::vector<std::string> CutCells(QTableView* view, const std::vector<int>& only = {}) {
    const QFont font = PaintedFont(view);
    const QFontMetrics metrics(font);
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int grid = view->showGrid() ? 1 : 0;
    const QAbstractItemModel* model = view->model();
    std::vector<std::string> cut;
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            if (!only.empty() && std::find(only.begin(), only.end(), c) == only.end()) continue;
            const QString text = model->index(r, c).data().toString();
            if (text.isEmpty()) continue;
            const int needed = metrics.horizontalAdvance(text) + 2 * margin + grid;
            if (needed > view->columnWidth(c)) {
                std::ostringstream s;
                s << view->objectName().toStdString() << " row " << r << " column " << c << " \""
                  << text.toStdString() << "\" needs " << needed << " of " << view->columnWidth(c) << " at "
                  << font.pointSize() << " pt";
                cut.push_back(s.str());
            }
        }
    }
    return cut;
}

// The cut cells for a failure message: how many, and the first few.
inline std::string Describe(const std::vector<std::string>& cut) {
    std::string text = std::to_string(cut.size()) + " cells cut:";
    for (std::size_t i = 0; i < cut.size() && i < 6; ++i) text += "\n  " + cut[i];
    return text;
}

// The columns lie side by side from the list's left edge: the last one
// reaches at least to the list's right edge.
inline bool LastColumnReachesTheEdge(const QTableView* view) {
    int total = 0;
    for (int c = 0; c < view->model()->columnCount(); ++c) total += view->columnWidth(c);
    return total >= view->viewport()->width();
}

// The columns of `columns` that reach beyond the list's right edge (with
// the list scrolled to its left end): they can be read only by scrolling.
inline std::vector<int> ColumnsBeyondTheEdge(const QTableView* view, const std::vector<int>& columns) {
    std::vector<int> beyond;
    for (int c : columns) {
        int right = 0;
        for (int k = 0; k <= c; ++k) right += view->columnWidth(k);
        if (right > view->viewport()->width()) beyond.push_back(c);
    }
    return beyond;
}

}  // namespace ListCells

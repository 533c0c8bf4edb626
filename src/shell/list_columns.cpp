#include "shell/list_columns.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPointer>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace App {
namespace {

std::vector<QPointer<ColumnFit>>& Fitted() {
    static std::vector<QPointer<ColumnFit>> fitted;
    return fitted;
}

// Above this many cells a column is measured through the few texts that are
// widest in the list's font, not cell by cell through the list's painter.
constexpr long kMeasureEveryCell = 4000;
constexpr int kCandidates = 8;

}  // namespace

ColumnFit::ColumnFit(QTableView* view, Layout layout, std::function<void()> takeUpSettings)
    : QObject(view),
      view_(view),
      viewport_(view->viewport()),
      layout_(std::move(layout)),
      takeUpSettings_(std::move(takeUpSettings)) {
    viewport_->installEventFilter(this);
    view_->installEventFilter(this);
    // The model of a list is set before its columns are fitted and kept.
    if (QAbstractItemModel* model = view_->model()) {
        const auto later = [this] { FitLater(); };
        connect(model, &QAbstractItemModel::modelReset, this, later);
        connect(model, &QAbstractItemModel::rowsInserted, this, later);
        connect(model, &QAbstractItemModel::rowsRemoved, this, later);
        connect(model, &QAbstractItemModel::columnsInserted, this, later);
        connect(model, &QAbstractItemModel::columnsRemoved, this, later);
        connect(model, &QAbstractItemModel::dataChanged, this, later);
        connect(model, &QAbstractItemModel::headerDataChanged, this, later);
        connect(model, &QAbstractItemModel::layoutChanged, this, later);
    }
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view_->horizontalHeader()->setStretchLastSection(false);
    // Sideways by pixels: scrolled by whole columns, a list scrolled fully
    // right keeps the offset its columns had then, and when they widen the
    // end of the last column stays out of reach.
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Fitted().emplace_back(this);
}

ColumnFit::~ColumnFit() {
    auto& fitted = Fitted();
    fitted.erase(std::remove_if(fitted.begin(), fitted.end(),
                                [this](const QPointer<ColumnFit>& f) { return f.isNull() || f.data() == this; }),
                 fitted.end());
}

ColumnFit::Layout ColumnFit::Shares(std::vector<int> percents) {
    return [percents = std::move(percents)](int width) {
        std::vector<int> widths;
        for (int p : percents) widths.push_back(width * p / 100);
        return widths;
    };
}

ColumnFit::Layout ColumnFit::Pixels(std::vector<int> widths) {
    return [widths = std::move(widths)](int) { return widths; };
}

void ColumnFit::Fit() {
    pending_ = false;
    if (takeUpSettings_) takeUpSettings_();
    Measure();
    LayOut();
}

void ColumnFit::FitLater() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (pending_) Fit();
        },
        Qt::QueuedConnection);
}

void ColumnFit::Measure() {
    view_->ensurePolished();  // the fonts the list and its heading paint with
    const QAbstractItemModel* model = view_->model();
    const int columns = model ? model->columnCount() : 0;
    const int rows = model ? model->rowCount() : 0;
    const QHeaderView* header = view_->horizontalHeader();
    const int grid = view_->showGrid() ? 1 : 0;
    const bool everyCell = static_cast<long>(rows) * columns <= kMeasureEveryCell;
    const QFontMetrics metrics(view_->font());
    // The least a column that gives way keeps: a few letters and the
    // ellipsis, between the cell's margins.
    const int margin = view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1;
    least_ = metrics.horizontalAdvance(QStringLiteral("Wi\u2026")) + 2 * margin + grid;
    content_.assign(static_cast<std::size_t>(columns), 0);
    heading_.assign(static_cast<std::size_t>(columns), 0);
    for (int c = 0; c < columns; ++c) {
        int width = header->isHidden() ? 0 : header->sectionSizeHint(c);
        heading_[static_cast<std::size_t>(c)] = width;
        auto measure = [&](int r) {
            width = std::max(width, view_->sizeHintForIndex(model->index(r, c)).width() + grid);
        };
        if (everyCell) {
            for (int r = 0; r < rows; ++r) measure(r);
        } else {
            // The widest texts in the list's font; the painter's own measure
            // of each decides.
            std::vector<std::pair<int, int>> widest;  // (text width, row)
            for (int r = 0; r < rows; ++r) {
                const int w = metrics.horizontalAdvance(model->index(r, c).data().toString());
                if (static_cast<int>(widest.size()) < kCandidates) {
                    widest.emplace_back(w, r);
                    std::push_heap(widest.begin(), widest.end(), std::greater<>());
                } else if (w > widest.front().first) {
                    std::pop_heap(widest.begin(), widest.end(), std::greater<>());
                    widest.back() = {w, r};
                    std::push_heap(widest.begin(), widest.end(), std::greater<>());
                }
            }
            for (const auto& [w, r] : widest) measure(r);
        }
        content_[static_cast<std::size_t>(c)] = width;
    }
}

void ColumnFit::GiveWay(std::vector<int> columns) {
    givingWay_ = std::move(columns);
    LayOut();
}

void ColumnFit::LayOut() {
    if (layingOut_ || content_.empty()) return;
    layingOut_ = true;
    const int room = view_->viewport()->width();
    const std::vector<int> laid = layout_ ? layout_(room) : std::vector<int>{};
    const int count = static_cast<int>(content_.size());
    const int least = view_->horizontalHeader()->minimumSectionSize();
    auto laidOf = [&](int c) { return c < static_cast<int>(laid.size()) ? laid[static_cast<std::size_t>(c)] : 0; };
    std::vector<int> widths(static_cast<std::size_t>(count));
    long total = 0;
    for (int c = 0; c < count; ++c) {
        widths[static_cast<std::size_t>(c)] = std::max(content_[static_cast<std::size_t>(c)], laidOf(c));
        total += widths[static_cast<std::size_t>(c)];
    }
    // Too wide together: the columns that give way narrow, first down to
    // what they show (a layout width wider than its texts), then down to
    // their layout widths, their texts elided, and last down to their
    // headings. In each step every column narrows in proportion to what it
    // can give, all by as much as the list lacks or as they can.
    auto narrow = [&](auto floorOf) {
        if (total <= room) return;
        std::vector<std::pair<int, int>> slack;  // (column, pixels it can give)
        long can = 0;
        for (int c : givingWay_) {
            if (c < 0 || c >= count) continue;
            const int give = widths[static_cast<std::size_t>(c)] - std::max(floorOf(c), least);
            if (give <= 0) continue;
            slack.emplace_back(c, give);
            can += give;
        }
        const long cut = std::min(total - room, can);
        long given = 0;
        for (auto& [c, give] : slack) {
            const int share = static_cast<int>(cut * give / can);
            widths[static_cast<std::size_t>(c)] -= share;
            give -= share;
            given += share;
        }
        for (auto& [c, give] : slack) {  // what the rounding down left
            const int more = static_cast<int>(std::min<long>(cut - given, give));
            widths[static_cast<std::size_t>(c)] -= more;
            given += more;
        }
        total -= given;
    };
    narrow([&](int c) { return content_[static_cast<std::size_t>(c)]; });
    narrow([&](int c) { return std::min(content_[static_cast<std::size_t>(c)], laidOf(c)); });
    narrow([&](int c) { return heading_[static_cast<std::size_t>(c)]; });
    // Still too wide: their headings are elided too, down to a few letters,
    // before the numbers are pushed out of view.
    narrow([&](int) { return least_; });
    int used = 0;
    for (int c = 0; c < count; ++c) {
        int width = widths[static_cast<std::size_t>(c)];
        if (c == count - 1) width = std::max(width, room - used);
        if (view_->columnWidth(c) != width) view_->setColumnWidth(c, width);
        used += width;
    }
    layingOut_ = false;
}

bool ColumnFit::eventFilter(QObject* watched, QEvent* e) {
    // The list is not asked for anything here but on these two events: the
    // filter also sees the events of a list being torn down.
    if (e->type() == QEvent::Resize && watched == viewport_) LayOut();
    if (e->type() == QEvent::FontChange && watched == view_) FitLater();
    return QObject::eventFilter(watched, e);
}

void ListSettingsChanged() {
    const std::vector<QPointer<ColumnFit>> fitted = Fitted();
    for (const QPointer<ColumnFit>& f : fitted)
        if (f) f->Fit();
}

}  // namespace App

#pragma once
// Lists whose numbers read whole: each column is as wide as its widest cell
// and its heading, and never narrower than the width the window's layout
// gives it; the last column takes what the list has left. A number cut short
// reads as another number, so a number is never elided. When the columns
// are wider together than the list, the columns marked to give way (hands,
// names) narrow, their texts elided, so that the numbers stay in view; only
// when that is not enough does the list scroll sideways.
//
// The columns are measured again when the list's contents or font change
// (once the events in hand are done) and when the list settings change
// (ListSettingsChanged); a change of the list's size only lays the measured
// widths out again. Painting measures nothing.
#include <QObject>
#include <functional>
#include <vector>

class QTableView;

namespace App {

class ColumnFit final : public QObject {
public:
    // The widths the window's layout gives the columns of a list whose
    // viewport is `width` pixels wide; columns beyond the vector have none.
    using Layout = std::function<std::vector<int>(int width)>;
    // `takeUpSettings` (may be empty) gives the list the font and grid lines
    // of the settings in force; it runs before every measuring.
    ColumnFit(QTableView* view, Layout layout, std::function<void()> takeUpSettings = {});
    ~ColumnFit() override;

    // Takes up the settings, measures every cell and heading and lays the
    // columns out, at once.
    void Fit();

    // The columns (of hands and names, never of numbers) that narrow when
    // the list cannot show every column whole: first down to what they show,
    // then down to their layout widths, their texts elided, and if the
    // numbers still lack room, down to their headings and last down to a
    // few letters, their headings elided too.
    void GiveWay(std::vector<int> columns);

    // Widths given as shares of the list, in percent.
    static Layout Shares(std::vector<int> percents);
    // Widths in pixels.
    static Layout Pixels(std::vector<int> widths);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Measure();
    void LayOut();
    void FitLater();

    QTableView* view_;
    QObject* viewport_;
    Layout layout_;
    std::function<void()> takeUpSettings_;
    std::vector<int> content_;  // measured width of each column
    std::vector<int> heading_;  // measured width of each column's heading
    std::vector<int> givingWay_;
    int least_ = 0;  // the least width of a column that gives way
    bool pending_ = false;
    bool layingOut_ = false;
};

// The list settings (font sizes, grid lines) have changed: every fitted list
// takes them up and fits its columns again.
void ListSettingsChanged();

}  // namespace App

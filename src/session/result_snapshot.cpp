/*
 * Turns the engine's result arrays into plain row values that the windows keep. Each helper copies
 * one view, and TakeResultSnapshot gathers only the views a request names. Strategy rows from
 * either the full list or a list of entry numbers pass through RowOf, which fills four cells and
 * picks the row's palette entry from its kept-cards label.
 */
#include "session/result_snapshot.h"

#include "analysis/chart_files.h"
#include "analysis/result_views.h"
#include "rules/rules_key.h"

namespace Session {
namespace {

StrategyRow RowOf(const Module_Count::StrategyRow& entry) {
    StrategyRow row;
    // Column c of the entry gives cell c, so the cells keep the list's column order.
    for (int c = 0; c < 4; ++c) row.cells[static_cast<std::size_t>(c)] = Module_Count::Strategy_Cell(entry, c);
    // The pen comes from cells[2], the kept-cards label, and replaces the default 19.
    row.pen = StrategyRowPen(row.cells[2]);
    return row;
}

}  // namespace

std::vector<PayoutRow> PayoutRows(bool withResults) { return Module_Count::Payout_Rows(withResults); }

String PayoutStatus(bool simulate) { return Module_Count::Payout_Status(simulate); }

std::vector<StrategyRow> StrategyRows() {
    std::vector<StrategyRow> rows;
    for (const Module_Count::StrategyRow& entry : Module_Count::Strategy_Rows()) rows.push_back(RowOf(entry));
    return rows;
}

std::vector<StrategyRow> StrategyRowsOf(const std::vector<Integer>& entries) {
    std::vector<StrategyRow> rows;
    rows.reserve(entries.size());
    // One row for each entry, in the given order; duplicates give duplicate rows.
    for (Integer e : entries) rows.push_back(RowOf({false, e}));
    return rows;
}

std::vector<HoldDetailRow> HoldDetailRows() { return Module_Count::Hold_Detail_Rows(); }

WindowChart TakeWindowChart() {
    return {Module_Count::Strategy_Chart_Text(Module_Count::ChartForm::Window), Module1::Rules_Key()};
}

Integer StrategyRowPen(const String& label) { return Module_Count::Strategy_Pen_Index(label); }

ResultSnapshot TakeResultSnapshot(const ResultRequest& request) {
    ResultSnapshot s;
    // Views that were not requested stay empty optionals, so a window can tell "not refilled" from
    // an empty list.
    if (request.strategyAndDetail) {
        s.strategy = StrategyRows();
        s.holdDetail = HoldDetailRows();
        s.chart = TakeWindowChart();
    }
    s.payout = PayoutRows(request.payoutResults);
    // The status is only taken with results. Without them the optional stays empty, and the payout
    // rows carry the paytable alone.
    if (request.payoutResults) s.payoutStatus = PayoutStatus(request.simulate);
    return s;
}

}  // namespace Session

#pragma once
// The result views of the game analysis window and the quick-strategy window
// as plain values: every row as the list shows it, taken from the engine's
// results on the GUI thread once a run has ended (the worker joined). The
// windows keep and paint these copies, never the engine's arrays: the next
// run clears and refills those on its worker thread, and what a list showed
// before it stays as it was until the list is filled again.
#include <array>
#include <optional>
#include <vector>

#include "platform/types.h"

namespace Session {

// Payout list: hand name, pay, frequency, probability, average cycle, return.
using PayoutRow = std::array<String, 6>;
// Hold-detail list: hand name, the counts by cards kept (five first), sum.
using HoldDetailRow = std::array<String, 8>;

// A strategy list row: the dealt hand (ten characters), the kept pattern,
// the kept-cards label and the EV, and the palette entry of the row's
// background, chosen by its label.
struct StrategyRow {
    std::array<String, 4> cells;
    Integer pen = 19;
    bool operator==(const StrategyRow&) const = default;
};

// What the end of a run refills.
struct ResultRequest {
    // The payout list with the run's frequencies, probabilities, cycles,
    // returns and its "Total :" row, and the status line with its seconds;
    // otherwise the paytable rows alone.
    bool payoutResults = false;
    // The status line marks the results as a simulation's.
    bool simulate = false;
    // The strategy list, the hold-detail list and the window chart text.
    bool strategyAndDetail = false;
};

// The window chart text and the rules its results were counted under.
struct WindowChart {
    String text;   // CR line ends
    String rules;  // the game and paytable in force (Module1::Rules_Key)
    bool operator==(const WindowChart&) const = default;
};

struct ResultSnapshot {
    std::vector<PayoutRow> payout;
    std::optional<String> payoutStatus;  // with payoutResults
    std::optional<std::vector<StrategyRow>> strategy;
    std::optional<std::vector<HoldDetailRow>> holdDetail;
    std::optional<WindowChart> chart;
};

// The views a request names, from the results as they stand now. Call it
// only while no run writes them (on the GUI thread between runs).
ResultSnapshot TakeResultSnapshot(const ResultRequest& request);

// The parts one at a time, as TakeResultSnapshot takes them.
std::vector<PayoutRow> PayoutRows(bool withResults);
String PayoutStatus(bool simulate);
std::vector<StrategyRow> StrategyRows();  // the list then the joker list, thinned
std::vector<HoldDetailRow> HoldDetailRows();
WindowChart TakeWindowChart();

// The rows of the given entries of the (natural) strategy list, in the
// order given: the quick build's list.
std::vector<StrategyRow> StrategyRowsOf(const std::vector<Integer>& entries);

// The palette entry of a strategy row with this kept-cards label.
Integer StrategyRowPen(const String& label);

}  // namespace Session

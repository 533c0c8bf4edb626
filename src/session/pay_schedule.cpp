#include "session/pay_schedule.h"

#include <algorithm>

#include "arraymethod/tables_key.h"
#include "platform/format.h"
#include "rules/catalogue.h"
#include "rules/game_table.h"
#include "rules/joker_pay.h"
#include "session/game.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"

namespace Window_Main {
namespace {

Integer N() { return Module1::N_HandswithReturn; }
bool FullLayout() { return Module2::F_SetFullPayTable; }

}  // namespace

Integer PayRowCount() {
    if (N() < 2) return 0;
    const Integer blocks = FullLayout() ? Module1::N_Jokers + 1 : 1;
    return blocks * (N() - 1);
}

PayRow PayRowOf(Integer listRow) {
    PayRow p;
    const Integer perBlock = N() - 1;
    p.block = FullLayout() ? listRow / perBlock : 0;
    p.row = (FullLayout() ? listRow % perBlock : listRow) + 1;
    p.index = p.row + p.block * N();
    return p;
}

String PayRowCaption(Integer listRow) {
    const PayRow p = PayRowOf(listRow);
    String caption = Module1::HS(Module1::RH(p.row));
    if (FullLayout()) caption += std::to_string(p.block) + "J";
    return caption;
}

Double PayRowValue(Integer listRow) {
    // Every block's pay as it is in force: block 0's natural pays are never
    // times the joker multiplier, which no natural hand gets, and the joker
    // blocks pay what was entered in them.
    return Module1::RHO(PayRowOf(listRow).index);
}

void ResetFullPayBlocks() {
    if (!FullLayout()) return;
    const Integer n = N();
    for (Integer k = 1; k <= Module1::N_Jokers; ++k) {
        for (Integer j = 1; j <= n; ++j) {
            Module1::RHO(j + k * n) = j == n ? 0.0 : Module1::DerivedJokerPay(j, k);
            Module1::RHOM(j + k * n) = 1.0;
            Module1::RH(j + 100 * k) = Module1::RH(j);
        }
    }
}

void FullPayBlocksRestored() {
    const Integer n = N();
    for (Integer k = 1; k <= Module1::N_Jokers; ++k) {
        for (Integer j = 1; j <= n; ++j) {
            Module1::RHOM(j + k * n) = 1.0;
            Module1::RH(j + 100 * k) = Module1::RH(j);
        }
    }
}

void StorePays(const std::vector<Double>& listValues) {
    const Integer n = N();
    if (static_cast<Integer>(listValues.size()) != PayRowCount()) return;
    if (!FullLayout()) {
        for (Integer i = 1; i <= n - 1; ++i) Module1::RHO(i) = listValues[static_cast<std::size_t>(i - 1)];
        return;
    }
    for (Integer k = 0; k <= Module1::N_Jokers; ++k) {
        for (Integer j = 1; j <= n - 1; ++j)
            Module1::RHO(j + k * n) = listValues[static_cast<std::size_t>(k * (n - 1) + j - 1)];
        Module1::RHO((k + 1) * n) = 0.0;
        // Block 0's row multipliers are the joker multiplier in force, which
        // typing a pay leaves alone; a joker block's pays are taken as typed.
        if (k >= 1) {
            for (Integer j = 1; j <= n; ++j) {
                Module1::RHOM(j + k * n) = 1.0;
                Module1::RH(j + 100 * k) = Module1::RH(j);
            }
        }
    }
}

namespace {

// The exchange sort of the rank groups by pay, highest first. Only a strictly
// higher pay moves an entry up, so equal pays keep their places unless a
// higher one passes over them.
void OrderGroups(Integer firstRowLessOne, Integer block, Arr<Integer, 4>& order) {
    Double v[5];
    Integer o[5];
    for (Integer g = 1; g <= 4; ++g) {
        v[g] = Module1::RHO(firstRowLessOne + g + block * N());
        o[g] = g;
    }
    for (Integer d = 1; d <= 3; ++d) {
        for (Integer e = d + 1; e <= 4; ++e) {
            if (v[d] < v[e]) {
                std::swap(v[d], v[e]);
                std::swap(o[d], o[e]);
            }
        }
    }
    for (Integer g = 1; g <= 4; ++g) order(g) = o[g];
}

// In the full layout the ranked rows are read from the block with that many
// jokers; a game without jokers has block 0 only.
Integer ReadBlock(Integer wanted) { return FullLayout() ? std::min(wanted, Module1::N_Jokers) : 0; }

}  // namespace

void Set_RHO_Order() {
    using Module1::ComparedPays;
    const ComparedPays compared = Module1::TraitsOf(Module_Count::gamekind).comparedPays;
    if (compared == ComparedPays::RankedTrips || compared == ComparedPays::RankedTripsAndQuads)
        OrderGroups(14, ReadBlock(2), Module1::RHO_Order_3K);
    if (compared == ComparedPays::RankedTripsAndQuads) OrderGroups(7, ReadBlock(3), Module1::RHO_Order_4K);
}

bool PayEditMakesTablesStale(Integer listRow) {
    // The row within its block: in the full layout the ranked rows of the
    // blocks set the rank orders the evaluators follow.
    const Integer row = PayRowOf(listRow).row;
    const std::vector<Integer> rows = Module2::ClassifierPayRows();
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

void PaysChanged() {
    // The tables' key holds the rank orders and the pays the evaluators
    // compare: whatever else a pay change means for the tables follows from it.
    Set_RHO_Order();
}

}  // namespace Window_Main

namespace Session {
namespace {

using Window_Main::PayRowCount;
using Window_Main::PayRowValue;

std::optional<Refusal> StoreRow(Integer row, Double value) {
    if (std::optional<Refusal> busy = RuleChangeRefusal()) return busy;
    std::vector<Double> values;
    for (Integer r = 0; r < PayRowCount(); ++r) values.push_back(r == row ? value : PayRowValue(r));
    Window_Main::StorePays(values);
    Window_Main::PaysChanged();
    return std::nullopt;
}

}  // namespace

bool FullPaytable() { return Module2::F_SetFullPayTable; }

std::optional<Refusal> SetFullPaytable(bool on) {
    if (std::optional<Refusal> busy = RuleChangeRefusal()) return busy;
    const bool switchedOn = on && !Module2::F_SetFullPayTable;
    Module2::F_SetFullPayTable = on;
    // The blocks left from an earlier time in the layout are not the pays
    // the plain layout has been pricing since.
    if (switchedOn) Window_Main::ResetFullPayBlocks();
    // In the full layout the rank orders read the joker blocks.
    Window_Main::PaysChanged();
    return std::nullopt;
}

std::vector<PayLine> PaySchedule() {
    std::vector<PayLine> lines;
    for (Integer r = 0; r < PayRowCount(); ++r) {
        const Double pay = PayRowValue(r);
        lines.push_back({Window_Main::PayRowCaption(r), pay, Fmt::StrExact(pay)});
    }
    return lines;
}

Double PayOf(Integer row) { return PayRowValue(row); }
String PayTextOf(Integer row) { return Fmt::StrExact(PayRowValue(row)); }

std::optional<Refusal> PayRefusal(const String& text) {
    if (Fmt::ReadSetting(text)) return std::nullopt;
    return Refusal{Window_Main::kInvalidPay + text};
}

std::optional<Refusal> SetPay(Integer row, const String& text) {
    if (std::optional<Refusal> busy = RuleChangeRefusal()) return busy;
    const std::optional<Double> value = Fmt::ReadSetting(text);
    if (!value) return PayRefusal(text);
    return StoreRow(row, *value);
}

std::optional<Refusal> RestorePay(Integer row, Double pay) { return StoreRow(row, pay); }

ScaledPays ScalePays(bool tenTimes) {
    if (std::optional<Refusal> busy = RuleChangeRefusal()) return {busy, {}};
    const Double factor = tenTimes ? 10.0 : 0.1;
    ScaledPays scaled;
    std::vector<Double> values;
    for (Integer r = 0; r < PayRowCount(); ++r) {
        const String text = Fmt::Str(PayRowValue(r) * factor);
        const std::optional<Double> value = Fmt::ReadSetting(text);
        if (!value) {
            // Ten times a pay at the limit would pass it: nothing is scaled.
            return {PayRefusal(text), {}};
        }
        scaled.texts.push_back(text);
        values.push_back(*value);
    }
    Window_Main::StorePays(values);
    Window_Main::PaysChanged();
    return scaled;
}

}  // namespace Session

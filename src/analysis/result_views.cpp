/*
 * Builds the rows and text of the result views from the totals and strategy arrays: the payout
 * table (pays per block, plus counts, shares, cycles and return when asked), the hold detail split
 * by cards kept, the thinned strategy list with its cells, and a pen index from a label.
 * Shown_Record picks the block layout for both the payout and hold-detail views. The payout result
 * cells are placed with the same block and row arithmetic used to push the pay rows.
 */
#include "analysis/result_views.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "platform/format.h"
#include "rules/catalogue.h"
#include "rules/joker_pay.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"

namespace Module_Count {
namespace {

// The record of the totals; before anything was counted, the current game
// as the ordinary method would count it.
ResultsRecord Shown_Record() { return Totals_Record.game != 0 ? Totals_Record : Results_Record_Of(false); }

// The row maps through RH to a hand index, and HS gives that hand's name.
String HandName(Integer row) { return Module1::HS(Module1::RH(row)); }

// A power-card pay: whole pays as integers, others in the default form.
String Whole_Or_Default(double pay) {
    // Whole values below 9.0e15 print as integers, and the bound keeps the int64 cast in range;
    // NaN and infinity take the default form. For example, 2.0 prints as 2, while 2.5 prints in
    // the default form.
    if (std::isfinite(pay) && pay == std::floor(pay) && std::fabs(pay) < 9.0e15)
        return Fmt::Str(static_cast<std::int64_t>(pay));
    return Fmt::Str(pay);
}

// Rows outside B_PayAdd's bounds add nothing, so any row, including 0, may be passed.
Integer PayAdd(Integer row) { return row >= 0 && row <= Module1::B_PayAdd.UBound() ? Module1::B_PayAdd(row) : 0; }

double Black_Ace_Pay(Integer b, Integer j) {
    const double rho = Module1::RHO(j);
    const double add = PayAdd(j);
    // In blocks 0 and 1, and for rows 4, 5, 6, 19 and 23 in any block, only the part of the pay
    // above its add is multiplied by the block's multiplier. For example, rho 10, add 2 and
    // multiplier 3 give (10-2)*3+2 = 26. Any other row in block 2 or beyond uses block 2's
    // multiplier and row 0's add.
    if (b < 2 || j == 4 || j == 5 || j == 6 || j == 19 || j == 23) return (rho - add) * Module1::A_PayMulti(b) + add;
    return (rho - add) * Module1::A_PayMulti(2) + PayAdd(0);
}

// A block is one heading row followed by N hand rows; b is the block number used in the pay and
// count offsets, and kind picks how Pay_Text prices a row.
struct Block {
    String heading;
    Integer b;  // block number
    enum Kind { Natural, BlackAces, Qualified, JokerArray, JokerOrdinary } kind;
};

// Base blocks come first: three for power aces or qualified cards, otherwise one natural block.
// Joker blocks follow, one per joker with the array method.
std::vector<Block> Payout_Blocks(const ResultsRecord& r) {
    std::vector<Block> blocks;
    if (r.blocks == ResultBlocks::PowerAces) {
        for (Integer b = 0; b <= 2; ++b) blocks.push_back({"(" + Fmt::Str(b) + " Black Ace(s) )", b, Block::BlackAces});
    } else if (r.blocks == ResultBlocks::QualifiedCards) {
        for (Integer b = 0; b <= 2; ++b)
            blocks.push_back({"(" + Fmt::Str(b) + " Qualified Card(s) )", b, Block::Qualified});
    } else {
        blocks.push_back({"(Natural hand)", 0, Block::Natural});
    }
    if (r.jokers > 0) {
        // The ordinary one-joker engine splits off one wild block.
        const Integer last = r.arrayMethod ? r.jokers : 1;
        for (Integer b = 1; b <= last; ++b)
            blocks.push_back({"(" + Fmt::Str(b) + " Joker(s) )", b, r.arrayMethod ? Block::JokerArray : Block::JokerOrdinary});
    }
    return blocks;
}

String Pay_Text(const Block& blk, Integer j, Integer n) {
    switch (blk.kind) {
        case Block::BlackAces: return Whole_Or_Default(Black_Ace_Pay(blk.b, j));
        case Block::Qualified: return Whole_Or_Default(Module1::RHO(j) * Module1::A_PayMulti(blk.b));
        // Array-method joker pays sit after the natural rows, n apart. For example, n = 10, b = 1
        // and j = 3 read RHO(13).
        case Block::JokerArray: return Fmt::Str(Module1::RHO(j + blk.b * n));
        case Block::JokerOrdinary: return Fmt::Str(Module1::JokerRowPay(j));
        case Block::Natural: break;
    }
    return Fmt::Str(Module1::RHO(j));
}

// Clamps a count to 0..bound, and a negative bound gives 0, so loops using it never read past an
// array's upper bound.
Integer Bounded_Count(Integer count, long bound) { return static_cast<Integer>(std::clamp<long>(count, 0, std::max<long>(bound, 0))); }

}  // namespace

std::vector<PayoutRow> Payout_Rows(bool withResults) {
    const ResultsRecord r = Shown_Record();
    const Integer n = Module1::N_HandswithReturn;
    const std::vector<Block> blocks = Payout_Blocks(r);
    std::vector<PayoutRow> rows;
    for (const Block& blk : blocks) {
        rows.push_back({blk.heading});
        for (Integer j = 1; j <= n; ++j) rows.push_back({HandName(j), Pay_Text(blk, j, n)});
    }
    if (!withResults) return rows;

    // Only the array method counts beyond block 0; t is the total over blocks 0..last, and every
    // share, cycle and return divides by it.
    const Integer last = r.arrayMethod ? r.lastBlock : 0;
    const double t = Blocks_Total(last);
    double ret = 0, wild = 0;
    auto fill = [&](Integer b, Integer j, double c, double returnCell) {
        // Each block took n+1 rows, a heading and then N hands, so block b's row j is at j +
        // b*(n+1). For example, n = 10, b = 1 and j = 3 give index 14. With c = 5 and t = 1000 the
        // share is 0.5% and the cycle is 200.
        PayoutRow& row = rows[static_cast<std::size_t>(j + b * (n + 1))];
        row[2] = Fmt::Str(c);
        row[3] = Fmt::Str((c * 100) / t) + "%";
        row[4] = Ave_Cycle_Text(t / c);
        row[5] = Fmt::Str(returnCell) + "%";
    };
    // In the ordinary one-joker case Total_Count holds all deals and Total_Count_J the joker part.
    // The natural block therefore gets the difference, and the wild block gets the joker part
    // priced by JokerRowPay.
    if (r.jokers > 0 && !r.arrayMethod) {
        for (Integer j = 1; j <= n; ++j) {
            const double c = Total_Count(j) - Total_Count_J(j);
            const double p = Module1::RHO(j);
            fill(0, j, c, ((c * 100) * p) / t);
            ret = ret + (c * p) / t;
        }
        for (Integer j = 1; j <= n; ++j) {
            const double c = Total_Count_J(j);
            const double p = Module1::JokerRowPay(j);
            fill(1, j, c, ((c * 100) * p) / t);
            wild = wild + (c * p) / t;
        }
    } else {
        // Every block the totals hold is listed in block order.
        for (Integer b = 0; b <= last; ++b)
            for (Integer j = 1; j <= n; ++j) {
                // A block's totals are kept 100 rows apart (j + 100*b), while its pays are n rows
                // apart (j + b*n).
                const double c = Total_Count(j + 100 * b);
                const double p = Module1::RHO(j + b * n);
                fill(b, j, c, ((c * 100) * p) / t);
                ret = ret + (c * p) / t;
            }
    }
    PayoutRow total{"Total :"};
    total[2] = Fmt::FormatMask(t, "########.####");
    // The total return adds natural and wild, and wild stays 0 outside the ordinary one-joker
    // case.
    total[5] = Fmt::Str((ret + wild) * 100) + "%";
    rows.push_back(total);
    return rows;
}

String Payout_Status(bool simulate) {
    // T_Analyze_Phase(30) holds the run's time, and it is shown divided by 60.
    return Fmt::Str(T_Analyze_Phase(30) / 60) + (simulate ? "sec. (Simulation)" : "sec.");
}

std::vector<HoldDetailRow> Hold_Detail_Rows() {
    const ResultsRecord r = Shown_Record();
    const Integer n = Module1::N_HandswithReturn;
    std::vector<HoldDetailRow> rows;
    auto block = [&](const String& heading, const Arr2<Double, kMaxRow, 5>& t, Integer offset) {
        rows.push_back({heading});
        for (Integer j = 1; j <= n; ++j) {
            HoldDetailRow row{HandName(j)};
            double sum = 0;
            for (int c = 1; c <= 6; ++c) {
                // Columns 1..6 run from 5 cards kept down to 0 (6 - c), and column 7 is their sum;
                // offset selects the block's rows, 100 apart as in the totals.
                const double v = t(j + offset, 6 - c);
                row[static_cast<std::size_t>(c)] = Fmt::Str(v);
                sum = sum + v;
            }
            row[7] = Fmt::Str(sum);
            rows.push_back(row);
        }
    };
    if (r.blocks == ResultBlocks::PowerAces || r.blocks == ResultBlocks::QualifiedCards) {
        const char* kind = r.blocks == ResultBlocks::PowerAces ? " Power Ace(s) hand)" : " Qualified Card(s) hand)";
        for (Integer k = 0; k <= 2; ++k) block("(w/ " + Fmt::Str(k) + kind, Total_Count_d, 100 * k);
    } else {
        block("(Natural hand)", Total_Count_d, 0);
    }
    if (r.jokers > 0) {
        if (r.arrayMethod) {
            for (Integer k = 1; k <= r.jokers; ++k) block("(w/ " + Fmt::Str(k) + " Joker(s) hand)", Total_Count_d, 100 * k);
        } else {
            block("(w/ Wild hand)", Total_Count_d_J, 0);
        }
    }
    return rows;
}

std::vector<StrategyRow> Strategy_Rows() {
    std::vector<StrategyRow> rows;
    // One thinning state serves both lists, and the natural list is fed first, so joker rows are
    // judged after every natural row.
    Strategy_Thinning thin;
    auto list = [&](bool joker, Integer count, const DynArr<Integer>& order, const DynArr<String>& text,
                    const DynArr<String>& label, const DynArr<Double>& ev) {
        const Integer n = Bounded_Count(count, order.UBound());
        for (Integer f = 1; f <= n; ++f) {
            const Integer e = order(f);
            if (e < 1 || e > text.UBound() || e > label.UBound() || e > ev.UBound()) continue;
            if (thin.Take(label(e), ev(e))) rows.push_back({joker, e});
        }
    };
    list(false, totalstrategycount, sortlabels, elem_Strategy, elem_predrawhand, elem_EV);
    if (Shown_Record().jokers > 0)
        list(true, totalstrategycount_J, sortlabels_J, elem_Strategy_J, elem_predrawhand_J, elem_EV_J);
    return rows;
}

String Strategy_Cell(const StrategyRow& row, int column) {
    const DynArr<String>& text = row.joker ? elem_Strategy_J : elem_Strategy;
    const DynArr<String>& label = row.joker ? elem_predrawhand_J : elem_predrawhand;
    const DynArr<Double>& ev = row.joker ? elem_EV_J : elem_EV;
    if (row.entry < 1 || row.entry > text.UBound() || row.entry > label.UBound() || row.entry > ev.UBound())
        return {};
    const String& s = text(row.entry);
    switch (column) {
        // Column 0 is the first ten characters of the hand text, and column 1 is its last five
        // characters, or the whole text when it is shorter.
        case 0: return s.substr(0, 10);
        case 1: return s.size() >= 5 ? s.substr(s.size() - 5) : s;
        case 2: return label(row.entry);
        case 3: return Fmt::Str(ev(row.entry));
        default: return {};
    }
}

Integer Strategy_Pen_Index(const String& label) {
    auto code = [&](std::size_t at) { return label.size() >= at + 2 ? label.substr(at, 2) : String(); };
    String c = code(1);
    // The two characters at offset 1 pick the pen, or those at offset 7 when they read "ea". A
    // label too short for a code gives an empty code, which matches nothing.
    if (c == "ea") c = code(7);
    struct Code {
        const char* code;
        Integer pen;
    };
    static constexpr Code kCodes[] = {
        {"RF", 1}, {"SF", 2}, {"WS", 2}, {"FL", 5}, {"ST", 6}, {"at", 1}, {"ok", 1}, {"tr", 2}, {"he", 2},
        {"lu", 5}, {"St", 6}, {"iv", 3}, {"ou", 3}, {"ul", 3}, {"hr", 3}, {"wo", 3}, {"ne", 3}, {"ai", 3},
    };
    for (const Code& k : kCodes)
        if (c == k.code) return k.pen;
    // Any code not in the table gets pen 19.
    return 19;
}

}  // namespace Module_Count

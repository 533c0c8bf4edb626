/*
 * Turns the totals a run left in the module state into text: the full chart, the strategy chart in
 * its file and window forms, the detail file and the phase check file, each written whole through
 * Save_Text. Every line is built by Chart_Lines, which joins fields with a Tab and ends each line
 * with the form's end character. The charts share the result rows, detail tables and Total rows,
 * and they sum the return from Total_Count and the pays. The ordinary one-joker totals are split
 * into natural and wild parts by OrdinaryJokerReturn, and array-method totals are summed block by
 * block through Blocks_Total and Blocks_Return. StrategyChart picks its tables from Totals_Record,
 * so that record must describe the totals before a chart is built.
 */
#include "analysis/chart_files.h"

#include "analysis/chart_rows.h"

#include <algorithm>
#include <cmath>
#include "platform/app_version.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "rules/catalogue.h"
#include "rules/game_table.h"
#include "rules/joker_pay.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace Module_Count {
namespace {

// Mask for the Total row's return in the file form of the strategy chart only; the full chart's
// Total uses kReturnMask.
constexpr const char* kChartReturnMask = "#.########";

using Writer = Chart_Lines;

String HandName(Integer row) { return Chart_Hand_Name(row); }

// Writes no exact-frequency column, since it passes no exactFrequency to Chart_Result_Row.
void ResultRow(Writer& w, Integer row, double f, double pay, double returnShare, double total, bool maskFrequency) {
    Chart_Result_Row(w, row, f, pay, returnShare, total, maskFrequency);
}

// One detail table: heading line and rows 1..N read at first index row + offset.
void DetailTable(Writer& w, const Arr2<Double, kMaxRow, 5>& t, Integer offset, bool mask) {
    // The columns run from 5 cards kept down to 0, and kept 0 is the "Redraw" column.
    w.Line({"Hand Rank", "5 Cards", "4 Cards", "3 Cards", "2 Cards", "1 Card", "Redraw"});
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) {
        String line = HandName(row);
        for (Integer d = 5; d >= 0; --d) {
            // For offset 100 x g this reads block g of the table, the same stride of 100 that
            // Total_Count uses for blocks.
            const double v = t(row + offset, d);
            line += "\t" + (mask ? Fmt::FormatMask(v, kFreqMask) : Fmt::Str(v));
        }
        w.Line({line});
    }
}

// Lists the element store hold by hold (0..32) in stored order, not the sorted strategy list:
// hand, weight, hold number and masked EV.
void ElementSection(Writer& w, const Arr<Integer, 32>& n, const DynRows<String>& hand, const DynRows<Integer>& weight,
                    const DynRows<Double>& ev) {
    w.Line({"---"});
    for (Integer h = 0; h <= 32; ++h)
        for (Integer j = 1; j <= n(h); ++j)
            w.Line({hand(h, j), Fmt::Str(weight(h, j)), Fmt::Str(h), Fmt::FormatMask(ev(h, j), kReturnMask)});
}

// The return of the ordinary one-joker totals over `total` final hands, in
// its two parts: the natural final hands at the natural pays, and those with
// the joker at the pays the rules give them (JokerRowPay). The full chart,
// the strategy chart and the detail file all add them up this way.
struct JokerReturnParts {
    double natural = 0, wild = 0;
};

// The caller must pass the sum of block 0 final hands; with 0 the quotients are not finite.
// Example: total 100, a row with 10 final hands of which 4 hold the joker, RHO 2 and JokerRowPay
// 1, gives natural 6 x 2 / 100 = 0.12 and wild 4 x 1 / 100 = 0.04.
JokerReturnParts OrdinaryJokerReturn(double total) {
    using Module1::RHO;
    const Integer n = Module1::N_HandswithReturn;
    JokerReturnParts r;
    for (Integer row = 1; row <= n; ++row) r.natural = r.natural + ((Total_Count(row) - Total_Count_J(row)) * RHO(row)) / total;
    for (Integer row = 1; row <= n; ++row) r.wild = r.wild + (Total_Count_J(row) * Module1::JokerRowPay(row)) / total;
    return r;
}

// ---- the strategy chart ----

// Which result tables a strategy chart shows, by what produced the totals.
enum class Layout { Natural, PowerCards, NaturalWild, JokerBlocks };

// Joker counts decide first: with jokers the array method gives a table per joker block, and the
// ordinary method gives the natural and wild tables. Power-card blocks only count for array-method
// totals.
Layout LayoutOf(const ResultsRecord& r) {
    if (r.jokers > 0) return r.arrayMethod ? Layout::JokerBlocks : Layout::NaturalWild;
    if (r.arrayMethod && (r.blocks == ResultBlocks::PowerAces || r.blocks == ResultBlocks::QualifiedCards))
        return Layout::PowerCards;
    return Layout::Natural;
}

// The entries of a strategy list that may be read: never beyond the arrays
// that hold them, whatever count a builder left.
Integer ListLength(Integer count, const DynArr<Integer>& order, const DynArr<String>& text,
                   const DynArr<String>& label, const DynArr<Double>& ev, const DynArr<Integer>& weight) {
    // Example: a count of 500 with one array bounded at 300 reads 300 entries; a negative count or
    // bound reads none.
    long n = count;
    for (long bound : {order.UBound(), text.UBound(), label.UBound(), ev.UBound(), weight.UBound()})
        n = std::min(n, bound);
    return static_cast<Integer>(std::max<long>(n, 0));
}

class StrategyChart {
public:
    // The initialisers depend on earlier members (w_ on window_, layout_ on record_), so the
    // member declaration order below must stay as it is.
    explicit StrategyChart(ChartForm form)
        : window_(form == ChartForm::Window), w_(window_ ? '\r' : '\n'),
          record_(Totals_Record), layout_(LayoutOf(record_)), n_(Module1::N_HandswithReturn) {}

    String Build() {
        // SetUp must run first, since every table divides by total_.
        SetUp();
        using namespace Module1;
        w_.Line({Rule_Name, Fmt::Str(gamekind), AppInfo::LongVersion, Fmt::Str(T_Analyze_Phase(30) / 60), "sec."});
        w_.Line({"Hand Rank", "Pay", "Frequency", "Prob.%", "Ave. Cycle", "Return%"});
        switch (layout_) {
            case Layout::NaturalWild: NaturalWildTables(); break;
            case Layout::JokerBlocks: JokerBlockTables(); break;
            case Layout::PowerCards: PowerCardTables(); break;
            case Layout::Natural: NaturalTable(); break;
        }
        Details();
        Lists();
        // Build fills base_ and wild_ as it writes the tables, so Return is only meaningful after
        // it.
        return std::move(w_.Text());
    }

    // In the window form of joker blocks every block is added into base_ and wild_ stays 0, so the
    // sum is the same in both forms.
    double Return() const { return base_ + wild_; }

private:
    // Counts step 100 per block while pays step N per block (P). Example with N 10: block 2, row 3
    // reads Total_Count(203) and RHO(23).
    double F(Integer k, Integer row) const { return Total_Count(row + 100 * k); }
    double P(Integer k, Integer row) const { return Module1::RHO(row + n_ * k); }
    bool Masked() const { return !window_; }

    void SetUp() {
        // Every block the totals hold, in both forms: the Total is the run's
        // return.
        total_ = Blocks_Total(record_.arrayMethod ? record_.lastBlock : 0);
    }

    void BlockRows(Integer k, bool maskFrequency) {
        for (Integer row = 1; row <= n_; ++row) {
            const double f = F(k, row);
            const double pay = P(k, row);
            // Return share in percent. Example: 50 final hands at pay 2 over a total of 1000 give
            // 50 x 100 x 2 / 1000 = 10.
            ResultRow(w_, row, f, pay, ((f * 100) * pay) / total_, total_, maskFrequency);
        }
    }

    void TotalRow() {
        // The window form shows plain numbers; the file form masks the frequency and the return.
        w_.Line({"Total", " ", window_ ? Fmt::Str(total_) : Fmt::FormatMask(total_, kFreqMask), " ", " ",
                 window_ ? Fmt::Str(Return()) : Fmt::FormatMask(Return(), kChartReturnMask)});
    }

    void NaturalTable() {
        for (Integer row = 1; row <= n_; ++row) base_ = base_ + (F(0, row) * P(0, row)) / total_;
        // The file form masks frequencies here; the block layouts below mask them in both forms.
        BlockRows(0, Masked());
        TotalRow();
        RuleLines();
    }

    void PowerCardTables() {
        const char* heading =
            record_.blocks == ResultBlocks::PowerAces ? " Power Ace(s):" : "Qualified Card(s):";
        // Blocks 0..2, priced as the game window prices them.
        base_ = Blocks_Return(record_.lastBlock, total_);
        for (Integer k = 0; k <= record_.lastBlock; ++k) {
            w_.Line({Fmt::Str(k) + heading});
            // Frequencies are masked in both forms here.
            BlockRows(k, true);
        }
        TotalRow();
        RuleLines();
    }

    void RuleLines() {
        const Module1::GameTraits& game = Module1::TraitsOf(gamekind);
        if (game.highPairOption) w_.Line({"HighPair H:", Fmt::Str(Module1::HighPair)});
        if (game.qualifiedRanks) {
            w_.Line({"X:", Fmt::Str(qualifiedquads(1))});
            w_.Line({"Y:", Fmt::Str(qualifiedquads(2))});
            w_.Line({"Z:", Fmt::Str(qualifiedquads(3))});
        }
        if (record_.blocks == ResultBlocks::PowerAces) {
            w_.Line({"4 Aces Constant: ", Fmt::Str(Module1::B_PayAdd(4))});
            w_.Line({"3 Aces Constant: ", Fmt::Str(Module1::B_PayAdd(19))});
            w_.Line({"As,Ac Constant: ", Fmt::Str(Module1::B_PayAdd(0))});
            w_.Line({"1 Power Ace Multiplier: ", Fmt::StrExact(Module1::A_PayMulti(1))});
            w_.Line({"2 Power Aces Multiplier: ", Fmt::StrExact(Module1::A_PayMulti(2))});
        }
        // This test reads the game's traits, not Totals_Record, so these lines appear for a
        // qualified-card game whatever produced the totals.
        if (game.resultBlocks == ResultBlocks::QualifiedCards) {
            w_.Line({"Qualified Power Card (1): ", Fmt::Str(qualifiedpowercard(1))});
            w_.Line({"Qualified Power Card (2): ", Fmt::Str(qualifiedpowercard(2))});
            w_.Line({"1 Qualified Power Card Multiplier: ", Fmt::StrExact(Module1::A_PayMulti(1))});
            w_.Line({"2 Qualified Power Cards Multiplier: ", Fmt::StrExact(Module1::A_PayMulti(2))});
        }
    }

    void NaturalWildTables() {
        using Module1::JokerRowPay;
        using Module1::RHO;
        // The natural and wild parts are kept apart in base_ and wild_, and Return adds them.
        const JokerReturnParts parts = OrdinaryJokerReturn(total_);
        base_ = parts.natural;
        wild_ = parts.wild;
        w_.Line({"(natural hand)"});
        for (Integer row = 1; row <= n_; ++row) {
            const double f = Total_Count(row) - Total_Count_J(row);
            ResultRow(w_, row, f, RHO(row), ((f * 100) * RHO(row)) / total_, total_, Masked());
        }
        w_.Line({"(w/ wild hand)"});
        for (Integer row = 1; row <= n_; ++row) {
            const double f = Total_Count_J(row);
            const double pay = JokerRowPay(row);
            ResultRow(w_, row, f, pay, ((f * 100) * pay) / total_, total_, Masked());
        }
        TotalRow();
        // Always written: the chart opened again puts the multiplier it was
        // counted under in force, whatever the game's default.
        w_.Line({"Joker Multiplier: ", Fmt::StrExact(Module1::J_PayMulti(1))});
    }

    void JokerBlockTables() {
        const Integer jokers = record_.jokers;
        // The window text sums every block into one return; the file keeps
        // block 0 apart from the blocks made with jokers.
        for (Integer row = 1; row <= n_; ++row) base_ = base_ + (F(0, row) * P(0, row)) / total_;
        // Rest aliases base_ in the window form and wild_ in the file form, so one loop serves
        // both.
        double& rest = window_ ? base_ : wild_;
        for (Integer k = 1; k <= jokers; ++k)
            for (Integer row = 1; row <= n_; ++row) rest = rest + (F(k, row) * P(k, row)) / total_;
        for (Integer k = 0; k <= jokers; ++k) {
            if (window_)
                w_.Line({Fmt::Str(k) + "Joker(s):"});
            else
                w_.Line({k == 0 ? String("(natural hand)") : "(w/ " + Fmt::Str(k) + " wild(s) hand)"});
            BlockRows(k, true);
        }
        TotalRow();
        // All three multipliers are written whatever the joker count, so a chart opened again
        // restores each of them.
        w_.Line({"Single Joker Multiplier: ", Fmt::StrExact(Module1::J_PayMulti(1))});
        w_.Line({"2 Jokers Multiplier: ", Fmt::StrExact(Module1::J_PayMulti(2))});
        w_.Line({"3 Jokers Multiplier: ", Fmt::StrExact(Module1::J_PayMulti(3))});
    }

    void Details() {
        const Integer jokers = record_.jokers;
        w_.Line({"Detail:"});
        // Power-ace details show three blocks, 0..2, each read at row + 100 x k of Total_Count_d.
        if (record_.blocks == ResultBlocks::PowerAces) {
            w_.Line({"Hand Rank", "5 Cards", "4 Cards", "3 Cards", "2 Cards", "1 Card", "Redraw"});
            for (Integer k = 0; k <= 2; ++k) {
                w_.Line({"(w/ " + Fmt::Str(k) + " Power Ace(s) hand)"});
                for (Integer row = 1; row <= n_; ++row) {
                    String line = HandName(row);
                    for (Integer d = 5; d >= 0; --d) {
                        const double v = Total_Count_d(row + 100 * k, d);
                        line += "\t" + (Masked() ? Fmt::FormatMask(v, kFreqMask) : Fmt::Str(v));
                    }
                    w_.Line({line});
                }
            }
        } else {
            if (jokers > 0) w_.Line({"(natural hand)"});
            DetailTable(w_, Total_Count_d, 0, Masked());
        }
        if (jokers == 0) return;
        // Array-method totals keep joker blocks in Total_Count_d at offset 100 x g. The ordinary
        // one-joker method keeps its wild counts in Total_Count_d_J.
        if (record_.arrayMethod) {
            for (Integer g = 1; g <= jokers; ++g) {
                w_.Line({window_ ? Fmt::Str(g) + "Joker(s):" : "(w/ " + Fmt::Str(g) + " wild(s) hand)"});
                DetailTable(w_, Total_Count_d, 100 * g, Masked());
            }
        } else {
            w_.Line({"(w/ wild hand)"});
            DetailTable(w_, Total_Count_d_J, 0, Masked());
        }
    }

    void Lists() {
        const Integer n = ListLength(totalstrategycount, sortlabels, elem_Strategy, elem_predrawhand, elem_EV,
                                     elem_count);
        const Integer nJ = ListLength(totalstrategycount_J, sortlabels_J, elem_Strategy_J, elem_predrawhand_J,
                                      elem_EV_J, elem_count_J);
        const bool jokers = record_.jokers > 0;
        w_.Line({"---"});
        if (window_) {
            // One thinning object covers both lists, so the first joker entries are also compared
            // with the last natural entries shown.
            Strategy_Thinning thin;
            for (Integer f = 1; f <= n; ++f) WindowLine(thin, sortlabels(f), elem_Strategy, elem_predrawhand, elem_EV);
            if (jokers)
                for (Integer f = 1; f <= nJ; ++f)
                    WindowLine(thin, sortlabels_J(f), elem_Strategy_J, elem_predrawhand_J, elem_EV_J);
            // The window form ends here, without the second "---" and without "//end".
            return;
        }
        for (Integer f = 1; f <= n; ++f) {
            const Integer e = sortlabels(f);
            w_.Line({elem_Strategy(e), elem_predrawhand(e), Fmt::Str(elem_EV(e)), Fmt::Str(elem_count(e))});
        }
        if (jokers) {
            w_.Line({"---"});
            for (Integer f = 1; f <= nJ; ++f) {
                const Integer e = sortlabels_J(f);
                w_.Line({elem_Strategy_J(e), elem_predrawhand_J(e), Fmt::Str(elem_EV_J(e)), Fmt::Str(elem_count_J(e))});
            }
        }
        w_.Line({"//end"});
    }

    void WindowLine(Strategy_Thinning& thin, Integer e, const DynArr<String>& text, const DynArr<String>& label,
                    const DynArr<Double>& ev) {
        // ListLength bounds only the list position; the element index read from the sort labels is
        // checked here, and one outside any array is skipped.
        if (e < 1 || e > text.UBound() || e > label.UBound() || e > ev.UBound()) return;
        if (thin.Take(label(e), ev(e))) w_.Line({text(e), label(e), Fmt::Str(ev(e))});
    }

    bool window_;
    Writer w_;
    ResultsRecord record_;
    Layout layout_;
    Integer n_;
    double total_ = 0;
    double base_ = 0;
    double wild_ = 0;
};

}  // namespace

void Chart_Lines::Line(std::initializer_list<String> fields) {
    // Fields are joined by Tabs with none after the last. An empty field list still writes the
    // line end.
    bool first = true;
    for (const String& f : fields) {
        if (!first) out_ += '\t';
        out_ += f;
        first = false;
    }
    out_ += end_;
}

String Chart_Hand_Name(Integer row) { return Module1::HS(Module1::RH(row)); }

void Chart_Result_Row(Chart_Lines& w, Integer row, double f, double pay, double returnShare, double total,
                      bool maskFrequency, const String* exactFrequency) {
    const String freq = maskFrequency ? Fmt::FormatMask(f, kFreqMask) : Fmt::Str(f);
    const String name = Chart_Hand_Name(row);
    const String payText = Fmt::StrExact(pay);
    const String prob = Fmt::Str((f * 100) / total) + "%";
    // Example: 4 of 1000 final hands give "0.4%" and a cycle of 250. A frequency of 0 gives an
    // infinite quotient, which fails the 1e8 test and takes the default form.
    const String cycle = Ave_Cycle_Text(total / f);
    const String share = Fmt::Str(returnShare) + "%";
    // With an exact frequency, that column comes before the masked or plain one.
    if (exactFrequency)
        w.Line({name, payText, *exactFrequency, freq, prob, cycle, share});
    else
        w.Line({name, payText, freq, prob, cycle, share});
}

String Ave_Cycle_Text(double cycle) {
    // Plain decimals cut to eight characters while they hold the number;
    // a cut scientific form would name another number.
    if (std::fabs(cycle) < 1e8) return Fmt::StrFixed(cycle).substr(0, 8);
    return Fmt::Str(cycle);
}

bool Strategy_Thinning::Take(const String& label, double ev) {
    // Example: label A with EV 1, then B with EV 1, then A with EV 1 again. The third entry is
    // refused while A is still among the last three shown.
    for (const Shown& s : last_)
        if (s.label == label && s.ev == ev) return false;
    // The oldest remembered entry drops out and the new one becomes the latest.
    last_[2] = std::move(last_[1]);
    last_[1] = std::move(last_[0]);
    last_[0] = Shown{label, ev};
    return true;
}

String Chart_Full_Text() {
    using namespace Module1;
    const Integer n = N_HandswithReturn;
    const bool joker = N_Jokers != 0;
    double total = 0;
    // Only block 0 rows count here, so the full chart ignores any further result blocks.
    for (Integer row = 1; row <= n; ++row) total = total + Total_Count(row);

    Writer w('\n');
    w.Line({Rule_Name, Fmt::Str(gamekind), AppInfo::LongVersion, Fmt::Str(T_Analyze_Phase(30) / 60), "sec."});
    w.Line({"Hand Rank", "Pay", "Frequency", "Prob.%", "Ave. Cycle", "Return%"});
    double ret = 0;
    if (!joker) {
        for (Integer row = 1; row <= n; ++row) ret = ret + (Total_Count(row) * RHO(row)) / total;
        for (Integer row = 1; row <= n; ++row) {
            const double f = Total_Count(row);
            ResultRow(w, row, f, RHO(row), ((f * 100) * RHO(row)) / total, total, true);
        }
    } else {
        const JokerReturnParts parts = OrdinaryJokerReturn(total);
        ret = parts.natural + parts.wild;
        w.Line({"(natural hand)"});
        for (Integer row = 1; row <= n; ++row) {
            const double f = Total_Count(row) - Total_Count_J(row);
            ResultRow(w, row, f, RHO(row), ((f * 100) * RHO(row)) / total, total, true);
        }
        w.Line({"(w/ wild hand)"});
        for (Integer row = 1; row <= n; ++row) {
            const double f = Total_Count_J(row);
            const double pay = JokerRowPay(row);
            ResultRow(w, row, f, pay, ((f * 100) * pay) / total, total, true);
        }
    }
    // The return uses kReturnMask here, unlike the strategy chart's file Total row.
    w.Line({"Total", " ", Fmt::FormatMask(total, kFreqMask), " ", " ", Fmt::FormatMask(ret, kReturnMask)});
    if (joker) {
        w.Line({"Joker Multiplier: ", Fmt::StrExact(J_PayMulti(1))});
    } else {
        const GameTraits& game = TraitsOf(gamekind);
        // The HighPair line follows the game's own full-chart test rather than its highPairOption
        // alone.
        if (game.FullChartHighPairLine()) w.Line({"HighPair H:", Fmt::Str(HighPair)});
        if (game.qualifiedRanks) {
            w.Line({"X:", Fmt::Str(qualifiedquads(1))});
            w.Line({"Y:", Fmt::Str(qualifiedquads(2))});
            w.Line({"Z:", Fmt::Str(qualifiedquads(3))});
        }
    }
    w.Line({"Detail:"});
    if (joker) w.Line({"(natural hand)"});
    DetailTable(w, Total_Count_d, 0, true);
    if (joker) {
        w.Line({"(w/ wild hand)"});
        DetailTable(w, Total_Count_d_J, 0, true);
    }
    // The store is listed as it stands, so it must still hold the run's elements when this runs.
    ElementSection(w, N_Strategy_lastEV, hand_Strategy, count, lastEV);
    if (joker) ElementSection(w, N_Strategy_lastEV_J, hand_Strategy_J, count_J, lastEV_J);
    w.Line({"//end"});
    return std::move(w.Text());
}

bool Write_Chart_Full(const String& name) { return Save_Text(name, Chart_Full_Text()); }

String Strategy_Chart_Text(ChartForm form, double* gameReturn) {
    StrategyChart chart(form);
    String text = chart.Build();
    // Read after Build, because Return depends on the sums that Build makes.
    if (gameReturn) *gameReturn = chart.Return();
    return text;
}

bool Write_Chart(const String& name) {
    double ret = 0;
    const String text = Strategy_Chart_Text(ChartForm::File, &ret);
    const bool saved = Save_Text(name, text);
    // The return is stored whether or not the file could be saved.
    Window2::r_totalpayout = ret;
    return saved;
}

String Check_Write_Text(Integer nPhases, PhaseWeights weights) {
    const Integer n = Module1::N_HandswithReturn;
    String out = Module1::Rule_Name + '\n';
    auto countLines = [&](const Arr3<UInt64, kMaxPhase, kMaxRow, 5>& saved, Integer p) {
        for (Integer kept = 0; kept <= 5; ++kept) {
            String line;
            for (Integer row = 1; row <= n; ++row)
                line += Fmt::FormatMask(static_cast<double>(saved(p, row, kept)), "###################") + "\t";
            out += line + Fmt::Str(kept) + '\n';
        }
    };
    for (Integer p = 1; p <= nPhases; ++p) {
        String line;
        // The probability line ends with the phase number, its weight under `weights` and the
        // phase's seconds.
        for (Integer row = 1; row <= n; ++row) line += Fmt::FormatMask(p_f_count(p, row), "#.##########e+") + "\t";
        out += line + Fmt::Str(p) + "\t" + Fmt::Str(Phase_Weight(p, weights)) + "\t" +
               Fmt::Str(T_Analyze_Phase(p) / 60) + '\n';
        countLines(p_t_count_d, p);
        // With jokers each phase gets six more lines, kept 0..5, from the joker counts.
        if (Module1::N_Jokers > 0) countLines(p_t_count_d_J, p);
    }
    return out;
}

bool Check_Write(Integer nPhases, PhaseWeights weights) { return Save_Text("CheckWrite", Check_Write_Text(nPhases, weights)); }

bool Save_Text(const String& name, const String& text) {
    // The old file is only replaced if the write succeeds; otherwise the message is shown and
    // false returned.
    if (Platform::ReplaceTextFile(Platform::AppFile(name), text)) return true;
    Platform::MsgBox(name + " could not be saved.");
    return false;
}

String Detail_Text() {
    // The array method's totals hold every result block (jokers, power
    // cards): the Total counts them all at their block pays, as the charts do.
    const Integer last = Totals_Record.arrayMethod ? Totals_Record.lastBlock : 0;
    const double total = Blocks_Total(last);
    double ret = 0;
    // The ordinary one-joker totals hold the joker's hands in one block, so they are priced in
    // natural and wild parts.
    if (Totals_Record.jokers > 0 && !Totals_Record.arrayMethod) {
        // The ordinary one-joker totals: the final hands with the joker are
        // paid as such, as in the charts.
        const JokerReturnParts parts = OrdinaryJokerReturn(total);
        ret = parts.natural + parts.wild;
    } else {
        ret = Blocks_Return(last, total);
    }
    Writer w('\n');
    w.Line({Module1::Rule_Name});
    DetailTable(w, Total_Count_d, 0, false);
    // This second table follows the current game's joker count, while the return above follows
    // Totals_Record.
    if (Module1::N_Jokers > 0) {
        w.Line({Module1::Rule_Name + " (w/ Wild)"});
        DetailTable(w, Total_Count_d_J, 0, false);
    }
    w.Line({"Total", " ", Fmt::Str(total), " ", " ", Fmt::Str(ret)});
    w.Line({"---"});
    w.Line({"//end"});
    return std::move(w.Text());
}

bool Write_Detail(const String& name) { return Save_Text(name, Detail_Text()); }

double Blocks_Total(Integer lastBlock) {
    const Integer n = Module1::N_HandswithReturn;
    double total = 0;
    for (Integer k = 0; k <= lastBlock; ++k)
        for (Integer row = 1; row <= n; ++row) total += Total_Count(row + 100 * k);
    return total;
}

double Blocks_Return(Integer lastBlock, double total) {
    const Integer n = Module1::N_HandswithReturn;
    double ret = 0;
    for (Integer k = 0; k <= lastBlock; ++k)
        for (Integer row = 1; row <= n; ++row) ret += (Total_Count(row + 100 * k) * Module1::RHO(row + n * k)) / total;
    return ret;
}

}  // namespace Module_Count

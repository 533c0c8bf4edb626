/*
 * Builds the array method's full chart as text and saves it to a file. Chart_Full_Genius_Text
 * reads the per-block totals and exact counts, the paytable rows and the strategy element store.
 * It sums frequency and return over every result block, then lays out, in order: the header, the
 * result rows, the Total row, the constant or rule lines, the detail rows and the elements. The
 * block kind picks a BlockLayout and a block count, so one writer serves every kind. The named
 * writers only fix the kind before saving the text and storing its return.
 */
#include "arraymethod/chart_genius.h"

#include <vector>

#include "analysis/chart_files.h"
#include "analysis/chart_rows.h"
#include "arraymethod/tables.h"
#include "platform/app_version.h"
#include "platform/format.h"
#include "rules/game_table.h"
#include "state/array_strategy_state.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace Module2 {
namespace {

using Module_Count::Chart_Lines;

// A constant line of a block kind: its label, and a function called at writing time, so the chart
// shows the value then in force rather than one captured when the layout was built.
struct ConstantLine {
    const char* label;
    String (*value)();
};

// What a block kind writes beyond the shared layout.
struct BlockLayout {
    const char* resultHeading;  // after the block number above the result rows ("" = no heading line)
    const char* detailHeading;  // after the block number above the detail rows
    std::vector<ConstantLine> constants;
};

// Prints a(i) as exact text; the joker and power layouts use it for their multipliers.
String Multiplier(const Arr<Double, 4>& a, Integer i) { return Fmt::StrExact(a(i)); }

// The layouts are built on the first call and kept; their constant functions still run at each
// write. kNone's empty headings and constants are never printed, because the writer tests for the
// None kind itself.
const BlockLayout& LayoutOf(ChartBlocks kind) {
    static const BlockLayout kNone{"", "", {}};
    static const BlockLayout kJokers{
        " Joker(s):",
        "Joker(s):",
        {{"Single Joker Multiplier: ", [] { return Multiplier(Module1::J_PayMulti, 1); }},
         {"2 Jokers Multiplier: ", [] { return Multiplier(Module1::J_PayMulti, 2); }},
         {"3 Jokers Multiplier: ", [] { return Multiplier(Module1::J_PayMulti, 3); }}}};
    static const BlockLayout kPowerAces{
        " Power Aces(s):",
        " Power Ace(s):",
        {{"4 Aces Constant: ", [] { return Fmt::Str(Module1::B_PayAdd(4)); }},
         {"3 Aces Constant: ", [] { return Fmt::Str(Module1::B_PayAdd(19)); }},
         {"As,Ac Constant: ", [] { return Fmt::Str(Module1::B_PayAdd(0)); }},
         {"1 Power Ace Multiplier: ", [] { return Multiplier(Module1::A_PayMulti, 1); }},
         {"2 Power Aces Multiplier: ", [] { return Multiplier(Module1::A_PayMulti, 2); }}}};
    static const BlockLayout kQualified{
        " Qualified Card(s):",
        " Power Ace(s):",
        {{"Qualified Power Card (1): ", [] { return Fmt::Str(Module_Count::qualifiedpowercard(1)); }},
         {"Qualified Power Card (2): ", [] { return Fmt::Str(Module_Count::qualifiedpowercard(2)); }},
         {"1 Qualified Power Card Multiplier: ", [] { return Multiplier(Module1::A_PayMulti, 1); }},
         {"2 Qualified Power Cards Multiplier: ", [] { return Multiplier(Module1::A_PayMulti, 2); }}}};
    switch (kind) {
        case ChartBlocks::Jokers: return kJokers;
        case ChartBlocks::PowerAces: return kPowerAces;
        case ChartBlocks::QualifiedCards: return kQualified;
        case ChartBlocks::None: break;
    }
    return kNone;
}

// Jokers give one block per joker count 0..N_Jokers, so two jokers make 3 blocks. The power kinds
// give 3 blocks, for 0, 1 or 2 cards; None gives one.
Integer BlockCount(ChartBlocks kind) {
    switch (kind) {
        case ChartBlocks::Jokers: return Module1::N_Jokers + 1;
        case ChartBlocks::PowerAces:
        case ChartBlocks::QualifiedCards: return 3;
        case ChartBlocks::None: break;
    }
    return 1;
}

// The rule lines of a one-block chart.
void RuleLines(Chart_Lines& w) {
    const Module1::GameTraits& game = Module1::TraitsOf(Module_Count::gamekind);
    if (game.FullChartHighPairLine()) w.Line({"HighPair H:", Fmt::Str(Module1::HighPair)});
    if (game.qualifiedRanks) {
        w.Line({"X:", Fmt::Str(Module_Count::qualifiedquads(1))});
        w.Line({"Y:", Fmt::Str(Module_Count::qualifiedquads(2))});
        w.Line({"Z:", Fmt::Str(Module_Count::qualifiedquads(3))});
    }
}

}  // namespace

// The order of tests decides the kind. A qualified-card game is charted as such even with jokers
// in its deck. A deck with jokers gets the joker chart before the three-block test is reached.
ChartBlocks Chart_Blocks_Of_Game() {
    if (Module1::TraitsOf(Module_Count::gamekind).resultBlocks == ChartBlocks::QualifiedCards)
        return ChartBlocks::QualifiedCards;
    if (Module1::N_Jokers > 0) return ChartBlocks::Jokers;
    if (Blocks() == 3) return ChartBlocks::PowerAces;
    return ChartBlocks::None;
}

String Chart_Full_Genius_Text(ChartBlocks kind, double* gameReturn) {
    using Module_Count::Total_Count;
    const BlockLayout& layout = LayoutOf(kind);
    const Integer n = Module1::N_HandswithReturn;
    const Integer blocks = BlockCount(kind);
    // T reads a block's totals by hand id, with blocks 100 ids apart; P reads its pay by paytable
    // row, with blocks N rows apart. With N = 10, row 3 of block 2 is Total_Count(203) and
    // RHO(23).
    const auto T = [](Integer j, Integer k) { return Total_Count(j + 100 * k); };
    const auto P = [n](Integer j, Integer k) { return Module1::RHO(j + n * k); };

    // s, the frequency summed over every block, is the denominator of every percentage. r is the
    // frequency-weighted pay per deal: rows of frequency 90 and 10 paying 0 and 5 give s = 100 and
    // r = 0.5.
    double s = 0;
    for (Integer k = 0; k < blocks; ++k)
        for (Integer j = 1; j <= n; ++j) s = s + T(j, k);
    double r = 0;
    for (Integer k = 0; k < blocks; ++k)
        for (Integer j = 1; j <= n; ++j) r = r + (T(j, k) * P(j, k)) / s;

    Chart_Lines w('\n');
    // The header line holds the rule name, game number, long version and the analysis time taken
    // from phase slot 30.
    w.Line({Module1::Rule_Name, Fmt::Str(Module_Count::gamekind), AppInfo::LongVersion,
            Fmt::Str(Module_Count::T_Analyze_Phase(30) / 60), "sec.", "(Array Method)"});
    w.Line({"Hand Rank", "Pay", "Frequency(Int64)", "Frequency", "Prob.%", "Ave. Cycle", "Return%"});
    const bool headed = kind != ChartBlocks::None;
    for (Integer k = 0; k < blocks; ++k) {
        if (headed) w.Line({Fmt::Str(k) + layout.resultHeading});
        for (Integer j = 1; j <= n; ++j) {
            const double f = T(j, k);
            const double pay = P(j, k);
            const String exact = Fmt::Str(F_Count(j + n * k));
            // A row's Return% is f x 100 x pay / s, so frequency 10 at pay 5 out of 100 prints 50.
            Module_Count::Chart_Result_Row(w, j, f, pay, ((f * 100) * pay) / s, s, true, &exact);
        }
    }
    w.Line({"Total", " ", Fmt::FormatMask(s, Module_Count::kFreqMask), " ", " ",
            Fmt::FormatMask(r, Module_Count::kReturnMask)});
    // A block chart prints its kind's constant lines; a one-block chart prints the game's rule
    // lines in their place.
    if (headed)
        for (const ConstantLine& c : layout.constants) w.Line({c.label, c.value()});
    else
        RuleLines(w);
    w.Line({"Detail:"});
    for (Integer k = 0; k < blocks; ++k) {
        if (headed) w.Line({Fmt::Str(k) + layout.detailHeading});
        w.Line({"Hand Rank", "5 Cards", "4 Cards", "3 Cards", "2 Cards", "1 Card", "Redraw"});
        for (Integer j = 1; j <= n; ++j) {
            String line = Module_Count::Chart_Hand_Name(j);
            // Columns run from five cards kept down to d = 0, which fills the Redraw column.
            for (Integer d = 5; d >= 0; --d) line += "\t" + Fmt::Str(F_Count_d(j + n * k, d));
            w.Line({line});
        }
    }
    w.Line({"---"});
    // Each hold 0..32 prints its first N_strategy_lastEV(h) elements as deal text, weight, hold
    // and EV.
    for (Integer h = 0; h <= 32; ++h)
        for (Integer e = 1; e <= N_strategy_lastEV(h); ++e)
            w.Line({hand_Strategy(h, e), Fmt::Str(count(h, e)), Fmt::Str(h), Fmt::Str(lastEV(h, e))});
    w.Line({"//end"});
    // The return is handed out only after the whole text is built.
    if (gameReturn) *gameReturn = r;
    return std::move(w.Text());
}

bool Write_Chart_Full_Genius_Blocks(ChartBlocks kind, const String& name) {
    double r = 0;
    const String text = Chart_Full_Genius_Text(kind, &r);
    const bool saved = Module_Count::Save_Text(name, text);
    // The return is stored whether or not the file was saved.
    Window2::r_totalpayout = r;
    return saved;
}

bool Write_Chart_Full_Genius(const String& name) { return Write_Chart_Full_Genius_Blocks(ChartBlocks::None, name); }
bool Write_Chart_Full_Genius_JW(const String& name) { return Write_Chart_Full_Genius_Blocks(ChartBlocks::Jokers, name); }
bool Write_Chart_Full_Genius_DBPA(const String& name) {
    return Write_Chart_Full_Genius_Blocks(ChartBlocks::PowerAces, name);
}
bool Write_Chart_Full_Genius_XBPQ(const String& name) {
    return Write_Chart_Full_Genius_Blocks(ChartBlocks::QualifiedCards, name);
}
bool Write_Chart_Full_Genius_Of_Game(const String& name) {
    return Write_Chart_Full_Genius_Blocks(Chart_Blocks_Of_Game(), name);
}

}  // namespace Module2

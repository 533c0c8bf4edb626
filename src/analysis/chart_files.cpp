#include "analysis/chart_files.h"

#include "platform/app_version.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "rules/catalogue.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"

namespace Module_Count {
namespace {

constexpr const char* kFreqMask = "#######.#######";
constexpr const char* kReturnMask = "#.########e+";

void Line(String& out, std::initializer_list<String> fields) {
    bool first = true;
    for (const String& f : fields) {
        if (!first) out += '\t';
        out += f;
        first = false;
    }
    out += '\n';
}

String HandName(Integer row) { return Module1::HS(Module1::RH(row)); }

// One result row: name, pay, frequency, probability, average cycle, return.
void ResultRow(String& out, Integer row, double f, double pay, double returnShare, double total) {
    Line(out, {HandName(row), Fmt::Str(pay), Fmt::FormatMask(f, kFreqMask), Fmt::Str((f * 100) / total) + "%",
               Fmt::Str(total / f).substr(0, 8), Fmt::Str(returnShare) + "%"});
}

void DetailTable(String& out, const Arr2<Double, kMaxRow, 5>& t) {
    Line(out, {"Hand Rank", "5 Cards", "4 Cards", "3 Cards", "2 Cards", "1 Card", "Redraw"});
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) {
        String line = HandName(row);
        for (Integer d = 5; d >= 0; --d) line += "\t" + Fmt::FormatMask(t(row, d), kFreqMask);
        out += line + '\n';
    }
}

void ElementSection(String& out, const Arr<Integer, 32>& n, const DynArr2<String>& hand, const DynArr2<Integer>& weight,
                    const DynArr2<Double>& ev) {
    Line(out, {"---"});
    for (Integer h = 0; h <= 32; ++h)
        for (Integer j = 1; j <= n(h); ++j)
            Line(out, {hand(h, j), Fmt::Str(weight(h, j)), Fmt::Str(h), Fmt::FormatMask(ev(h, j), kReturnMask)});
}

bool Save(const String& name, const String& text) {
    if (Platform::ReplaceTextFile(Platform::AppFile(name), text)) return true;
    Platform::MsgBox(name + " could not be saved.");
    return false;
}

}  // namespace

String Chart_Full_Text() {
    using namespace Module1;
    const Integer n = N_HandswithReturn;
    const bool joker = N_Jokers != 0;
    double total = 0;
    for (Integer row = 1; row <= n; ++row) total = total + Total_Count(row);

    String out;
    Line(out, {Rule_Name, Fmt::Str(gamekind), AppInfo::LongVersion, Fmt::Str(T_Analyze_Phase(30) / 60), "sec."});
    Line(out, {"Hand Rank", "Pay", "Frequency", "Prob.%", "Ave. Cycle", "Return%"});
    double ret = 0;
    if (!joker) {
        for (Integer row = 1; row <= n; ++row) ret = ret + (Total_Count(row) * RHO(row)) / total;
        for (Integer row = 1; row <= n; ++row) {
            const double f = Total_Count(row);
            ResultRow(out, row, f, RHO(row), ((f * 100) * RHO(row)) / total, total);
        }
    } else {
        double natural = 0, wild = 0;
        for (Integer row = 1; row <= n; ++row) natural = natural + ((Total_Count(row) - Total_Count_J(row)) * RHO(row)) / total;
        for (Integer row = 1; row <= n; ++row) wild = wild + ((Total_Count_J(row) * RHO(row)) * RHOM(row)) / total;
        ret = natural + wild;
        Line(out, {"(natural hand)"});
        for (Integer row = 1; row <= n; ++row) {
            const double f = Total_Count(row) - Total_Count_J(row);
            ResultRow(out, row, f, RHO(row), ((f * 100) * RHO(row)) / total, total);
        }
        Line(out, {"(w/ wild hand)"});
        for (Integer row = 1; row <= n; ++row) {
            const double f = Total_Count_J(row);
            ResultRow(out, row, f, RHO(row) * RHOM(row), (((f * 100) * RHO(row)) * RHOM(row)) / total, total);
        }
    }
    Line(out, {"Total", " ", Fmt::FormatMask(total, kFreqMask), " ", " ", Fmt::FormatMask(ret, kReturnMask)});
    if (joker) {
        if (RHOM(0) != 1) Line(out, {"Joker Multiplier: ", Fmt::Str(RHOM(1))});
    } else {
        const Integer g = gamekind;
        if (g == 43 || g == 44 || g == 57 || g == 60 || g == 63 || g == 72)
            Line(out, {"HighPair H:", Fmt::Str(HighPair)});
        if (g >= 51 && g <= 59) {
            Line(out, {"X:", Fmt::Str(qualifiedquads(1))});
            Line(out, {"Y:", Fmt::Str(qualifiedquads(2))});
            Line(out, {"Z:", Fmt::Str(qualifiedquads(3))});
        }
    }
    Line(out, {"Detail:"});
    if (joker) Line(out, {"(natural hand)"});
    DetailTable(out, Total_Count_d);
    if (joker) {
        Line(out, {"(w/ wild hand)"});
        DetailTable(out, Total_Count_d_J);
    }
    ElementSection(out, N_Strategy_lastEV, hand_Strategy, count, lastEV);
    if (joker) ElementSection(out, N_Strategy_lastEV_J, hand_Strategy_J, count_J, lastEV_J);
    Line(out, {"//end"});
    return out;
}

bool Write_Chart_Full(const String& name) { return Save(name, Chart_Full_Text()); }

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
        for (Integer row = 1; row <= n; ++row) line += Fmt::FormatMask(p_f_count(p, row), "#.##########e+") + "\t";
        out += line + Fmt::Str(p) + "\t" + Fmt::Str(Phase_Weight(p, weights)) + "\t" +
               Fmt::Str(T_Analyze_Phase(p) / 60) + '\n';
        countLines(p_t_count_d, p);
        if (Module1::N_Jokers > 0) countLines(p_t_count_d_J, p);
    }
    return out;
}

bool Check_Write(Integer nPhases, PhaseWeights weights) { return Save("CheckWrite", Check_Write_Text(nPhases, weights)); }

}  // namespace Module_Count

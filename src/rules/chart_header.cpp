#include "rules/chart_header.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/format.h"
#include "platform/platform.h"
#include "rules/game_table.h"
#include "rules/joker_pay.h"
#include "rules/rule_loading.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"

namespace Module1 {
namespace {

// No line of a chart comes near this; a longer one (a binary file without
// line ends) is cut, so reading it never holds more than this much.
constexpr std::size_t kMaxLineLength = 64 * 1024;

// Lines ending at CR, LF or CRLF.
class LineReader {
public:
    explicit LineReader(std::istream& in) : buf_(in.rdbuf()) {}
    bool Next(std::string& line) {
        using Traits = std::istream::traits_type;
        line.clear();
        if (buf_ == nullptr) return false;
        Traits::int_type c = buf_->sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) return false;
        for (; !Traits::eq_int_type(c, Traits::eof()); c = buf_->sbumpc()) {
            const char ch = Traits::to_char_type(c);
            if (ch == '\n') break;
            if (ch == '\r') {
                if (Traits::eq_int_type(buf_->sgetc(), Traits::to_int_type('\n'))) buf_->sbumpc();
                break;
            }
            if (line.size() < kMaxLineLength) line.push_back(ch);
        }
        return true;
    }

private:
    std::streambuf* buf_;
};

bool StartsWithNoCase(std::string_view line, std::string_view prefix) {
    if (line.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const auto a = static_cast<unsigned char>(line[i]);
        const auto b = static_cast<unsigned char>(prefix[i]);
        if (std::tolower(a) != std::tolower(b)) return false;
    }
    return true;
}

// Field n (from 1) of a Tab-separated line; "" when the line has fewer.
std::string_view Field(std::string_view line, int n) {
    for (int i = 1; i < n; ++i) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return {};
        line.remove_prefix(tab + 1);
    }
    return line.substr(0, line.find('\t'));
}

bool IsQualifiedBlockHeading(std::string_view line) {
    constexpr std::string_view kEnd = " Qualified Card(s):";
    return line.find('\t') == std::string_view::npos && line.size() > kEnd.size() &&
           StartsWithNoCase(line.substr(line.size() - kEnd.size()), kEnd);
}

// The heading of block 0 in the charts of joker, power-ace and
// qualified-card games and in the window chart text: not a paytable row.
bool IsBlockHeading(std::string_view line) {
    for (std::string_view start : {"(natu", "0 Jok", "0 Pow", "0Qual", "0Joker(s):", "0 Qualified Card(s):"}) {
        if (StartsWithNoCase(line, start)) return true;
    }
    return false;
}

struct OptionLabel {
    std::string_view label;
    ChartOption target;
};

// Tested in this order; the first label a line begins with takes it.
constexpr std::array<OptionLabel, 17> kOptionLabels{{
    {"HighPair", ChartOption::HighPair},
    {"X:", ChartOption::QualifiedRankX},
    {"Y:", ChartOption::QualifiedRankY},
    {"Z:", ChartOption::QualifiedRankZ},
    {"Single Joker Multi", ChartOption::JokerMulti1},
    {"2 Jokers Multi", ChartOption::JokerMulti2},
    {"3 Jokers Multi", ChartOption::JokerMulti3},
    {"Joker Multi", ChartOption::RowMulti},
    {"4 Aces Constant", ChartOption::PayAdd4Aces},
    {"3 Aces Constant", ChartOption::PayAdd3Aces},
    {"As,Ac Constant", ChartOption::PayAddBlackAces},
    {"1 Power Ace Multi", ChartOption::PowerMulti1},
    {"2 Power Aces Multi", ChartOption::PowerMulti2},
    {"Qualified Power Card (1)", ChartOption::QualifiedCard1},
    {"Qualified Power Card (2)", ChartOption::QualifiedCard2},
    {"1 Qualified", ChartOption::PowerMulti1},
    {"2 Qualified", ChartOption::PowerMulti2},
}};

constexpr const char* kOutOfRange = "Value out of range, not imported: ";

struct Range {
    Integer lo, hi;
};

// The values the option dialogs accept; options without a range take any.
std::optional<Range> AcceptedRange(ChartOption target) {
    switch (target) {
        case ChartOption::HighPair: return Range{0, 13};
        case ChartOption::QualifiedRankX:
        case ChartOption::QualifiedRankY:
        case ChartOption::QualifiedRankZ: return Range{1, 13};
        case ChartOption::QualifiedCard1:
        case ChartOption::QualifiedCard2: return Range{1, 52};
        default: return std::nullopt;
    }
}

// Applies a value CheckChartHeader has passed.
void Apply(const ChartOptionValue& o) {
    const Double value = Fmt::ReadSetting(o.text).value_or(0.0);
    const auto whole = static_cast<Integer>(std::trunc(value));
    switch (o.target) {
        case ChartOption::HighPair: HighPair = whole; break;
        case ChartOption::QualifiedRankX: Module_Count::qualifiedquads(1) = whole; break;
        case ChartOption::QualifiedRankY: Module_Count::qualifiedquads(2) = whole; break;
        case ChartOption::QualifiedRankZ: Module_Count::qualifiedquads(3) = whole; break;
        // One multiplier for both methods, whichever line names it: the
        // array chart's "Single Joker Multiplier:" or the ordinary chart's
        // "Joker Multiplier:". The later line wins.
        case ChartOption::JokerMulti1:
        case ChartOption::RowMulti: SetJokerMultiplier(value); break;
        case ChartOption::JokerMulti2: J_PayMulti(2) = value; break;
        case ChartOption::JokerMulti3: J_PayMulti(3) = value; break;
        case ChartOption::PayAdd4Aces:
            for (Integer r : {4, 5, 6}) B_PayAdd(r) = whole;
            break;
        case ChartOption::PayAdd3Aces:
            for (Integer r : {19, 23}) B_PayAdd(r) = whole;
            break;
        case ChartOption::PayAddBlackAces: B_PayAdd(0) = whole; break;
        case ChartOption::PowerMulti1: A_PayMulti(1) = value; break;
        case ChartOption::PowerMulti2: A_PayMulti(2) = value; break;
        case ChartOption::QualifiedCard1: Module_Count::qualifiedpowercard(1) = whole; break;
        case ChartOption::QualifiedCard2: Module_Count::qualifiedpowercard(2) = whole; break;
    }
}

// More result tables after block 0's than any chart lists (three joker
// blocks at most): a text with more is read as far as this.
constexpr std::size_t kMaxBlockTables = 8;

// The largest joker pay a chart may list: block 0's pay times a multiplier,
// each at most Fmt::kMaxSettingMagnitude in size.
constexpr Double kMaxBlockPay = Fmt::kMaxSettingMagnitude * Fmt::kMaxSettingMagnitude;

// A line of the result tables after block 0's: a caption (no Tab) opens a
// table, a row adds its pay to the table open.
void TableLine(std::string_view line, ChartHeader& h) {
    if (line.empty()) return;
    if (line.find('\t') == std::string_view::npos) {
        if (h.blockPays.size() < kMaxBlockTables) h.blockPays.emplace_back();
        return;
    }
    if (h.blockPays.empty() || h.blockPays.back().size() >= static_cast<std::size_t>(kMaxRow)) return;
    const std::string_view pay = Field(line, 2);
    std::optional<Double> value = Fmt::ReadNumber(pay);
    if (value && std::fabs(*value) > kMaxBlockPay) value.reset();
    if (!value) h.badBlockPays.push_back({String(Field(line, 1)), String(pay)});
    h.blockPays.back().push_back(value.value_or(0.0));
}

// Where the result tables end: the "Total" row, the "Detail:" section or its
// column heading (a header written by hand may lack the "Total" row).
bool EndsTables(std::string_view line) {
    for (std::string_view start : {"Total", "Detail:", "Hand Rank"})
        if (StartsWithNoCase(line, start)) return true;
    return false;
}

bool IsJokerMultiplier(ChartOption target) {
    return target == ChartOption::JokerMulti1 || target == ChartOption::JokerMulti2 ||
           target == ChartOption::JokerMulti3 || target == ChartOption::RowMulti;
}

bool IsPowerAcesLine(ChartOption target) {
    return target == ChartOption::PayAdd4Aces || target == ChartOption::PayAdd3Aces ||
           target == ChartOption::PayAddBlackAces || target == ChartOption::PowerMulti1 ||
           target == ChartOption::PowerMulti2;
}

bool Carries(const ChartHeader& header, bool (*kind)(ChartOption)) {
    return std::any_of(header.options.begin(), header.options.end(),
                       [&](const ChartOptionValue& o) { return kind(o.target); });
}

// The joker blocks the chart lists, put in force where they are not the
// derived ones; whether they were. Listed pays that cannot be put in force
// (no multiplier lines to say what they were counted under, or tables
// missing) are not replaced by the derived ones unsaid.
bool PutListedJokerBlocks(const ChartHeader& header) {
    const Integer n = N_HandswithReturn;
    const Integer jokers = N_Jokers;
    if (jokers < 1) return false;
    const std::size_t listed = std::min(header.blockPays.size(), static_cast<std::size_t>(jokers));
    bool derived = true;
    for (std::size_t t = 0; t < listed; ++t) {
        const std::vector<Double>& table = header.blockPays[t];
        const auto k = static_cast<Integer>(t + 1);
        for (Integer j = 1; j <= n - 1 && static_cast<std::size_t>(j) <= table.size(); ++j)
            if (table[static_cast<std::size_t>(j - 1)] != DerivedJokerPay(j, k)) derived = false;
    }
    if (derived) return false;
    bool whole = header.blockPays.size() == static_cast<std::size_t>(jokers);
    for (const std::vector<Double>& table : header.blockPays)
        if (table.size() < static_cast<std::size_t>(n - 1)) whole = false;
    if (!whole || !Carries(header, IsJokerMultiplier)) {
        Platform::MsgBox(kJokerPaysNotImported);
        return false;
    }
    Module2::F_SetFullPayTable = true;
    for (Integer k = 1; k <= jokers; ++k) {
        for (Integer j = 1; j <= n - 1; ++j)
            RHO(j + k * n) = header.blockPays[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(j - 1)];
        RHO((k + 1) * n) = 0.0;
    }
    return true;
}

}  // namespace

ChartHeader ParseChartHeader(std::istream& in) {
    ChartHeader h;
    LineReader reader(in);
    std::string line;
    if (!reader.Next(line)) return h;
    h.gamekind = Fmt::ValInt(Field(line, 2));

    // Result section: the column heading, then rows 1.. up to "Garbage".
    while (reader.Next(line)) {
        if (StartsWithNoCase(line, "Garbage")) {
            h.hasGarbageRow = true;
            break;
        }
        if (IsBlockHeading(line)) continue;
        if (h.pays.size() <= static_cast<std::size_t>(kMaxRow)) {
            // Element 0 is the column heading, whose "Pay" is no number; a
            // line without a second field (a block's caption) pays 0.
            const std::string_view pay = Field(line, 2);
            const std::optional<Double> value = Fmt::ReadSetting(pay);
            if (!h.pays.empty() && !value && !pay.empty()) h.badPays.push_back({String(Field(line, 1)), String(pay)});
            h.pays.push_back(value.value_or(0.0));
        }
    }
    if (!h.hasGarbageRow) return h;

    // Option section, up to the first "---"; other lines are passed over.
    // Until the "Total" row (or an option line) it holds the further result
    // tables, whose pays are kept apart.
    bool inTables = true;
    while (reader.Next(line)) {
        if (StartsWithNoCase(line, "---")) break;
        // The headings of result blocks 1 and 2 of a qualified-card chart
        // ("1 Qualified Card(s):") begin like its multiplier lines but carry
        // no value: no option lines.
        if (IsQualifiedBlockHeading(line)) {
            if (inTables) TableLine(line, h);
            continue;
        }
        const auto label = std::find_if(kOptionLabels.begin(), kOptionLabels.end(),
                                        [&](const OptionLabel& l) { return StartsWithNoCase(line, l.label); });
        if (label != kOptionLabels.end() || EndsTables(line)) inTables = false;
        if (inTables) TableLine(line, h);
        if (label != kOptionLabels.end())
            h.options.push_back({label->target, String(Field(line, 1)), String(Field(line, 2))});
    }
    return h;
}

bool ReadChartHeader(const std::filesystem::path& file, ChartHeader& header) {
    header = {};
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    // Nothing under that name at all: nothing to read and nothing to say.
    // A link that points nowhere, or a name that cannot be looked up, is
    // there but cannot be read.
    std::error_code linkEc;
    if (status.type() == std::filesystem::file_type::not_found &&
        std::filesystem::symlink_status(file, linkEc).type() == std::filesystem::file_type::not_found)
        return false;
    // A folder, a pipe or a device named like a chart is no chart: reading
    // one fails or never ends.
    if (!std::filesystem::is_regular_file(status)) {
        Platform::MsgBox(kNotAChartHeader);
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Platform::MsgBox(kNotAChartHeader);
        return false;
    }
    try {
        header = ParseChartHeader(in);
    } catch (const std::exception&) {
        // A read that fails part way leaves no header to trust.
        header = {};
        Platform::MsgBox(kNotAChartHeader);
        return false;
    }
    return true;
}

bool ChartOptionApplies(ChartOption target, Integer gamekind) {
    switch (target) {
        case ChartOption::HighPair: return TraitsOf(gamekind).highPairOption;
        case ChartOption::QualifiedRankX:
        case ChartOption::QualifiedRankY:
        case ChartOption::QualifiedRankZ: return TraitsOf(gamekind).qualifiedRanks;
        default: return true;
    }
}

bool CheckChartHeader(ChartHeader& header) {
    if (!IsGame(header.gamekind) || !header.hasGarbageRow) {
        Platform::MsgBox(kNotAChartHeader);
        return false;
    }
    // A pay that is no number, or one too large to compute with, would
    // leave the paytable wrong: the header is not imported at all. So would
    // one of the joker blocks, which a joker game may put in force; the
    // other games read no block table.
    std::vector<std::pair<String, String>> bad = header.badPays;
    if (TraitsOf(header.gamekind).jokers > 0) bad.insert(bad.end(), header.badBlockPays.begin(), header.badBlockPays.end());
    if (!bad.empty()) {
        for (const auto& [label, text] : bad) Platform::MsgBox(kOutOfRange + label + " " + text);
        return false;
    }
    std::erase_if(header.options, [&](const ChartOptionValue& o) {
        if (!ChartOptionApplies(o.target, header.gamekind)) return false;
        const std::optional<Range> range = AcceptedRange(o.target);
        const std::optional<Double> value = Fmt::ReadSetting(o.text);
        if (value) {
            const Double whole = std::trunc(*value);
            if (!range || (whole >= range->lo && whole <= range->hi)) return false;
        }
        Platform::MsgBox(kOutOfRange + o.label + " " + o.text);
        return true;
    });
    return true;
}

bool ApplyChartHeader(const ChartHeader& header) {
    const Integer n = N_HandswithReturn;
    for (Integer r = 1; r <= n - 1; ++r) {
        const auto i = static_cast<std::size_t>(r);
        RHO(r) = i < header.pays.size() ? header.pays[i] : 0.0;
    }
    for (const ChartOptionValue& o : header.options) {
        if (ChartOptionApplies(o.target, header.gamekind)) Apply(o);
    }
    // The power-aces form is a switch, not a value: the chart's lines say
    // which form its return was counted in.
    if (TraitsOf(header.gamekind).resultBlocks == Module_Count::ResultBlocks::PowerAces)
        Module2::F_PowerAces = Carries(header, IsPowerAcesLine);
    return PutListedJokerBlocks(header);
}

bool ImportChartHeader(const std::filesystem::path& file, const std::function<void()>& loadGame, bool* jokerBlocks) {
    if (jokerBlocks) *jokerBlocks = false;
    ChartHeader header;
    if (!ReadChartHeader(file, header)) return false;
    if (!CheckChartHeader(header)) return false;
    Module_Count::gamekind = header.gamekind;
    if (loadGame) {
        loadGame();
    } else {
        Set_Rule();
    }
    // The pays belong to the chart's game only.
    if (LoadedGameKind != header.gamekind) return false;
    const bool blocks = ApplyChartHeader(header);
    if (jokerBlocks) *jokerBlocks = blocks;
    return true;
}

}  // namespace Module1

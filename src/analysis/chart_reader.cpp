#include "analysis/chart_reader.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/analysis_setup.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "state/strategy_state.h"
#include "state/window_state.h"

namespace Module_Count {
namespace {

struct Element {
    Integer hold = 0;
    String hand;
    Integer weight = 0;
    Double ev = 0;
    bool joker = false;  // the deal holds card 53
};

// A whole number written with digits only, at most `most`.
std::optional<std::int64_t> Whole(std::string_view text, std::int64_t most) {
    if (text.empty() || text.size() > 12) return std::nullopt;
    std::int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > most) return std::nullopt;
    return v;
}

// Cuts an element line; nullopt when it is not one.
std::optional<Element> Cut(std::string_view line) {
    std::array<std::size_t, 8> tab{};
    std::size_t found = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\t') continue;
        if (found == tab.size()) return std::nullopt;  // a ninth Tab
        tab[found++] = i;
    }
    if (found != tab.size()) return std::nullopt;
    auto field = [&](std::size_t k) {  // field k (0-based) between Tabs k-1 and k
        const std::size_t from = k == 0 ? 0 : tab[k - 1] + 1;
        const std::size_t to = k < tab.size() ? tab[k] : line.size();
        return line.substr(from, to - from);
    };
    const Integer deck = 52 + Module1::N_Jokers;
    std::array<bool, 56> seen{};
    for (std::size_t k = 0; k < 5; ++k) {
        const auto card = Whole(field(k), deck);
        if (!card || *card < 1 || seen[static_cast<std::size_t>(*card)]) return std::nullopt;
        seen[static_cast<std::size_t>(*card)] = true;
    }
    const auto weight = Whole(field(6), std::numeric_limits<Integer>::max());
    const auto hold = Whole(field(7), 32);
    const auto ev = Fmt::ReadSetting(field(8));
    if (!weight || !hold || !ev) return std::nullopt;
    Element e;
    e.hold = static_cast<Integer>(*hold);
    e.hand = String(line.substr(0, tab[5]));
    e.weight = static_cast<Integer>(*weight);
    e.ev = *ev;
    e.joker = seen[53];
    return e;
}

// Which section of a chart a line belongs to.
enum class Section { Outside, Natural, Joker };

// The elements of a whole file, checked line by line; nothing when the file
// is refused (its message shown).
struct ReadFile {
    std::vector<Element> natural;
    std::vector<Element> joker;
    std::int64_t weightSum = 0;
};

// Reads the element sections of `name`. With `twoSections` a section opened
// by "---" holds the deals without the joker up to the next "---" (or "//"),
// and the deals with it follow up to "//"; otherwise every section runs up
// to "//". A file with no section line is refused.
std::optional<ReadFile> Read_Elements(const String& name, bool twoSections) {
    const std::filesystem::path file = Platform::AppFile(name);
    std::error_code ec;
    // A folder or a device named like the chart is no chart.
    std::ifstream in;
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        Platform::MsgBox(name + " could not be read.");
        return std::nullopt;
    }
    Window2::k_Progress = 0;
    auto refuse = [&](const String& message) -> std::optional<ReadFile> {
        Platform::MsgBox(message);
        Window2::k_Progress = -1;
        return std::nullopt;
    };
    ReadFile read;
    Section section = Section::Outside;
    bool anySection = false;
    long lineNo = 0;
    String line;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool dashes = line.compare(0, 3, "---") == 0;
        if (section == Section::Outside) {
            if (dashes) {
                section = Section::Natural;
                anySection = true;
            }
            continue;
        }
        if (line.compare(0, 2, "//") == 0) {
            section = Section::Outside;
            continue;
        }
        if (twoSections && dashes && section == Section::Natural) {
            section = Section::Joker;
            continue;
        }
        std::optional<Element> e = Cut(line);
        // With one joker the natural deals lack card 53 and the joker deals
        // hold it (Cut has made sure it is there at most once).
        if (e && twoSections) {
            if (e->joker != (section == Section::Joker)) e.reset();
        }
        if (!e)
            return refuse(name + " line " + Fmt::Str(static_cast<std::int64_t>(lineNo)) +
                          " is not a strategy element line.");
        read.weightSum += e->weight;
        (section == Section::Joker ? read.joker : read.natural).push_back(std::move(*e));
    }
    if (in.bad()) return refuse(name + " could not be read.");
    if (!anySection) return refuse(name + " holds no strategy elements.");
    return read;
}

// Files the elements in line order under their holds, the arrays grown where
// a hold needs more room than they have.
void File_Elements(std::vector<Element>& elements, Arr<Integer, 32>& n, DynArr2<String>& hand,
                   DynArr2<Integer>& weight, DynArr2<Double>& ev, DynArr2<Double>& hit, DynArr2<Double>& mom) {
    std::array<Integer, 33> perHold{};
    for (const Element& e : elements) ++perHold[static_cast<std::size_t>(e.hold)];
    const Integer need = *std::max_element(perHold.begin(), perHold.end());
    if (need > weight.UBound2()) {
        weight.Redim(32, need);
        hand.Redim(32, need);
        ev.Redim(32, need);
        hit.Redim(32, need);
        mom.Redim(32, need);
    }
    for (Element& e : elements) {
        const Integer k = ++n(e.hold);
        hand(e.hold, k) = std::move(e.hand);
        weight(e.hold, k) = e.weight;
        ev(e.hold, k) = e.ev;
    }
}

}  // namespace

bool Read_Chart(const String& name) {
    std::optional<ReadFile> read = Read_Elements(name, false);
    if (!read) return false;
    Analyze_Initialize();
    File_Elements(read->natural, N_Strategy_lastEV, hand_Strategy, count, lastEV, lastHit, lastMom);
    if (read->weightSum != kDealsOf52) Platform::MsgBox("This Strategy File maybe Corrupt.");
    Window2::k_Progress = -1;
    return true;
}

bool Read_Chart_JW(const String& name) {
    std::optional<ReadFile> read = Read_Elements(name, true);
    if (!read) return false;
    Analyze_Initialize_J();
    File_Elements(read->natural, N_Strategy_lastEV, hand_Strategy, count, lastEV, lastHit, lastMom);
    File_Elements(read->joker, N_Strategy_lastEV_J, hand_Strategy_J, count_J, lastEV_J, lastHit_J, lastMom_J);
    if (read->weightSum != kDealsOf53) Platform::MsgBox("This Strategy File maybe Corrupt.");
    Window2::k_Progress = -1;
    return true;
}

}  // namespace Module_Count

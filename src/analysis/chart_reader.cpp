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
    std::array<std::string_view, 9> fields;
    if (!Element_Fields(line, fields)) return std::nullopt;
    auto field = [&](std::size_t k) { return fields[k]; };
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
    e.hand = String(line.substr(0, static_cast<std::size_t>(fields[5].data() - line.data()) + fields[5].size()));
    e.weight = static_cast<Integer>(*weight);
    e.ev = *ev;
    e.joker = seen[53];
    return e;
}

}  // namespace

bool Element_Fields(std::string_view line, std::array<std::string_view, 9>& fields) {
    std::size_t found = 0, from = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != '\t') continue;
        if (found == fields.size()) return false;  // a ninth Tab
        fields[found++] = line.substr(from, i - from);
        from = i + 1;
    }
    return found == fields.size();
}

bool Read_Element_Lines(const String& name, const std::function<bool(std::string_view line)>& take) {
    return Read_Element_Lines(name, ElementSections::One,
                              [&](std::string_view line, ChartSection) { return take(line); });
}

bool Read_Element_Lines(const String& name, ElementSections sections,
                        const std::function<bool(std::string_view line, ChartSection section)>& take,
                        bool* anySection) {
    const std::filesystem::path file = Platform::AppFile(name);
    std::error_code ec;
    // A folder or a device named like the chart is no chart.
    std::ifstream in;
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        Platform::MsgBox(name + " could not be read.");
        return false;
    }
    const bool twoSections = sections == ElementSections::NaturalThenJoker;
    bool inSection = false;
    ChartSection section = ChartSection::Natural;
    if (anySection) *anySection = false;
    long lineNo = 0;
    String line;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool dashes = line.compare(0, 3, "---") == 0;
        if (!inSection) {
            inSection = dashes;
            section = ChartSection::Natural;
            if (dashes && anySection) *anySection = true;
            continue;
        }
        if (line.compare(0, 2, "//") == 0) {
            inSection = false;
            continue;
        }
        if (twoSections && dashes && section == ChartSection::Natural) {
            section = ChartSection::Joker;
            continue;
        }
        if (!take(line, section)) {
            Platform::MsgBox(name + " line " + Fmt::Str(static_cast<std::int64_t>(lineNo)) +
                             " is not a strategy element line.");
            return false;
        }
    }
    if (in.bad()) {
        Platform::MsgBox(name + " could not be read.");
        return false;
    }
    return true;
}

namespace {

// The element lines of a whole file, checked line by line.
struct ReadFile {
    std::vector<Element> natural;
    std::vector<Element> joker;
    std::int64_t weightSum = 0;
    bool anySection = false;  // a line beginning "---" opened a section
};

// Reads every element line of the file's sections; nullopt (after its one
// message) when the file cannot be read or a section line is no element line.
// With two sections the natural deals must lack card 53 and the joker deals
// hold it (Cut has made sure it is there at most once).
std::optional<ReadFile> Read_Elements(const String& name, ElementSections sections = ElementSections::One) {
    ReadFile file;
    const bool twoSections = sections == ElementSections::NaturalThenJoker;
    const bool read = Read_Element_Lines(
        name, sections,
        [&](std::string_view line, ChartSection section) {
            std::optional<Element> e = Cut(line);
            if (!e) return false;
            const bool jokerSection = section == ChartSection::Joker;
            if (twoSections && e->joker != jokerSection) return false;
            file.weightSum += e->weight;
            (jokerSection ? file.joker : file.natural).push_back(std::move(*e));
            return true;
        },
        &file.anySection);
    if (!read) return std::nullopt;
    return file;
}

// One section of the element store: the natural elements or their _J twins.
struct Store {
    Arr<Integer, 32>& n;
    DynArr2<String>& hand;
    DynArr2<Integer>& weight;
    DynArr2<Double>& ev;
    DynArr2<Double>& hit;
    DynArr2<Double>& mom;
};
Store Natural_Store() { return {N_Strategy_lastEV, hand_Strategy, count, lastEV, lastHit, lastMom}; }
Store Joker_Store() { return {N_Strategy_lastEV_J, hand_Strategy_J, count_J, lastEV_J, lastHit_J, lastMom_J}; }

// Gives every hold of the store room for the elements filed under it.
void Make_Room(const std::vector<Element>& elements, const Store& s) {
    std::array<Integer, 33> perHold{};
    for (const Element& e : elements) ++perHold[static_cast<std::size_t>(e.hold)];
    const Integer need = *std::max_element(perHold.begin(), perHold.end());
    if (need > s.weight.UBound2() || s.weight.UBound1() < 32) {
        s.weight.Redim(32, need);
        s.hand.Redim(32, need);
        s.ev.Redim(32, need);
        s.hit.Redim(32, need);
        s.mom.Redim(32, need);
    }
}

void File_Element(Element& e, const Store& s) {
    const Integer n = ++s.n(e.hold);
    s.hand(e.hold, n) = std::move(e.hand);
    s.weight(e.hold, n) = e.weight;
    s.ev(e.hold, n) = e.ev;
}

void File_Elements(std::vector<Element>& elements, const Store& s) {
    Make_Room(elements, s);
    for (Element& e : elements) File_Element(e, s);
}

// The whole file checked for Read_Chart and Read_Chart_JW, with the progress
// they show: nullopt after the message of a refused file.
std::optional<ReadFile> Read_Chart_File(const String& name, ElementSections sections) {
    Window2::k_Progress = 0;
    std::optional<ReadFile> read = Read_Elements(name, sections);
    if (read && !read->anySection) {
        Platform::MsgBox(name + " holds no strategy elements.");
        read.reset();
    }
    if (!read) Window2::k_Progress = -1;
    return read;
}

}  // namespace

bool Read_Chart(const String& name) {
    std::optional<ReadFile> read = Read_Chart_File(name, ElementSections::One);
    if (!read) return false;
    Analyze_Initialize();
    File_Elements(read->natural, Natural_Store());
    if (read->weightSum != kDealsOf52) Platform::MsgBox("This Strategy File maybe Corrupt.");
    Window2::k_Progress = -1;
    return true;
}

bool Read_Chart_JW(const String& name) {
    std::optional<ReadFile> read = Read_Chart_File(name, ElementSections::NaturalThenJoker);
    if (!read) return false;
    Analyze_Initialize_J();
    File_Elements(read->natural, Natural_Store());
    File_Elements(read->joker, Joker_Store());
    if (read->weightSum != kDealsOf53) Platform::MsgBox("This Strategy File maybe Corrupt.");
    Window2::k_Progress = -1;
    return true;
}

bool Read_Quick(const String& name) {
    std::optional<ReadFile> read = Read_Elements(name);
    if (!read) return false;
    std::vector<Element>& elements = read->natural;
    // Hold 32 is no hold a deal is played with: its elements are passed over
    // and what the store keeps there stays, unless the store must grow.
    std::erase_if(elements, [](const Element& e) { return e.hold > 31; });
    Make_Room(elements, Natural_Store());
    for (Integer h = 0; h <= 31; ++h) {
        for (Integer n = 0; n <= std::min<long>(N_Strategy_lastEV(h), count.UBound2()); ++n) {
            hand_Strategy(h, n).clear();
            lastEV(h, n) = 0;
            count(h, n) = 0;
        }
        N_Strategy_lastEV(h) = 0;
    }
    for (Element& e : elements) File_Element(e, Natural_Store());
    if (elem_EV.UBound() < kQuickListCap) elem_EV.RedimPreserve(kQuickListCap);
    if (elem_Strategy.UBound() < kQuickListCap) elem_Strategy.RedimPreserve(kQuickListCap);
    if (elem_predrawhand.UBound() < kQuickListCap) elem_predrawhand.RedimPreserve(kQuickListCap);
    if (elem_count.UBound() < kQuickListCap) elem_count.RedimPreserve(kQuickListCap);
    return true;
}

}  // namespace Module_Count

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

}  // namespace

namespace {

// How a section opened by "---" is laid out.
enum class Sections {
    One,               // element lines up to "//"
    NaturalThenJoker,  // the deals without card 53 up to the next "---" (or
                       // "//"), then those holding it up to "//"
};

// The element lines of a whole file, checked line by line.
struct ReadFile {
    std::vector<Element> natural;
    std::vector<Element> joker;
    std::int64_t weightSum = 0;
    bool anySection = false;  // a line beginning "---" opened a section
};

// Reads every element line of the file's sections; nullopt (after its one
// message) when the file cannot be read or a section line is no element line.
std::optional<ReadFile> Read_Elements(const String& name, Sections sections = Sections::One) {
    const std::filesystem::path file = Platform::AppFile(name);
    std::error_code ec;
    // A folder or a device named like the chart is no chart.
    std::ifstream in;
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        Platform::MsgBox(name + " could not be read.");
        return std::nullopt;
    }
    const bool twoSections = sections == Sections::NaturalThenJoker;
    enum class Section { Outside, Natural, Joker } section = Section::Outside;
    ReadFile read;
    long lineNo = 0;
    String line;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool dashes = line.compare(0, 3, "---") == 0;
        if (section == Section::Outside) {
            if (dashes) {
                section = Section::Natural;
                read.anySection = true;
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
        if (e && twoSections && e->joker != (section == Section::Joker)) e.reset();
        if (!e) {
            Platform::MsgBox(name + " line " + Fmt::Str(static_cast<std::int64_t>(lineNo)) +
                             " is not a strategy element line.");
            return std::nullopt;
        }
        read.weightSum += e->weight;
        (section == Section::Joker ? read.joker : read.natural).push_back(std::move(*e));
    }
    if (in.bad()) {
        Platform::MsgBox(name + " could not be read.");
        return std::nullopt;
    }
    return read;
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
std::optional<ReadFile> Read_Chart_File(const String& name, Sections sections) {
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
    std::optional<ReadFile> read = Read_Chart_File(name, Sections::One);
    if (!read) return false;
    Analyze_Initialize();
    File_Elements(read->natural, Natural_Store());
    if (read->weightSum != kDealsOf52) Platform::MsgBox("This Strategy File maybe Corrupt.");
    Window2::k_Progress = -1;
    return true;
}

bool Read_Chart_JW(const String& name) {
    std::optional<ReadFile> read = Read_Chart_File(name, Sections::NaturalThenJoker);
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

#include "analysis/chart_reader.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <new>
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

bool Read_Element_Lines(const String& name, const std::function<bool(std::string_view line)>& take,
                        ElementScan* scan) {
    return Read_Element_Lines(
        name, ElementSections::One, [&](std::string_view line, ChartSection) { return take(line); }, scan);
}

bool Read_Element_Lines(const String& name, ElementSections sections,
                        const std::function<bool(std::string_view line, ChartSection section)>& take,
                        ElementScan* scan) {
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
    ElementScan seen;
    bool ended = true;  // the last line read had its line end
    long lineNo = 0;
    String line;
    while (std::getline(in, line)) {
        ++lineNo;
        // getline stops at the end of the file only when the line has no
        // line end.
        ended = !in.eof();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool dashes = line.compare(0, 3, "---") == 0;
        if (!inSection) {
            inSection = dashes;
            section = ChartSection::Natural;
            if (dashes) seen.anySection = true;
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
        if (!ended || !take(line, section)) {
            Platform::MsgBox(name + " line " + Fmt::Str(static_cast<std::int64_t>(lineNo)) +
                             " is not a strategy element line.");
            return false;
        }
    }
    if (in.bad()) {
        Platform::MsgBox(name + " could not be read.");
        return false;
    }
    seen.closed = !inSection && ended;
    if (scan) *scan = seen;
    return true;
}

namespace {

// The element lines of a whole file, checked line by line.
struct ReadFile {
    std::vector<Element> natural;
    std::vector<Element> joker;
    std::int64_t weightSum = 0;
    ElementScan scan;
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
        &file.scan);
    if (!read) return std::nullopt;
    return file;
}

// One section of the element store: the natural elements or their _J twins.
struct Store {
    Arr<Integer, 32>& n;
    DynRows<String>& hand;
    DynRows<Integer>& weight;
    DynRows<Double>& ev;
    DynRows<Double>& hit;
    DynRows<Double>& mom;
};
Store Natural_Store() { return {N_Strategy_lastEV, hand_Strategy, count, lastEV, lastHit, lastMom}; }
Store Joker_Store() { return {N_Strategy_lastEV_J, hand_Strategy_J, count_J, lastEV_J, lastHit_J, lastMom_J}; }

// A section of the store built apart from the module's arrays. It takes
// their place only once it is whole, so that a file too large for the
// memory left changes nothing.
struct Columns {
    Arr<Integer, 32> n;
    DynRows<String> hand;
    DynRows<Integer> weight;
    DynRows<Double> ev;
    DynRows<Double> hit;
    DynRows<Double> mom;

    // Holds 0..32, each with room for elements 1..last, every element fresh.
    void Redim(long last) {
        hand.Redim(32, last);
        weight.Redim(32, last);
        ev.Redim(32, last);
        hit.Redim(32, last);
        mom.Redim(32, last);
    }
    // Gives hold h room for elements 1..last, every element fresh.
    void Room(Integer h, long last) {
        hand.RedimRow(h, last);
        weight.RedimRow(h, last);
        ev.RedimRow(h, last);
        hit.RedimRow(h, last);
        mom.RedimRow(h, last);
    }
    void File(Element& e) {
        const Integer k = ++n(e.hold);
        hand(e.hold, k) = std::move(e.hand);
        weight(e.hold, k) = e.weight;
        ev(e.hold, k) = e.ev;
    }
    // Moves the columns into the store's arrays; allocates nothing.
    void Commit(const Store& s) {
        s.n = n;
        s.hand = std::move(hand);
        s.weight = std::move(weight);
        s.ev = std::move(ev);
        s.hit = std::move(hit);
        s.mom = std::move(mom);
    }
};

std::array<long, 33> Per_Hold(const std::vector<Element>& elements) {
    std::array<long, 33> perHold{};
    for (const Element& e : elements) ++perHold[static_cast<std::size_t>(e.hold)];
    return perHold;
}

// A fresh section holding the file's elements in line order: each hold has
// the room an analysis gives it, or as much as its elements need.
Columns Fresh_Columns(std::vector<Element>& elements, Integer room) {
    const std::array<long, 33> perHold = Per_Hold(elements);
    Columns c;
    c.Redim(-1);
    for (Integer h = 0; h <= 32; ++h) c.Room(h, std::max<long>(room, perHold[static_cast<std::size_t>(h)]));
    for (Element& e : elements) c.File(e);
    return c;
}

// Runs the part of a read whose memory grows with the file. A file too
// large for the memory left is refused with the reader's message, after
// everything built for it has been let go.
bool Within_Memory(const String& name, const std::function<bool()>& read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
        Platform::MsgBox(name + " could not be read.");
        return false;
    }
}

// The whole file checked for Read_Chart and Read_Chart_JW, with the progress
// they show: nullopt after the message of a refused file.
std::optional<ReadFile> Read_Chart_File(const String& name, ElementSections sections) {
    std::optional<ReadFile> read = Read_Elements(name, sections);
    if (read && !read->scan.anySection) {
        Platform::MsgBox(name + " holds no strategy elements.");
        read.reset();
    }
    return read;
}

}  // namespace

bool Read_Chart(const String& name) {
    Window2::k_Progress = 0;
    Columns natural;
    bool whole = false;
    const bool read = Within_Memory(name, [&] {
        std::optional<ReadFile> file = Read_Chart_File(name, ElementSections::One);
        if (!file) return false;
        whole = file->weightSum == kDealsOf52 && file->scan.closed;
        natural = Fresh_Columns(file->natural, Strategy_Room());
        return true;
    });
    if (!read) {
        Window2::k_Progress = -1;
        return false;
    }
    Analyze_Initialize();
    natural.Commit(Natural_Store());
    if (!whole) Platform::MsgBox("This Strategy File maybe Corrupt.");
    Window2::k_Progress = -1;
    return true;
}

bool Read_Chart_JW(const String& name) {
    Window2::k_Progress = 0;
    Columns natural, joker;
    bool whole = false;
    const bool read = Within_Memory(name, [&] {
        std::optional<ReadFile> file = Read_Chart_File(name, ElementSections::NaturalThenJoker);
        if (!file) return false;
        whole = file->weightSum == kDealsOf53 && file->scan.closed;
        natural = Fresh_Columns(file->natural, Strategy_Room());
        joker = Fresh_Columns(file->joker, Strategy_Room_J());
        return true;
    });
    if (!read) {
        Window2::k_Progress = -1;
        return false;
    }
    Analyze_Initialize_J();
    natural.Commit(Natural_Store());
    joker.Commit(Joker_Store());
    if (!whole) Platform::MsgBox("This Strategy File maybe Corrupt.");
    Window2::k_Progress = -1;
    return true;
}

bool Read_Quick(const String& name) {
    Columns filed;
    const bool read = Within_Memory(name, [&] {
        std::optional<ReadFile> file = Read_Elements(name);
        if (!file) return false;
        std::vector<Element>& elements = file->natural;
        // Hold 32 is no hold a deal is played with: its elements are passed
        // over and what the store keeps there stays.
        std::erase_if(elements, [](const Element& e) { return e.hold > 31; });
        const std::array<long, 33> perHold = Per_Hold(elements);
        // The store as it stands, holds 0..31 emptied; a hold whose room is
        // too small for its elements gets the room it needs.
        Columns c;
        c.n = N_Strategy_lastEV;
        c.hand = hand_Strategy;
        c.weight = count;
        c.ev = lastEV;
        c.hit = lastHit;
        c.mom = lastMom;
        if (c.hand.UBound1() < 32 || c.weight.UBound1() < 32 || c.ev.UBound1() < 32 || c.hit.UBound1() < 32 ||
            c.mom.UBound1() < 32) {
            c.Redim(0);  // a store never sized
        }
        for (Integer h = 0; h <= 31; ++h) {
            const long need = perHold[static_cast<std::size_t>(h)];
            const long room = std::min({c.hand.UBound2(h), c.weight.UBound2(h), c.ev.UBound2(h), c.hit.UBound2(h),
                                        c.mom.UBound2(h)});
            if (need > room) {
                c.Room(h, need);
            } else {
                for (long k = 0; k <= std::min<long>(c.n(h), room); ++k) {
                    c.hand(h, k).clear();
                    c.ev(h, k) = 0;
                    c.weight(h, k) = 0;
                }
            }
            c.n(h) = 0;
        }
        for (Element& e : elements) c.File(e);
        filed = std::move(c);
        return true;
    });
    if (!read) return false;
    filed.Commit(Natural_Store());
    if (elem_EV.UBound() < kQuickListCap) elem_EV.RedimPreserve(kQuickListCap);
    if (elem_Strategy.UBound() < kQuickListCap) elem_Strategy.RedimPreserve(kQuickListCap);
    if (elem_predrawhand.UBound() < kQuickListCap) elem_predrawhand.RedimPreserve(kQuickListCap);
    if (elem_count.UBound() < kQuickListCap) elem_count.RedimPreserve(kQuickListCap);
    return true;
}

}  // namespace Module_Count

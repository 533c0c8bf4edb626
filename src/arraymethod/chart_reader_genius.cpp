#include "arraymethod/chart_reader_genius.h"

#include <array>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/chart_reader.h"
#include "arraymethod/strategy_elements.h"
#include "counting/binomial.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "state/array_strategy_state.h"
#include "state/game_state.h"
#include "state/window_state.h"

namespace Module2 {
namespace {

struct Element {
    Integer hold = 0;
    String hand;
    Int64 weight = 0;
    Int64 ev = 0;
};

// A whole number of digits only, with a leading "-" when `sign`, within
// -most..most.
std::optional<Int64> Whole(std::string_view text, Int64 most, bool sign = false) {
    bool negative = false;
    if (sign && !text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 18) return std::nullopt;
    Int64 v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > most) return std::nullopt;
    return negative ? -v : v;
}

// Cuts an element line; nullopt when it is not one.
std::optional<Element> Cut(std::string_view line, Int64 deals) {
    std::array<std::string_view, 9> field;
    if (!Module_Count::Element_Fields(line, field)) return std::nullopt;
    Int64 last = 0;
    for (std::size_t k = 0; k < 5; ++k) {
        const auto card = Whole(field[k], 52 + Module1::N_Jokers);
        if (!card || *card <= last) return std::nullopt;  // cards ascend, so none repeats
        last = *card;
    }
    const auto weight = Whole(field[6], deals);
    const auto hold = Whole(field[7], 31);
    const auto ev = Whole(field[8], Int64{1} << 62, true);
    if (!weight || !hold || !ev) return std::nullopt;
    return Element{static_cast<Integer>(*hold), String(line.substr(0, static_cast<std::size_t>(field[5].data() - line.data()) + field[5].size())), *weight, *ev};
}

// The elements of a file filed by hold, apart from the store.
struct Filed {
    Arr<Int32, 32> n;
    HoldColumn<Int64> ev, mom, hit, weight;
    HoldColumn<Int32> nWild;
    HoldColumn<String> hand;
    Int64 weightSum = 0;
    bool closed = false;  // the file ends as the writers end it
};

// Reads and files every element line; nullopt after the message of a file
// that cannot be read, holds a bad line or holds no element.
std::optional<Filed> Read_Elements(const String& name, Int64 deals) {
    std::vector<Element> elements;
    Int64 weightSum = 0;
    Module_Count::ElementScan scan;
    const bool read = Module_Count::Read_Element_Lines(
        name,
        [&](std::string_view line) {
            std::optional<Element> e = Cut(line, deals);
            if (!e) return false;
            weightSum += e->weight;
            elements.push_back(std::move(*e));
            return true;
        },
        &scan);
    if (!read) return std::nullopt;
    if (elements.empty()) {
        Platform::MsgBox(name + " holds no strategy element.");
        return std::nullopt;
    }
    Filed f;
    f.weightSum = weightSum;
    f.closed = scan.closed;
    for (Element& e : elements) {
        const Integer h = e.hold;
        f.ev.Append(h, e.ev);
        f.mom.Append(h, 0);
        f.hit.Append(h, 0);
        f.nWild.Append(h, 0);
        f.weight.Append(h, e.weight);
        f.hand.Append(h, std::move(e.hand));
        ++f.n(h);
    }
    return f;
}

}  // namespace

bool Read_Chart_Genius(const String& name) {
    const Int64 deals = Module_Count::Combin(52 + Module1::N_Jokers, 5);
    // The elements are read and filed apart from the store, which takes them
    // only once all is held: a file too large for the memory left changes
    // nothing and is refused with the reader's message.
    std::optional<Filed> filed;
    try {
        filed = Read_Elements(name, deals);
    } catch (const std::bad_alloc&) {
        Platform::MsgBox(name + " could not be read.");
        return false;
    }
    if (!filed) return false;

    Analyze_Initialize_Strategy_Genius();
    lastEV = std::move(filed->ev);
    lastMom = std::move(filed->mom);
    lastHit = std::move(filed->hit);
    lastNWild = std::move(filed->nWild);
    count = std::move(filed->weight);
    hand_Strategy = std::move(filed->hand);
    N_strategy_lastEV = filed->n;
    if (filed->weightSum != deals || !filed->closed) Platform::MsgBox("This Strategy File maybe Corrupt.");
    Window2::k_Progress = -1;
    return true;
}

}  // namespace Module2

#include "analysis/strategy_elements.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>

#include "analysis/analysis_setup.h"
#include "analysis/element_index.h"
#include "platform/platform.h"
#include "rules/cards.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/strategy_state.h"

namespace Module_Count {
namespace {

struct Key {
    std::uint64_t ev, mom, hit;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const {
        std::uint64_t h = k.ev * 0x9E3779B97F4A7C15ull;
        h = Hash_Mix(h, k.mom);
        h = Hash_Mix(h, k.hit);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// Adding +0.0 turns -0.0 into +0.0, so equal values have equal bits (the
// values are sums of finite quotients and never NaN).
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v + 0.0); }

Key KeyOf(double ev, double mom, double hit) { return {Bits(ev), Bits(mom), Bits(hit)}; }

// One kind of strategy elements (natural, or deals holding the joker): its
// tables, its cap per hold and the lookup index per hold.
class ElementRecorder {
public:
    struct Tables {
        DynRows<Double>& ev;
        DynRows<Double>& mom;
        DynRows<Double>& hit;
        DynRows<Integer>& count;
        DynRows<String>& hand;
        Arr<Integer, 32>& n;
    };

    ElementRecorder(Tables t, Integer cap) : t_(t), cap_(cap) {}

    void Reset() { index_.Reset(); }

    // Files the deal in D_cards under maxEVstrategy with the weight phase. A
    // new element that finds the hold's room full is left out; the first
    // such deal of a hold in a run shows capMessage(hold).
    void Record(const std::function<String(Integer)>& capMessage) {
        const Integer h = maxEVstrategy;
        const Key key = KeyOf(C_EV(h), C_Mom(h), C_Hit(h));
        const Integer n = t_.n(h);
        const Integer found = index_.Find(h, n, key, [this](Integer hold, Integer i) {
            return KeyOf(t_.ev(hold, i), t_.mom(hold, i), t_.hit(hold, i));
        });
        if (found != 0) {
            t_.count(h, found) += phase;
            return;
        }
        // The room the set-up gave the hold (none before any set-up), never
        // beyond the cap.
        const long given = h <= t_.ev.UBound1() ? t_.ev.UBound2(h) : -1;
        const Integer room = static_cast<Integer>(std::min<long>(cap_, given));
        if (n >= room) {
            index_.Full(h, capMessage(h));
            return;
        }
        const Integer i = n + 1;
        t_.ev(h, i) = C_EV(h);
        t_.hit(h, i) = C_Hit(h);
        t_.mom(h, i) = C_Mom(h);
        t_.count(h, i) = phase;
        String text;
        for (Integer k = 1; k <= 5; ++k) text += std::to_string(Module1::D_cards(k)) + "\t";
        Module1::Textize_5Cards();
        t_.hand(h, i) = text + Module1::Dealthand_long;
        t_.n(h) = i;
        index_.Added(h, i, key);
    }

private:
    Tables t_;
    Integer cap_;
    Element_Index<Key, KeyHash> index_;
};

ElementRecorder& Natural() {
    static ElementRecorder r({lastEV, lastMom, lastHit, count, hand_Strategy, N_Strategy_lastEV}, kStrategyCap);
    return r;
}

ElementRecorder& Joker() {
    static ElementRecorder r({lastEV_J, lastMom_J, lastHit_J, count_J, hand_Strategy_J, N_Strategy_lastEV_J},
                             kStrategyCap_J);
    return r;
}

}  // namespace

void Reset_Strategy_Index() {
    Natural().Reset();
    Joker().Reset();
}

void Make_Chart() {
    Natural().Record([](Integer h) { return "Over 4000 Strategies in Make_Chart, maxStr:" + std::to_string(h); });
}

void Make_Chart_JW() {
    Joker().Record([](Integer) { return String("Over1000 Strategies in Make_Chart"); });
}

namespace {

// Holds 0..31 only: the re-rating and the adoption play those, and pass
// over elements filed under hold 32.
Int64 Weights(const Arr<Integer, 32>& n, const DynRows<Integer>& weight) {
    Int64 sum = 0;
    for (Integer h = 0; h <= 31 && h <= weight.UBound1(); ++h)
        for (Integer e = 1; e <= std::min<long>(n(h), weight.UBound2(h)); ++e) sum += weight(h, e);
    return sum;
}

}  // namespace

Int64 Element_Weights() { return Weights(N_Strategy_lastEV, count); }

Int64 Element_Weights_J() { return Weights(N_Strategy_lastEV_J, count_J); }

}  // namespace Module_Count

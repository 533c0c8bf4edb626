#include "analysis/strategy_elements.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "analysis/analysis_setup.h"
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
        h ^= (k.mom + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2));
        h ^= (k.hit + 0x85EBCA77C2B2AE63ull + (h << 6) + (h >> 2));
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// Adding +0.0 turns -0.0 into +0.0, so equal values have equal bits (the
// values are sums of finite quotients and never NaN).
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v + 0.0); }

Key KeyOf(double ev, double mom, double hit) { return {Bits(ev), Bits(mom), Bits(hit)}; }

struct HoldIndex {
    std::unordered_map<Key, Integer, KeyHash> first;  // situation -> its first element
    Integer indexed = 0;                              // elements 1..indexed are in the map
};

std::array<HoldIndex, 33> g_index;
std::array<bool, 33> g_capShown{};

// Brings hold h's index up to the elements recorded: rebuilt when elements
// were taken away behind its back, extended when some were added.
HoldIndex& Synced(Integer h) {
    HoldIndex& ix = g_index[static_cast<std::size_t>(h)];
    const Integer n = N_Strategy_lastEV(h);
    if (ix.indexed > n) {
        ix.first.clear();
        ix.indexed = 0;
    }
    while (ix.indexed < n) {
        ++ix.indexed;
        const Integer i = ix.indexed;
        ix.first.try_emplace(KeyOf(lastEV(h, i), lastMom(h, i), lastHit(h, i)), i);
    }
    return ix;
}

}  // namespace

void Reset_Strategy_Index() {
    for (HoldIndex& ix : g_index) {
        ix.first.clear();
        ix.indexed = 0;
    }
    g_capShown.fill(false);
}

void Make_Chart() {
    const Integer h = maxEVstrategy;
    HoldIndex& ix = Synced(h);
    const Key key = KeyOf(C_EV(h), C_Mom(h), C_Hit(h));
    if (auto it = ix.first.find(key); it != ix.first.end()) {
        count(h, it->second) += phase;
        return;
    }
    const Integer n = N_Strategy_lastEV(h);
    // The room Analyze_Initialize gave the arrays, never beyond the cap.
    const Integer room = std::min<Integer>(kStrategyCap, static_cast<Integer>(lastEV.UBound2()));
    if (n >= room) {
        if (!g_capShown[static_cast<std::size_t>(h)]) {
            g_capShown[static_cast<std::size_t>(h)] = true;
            Platform::MsgBox("Over 4000 Strategies in Make_Chart, maxStr:" + std::to_string(h));
        }
        return;
    }
    const Integer i = n + 1;
    lastEV(h, i) = C_EV(h);
    lastHit(h, i) = C_Hit(h);
    lastMom(h, i) = C_Mom(h);
    count(h, i) = phase;
    String text;
    for (Integer k = 1; k <= 5; ++k) text += std::to_string(Module1::D_cards(k)) + "\t";
    Module1::Textize_5Cards();
    hand_Strategy(h, i) = text + Module1::Dealthand_long;
    N_Strategy_lastEV(h) = i;
    ix.first.emplace(key, i);
    ix.indexed = i;
}

}  // namespace Module_Count

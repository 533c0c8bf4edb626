/*
 * Files deals as strategy elements per best hold, keyed by exact EV, moment, hit and, when asked,
 * the wild count. File first looks the key up through a hash index over the hold's stored
 * elements. On a match it adds the weight; otherwise it appends to parallel per-hold arrays and
 * registers the new position. Analyze_Initialize_Strategy_Genius must run first: it sets the room
 * and empties the arrays and the index together, so they stay in step.
 */
#include "arraymethod/strategy_elements.h"

#include <algorithm>
#include <array>

#include "analysis/analysis_setup.h"
#include "analysis/element_index.h"
#include "platform/format.h"
#include "rules/cards.h"
#include "state/array_strategy_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/window_state.h"

namespace Module2 {
namespace {

struct Key {
    Int64 ev, mom, hit;
    Int32 wild;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const {
        std::uint64_t h = static_cast<std::uint64_t>(k.ev) * 0x9E3779B97F4A7C15ull;
        h = Module_Count::Hash_Mix(h, static_cast<std::uint64_t>(k.mom));
        h = Module_Count::Hash_Mix(h, static_cast<std::uint64_t>(k.hit));
        h = Module_Count::Hash_Mix(h, static_cast<std::uint64_t>(k.wild));
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

Module_Count::Element_Index<Key, KeyHash>& Index() {
    static Module_Count::Element_Index<Key, KeyHash> index;
    return index;
}

// Deuces take priority over sevens, and sevens over jokers. Example: wild deuces with jokers still
// gives 2.
Integer WildWeight() {
    if (Module1::R_DucesWild) return 2;
    if (Module1::R_SevensWild) return 1;
    return Module1::N_Jokers;
}

// Files a deal with its key and weight; `cards` (when given) are put in
// Module1::D_cards for the element's text, else D_cards holds the deal.
void File(const ElementKey& k, bool withWild, Int64 weight, const std::array<Integer, 5>* cards) {
    const Integer h = k.hold;
    const Key key{k.ev, k.mom, k.hit, k.wild};
    const Integer n = N_strategy_lastEV(h);
    // Stored elements are rebuilt as keys with the wild field zeroed when withWild is off,
    // matching the zero in the key. Find gives 0 for no match.
    const Integer found = Index().Find(h, n, key, [withWild](Integer hold, Integer i) {
        return Key{lastEV(hold, i), lastMom(hold, i), lastHit(hold, i), withWild ? lastNWild(hold, i) : 0};
    });
    if (found != 0) {
        // A match only adds weight; the element keeps the first deal's text.
        count(h, found) += weight;
        return;
    }
    // The room is per hold. A deal new to a full hold is dropped and the hold is reported through
    // Index().Full.
    if (n >= strategy_room) {
        Index().Full(h, "Over " + Fmt::Str(k_strategy_size) + " Strategies in Make_Chart, maxStr:" + Fmt::Str(h));
        return;
    }
    if (cards)
        for (Integer p = 1; p <= 5; ++p) Module1::D_cards(p) = (*cards)[static_cast<std::size_t>(p - 1)];
    String text;
    // The text is the five card numbers, each followed by a Tab, then the long hand text made by
    // Textize_5Cards.
    for (Integer p = 1; p <= 5; ++p) text += Fmt::Str(Module1::D_cards(p)) + "\t";
    Module1::Textize_5Cards();
    // All six arrays gain one entry at position n+1, so they stay aligned by index.
    lastEV.Append(h, k.ev);
    lastHit.Append(h, k.hit);
    lastMom.Append(h, k.mom);
    lastNWild.Append(h, k.wild);
    count.Append(h, weight);
    hand_Strategy.Append(h, text + Module1::Dealthand_long);
    N_strategy_lastEV(h) = n + 1;
    // The index learns the new position only after the append, so the next Find for this key
    // matches it.
    Index().Added(h, n + 1, key);
}

// Files the deal in D_cards as the main evaluation valued it.
void Record(bool withWild) { File(Element_Key_Genius(MainEvaluation, withWild), withWild, phase, nullptr); }

}  // namespace

Integer Strategy_Room_Genius() {
    const Integer k =
        std::clamp(Window2::k_Strategies, Module_Count::kMinStrategies, Module_Count::kMaxStrategies);
    // Example: k 1000 with wild deuces gives 200 x 3 = 600; with no wild cards and no jokers, 200.
    return static_cast<Integer>((k * 0.2) * (WildWeight() + 1));
}

void Analyze_Initialize_Strategy_Genius() {
    using Module_Count::elem_count, Module_Count::elem_EV, Module_Count::elem_predrawhand, Module_Count::elem_Strategy;
    using Module_Count::elem_count_J, Module_Count::elem_EV_J, Module_Count::elem_predrawhand_J,
        Module_Count::elem_Strategy_J;
    // The clamped value is written back, so the window also shows the value in force.
    Window2::k_Strategies =
        std::clamp(Window2::k_Strategies, Module_Count::kMinStrategies, Module_Count::kMaxStrategies);
    const Integer k = Window2::k_Strategies;
    k_strategy_size = k;
    strategy_room = Strategy_Room_Genius();
    F_WildCountKey = Module1::R_DucesWild || Module1::R_SevensWild || Module1::N_Jokers > 0;
    lastEV.Clear();
    lastMom.Clear();
    lastHit.Clear();
    lastNWild.Clear();
    count.Clear();
    hand_Strategy.Clear();
    N_strategy_lastEV.Clear();
    elem_count.Redim(k);
    elem_EV.Redim(k);
    elem_predrawhand.Redim(k);
    elem_Strategy.Redim(k);
    // The joker list is half of k, truncated. Example: 1001 gives 500.
    const Integer kJ = static_cast<Integer>(k * 0.5);
    elem_count_J.Redim(kJ);
    elem_EV_J.Redim(kJ);
    elem_predrawhand_J.Redim(kJ);
    elem_Strategy_J.Redim(kJ);
    Index().Reset();
}

ElementKey Element_Key_Genius(const Evaluation& v, bool withWild) {
    const Integer h = v.C_Best;
    // The wild count comes from the calling thread's hand state, so it must be read before that
    // thread classifies another hand.
    const Int32 wild = withWild ? Module1::HN_Deuces + Module1::HN_Jokers : 0;
    return {h, v.C_EV(h), v.C_Mom(h), v.C_Hit(h), wild};
}

void File_Deal_Genius(const ElementKey& key, bool withWild, Int64 weight, const std::array<Integer, 5>& cards) {
    File(key, withWild, weight, &cards);
}

void Make_Chart_Genius() { Record(false); }

void Make_Chart_Genius_DW() { Record(true); }

// Uses the key form F_WildCountKey chose at initialisation, not the switches in force now.
void Record_Deal_Genius() { Record(F_WildCountKey); }

Int64 Element_Weights_Genius() {
    Int64 sum = 0;
    for (Integer h = 0; h <= 32; ++h)
        for (Integer n = 1; n <= N_strategy_lastEV(h); ++n) sum += count(h, n);
    return sum;
}

}  // namespace Module2

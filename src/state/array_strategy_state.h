#pragma once
// The array method's strategy elements: per best hold h = 0..32 the elements
// n = 1..N_strategy_lastEV(h), each with its exact key values on the scale L,
// its weight and the text of its first deal. The store is the array method's
// own (the ordinary method keeps its elements in Module_Count), so neither
// method ever reads texts sized or filled under the other's counts.
#include <array>
#include <utility>
#include <vector>

#include "platform/arrays.h"
#include "platform/types.h"

namespace Module2 {

// One value per element of each hold 0..32, reached as a(h, n) for n =
// 1..the hold's elements (n = 0 exists and stays empty). Storage grows with
// the elements recorded; the room per hold is a limit, not a size.
template <typename T>
class HoldColumn {
public:
    HoldColumn() { Clear(); }
    T& operator()(long h, long n) {
        QUIL_BOUND(h, 32, 1);
        std::vector<T>& v = d_[static_cast<std::size_t>(h)];
        QUIL_BOUND(n, static_cast<long>(v.size()) - 1, 2);
        return v[static_cast<std::size_t>(n)];
    }
    const T& operator()(long h, long n) const {
        QUIL_BOUND(h, 32, 1);
        const std::vector<T>& v = d_[static_cast<std::size_t>(h)];
        QUIL_BOUND(n, static_cast<long>(v.size()) - 1, 2);
        return v[static_cast<std::size_t>(n)];
    }
    // Elements held for hold h.
    long Size(long h) const { return static_cast<long>(d_[static_cast<std::size_t>(h)].size()) - 1; }
    void Append(long h, T value) { d_[static_cast<std::size_t>(h)].push_back(std::move(value)); }
    void Clear() {
        for (std::vector<T>& v : d_) {
            v.clear();
            v.shrink_to_fit();
            v.emplace_back();
        }
    }

private:
    std::array<std::vector<T>, 33> d_;
};

inline Arr<Int32, 32> N_strategy_lastEV;  // elements per hold; (32) stays 0
inline HoldColumn<Int64> lastEV;    // EV x L of the element's situation
inline HoldColumn<Int64> lastMom;   // moment x L (a key field only; 0 when read from a chart)
inline HoldColumn<Int64> lastHit;   // probability of a paying result x L (key field only)
inline HoldColumn<Int32> lastNWild; // wild cards of the first deal (key field in wild and joker games)
inline HoldColumn<Int64> count;     // weight: the deals the element stands for
inline HoldColumn<String> hand_Strategy;  // first deal: five card numbers, each + Tab, then its long text
// Room per hold the last initialisation gave (elements 1..room), and
// whether the wild count belongs to the key.
inline Int32 strategy_room = 0;
inline Boolean F_WildCountKey = false;

}  // namespace Module2

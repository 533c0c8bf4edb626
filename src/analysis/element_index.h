#pragma once
// The lookup behind every strategy element collector: per best hold 0..32, a
// hash from an element's key to the first element recorded with it, kept in
// step with the element arrays it indexes, and the "hold is full" message
// shown once per hold and run. It finds exactly what a search of the hold's
// elements in recorded order would find, in constant time per deal.
#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/platform.h"
#include "platform/types.h"

namespace Module_Count {

// Key: an equality-comparable value type; Hash: its hash.
template <typename Key, typename Hash>
class Element_Index {
public:
    // Reads the key of element i of hold h from the element arrays.
    using KeyAt = std::function<Key(Integer h, Integer i)>;

    // Forgets every index and message shown: the next lookup rebuilds the
    // index from the arrays.
    void Reset() {
        for (Hold& hold : holds_) {
            hold.first.clear();
            hold.indexed = 0;
        }
        fullShown_.fill(false);
    }

    // The first of elements 1..n of hold h with this key, or 0. The index
    // follows the arrays: rebuilt when elements were taken away behind its
    // back, extended when some were added.
    Integer Find(Integer h, Integer n, const Key& key, const KeyAt& keyAt) {
        Hold& hold = holds_[static_cast<std::size_t>(h)];
        if (hold.indexed > n) {
            hold.first.clear();
            hold.indexed = 0;
        }
        while (hold.indexed < n) {
            ++hold.indexed;
            hold.first.try_emplace(keyAt(h, hold.indexed), hold.indexed);
        }
        const auto it = hold.first.find(key);
        return it == hold.first.end() ? 0 : it->second;
    }

    // Element i of hold h, just appended as the hold's last, has this key.
    void Added(Integer h, Integer i, const Key& key) {
        Hold& hold = holds_[static_cast<std::size_t>(h)];
        hold.first.try_emplace(key, i);
        hold.indexed = i;
    }

    // A deal new to the full hold h: the message, the first time in the run.
    void Full(Integer h, const String& message) {
        bool& shown = fullShown_[static_cast<std::size_t>(h)];
        if (shown) return;
        shown = true;
        Platform::MsgBox(message);
    }

private:
    struct Hold {
        std::unordered_map<Key, Integer, Hash> first;
        Integer indexed = 0;  // elements 1..indexed are in the map
    };
    std::array<Hold, 33> holds_;
    std::array<bool, 33> fullShown_{};
};

// Mixes one more 64-bit word into a hash.
inline std::uint64_t Hash_Mix(std::uint64_t h, std::uint64_t v) {
    return h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

}  // namespace Module_Count

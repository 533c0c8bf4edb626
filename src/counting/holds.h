#pragma once
// Hold patterns 0..31: 0 holds nothing, 1..5 one card, 6..15 two, 16..25
// three, 26..30 four, 31 all five; within a group the kept positions stand in
// lexicographic order.
#include <array>
#include <cstdint>

#include "platform/types.h"

namespace Holds {

// Bit p-1 set when the pattern keeps position p (1..5).
inline constexpr std::array<std::uint8_t, 32> kKeptMask = [] {
    std::array<std::uint8_t, 32> m{};
    int h = 0;
    for (int size = 0; size <= 5; ++size) {
        // every subset of {1..5} of this size, lexicographically by positions
        std::array<int, 5> idx{};
        for (int i = 0; i < size; ++i) idx[i] = i;
        while (true) {
            std::uint8_t mask = 0;
            for (int i = 0; i < size; ++i) mask |= static_cast<std::uint8_t>(1u << idx[i]);
            m[h++] = mask;
            int i = size - 1;
            while (i >= 0 && idx[i] == 5 - size + i) --i;
            if (i < 0) break;
            ++idx[i];
            for (int j = i + 1; j < size; ++j) idx[j] = idx[j - 1] + 1;
        }
    }
    return m;
}();

constexpr bool Keeps(int pattern, int position) { return (kKeptMask[pattern] >> (position - 1)) & 1u; }

constexpr int CardsKept(int pattern) {
    return pattern == 0 ? 0 : pattern <= 5 ? 1 : pattern <= 15 ? 2 : pattern <= 25 ? 3 : pattern <= 30 ? 4 : 5;
}

// Pattern index of a set of kept positions given as a bit mask.
constexpr int PatternOfMask(std::uint8_t mask) {
    for (int h = 0; h < 32; ++h)
        if (kKeptMask[h] == mask) return h;
    return -1;
}

}  // namespace Holds

namespace Module_Count {

// Writes the 32 hold texts of the deal in Module1::Dealthand into C_Hands.
void Generate_Index();
// Sets Hold_EVstrategy(1..5) to the positions pattern h keeps.
void MaxEVstgy_2_holdcard(Integer h);

}  // namespace Module_Count

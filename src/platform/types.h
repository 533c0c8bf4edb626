#pragma once
// The program's scalar types, named as the program names them.
#include <cstdint>
#include <string>

using Integer = std::int32_t;
using Int8 = std::int8_t;
using Int16 = std::int16_t;
using Int32 = std::int32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using Double = double;
using Boolean = bool;
using String = std::string;  // UTF-8 text

// A colour of the strategy lists' palette.
struct RGBColor {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const RGBColor&) const = default;
};

/*
 * Converts between numbers and text. FormatMask parses the mask into MaskParts, gets rounded
 * digits from printf-style formatting, and has Compose trim and pad them before adding the suffix.
 * Str and StrFixed give the seven-significant-digit default form, and StrExact falls back to
 * to_chars when that form does not read back. Val reads leniently for as long as the text looks
 * like a number. ReadNumber first checks that the whole text is one number and only then lets Val
 * convert it, and ReadSetting and ReadWholeSetting add the size limit and truncation on top.
 */
#include "platform/format.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Fmt {
namespace {

// A parsed mask: the literal text around the placeholders, the number of integer and fraction
// placeholders, and how many digits each part must show.
struct MaskParts {
    std::string prefix;
    int intPlaceholders = 0;
    int intZeros = 0;  // '0' placeholders in the integer part: minimum digits
    bool hasPoint = false;
    int fracPlaceholders = 0;
    int fracMinDigits = 0;  // digits up to the last '0' of the fraction
    bool scientific = false;
    std::string suffix;
};

// Reads the mask in one pass: the prefix up to the first '#', '0' or '.', then the integer
// placeholders (commas are skipped and not counted), then an optional point and fraction, then an
// optional exponent marker. Example: "##0.0#" gives intPlaceholders 3, intZeros 1,
// fracPlaceholders 2 and fracMinDigits 1.
MaskParts ParseMask(std::string_view mask) {
    MaskParts m;
    std::size_t i = 0;
    while (i < mask.size() && mask[i] != '#' && mask[i] != '0' && mask[i] != '.') m.prefix += mask[i++];
    for (; i < mask.size() && (mask[i] == '#' || mask[i] == '0' || mask[i] == ','); ++i) {
        if (mask[i] == ',') continue;
        ++m.intPlaceholders;
        if (mask[i] == '0') ++m.intZeros;
        else m.intZeros = 0;  // a '#' after a '0' resets: only trailing zeros force digits
    }
    if (i < mask.size() && mask[i] == '.') {
        m.hasPoint = true;
        ++i;
        for (; i < mask.size() && (mask[i] == '#' || mask[i] == '0'); ++i) {
            ++m.fracPlaceholders;
            if (mask[i] == '0') m.fracMinDigits = m.fracPlaceholders;
        }
    }
    // An 'e' or 'E' right after the digits switches to scientific form; a sign after it is
    // consumed but not stored, because FormatMask writes the exponent's own sign.
    if (i + 1 < mask.size() + 1 && i < mask.size() && (mask[i] == 'e' || mask[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < mask.size() && (mask[j] == '+' || mask[j] == '-')) ++j;
        m.scientific = true;
        i = j;
    }
    // Everything after the recognised parts is literal text, including any later '#' or '0', so
    // "0.0 %" has the suffix " %".
    m.suffix = std::string(mask.substr(i));
    return m;
}

// Digits of |value| rounded to `frac` decimals: integer part and fraction.
void FixedDigits(double value, int frac, std::string& intPart, std::string& fracPart) {
    // The absolute value is printed because Compose adds the sign, and %.*f does all the rounding;
    // with frac 0 there is no point, so fracPart comes back empty.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", frac, std::fabs(value));
    std::string s(buf);
    auto dot = s.find('.');
    if (dot == std::string::npos) {
        intPart = s;
        fracPart.clear();
    } else {
        intPart = s.substr(0, dot);
        fracPart = s.substr(dot + 1);
    }
}

// Example: -0.001 with "0.00" prints as "0.00" (ip "0", fp "00"); all digits are zero, so the
// result gets no minus sign and reads "0.00".
std::string Compose(bool negative, std::string intPart, std::string fracPart, const MaskParts& m) {
    // Integer part: drop leading zeros, then pad to the forced minimum.
    std::size_t nz = intPart.find_first_not_of('0');
    // Stripping first and padding after means an integer part of "0" becomes "" when intZeros is
    // 0, which is why 0 with "#" gives an empty string.
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
    if (static_cast<int>(intPart.size()) < m.intZeros)
        intPart.insert(0, static_cast<std::size_t>(m.intZeros) - intPart.size(), '0');
    // Fraction: drop trailing zeros down to the forced minimum.
    while (static_cast<int>(fracPart.size()) > m.fracMinDigits && !fracPart.empty() && fracPart.back() == '0')
        fracPart.pop_back();
    bool allZero = intPart.find_first_not_of('0') == std::string::npos &&
                   fracPart.find_first_not_of('0') == std::string::npos;
    std::string out = m.prefix;
    if (negative && !allZero) out += '-';
    out += intPart;
    // The point stays even when the whole fraction was trimmed away: 3 with "#.##" gives "3.".
    if (m.hasPoint) out += '.';
    out += fracPart;
    return out;
}

}  // namespace

std::string FormatMask(double value, std::string_view mask) {
    MaskParts m = ParseMask(mask);
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    bool negative = std::signbit(value);
    if (!m.scientific) {
        std::string ip, fp;
        FixedDigits(value, m.fracPlaceholders, ip, fp);
        return Compose(negative, ip, fp, m) + m.suffix;
    }
    // Scientific: one integer digit, fraction as the mask allows.
    int exponent = 0;
    std::string ip, fp;
    // Zero bypasses %e and becomes mantissa "0" with exponent +0.
    if (value != 0.0) {
        char buf[64];
        // %e rounds to fracPlaceholders decimals and normalises to one integer digit, carrying
        // into the exponent when needed: 1234.5 with two places gives "1.23e+03", so the exponent
        // is 3.
        std::snprintf(buf, sizeof buf, "%.*e", m.fracPlaceholders, std::fabs(value));
        std::string s(buf);
        auto e = s.find('e');
        exponent = std::atoi(s.c_str() + e + 1);
        std::string mant = s.substr(0, e);
        auto dot = mant.find('.');
        ip = mant.substr(0, dot);
        fp = dot == std::string::npos ? std::string() : mant.substr(dot + 1);
    } else {
        ip = "0";
    }
    MaskParts mm = m;
    mm.intZeros = 1;  // the mantissa always shows its digit
    std::string out = Compose(negative, ip, fp, mm);
    out += 'e';
    out += exponent < 0 ? '-' : '+';
    // The exponent is rewritten without the zero padding %e adds: "+03" becomes "+3".
    out += std::to_string(exponent < 0 ? -exponent : exponent);
    return out + m.suffix;
}

std::string Str(std::int64_t value) { return std::to_string(value); }
std::string Str(std::uint64_t value) { return std::to_string(value); }

// %.7g chooses plain form for decimal exponents -4 through 6 of the rounded value and drops
// trailing zeros. Otherwise the value is redone with %.6e, which keeps six decimals: 1e8 gives
// "1.000000e+8".
std::string Str(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // -0.0 compares equal to 0.0, so both give "0".
    if (value == 0.0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", value);
    std::string s(buf);
    auto e = s.find('e');
    if (e == std::string::npos) return s;
    // Scientific: six decimals and an exponent without leading zeros.
    std::snprintf(buf, sizeof buf, "%.6e", value);
    s = buf;
    e = s.find('e');
    int exponent = std::atoi(s.c_str() + e + 1);
    std::string out = s.substr(0, e) + 'e' + (exponent < 0 ? '-' : '+');
    return out + std::to_string(exponent < 0 ? -exponent : exponent);
}

std::string StrFixed(double value) {
    if (std::isnan(value) || std::isinf(value) || value == 0.0) return Str(value);
    char buf[400];
    // The exponent of the value rounded to seven significant digits decides
    // how many decimals keep those digits.
    std::snprintf(buf, sizeof buf, "%.6e", value);
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    const double rounded = std::strtod(buf, nullptr);
    // Example: 0.00001234567891 prints as 1.234568e-05, so the exponent is -5 and there are 11
    // decimals, giving "0.00001234568". For 123456789 the exponent is 8, so there are 0 decimals,
    // giving "123456800".
    std::snprintf(buf, sizeof buf, "%.*f", std::max(0, 6 - exponent), rounded);
    std::string s(buf);
    // Zeros are trimmed only after a point, so an integer result such as 123456800 keeps them.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

// Finds the longest leading span that looks like an unsigned number, converts just that span with
// from_chars, and applies the sign at the end. No digits around the point ("." or "-.") gives 0.
double Val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::size_t start = i;
    auto digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    while (digit(i)) ++i;
    bool intDigits = i > start;
    bool fracDigits = false;
    if (i < text.size() && text[i] == '.') {
        std::size_t f = i + 1;
        while (digit(f)) ++f;
        fracDigits = f > i + 1;
        if (intDigits || fracDigits) i = f;
    }
    if (!intDigits && !fracDigits) return 0.0;
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        // An 'e' with no digits after it is left outside the span, so "2e" and "2e+" both read as
        // 2.
        if (digit(k)) {
            while (digit(k)) ++k;
            i = k;
        }
    }
    double v = 0.0;
    auto res = std::from_chars(text.data() + start, text.data() + i, v, std::chars_format::general);
    // On overflow strtod gives HUGE_VAL, which is infinity for a double; ReadNumber refuses that
    // through its isfinite check.
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: read the magnitude as far as it goes.
        v = std::strtod(std::string(text.substr(start, i - start)).c_str(), nullptr);
    } else if (res.ec != std::errc()) {
        return 0.0;
    }
    return negative ? -v : v;
}

// The bound is inclusive: 1e9 and -1e9 are accepted.
std::optional<double> ReadSetting(std::string_view text) {
    const std::optional<double> v = ReadNumber(text);
    if (!v || std::fabs(*v) > kMaxSettingMagnitude) return std::nullopt;
    return v;
}

// Checks the grammar itself, more strictly than Val: an exponent needs digits and nothing may
// follow. Only after that does it let Val convert the same span. Blanks are trimmed at both ends,
// so "5 " passes while "5x" fails the full-length check.
std::optional<double> ReadNumber(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::size_t i = 0;
    auto digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t start = i;
    while (digit(i)) ++i;
    bool digits = i > start;
    if (i < text.size() && text[i] == '.') {
        ++i;
        const std::size_t f = i;
        while (digit(i)) ++i;
        // Digits on either side of the point are enough, so ".5" and "5." pass but "." does not.
        digits = digits || i > f;
    }
    if (!digits) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digit(i)) return std::nullopt;
        while (digit(i)) ++i;
    }
    if (i != text.size()) return std::nullopt;
    const double v = Val(text);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// trunc rounds toward zero ("-12.9" gives -12); the 1e9 limit keeps the result within int32, so
// the cast cannot overflow.
std::optional<std::int32_t> ReadWholeSetting(std::string_view text) {
    const std::optional<double> v = ReadSetting(text);
    if (!v) return std::nullopt;
    return static_cast<std::int32_t>(std::trunc(*v));
}

// Tries three forms in turn, each checked by reading it back with Val: the default form, then the
// fixed to_chars form if it is at most 24 characters, else to_chars's shortest round-trip form.
std::string StrExact(double value) {
    std::string s = Str(value);
    if (!std::isfinite(value) || Val(s) == value) return s;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    s.assign(buf, res.ptr);
    if (Val(s) == value && s.size() <= 24) return s;
    const auto sci = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, sci.ptr);
}

std::int32_t ValInt(std::string_view text) {
    double v = Val(text);
    if (std::isnan(v)) return 0;
    v = std::trunc(v);
    // Out-of-range values clamp to the int32 limits: "3e9" gives 2147483647, and so does the
    // infinity from "1e999".
    if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

}  // namespace Fmt

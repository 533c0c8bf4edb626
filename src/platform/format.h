#pragma once
// Number to text and text to number, the one place where either is done.
//
// Masks (FormatMask):
//   "#"  a digit when there is one to show: no leading zero in the integer
//        part, no trailing zero in the fraction.
//   "0"  a digit always (leading or trailing zero as needed).
//   "."  the decimal point; it is written whenever the mask has one.
//   "e+" after the digits: scientific form, one integer digit, exponent
//        written as e+N / e-N without leading zeros.
// The integer part always shows all its digits, whatever the number of
// placeholders. Rounding is to the nearest value the fraction digits can
// show. Examples: 0 with "#" gives "", 1 with "##00" gives "01",
// 0.5 with "#.###" gives ".5", 1234.5 with "#.##e+" gives "1.23e+3".
//
// The default number form (Str) writes an integer as its decimal digits and a
// Double with up to seven significant digits ("0.3", "800", "0.4908157");
// when that needs more than seven integer digits or a number below 1e-4 it
// writes the scientific form "1.234568e+8".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Fmt {

std::string FormatMask(double value, std::string_view mask);

std::string Str(double value);
std::string Str(std::int64_t value);
inline std::string Str(int value) { return Str(static_cast<std::int64_t>(value)); }
inline std::string Str(long long value) { return Str(static_cast<std::int64_t>(value)); }
std::string Str(std::uint64_t value);
// The default form of a Double written without an exponent: the same seven
// significant digits, in plain decimals ("0.00001234568", "123456800").
std::string StrFixed(double value);

// Lenient reading of a number typed by a user or read from a file: leading
// blanks are skipped, then an optional sign, digits, a decimal point and
// digits, and an optional exponent are read as far as they go. Text that does
// not start with a number reads as 0 ("abc" -> 0, "5x" -> 5, "-.5" -> -0.5).
double Val(std::string_view text);

// The largest magnitude a pay, multiplier or constant may have: with it no
// EV, moment or return of any game can overflow a Double.
inline constexpr double kMaxSettingMagnitude = 1e9;

// Strict reading of a value a user types or a file sets: the whole text,
// blanks around it aside, must be one decimal number (optional sign, digits
// with an optional decimal point, optional exponent), finite and at most
// kMaxSettingMagnitude in size. Anything else ("", "abc", "5x", "1,000",
// "1e999", "1e308") gives no value.
std::optional<double> ReadSetting(std::string_view text);

// ReadSetting without the limit on size: any finite number written in that
// form. For values a program derives from settings (a pay times a
// multiplier), which may pass the limit.
std::optional<double> ReadNumber(std::string_view text);

// ReadSetting for a whole-number field: the fraction is dropped ("12.9"
// gives 12).
std::optional<std::int32_t> ReadWholeSetting(std::string_view text);

// A Double in the default number form when that form reads back as the same
// Double, otherwise in the shortest plain form that does ("800",
// "800.123456789"): for pays and multipliers written to files that are read
// back.
std::string StrExact(double value);

// Val converted to an Integer: truncated toward zero and held within the
// 32-bit range, so a huge value never overflows.
std::int32_t ValInt(std::string_view text);

}  // namespace Fmt

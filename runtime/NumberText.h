#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

/// Numbers from and to text, the same whatever the locale of the process.
namespace NumberText {

namespace detail {

/// The digits of a whole number, with a leading "-" only when it is below zero. Empty when the text is no number.
std::string_view SignedDigits(std::string_view text);
[[noreturn]] void ThrowNotAnInteger(std::string_view text);

}  // namespace detail

/// `text` without white space at either end.
std::string_view Trim(std::string_view text);

/// Decimal digits with an optional sign and surrounding white space; nothing for any other text or a value beyond T.
template <std::integral T>
std::optional<T> TryParse(std::string_view text) {
    const std::string_view digits = detail::SignedDigits(text);
    T value{};
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc{}) return std::nullopt;
    return value;
}

/// As `TryParse`, but fails with `FormatError` or `OverflowError`.
template <std::integral T>
T Parse(std::string_view text) {
    const std::optional<T> value = TryParse<T>(text);
    if (!value) detail::ThrowNotAnInteger(text);
    return *value;
}

/// Digits with an optional sign, "," groups, "." fraction and exponent, or "NaN", "Infinity", "-Infinity".
/// Fails with `FormatError` or `OverflowError`; a value too small for the type reads as zero.
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

/// The general form, with at most 7 (float) or 15 (double) significant digits: "2.4", "1E+20", "NaN".
std::string General(float value);
std::string General(double value);

}  // namespace NumberText

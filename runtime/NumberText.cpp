/*
 * Reads and writes numbers without using the locale. Integers go through SignedDigits, which
 * checks the whole text before the conversion in the header. Reals go through ParseReal, which
 * takes off the sign and group separators before from_chars. Failures separate text that is no
 * number from a number that its type cannot hold.
 */
#include "runtime/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "runtime/Errors.h"

namespace NumberText {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void ThrowFormat(std::string_view text) {
    throw FormatError(fmt::format("'{}' is not a number.", text));
}

[[noreturn]] void ThrowOverflow(std::string_view text) {
    throw OverflowError(fmt::format("'{}' is too large or too small for its type.", text));
}

/// Whether an unsigned number that its type cannot hold lies near zero rather than beyond the largest value.
bool IsTiny(std::string_view number) {
    const size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const size_t pointAt = std::min(number.find('.'), exponentAt);
    // Counts places from the first nonzero digit to the point: "0.001" gives 1 - 4 = -3, which is
    // below zero and so tiny. The exponent is added to this: "1e-400" gives 1 - 400 = -399, while
    // "1e400" gives 401.
    const auto magnitude = static_cast<long long>(pointAt) - static_cast<long long>(number.find_first_not_of("0."));
    if (exponentAt == number.size()) return magnitude < 0;
    const std::string_view exponentText = number.substr(exponentAt + 1);
    const std::optional<int> exponent = TryParse<int>(exponentText);
    // An exponent too long for int is judged by its sign alone.
    return exponent ? magnitude + *exponent < 0 : exponentText.starts_with('-');
}

template <class T>
T ParseReal(std::string_view text) {
    std::string_view rest = Trim(text);
    if (rest == "NaN") return std::numeric_limits<T>::quiet_NaN();
    const T sign = rest.starts_with('-') ? -1 : 1;
    if (rest.starts_with('-') || rest.starts_with('+')) rest.remove_prefix(1);
    if (rest == "Infinity") return sign * std::numeric_limits<T>::infinity();
    // This check also keeps out a second sign and the "inf" and "nan" spellings that from_chars
    // would accept.
    if (rest.empty() || !(IsDigit(rest.front()) || rest.front() == '.')) ThrowFormat(text);

    // Group separators count only in the whole part.
    const size_t wholeEnd = std::min(rest.find_first_of(".eE"), rest.size());
    std::string number(rest.substr(0, wholeEnd));
    std::erase(number, ',');
    number += rest.substr(wholeEnd);

    T value = 0;
    const auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (failure == std::errc::invalid_argument || end != number.data() + number.size()) ThrowFormat(text);
    // When out of range, from_chars leaves value as it was, so a tiny number reads as the zero set
    // above.
    if (failure == std::errc::result_out_of_range && !IsTiny(number)) ThrowOverflow(text);
    return sign * value;
}

std::string GeneralForm(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals zero and so loses its sign here.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

}  // namespace

std::string_view detail::SignedDigits(std::string_view text) {
    const std::string_view number = Trim(text);
    const bool negative = number.starts_with('-');
    const std::string_view digits = number.substr(negative || number.starts_with('+') ? 1 : 0);
    // Every character is checked because TryParse does not look at where from_chars stopped; "12a"
    // would otherwise read as 12.
    if (digits.empty() || !std::ranges::all_of(digits, IsDigit)) return "";
    // from_chars takes no "+", and no "-" for unsigned types, so "+12" becomes "12" and "-0"
    // becomes "0". "-5" keeps its sign. The result is a view into the caller's text.
    return negative && digits.find_first_not_of('0') != std::string_view::npos ? number : digits;
}

void detail::ThrowNotAnInteger(std::string_view text) {
    // Valid digits that still failed to convert are out of range, such as "300" for an 8-bit type
    // or "-5" for an unsigned one.
    if (SignedDigits(text).empty()) ThrowFormat(text);
    ThrowOverflow(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

float ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

double ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::string General(float value) {
    // Seven digits hide what widening to double reveals: 0.1f gives "0.1", not
    // "0.100000001490116".
    return GeneralForm(value, 7);
}

std::string General(double value) {
    return GeneralForm(value, 15);
}

}  // namespace NumberText

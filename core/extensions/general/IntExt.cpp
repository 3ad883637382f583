#include "core/extensions/general/IntExt.h"

#include <utility>

#include "core/extensions/common/CustomDate.h"

namespace Halvor::Extensions::IntExt {

int32_t Ago(int32_t value) {
    return static_cast<int32_t>(int64_t{Common::CustomDate::Now()} - value);
}

Types::Instant TimeUtcAgo(int32_t value) {
    return Types::UtcNow() - std::chrono::milliseconds(value);
}

std::string ToRoman(int32_t number) {
    static constexpr std::pair<const char*, int32_t> Numerals[] = {
        {"M", 1000}, {"CM", 900}, {"D", 500}, {"CD", 400}, {"C", 100}, {"XC", 90}, {"L", 50},
        {"XL", 40},  {"X", 10},   {"IX", 9},  {"V", 5},    {"IV", 4},  {"I", 1}};
    std::string roman;
    if (number > 3999) return roman;
    for (const auto& [letters, value] : Numerals) {
        for (; number >= value; number -= value) roman += letters;
    }
    return roman;
}

}  // namespace Halvor::Extensions::IntExt

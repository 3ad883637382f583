#include "core/extensions/game/TimeUtil.h"

#include <array>
#include <chrono>
#include <ctime>

#include "core/extensions/utility/NumberExtensions.h"

namespace Extension::TimeUtil {

uint32_t GetUnixTime() {
    return static_cast<uint32_t>((Halvor::Types::UtcNow() - GetDateFrom1970()) / std::chrono::seconds(1));
}

std::string ToDisplayDate(uint32_t seconds) {
    const std::tm local = Tamsk::Extensions::DateExtension::UnixTimeStampToDateTime(seconds);
    std::array<char, sizeof "MM/dd/yyyy HH:mm:ss"> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%m/%d/%Y %H:%M:%S", &local)};
}

}  // namespace Extension::TimeUtil

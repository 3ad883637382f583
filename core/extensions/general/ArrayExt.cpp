#include "core/extensions/general/ArrayExt.h"

#include <fmt/format.h>

namespace Halvor::Extensions::ArrayExt {

std::string Hex(std::span<const uint8_t> bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

}  // namespace Halvor::Extensions::ArrayExt

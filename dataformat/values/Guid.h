#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Halvor::ByteParser {

/// A 128-bit identifier.
struct Guid {
    /// As they are stored: the first three groups of the text little-endian, the other eight bytes in text order.
    std::array<uint8_t, 16> Bytes{};

    /// From 32 hexadecimal digits; the same grouped 8-4-4-4-12, bare, in braces or in parentheses; or the fields as
    /// "{0x...,0x...,0x...,{0x..,0x..,...}}". Fails with `FormatError`.
    static Guid Parse(std::string_view text);

    /// Lower case, grouped 8-4-4-4-12.
    std::string ToString() const;

    bool operator==(const Guid&) const = default;
};

}  // namespace Halvor::ByteParser

template <>
struct std::hash<Halvor::ByteParser::Guid> {
    size_t operator()(const Halvor::ByteParser::Guid& guid) const {
        return hash<string_view>{}({reinterpret_cast<const char*>(guid.Bytes.data()), guid.Bytes.size()});
    }
};

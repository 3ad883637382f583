#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/TypeTable.h"

namespace Data::Config {

/// The three numbers of a version.
struct FullVersionNumber {
    uint32_t Major = 0;
    uint32_t Minor = 0;
    uint32_t Patch = 0;

    /// "1.2.3".
    std::string ToString() const;

    bool operator==(const FullVersionNumber&) const = default;
};

/// "1.2.3", optionally followed by "-" and a pre-release part and by "+" and a build part.
struct SemanticVersion {
    static void Describe(TypeTable<SemanticVersion>& type);

    /// Fails with `FormatError`, or `OverflowError` for a number beyond 32 bits.
    static SemanticVersion Parse(std::string_view text);

    std::string ToString() const { return Numbers.ToString() + Suffix; }

    FullVersionNumber Numbers;
    std::string Suffix;  ///< The optional parts with their signs.
};

}  // namespace Data::Config

#pragma once

#include <cstdint>

#include "runtime/TypeTable.h"

namespace Extension {

enum class ABTestCategory : int32_t { None, A, B };

inline void DescribeType(TypeTable<ABTestCategory>& type) {
    using enum ABTestCategory;
    type.Values({{"None", None}, {"A", A}, {"B", B}});
}

/// Something that only the players of one category get.
class IABTestable {
public:
    virtual ~IABTestable() = default;
    virtual Extension::ABTestCategory ABTestCategory() const = 0;
};

}  // namespace Extension

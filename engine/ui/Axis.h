#pragma once

#include "runtime/TypeTable.h"

namespace Engine {

/// An axis's number is also the index of its component in a vector.
enum class Axis { Horizontal, Vertical };

inline void DescribeType(TypeTable<Axis>& type) {
    type.Values({{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
}

}  // namespace Engine

#pragma once

#include <vector>

#include "runtime/TypeTable.h"

namespace Halvor::ByteParser {

/// A sequence that is stored as an array, behind a two-byte count. A plain `std::vector` is stored as a list.
template <class T>
struct ArrayOf : std::vector<T> {
    using std::vector<T>::vector;

    static void Describe(TypeTable<ArrayOf>& type) { ::detail::NameGeneric(type.Info(), "Array", {&TypeOf<T>()}); }
};

}  // namespace Halvor::ByteParser

#include "core/extensions/general/EnumerableExt.h"

#include <numeric>

#include "core/extensions/accessors/CastTo.h"
#include "core/extensions/common/CustomRandom.h"
#include "runtime/Errors.h"

namespace Halvor::Extensions::EnumerableExt::detail {

size_t DrawIndex(size_t size) {
    if (size == 0) throw Error("Can't get random element from list. List not contains element.");
    return static_cast<size_t>(Common::CustomRandom::Next(CastTo<int32_t>::From(size)));
}

std::vector<size_t> DrawIndexes(size_t size, int32_t count) {
    if (size == 0) throw Error("Can't get random elements from list. List not contains element.");
    if (count <= 0) return {};

    std::vector<size_t> indexes(size);
    std::iota(indexes.begin(), indexes.end(), 0);
    const auto wanted = static_cast<size_t>(count);
    if (wanted < size) {
        // Each draw is from those not yet drawn, which gather at the back.
        for (size_t i = 0; i < wanted; ++i) std::swap(indexes[i], indexes[i + DrawIndex(size - i)]);
        indexes.resize(wanted);
    }
    return indexes;
}

}  // namespace Halvor::Extensions::EnumerableExt::detail

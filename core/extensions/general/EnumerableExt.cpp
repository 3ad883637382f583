#include "core/extensions/general/EnumerableExt.h"

#include "core/extensions/accessors/CastTo.h"
#include "core/extensions/common/CustomRandom.h"
#include "runtime/Errors.h"

namespace Halvor::Extensions::EnumerableExt::detail {

size_t DrawIndex(size_t size) {
    if (size == 0) throw Error("Can't get random element from list. List not contains element.");
    return static_cast<size_t>(Common::CustomRandom::Next(CastTo<int32_t>::From(size)));
}

void RequireElements(size_t size) {
    if (size == 0) throw Error("Can't get random elements from list. List not contains element.");
}

}  // namespace Halvor::Extensions::EnumerableExt::detail

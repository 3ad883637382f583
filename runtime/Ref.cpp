#include "runtime/Ref.h"

#include "runtime/Errors.h"
#include "runtime/TypeNames.h"

void detail::ThrowDeadReference(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeNames::Short(TypeNames::Full(pointerType));
    name.pop_back();  // The "*": a pointer type can be named even when its target type is incomplete.
    throw NullReferenceError("The " + name + (wasSet ? " has been destroyed." : " reference is not set."));
}

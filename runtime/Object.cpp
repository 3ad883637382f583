/*
 * Numbers objects as they are constructed; the type comes later, through Adopt, and until then
 * GetType answers plain Object.
 */
#include "runtime/Object.h"

#include <atomic>

#include "runtime/TypeTable.h"

namespace {

std::atomic<int> nextInstanceId = 1;

}  // namespace

Object::Object() : _instanceId(nextInstanceId++) {}

Object::~Object() = default;

const TypeInfo& Object::GetType() const {
    return _type ? *_type : TypeOf<Object>();
}

void Object::Adopt(const TypeInfo& type) {
    // Set before the hook, so that OnConstructed can ask for the type.
    _type = &type;
    OnConstructed();
}

/*
 * Ties a member to one of its attributes and to its shared accessor, and tells value types from
 * the rest.
 */
#include "core/extensions/accessors/CachedProperty.h"

namespace Halvor::Extensions {

CachedProperty::CachedProperty(const std::any& attribute, const MemberInfo& propertyInfo)
    : _attribute(&attribute),
      _propertyInfo(&propertyInfo),
      _propertyAccessor(&PropertyInfoHelper::GetAccessor(propertyInfo)) {}

bool CachedProperty::PropertyTypeIsValueType() const {
    switch (PropertyType().Kind) {
        case TypeKind::String:
        case TypeKind::Pointer:
        case TypeKind::Handle:
        case TypeKind::List:
        case TypeKind::Dictionary:
        case TypeKind::Any: return false;
        // Any kind not listed counts as a value type, so a new kind held by reference must be
        // added above.
        default: return true;
    }
}

}  // namespace Halvor::Extensions

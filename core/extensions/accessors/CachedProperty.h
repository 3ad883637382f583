#pragma once

#include <any>
#include <string>

#include "core/extensions/accessors/PropertyInfoHelper.h"
#include "runtime/TypeInfo.h"

namespace Halvor::Extensions {

/// A member of a record type, one of its attributes and its accessor. All three live for the whole process.
class CachedProperty {
public:
    const std::any& Attribute() const { return *_attribute; }
    const MemberInfo& PropertyInfo() const { return *_propertyInfo; }
    const TypeInfo& PropertyType() const { return _propertyInfo->Type(); }
    const std::string& PropertyName() const { return _propertyInfo->Name; }

    /// False for what is held by reference or lies on the heap: pointers, handles, texts and collections.
    bool PropertyTypeIsValueType() const;

    AnyValue GetValue(const AnyValue& obj) const { return _propertyAccessor->GetValue(obj); }
    void SetValue(const AnyValue& obj, const AnyValue& value) const { _propertyAccessor->SetValue(obj, value); }

protected:
    CachedProperty(const std::any& attribute, const MemberInfo& propertyInfo);

private:
    const std::any* _attribute;
    const MemberInfo* _propertyInfo;
    const IPropertyAccessor* _propertyAccessor;
};

template <class T>
class CachedPropertyOf : public CachedProperty {
public:
    /// `attribute` is one of the member's own, and holds a T.
    CachedPropertyOf(const std::any& attribute, const MemberInfo& propertyInfo)
        : CachedProperty(attribute, propertyInfo) {}

    const T& AttributeT() const { return std::any_cast<const T&>(Attribute()); }
};

}  // namespace Halvor::Extensions

#pragma once

#include "runtime/TypeInfo.h"

namespace Halvor::Extensions {

/// Reads and writes one member of untyped records. Copies of an `AnyValue` share their record, so a write changes it
/// in place. A source or value of the wrong type fails with `InvalidCastError`.
class IPropertyAccessor {
public:
    virtual ~IPropertyAccessor() = default;

    /// Fails with "Missing getter method" for a property that cannot be read.
    virtual AnyValue GetValue(const AnyValue& source) const = 0;

    /// Does nothing for a property that cannot be set.
    virtual void SetValue(const AnyValue& source, const AnyValue& value) const = 0;
};

namespace PropertyInfoHelper {

/// Whether the members of a `StructRecord` get the same accessor as any others, as they do outside the engine. Inside
/// it they get a strict one, for which a missing getter or setter is an `ArgumentError`.
bool UseOpenDelegateForValueTypes();

/// The member's accessor, made on first request and kept for the whole process. Safe on any thread.
const IPropertyAccessor& GetAccessor(const MemberInfo& propertyInfo);

}  // namespace PropertyInfoHelper
}  // namespace Halvor::Extensions

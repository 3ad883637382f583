/*
 * Gives each member an accessor that checks whether it can be read or written before touching the
 * record. `GetAccessor` looks in a cache shared by the process and on a miss has `CreateAccessor`
 * choose the lenient or the strict wrapper. Both find the record's address and leave the transfer
 * to `MemberInfo`.
 */
#include "core/extensions/accessors/PropertyInfoHelper.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "core/extensions/platform/RuntimeHelpers.h"
#include "core/extensions/types/StructRecord.h"
#include "runtime/Errors.h"

namespace Halvor::Extensions {
namespace {

class PropertyWrapper final : public IPropertyAccessor {
public:
    explicit PropertyWrapper(const MemberInfo& member) : _member(member) {}

    AnyValue GetValue(const AnyValue& source) const override {
        if (!_member.CanGet()) throw Error("Missing getter method");
        // The address is asked for as the declaring type, because an inherited member belongs to a
        // base of the record's own type.
        return _member.Get(source.AddressAs(*_member.DeclaringType));
    }

    void SetValue(const AnyValue& source, const AnyValue& value) const override {
        // Without a setter the source is not looked at either, so even one of the wrong type
        // raises nothing.
        if (_member.CanSet()) _member.Set(source.AddressAs(*_member.DeclaringType), value);
    }

private:
    const MemberInfo& _member;
};

/// Unlike `PropertyWrapper`, it does not pass over a missing setter.
class StructPropertyWrapper final : public IPropertyAccessor {
public:
    explicit StructPropertyWrapper(const MemberInfo& member) : _member(member) {}

    AnyValue GetValue(const AnyValue& source) const override {
        Require(_member.CanGet(), "read");
        return _member.Get(source.AddressAs(*_member.DeclaringType));
    }

    void SetValue(const AnyValue& source, const AnyValue& value) const override {
        Require(_member.CanSet(), "set");
        _member.Set(source.AddressAs(*_member.DeclaringType), value);
    }

private:
    void Require(bool possible, const char* action) const {
        if (!possible)
            throw ArgumentError(_member.DeclaringType->Name + "." + _member.Name + " cannot be " + action + ".");
    }

    const MemberInfo& _member;
};

std::unique_ptr<IPropertyAccessor> CreateAccessor(const MemberInfo& member) {
    if (member.DeclaringType->Attributes.Find<Types::StructRecord>() &&
        !PropertyInfoHelper::UseOpenDelegateForValueTypes()) {
        return std::make_unique<StructPropertyWrapper>(member);
    }
    return std::make_unique<PropertyWrapper>(member);
}

}  // namespace

bool PropertyInfoHelper::UseOpenDelegateForValueTypes() {
    return !Runtime::RuntimeHelpers::IsEngine();
}

const IPropertyAccessor& PropertyInfoHelper::GetAccessor(const MemberInfo& propertyInfo) {
    static std::mutex cacheLock;
    static std::unordered_map<const MemberInfo*, std::unique_ptr<IPropertyAccessor>> cache;
    // Held while the accessor is made, so two threads cannot make two for one member.
    const std::lock_guard lock(cacheLock);
    // A new member gets a null entry first. If `CreateAccessor` throws, the null stays and the
    // next request tries again. The accessor lies on the heap, so references handed out survive
    // the map's growth.
    std::unique_ptr<IPropertyAccessor>& accessor = cache[&propertyInfo];
    if (!accessor) accessor = CreateAccessor(propertyInfo);
    return *accessor;
}

}  // namespace Halvor::Extensions
